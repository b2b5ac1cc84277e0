#pragma once

#include "engine/render/image.h"
#include "engine/ui/text_style.h"

namespace zv {

/// One letter's picture, white with its coverage as alpha.
struct GlyphImage {
    Image Coverage;
    /// From the pen on the baseline to the picture's top left corner, in pixels, y up.
    int Left = 0;
    int Top = 0;
};

/// How far the pen moves after `letter`, as a share of the font size.
float GlyphAdvance(Font font, char32_t letter);

/// Draws `letter` at a font size of `pixels`, fattened by `outline` pixels all round and moved `shift` pixels right.
GlyphImage RenderGlyph(Font font, char32_t letter, float pixels, float outline, float shift);

}  // namespace zv
