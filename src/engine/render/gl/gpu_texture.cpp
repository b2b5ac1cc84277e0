/*
 * Keeps a texture's counterpart on the device, which is either an upload of its image or a target
 * that has been drawn into. `IdOf` prefers the target, and otherwise uploads the image on first
 * use and later brings over only what was pasted since. `TargetOf` marks the picture as drawn, and
 * `ReadBackIfDrawn` uses that mark to copy it back into the image no more than once per drawing.
 * Uploaded pixels have alpha multiplied in and start at the bottom row, as the device counts rows.
 */
#include "engine/render/gl/gpu_texture.h"

#include <algorithm>
#include <utility>

namespace zv {
namespace {

std::vector<Pixel> PremultipliedBottomUp(const Image& image) {
    const auto scaled = [](uint8_t channel, uint8_t alpha) {
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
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

/// The mean of each two by two pixels, as the next smaller level of detail.
std::vector<Pixel> Halved(const std::vector<Pixel>& pixels, glm::ivec2& size) {
    const glm::ivec2 from = size;
    // Halves round down but never below 1, as the device expects of each level: 5 by 1 becomes 2
    // by 1.
    size = glm::max(from / 2, 1);
    std::vector<Pixel> half(static_cast<size_t>(size.x) * size.y);
    for (int y = 0; y < size.y; ++y) {
        const Pixel* rows[] = {&pixels[static_cast<size_t>(std::min(2 * y, from.y - 1)) * from.x],
                               &pixels[static_cast<size_t>(std::min(2 * y + 1, from.y - 1)) * from.x]};
        for (int x = 0; x < size.x; ++x) {
            // The limits matter once a side is 1 pixel long, where both samples take that same
            // pixel.
            const int left = std::min(2 * x, from.x - 1), right = std::min(2 * x + 1, from.x - 1);
            const auto mean = [&](uint8_t Pixel::*channel) {
                const int sum =
                    rows[0][left].*channel + rows[0][right].*channel + rows[1][left].*channel + rows[1][right].*channel;
                return static_cast<uint8_t>((sum + 2) / 4);
            };
            half[static_cast<size_t>(y) * size.x + x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b),
                                                         mean(&Pixel::a)};
        }
    }
    return half;
}

/// Every level, made here: the driver's own mipmaps cost a software rasteriser far more than the picture's first frame.
void UploadLevels(const Image& image, bool mipmaps) {
    std::vector<Pixel> pixels = PremultipliedBottomUp(image);
    glm::ivec2 size(image.Width(), image.Height());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Goes on down to 1 by 1, since a texture with levels missing cannot be sampled with mipmaps:
    // 8 by 2 is followed by 4 by 1, 2 by 1 and 1 by 1. An empty image has nothing to halve and
    // stops at once.
    for (int level = 1; mipmaps && !pixels.empty() && (size.x > 1 || size.y > 1); ++level) {
        pixels = Halved(pixels, size);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
}

GlObject Upload(const Image& image, bool repeat, bool mipmaps) {
    GlObject texture(GlObject::kTexture);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    UploadLevels(image, mipmaps);
    // Blending two mip levels would double the cost of every texel in software.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return texture;
}

void UploadPart(const Image& image, int left, int top, int width, int height) {
    // `top` counts from the upper edge and the device from the lower: in an image 100 high, a part
    // 20 high at 10 starts at row 70.
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, image.Height() - top - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    PremultipliedBottomUp(image.Cropped(left, top, width, height)).data());
}

}  // namespace

GpuTexture& GpuTexture::Of(const Texture& texture) {
    if (!texture.gpu_) texture.gpu_ = std::make_shared<GpuTexture>();
    return *texture.gpu_;
}

// Uploading binds the texture to the active unit, so get the id before binding textures for a
// draw.
GLuint GpuTexture::IdOf(const Texture& texture) {
    GpuTexture& gpu = Of(texture);
    if (gpu.target_.ColorTexture()) return gpu.target_.ColorTexture();
    if (!gpu.uploaded_.Id()) {
        gpu.uploaded_ = Upload(texture.Source(), texture.Repeat, texture.Mipmaps);
        texture.UploadedToDevice();
    } else if (!texture.pasted_.empty()) {
        glBindTexture(GL_TEXTURE_2D, gpu.uploaded_.Id());
        // A pasted part changes every smaller level too, so all of them are made again.
        if (texture.Mipmaps) {
            UploadLevels(texture.Source(), true);
        } else {
            for (const glm::ivec4& part : texture.pasted_) UploadPart(texture.Source(), part.x, part.y, part.z, part.w);
        }
    }
    // A first upload already holds the pasted parts, so they are forgotten in that case as well.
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
    // The mark is cleared even when no target is left to read, and the image then stays as it was.
    if (std::exchange(drawn_since_read_, false) && target_.ColorTexture()) image = target_.Read();
}

}  // namespace zv
