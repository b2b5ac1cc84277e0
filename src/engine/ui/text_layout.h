#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text_style.h"

namespace zv {

/// Malformed bytes each become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
/// The first `letters` letters of a UTF-8 text.
std::string_view FirstLetters(std::string_view text, int letters);

/// A text broken into lines, with a place for every letter.
struct TextLayout {
    /// From one baseline to the next, as a share of the font size.
    static constexpr float kLineHeight = 1.25f;

    struct Letter {
        char32_t Code = 0;
        /// The pen on the baseline, from the pivot.
        Vec2 Pen{};
    };

    /// Every letter of the text in order, blanks and line breaks too.
    std::vector<Letter> Letters;
    Font Face = Font::Regular;
    /// The size asked for, or less if the text had to shrink.
    float FontSize = 0;
    Vec2 Size{};
    int Lines = 0;

    static TextLayout Of(std::string_view text, const TextStyle& style);
};

}  // namespace zv
