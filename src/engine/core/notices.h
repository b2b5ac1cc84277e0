#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zv {

/// Short texts for the player about something the game met and went on from, such as a damaged file of theirs.
/// They wait, across scene loads, until a screen takes them.
class Notices {
public:
    /// A text already waiting is not added twice.
    static void Post(std::string text);
    static std::vector<std::string> Take();
    static const std::vector<std::string>& Waiting();

    /// A fault the game can't go on from, as a sentence for the player. The game ends with it after this frame; the
    /// call throws, to end what it was doing.
    [[noreturn]] static void Fatal(std::string text);
    static std::optional<std::string> TakeFatal();
};

}  // namespace zv
