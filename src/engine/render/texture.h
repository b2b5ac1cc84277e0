#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"

namespace zv {

class Texture;
struct GpuTexture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that can be drawn. It reaches the graphics device when first drawn, so all of this works without one.
/// Texture coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.
class Texture {
public:
    /// The baked picture "art/NAME.png", shared and decoded on first use. A missing one is counted, and drawn as a
    /// placeholder.
    static TexturePtr Named(std::string_view name);
    static bool Exists(std::string_view name);
    /// A fresh texture from a PNG or JPEG of the asset folder; empty, with the reason in `error`, if that fails.
    static TexturePtr Load(std::string_view asset_path, std::string* error = nullptr);
    static TexturePtr From(Image image, std::string name = {});
    static TexturePtr Solid(const Color& color);
    /// A texture for a camera to draw into (`Camera::Target`).
    static TexturePtr RenderTarget(int width, int height);

    const std::string& Name() const { return name_; }
    int Width() const { return Size().x; }
    int Height() const { return Size().y; }
    /// The pixels; for a render target, what was last drawn into it.
    const Image& Read() const;

    /// Changes the picture in place, for everything that shows it.
    void Replace(Image image);
    /// The pixels, to be changed now; they are sent to the device again when next drawn.
    Image& Edit();
    /// Overwrites a part of the picture, and sends only that part to the device.
    void Paste(const Image& part, int left, int top);
    /// Replaces the picture with a file of the asset folder, or keeps it and answers false.
    bool Reload(std::string_view asset_path, std::string* error = nullptr);

    /// These take effect when the picture is next sent to the device.
    bool Repeat = true;
    bool Mipmaps = true;

private:
    friend struct GpuTexture;

    const Image& Source() const;
    glm::ivec2 Size() const;
    /// Once the device has the picture, its pixels are decoded again from the file if they are asked for.
    void UploadedToDevice() const;

    std::string name_;
    mutable bool undecoded_ = false;
    /// Whether the pixels are the file's, unchanged, and the size that they have.
    mutable bool from_file_ = false;
    mutable glm::ivec2 file_size_{};
    mutable Image image_;
    mutable std::shared_ptr<GpuTexture> gpu_;
    /// The parts pasted since the device last had the picture: left, top, width, height.
    mutable std::vector<glm::ivec4> pasted_;
};

}  // namespace zv
