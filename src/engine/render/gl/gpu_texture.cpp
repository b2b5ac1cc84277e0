#include "engine/render/gl/gpu_texture.h"

#include <utility>

namespace zv {
namespace {

std::vector<Pixel> PremultipliedBottomUp(const Image& image) {
    const auto scaled = [](uint8_t channel, uint8_t alpha) {
        return static_cast<uint8_t>((channel * alpha + 127) / 255);
    };
    std::vector<Pixel> pixels;
    pixels.reserve(image.Pixels().size());
    for (int y = image.Height() - 1; y >= 0; --y) {
        for (const Pixel p : image.Pixels().subspan(static_cast<size_t>(y) * image.Width(), image.Width())) {
            pixels.push_back({scaled(p.r, p.a), scaled(p.g, p.a), scaled(p.b, p.a), p.a});
        }
    }
    return pixels;
}

GlObject Upload(const Image& image, bool repeat, bool mipmaps) {
    GlObject texture(GlObject::kTexture);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 PremultipliedBottomUp(image).data());
    if (mipmaps && !image.Pixels().empty()) glGenerateMipmap(GL_TEXTURE_2D);
    // Blending two mip levels would double the cost of every texel in software.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return texture;
}

void UploadPart(const Image& image, int left, int top, int width, int height) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, image.Height() - top - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    PremultipliedBottomUp(image.Cropped(left, top, width, height)).data());
}

}  // namespace

GpuTexture& GpuTexture::Of(const Texture& texture) {
    if (!texture.gpu_) texture.gpu_ = std::make_shared<GpuTexture>();
    return *texture.gpu_;
}

GLuint GpuTexture::IdOf(const Texture& texture) {
    GpuTexture& gpu = Of(texture);
    if (gpu.target_.ColorTexture()) return gpu.target_.ColorTexture();
    if (!gpu.uploaded_.Id()) {
        gpu.uploaded_ = Upload(texture.Source(), texture.Repeat, texture.Mipmaps);
    } else if (!texture.pasted_.empty()) {
        glBindTexture(GL_TEXTURE_2D, gpu.uploaded_.Id());
        for (const glm::ivec4& part : texture.pasted_) UploadPart(texture.Source(), part.x, part.y, part.z, part.w);
        if (texture.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    }
    texture.pasted_.clear();
    return gpu.uploaded_.Id();
}

RenderTarget& GpuTexture::TargetOf(const Texture& texture) {
    GpuTexture& gpu = Of(texture);
    gpu.target_.Prepare(texture.Width(), texture.Height(), RenderTarget::Buffers::ColorAndDepth);
    gpu.drawn_since_read_ = true;
    return gpu.target_;
}

void GpuTexture::ReadBackIfDrawn(Image& image) {
    if (std::exchange(drawn_since_read_, false) && target_.ColorTexture()) image = target_.Read();
}

}  // namespace zv
