#pragma once

#include "engine/render/gl/render_target.h"
#include "engine/render/texture.h"

namespace zv {

/// A texture's life on the device: an uploaded picture with its alpha multiplied in, or what a camera drew.
struct GpuTexture {
    /// Uploads the picture if need be, which changes the active unit's binding.
    static GLuint IdOf(const Texture& texture);
    static RenderTarget& TargetOf(const Texture& texture);
    static std::shared_ptr<const GpuTexture> Hold(const Texture& texture) { return texture.gpu_; }

    void ReadBackIfDrawn(Image& image);

private:
    static GpuTexture& Of(const Texture& texture);

    GlObject uploaded_;
    RenderTarget target_;
    bool drawn_since_read_ = false;
};

}  // namespace zv
