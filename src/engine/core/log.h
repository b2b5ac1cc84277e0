#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace zv {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to standard error.
void Log(LogLevel level, std::string_view line);
/// Also hands every line to `listener`, until that is replaced or emptied.
void SetLogListener(std::function<void(LogLevel, std::string_view)> listener);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace zv
