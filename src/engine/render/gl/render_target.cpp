/*
 * Allocates a colour buffer and an optional depth and stencil buffer, and copies pictures between
 * targets, to the window and into memory. Two framebuffers share the one colour buffer, and only
 * `framebuffer_` has the depth attached, so the other can draw while the depth texture is sampled.
 * `Prepare` has to run before anything is bound, copied or read. Binding an area turns the scissor
 * test on and copying turns it off, and both leave their framebuffers bound.
 */
#include "engine/render/gl/render_target.h"

#include <algorithm>

#include "engine/core/diagnostics.h"

namespace zv {
namespace {

GlObject NewBuffer(GLenum format, int width, int height, int samples) {
    // ES cannot filter a depth texture of this kind linearly, so only colour gets smooth sampling.
    if (samples == 0) return NewTexture(format, width, height, format == GL_RGBA8 ? GL_LINEAR : GL_NEAREST);
    GlObject buffer(GlObject::kRenderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    return buffer;
}

void Attach(GLenum point, const GlObject& buffer, int samples) {
    if (samples == 0) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, point, GL_TEXTURE_2D, buffer.Id(), 0);
    } else {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer.Id());
    }
}

void BindArea(GLuint framebuffer, const PixelRect& area) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(area.X, area.Y, area.Width, area.Height);
    glScissor(area.X, area.Y, area.Width, area.Height);
    glEnable(GL_SCISSOR_TEST);
}

void Copy(GLuint from, GLuint to, const PixelRect& area, GLbitfield buffers) {
    // The scissor test would cut the blit down to the area last bound.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    const int right = area.X + area.Width, top = area.Y + area.Height;
    glBlitFramebuffer(area.X, area.Y, right, top, area.X, area.Y, right, top, buffers, GL_NEAREST);
}

}  // namespace

void RenderTarget::Prepare(int width, int height, Buffers buffers, int samples) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const bool with_depth = buffers == Buffers::ColorAndDepth;
    if (color_.Id() && width == width_ && height == height_ && samples == samples_ && with_depth == !!depth_.Id())
        return;
    width_ = width;
    height_ = height;
    samples_ = samples;

    color_ = NewBuffer(GL_RGBA8, width, height, samples);
    depth_ = with_depth ? NewBuffer(GL_DEPTH24_STENCIL8, width, height, samples) : GlObject();
    // `framebuffer_` comes last so that it is still bound when the depth is attached and the
    // buffers are cleared.
    for (GlObject* framebuffer : {&color_framebuffer_, &framebuffer_}) {
        *framebuffer = GlObject(GlObject::kFramebuffer);
        BindArea(framebuffer->Id(), Whole());
        Attach(GL_COLOR_ATTACHMENT0, color_, samples);
    }
    if (with_depth) Attach(GL_DEPTH_STENCIL_ATTACHMENT, depth_, samples);
    glClearColor(0, 0, 0, 1);
    // Clearing obeys the depth mask, which an earlier pass may have left off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void RenderTarget::Bind(const PixelRect& area) const {
    BindArea(framebuffer_.Id(), area);
}

void RenderTarget::BindColorOnly(const PixelRect& area) const {
    BindArea(color_framebuffer_.Id(), area);
}

void RenderTarget::CopyTo(const RenderTarget& other, const PixelRect& area, GLbitfield buffers) const {
    Copy(framebuffer_.Id(), other.framebuffer_.Id(), area, buffers);
}

void RenderTarget::SwapColor(RenderTarget& other) {
    if (other.Whole() != Whole() || samples_ || other.samples_)
        throw Error("Only like buffers without samples trade colours");
    std::swap(color_, other.color_);
    for (const RenderTarget* target : {this, &other}) {
        // A framebuffer refers to the texture itself and not to the member, so all four must be
        // pointed at their new colours.
        for (const GlObject* framebuffer : {&target->framebuffer_, &target->color_framebuffer_}) {
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer->Id());
            Attach(GL_COLOR_ATTACHMENT0, target->color_, 0);
        }
    }
}

void RenderTarget::CopyToWindow() const {
    Copy(framebuffer_.Id(), 0, Whole(), GL_COLOR_BUFFER_BIT);
}

Image RenderTarget::Read() const {
    Image image(width_, height_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    // The device gives the bottom row first. With 5 rows, 0 trades with 4 and 1 with 3, and the
    // middle one stays.
    for (int y = 0; y < height_ / 2; ++y) {
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + width_, &image.At(0, height_ - 1 - y));
    }
    for (Pixel& pixel : image.Pixels()) pixel.a = 255;
    return image;
}

}  // namespace zv
