/*
 * Keeps the waiting texts and the fatal one in two globals, each emptied by the call that takes
 * it.
 */
#include "engine/core/notices.h"

#include <algorithm>
#include <utility>

#include "engine/core/diagnostics.h"

namespace zv {
namespace {

std::vector<std::string> waiting;
std::optional<std::string> fatal;

}  // namespace

void Notices::Post(std::string text) {
    if (std::ranges::find(waiting, text) == waiting.end()) waiting.push_back(std::move(text));
}

std::vector<std::string> Notices::Take() {
    return std::exchange(waiting, {});
}

const std::vector<std::string>& Notices::Waiting() {
    return waiting;
}

void Notices::Fatal(std::string text) {
    // The first text wins until it is taken, so a fault that follows from it can't hide it.
    if (!fatal) fatal = text;
    throw Error("{}", text);
}

std::optional<std::string> Notices::TakeFatal() {
    return std::exchange(fatal, std::nullopt);
}

}  // namespace zv
