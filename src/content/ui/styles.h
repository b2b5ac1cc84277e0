#pragma once

#include "engine/ui/text_style.h"
#include "engine/ui/widget.h"

namespace zv {

/// The game's text styles. All are centred until told otherwise; nothing smaller than kSmall is legible on a phone.
namespace text {

// Ink, for paper.
inline constexpr TextStyle kTitle{.Face = Font::Heavy, .FontSize = 72, .Tint = palette::kInk};
inline constexpr TextStyle kHeading{.Face = Font::Heavy, .FontSize = 46, .Tint = palette::kInk};
inline constexpr TextStyle kEntry{.Face = Font::Bold, .FontSize = 38, .Tint = palette::kInk};
inline constexpr TextStyle kBody{.Face = Font::Regular, .FontSize = 34, .Tint = palette::kInk};
inline constexpr TextStyle kSmall{.Face = Font::Regular, .FontSize = 28, .Tint = palette::kInk};
inline constexpr TextStyle kDigits{.Face = Font::Mono, .FontSize = 44, .Tint = palette::kInk};

// Paper-coloured, for dark cards and ribbons.
inline constexpr TextStyle kLight{.Face = Font::Bold, .FontSize = 34, .Tint = palette::kPaper};
inline constexpr TextStyle kLightHeading{.Face = Font::Heavy, .FontSize = 44, .Tint = palette::kPaper};

// Outlined in ink, to stand over the world.
inline constexpr TextStyle kHud{Font::Bold, 36, palette::kPaper, 4, palette::kInk};
inline constexpr TextStyle kBanner{Font::Heavy, 84, palette::kPaper, 7, palette::kInk};
inline constexpr TextStyle kSubtitle{Font::Bold, 40, palette::kPaper, 4.5f, palette::kInk, pivot::kBottom, {1300, 0}};

}  // namespace text
}  // namespace zv
