/*
 * Sends each line through one logger, made on first use, and then to the listener if one is set.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace zv {
namespace {

std::function<void(LogLevel, std::string_view)> current_listener;

spdlog::logger MakeLogger() {
    spdlog::logger logger("zelvire", std::make_shared<spdlog::sinks::stderr_sink_st>());
    // A line reads as its level and text, such as "info: ready".
    logger.set_pattern("%l: %v");
    return logger;
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
    static spdlog::logger logger = MakeLogger();
    // Indexed by the value of LogLevel, so the order must match the enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(kLevels[static_cast<int>(level)], line);
    if (current_listener) current_listener(level, line);
}

void SetLogListener(std::function<void(LogLevel, std::string_view)> listener) {
    current_listener = std::move(listener);
}

}  // namespace zv
