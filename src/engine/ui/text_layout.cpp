/*
 * Decodes UTF-8, breaks it into lines and gives each letter a pen position relative to the pivot.
 * TextLayout::Of repeats the breaking with smaller type until the text fits its box, then places
 * the letters line by line. Widths are measured in font sizes until that point, so only the limit
 * has to be recomputed for each size. DecodeUtf8 and FirstLetters share TakeLetter and therefore
 * agree on what one letter is.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <bit>

#include "engine/ui/font.h"

namespace zv {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr float kCapitalHeight = 0.73f;
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestShrink = 0.4f;

/// Takes one letter off the front of `text`.
char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length of the sequence: none for ASCII, two for 0xC3. A single
    // one marks a continuation byte, which can't start a letter.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    // Keeps the payload bits of the first byte. For 0xC3 0xA9 that is 3, and the loop adds six
    // bits: 3 << 6 | 0x29 = 0xE9.
    char32_t letter = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The unexpected byte stays in the text, so it is read next as the start of a letter of
        // its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        letter = letter << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return letter;
}

float Advance(Font face, char32_t letter) {
    return letter < ' ' ? 0 : GlyphAdvance(face, letter);
}

/// The letters [Begin, End) of a text. The width is in font sizes and leaves out the blank that the line broke at.
struct Line {
    size_t Begin = 0;
    size_t End = 0;
    float Width = 0;
};

// Takes letters until a line break, the end of the text or the limit, in font sizes; 0 is no
// limit. With letters and blanks 1 wide and a limit of 4, "aa bb" breaks at the last b and returns
// the first three letters with a width of 2.
Line TakeLine(std::u32string_view text, size_t begin, Font face, float limit) {
    Line line{begin, begin, 0};
    Line to_last_blank = line;
    for (; line.End < text.size(); ++line.End) {
        const char32_t letter = text[line.End];
        if (letter == '\n') return {begin, line.End + 1, line.Width};
        const float width = line.Width + Advance(face, letter);
        // A blank never breaks the line itself, so it may hang over the limit.
        if (letter == ' ') {
            to_last_blank = {begin, line.End + 1, line.Width};
        } else if (limit > 0 && width > limit && line.End > begin) {
            // A word too long for a line is split where it overflows. At least one letter is
            // always taken, or BreakLines would never end.
            return to_last_blank.End > begin ? to_last_blank : line;
        }
        line.Width = width;
    }
    return line;
}

std::vector<Line> BreakLines(std::u32string_view text, Font face, float limit) {
    std::vector<Line> lines;
    // An empty text gives no lines, and a line break at the very end starts no further one.
    for (size_t next = 0; next < text.size(); next = lines.back().End)
        lines.push_back(TakeLine(text, next, face, limit));
    return lines;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) letters += TakeLetter(text);
    return letters;
}

// The result points into `text` and lives no longer than it. A count of zero or less gives an
// empty view, too large a count the whole text.
std::string_view FirstLetters(std::string_view text, int letters) {
    std::string_view rest = text;
    for (; letters > 0 && !rest.empty(); --letters) TakeLetter(rest);
    return text.substr(0, text.size() - rest.size());
}

TextLayout TextLayout::Of(std::string_view utf8, const TextStyle& style) {
    TextLayout layout;
    layout.Face = style.Face;
    if (style.FontSize <= 0) return layout;

    const std::u32string text = DecodeUtf8(utf8);
    std::vector<Line> lines;
    float size = style.FontSize;
    for (;; size *= kShrinkStep) {
        // Broken again for each size, because smaller type gets more letters into the same width.
        lines = BreakLines(text, style.Face, style.Box.x / size);
        layout.Size.y = static_cast<float>(lines.size()) * kLineHeight * size;
        // Shrinking stops once the size is below 0.4 of the one asked for, even if the text is
        // still too tall.
        if (style.Box.y <= 0 || layout.Size.y <= style.Box.y * 1.001f || size < style.FontSize * kSmallestShrink) break;
    }
    layout.FontSize = size;
    layout.Lines = static_cast<int>(lines.size());

    // Capitals sit in the middle of their line.
    float baseline = layout.Size.y * (1 - style.Pivot.y) - (kLineHeight + kCapitalHeight) / 2 * size;
    for (const Line& line : lines) {
        // Each line is shifted by its own width, which aligns it: a pivot of 0 starts it at the
        // pivot, 0.5 centres it and 1 ends it there.
        float x = -style.Pivot.x * line.Width * size;
        for (size_t i = line.Begin; i < line.End; ++i) {
            layout.Letters.push_back({text[i], {x, baseline}});
            x += Advance(style.Face, text[i]) * size;
        }
        layout.Size.x = std::max(layout.Size.x, line.Width * size);
        baseline -= kLineHeight * size;
    }
    return layout;
}

}  // namespace zv
