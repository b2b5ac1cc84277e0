/*
 * Translates between names and the values of buttons, axes and keys. Buttons and axes use tables
 * indexed by the enum and need an exact match. Keys are matched loosely, first against a list of
 * aliases and then against SDL's own scancode names; a name that matches nothing gives nullopt.
 */
#include <SDL.h>

#include <array>

#include "engine/core/text.h"
#include "engine/input/input.h"

namespace zv {
namespace {

// The order must follow the Button enum, because the index serves as the value in both directions.
constexpr std::array<std::string_view, kButtonCount> kButtonNames = {
    "A", "B", "X", "Y", "LB", "RB", "LS", "RS", "Start", "VaniaAttack", "VaniaJump"};

constexpr std::array<std::string_view, kAxisCount> kAxisNames = {
    "Horizontal", "Vertical",          "DpadX",           "DpadY",        "LT", "RT", "Mouse X",
    "Mouse Y",    "Mouse ScrollWheel", "VaniaHorizontal", "VaniaVertical"};

// Aliases must be in lower case without blanks, as they are compared with the output of Plain.
// They cover names that SDL spells otherwise, such as "-" for minus.
constexpr std::pair<std::string_view, Key> kKeyAliases[] = {
    {"enter", Key::Return},        {"esc", Key::Escape},       {"shift", Key::LeftShift},
    {"ctrl", Key::LeftControl},    {"alt", Key::LeftAlt},      {"leftcontrol", Key::LeftControl},
    {"minus", Key::Minus},         {"equals", Key::Equals},    {"comma", Key::Comma},
    {"period", Key::Period},       {"slash", Key::Slash},      {"backslash", Key::Backslash},
    {"backquote", Key::BackQuote}, {"uparrow", Key::Up},       {"downarrow", Key::Down},
    {"leftarrow", Key::Left},      {"rightarrow", Key::Right},
};

template <class Enum, size_t N>
std::optional<Enum> Named(const std::array<std::string_view, N>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    // The position is the value: "Start" is found at index 8, which is Button::Start.
    return static_cast<Enum>(found - names.begin());
}

std::string Plain(std::string_view name) {
    std::string plain = ToLower(name);
    std::erase(plain, ' ');
    return plain;
}

}  // namespace

std::string_view NameOf(Button button) {
    return kButtonNames[static_cast<size_t>(button)];
}

std::string_view NameOf(Axis axis) {
    return kAxisNames[static_cast<size_t>(axis)];
}

std::optional<Button> ButtonNamed(std::string_view name) {
    return Named<Button>(kButtonNames, name);
}

std::optional<Axis> AxisNamed(std::string_view name) {
    return Named<Axis>(kAxisNames, name);
}

std::optional<Key> KeyNamed(std::string_view name) {
    const std::string wanted = Plain(name);
    // SDL gives an empty name to codes it doesn't know, so an empty request would match one of
    // those.
    if (wanted.empty()) return std::nullopt;
    for (const auto& [alias, key] : kKeyAliases) {
        if (alias == wanted) return key;
    }
    for (int code = 0; code < kKeyCount; ++code) {
        // The cast works because SDL scancodes and Key both follow the USB usage codes: "e"
        // matches code 8, which is Key::E.
        if (Plain(SDL_GetScancodeName(static_cast<SDL_Scancode>(code))) == wanted) return static_cast<Key>(code);
    }
    return std::nullopt;
}

}  // namespace zv
