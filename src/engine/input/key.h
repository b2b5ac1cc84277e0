#pragma once

#include <optional>
#include <string_view>

namespace zv {

/// Keys by their place on the keyboard; the values are the USB usage codes.
// clang-format off
enum class Key {
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, Backslash,
    Semicolon = 51, Quote, BackQuote, Comma, Period, Slash, CapsLock,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, PrintScreen, ScrollLock, Pause,
    Insert = 73, Home, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    KeypadDivide = 84, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, Keypad0, KeypadPeriod,
    LeftControl = 224, LeftShift, LeftAlt,
    RightControl = 228, RightShift, RightAlt,
};
// clang-format on
inline constexpr int kKeyCount = 256;

/// The key above the letters for 0 to 9.
constexpr Key DigitKey(int digit) {
    return digit == 0 ? Key::Digit0 : static_cast<Key>(static_cast<int>(Key::Digit1) + digit - 1);
}

/// "E", "1", "Space", "Enter", "Left Shift", "Minus" and so on; case and blanks don't matter.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace zv
