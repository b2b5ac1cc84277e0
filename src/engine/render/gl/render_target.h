#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/image.h"

namespace zv {

/// Whole pixels, from the bottom left.
struct PixelRect {
    int X = 0, Y = 0, Width = 0, Height = 0;

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

/// A picture on the device that can be drawn into and then sampled.
class RenderTarget {
public:
    enum class Buffers { Color, ColorAndDepth };

    /// Makes the buffers afresh, unless they already are as asked. One with samples can only be copied from.
    void Prepare(int width, int height, Buffers buffers, int samples = 0);

    PixelRect Whole() const { return {0, 0, width_, height_}; }
    GLuint ColorTexture() const { return color_.Id(); }
    GLuint DepthTexture() const { return depth_.Id(); }

    /// Drawing and clearing go to that area from now on.
    void Bind(const PixelRect& area) const;
    /// The same, leaving the depth texture free to be sampled.
    void BindColorOnly(const PixelRect& area) const;
    void CopyTo(const RenderTarget& other, const PixelRect& area, GLbitfield buffers = GL_COLOR_BUFFER_BIT) const;
    void CopyToWindow() const;
    /// Trades colour buffers with `other`, which must be of the same size, without samples: a copy of the whole
    /// picture that costs nothing, for when this one's colour is then drawn anew.
    void SwapColor(RenderTarget& other);
    /// Opaque, top row first.
    Image Read() const;

private:
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
    GlObject color_, depth_, framebuffer_, color_framebuffer_;
};

}  // namespace zv
