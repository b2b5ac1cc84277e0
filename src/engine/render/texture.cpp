/*
 * Keeps a picture's pixels in up to three places: the asset file, image_ in memory and the
 * device's copy in gpu_. A named picture starts undecoded, and Source decodes its file when the
 * pixels are first wanted. Once the device has the picture, UploadedToDevice drops pixels that the
 * file can give back, and Source fetches them again on request. That holds only while from_file_
 * is true, so Replace, Edit and Paste clear it.
 */
#include "engine/render/texture.h"

#include <map>
#include <utility>

#include "engine/core/diagnostics.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/storage/assets.h"

namespace zv {
namespace {

std::string PathOf(std::string_view name) {
    return fmt::format("art/{}.png", name);
}

// Squares of 8 pixels: (8, 0) gives 1 + 0, which is odd, so it turns dark; (8, 8) gives 1 + 1 and
// keeps the fill colour.
Image Placeholder() {
    constexpr int kSide = 32, kSquare = 8;
    Image image(kSide, kSide, {255, 0, 255, 255});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if ((x / kSquare + y / kSquare) % 2) image.At(x, y) = {32, 32, 32, 255};
        }
    }
    return image;
}

}  // namespace

TexturePtr Texture::Named(std::string_view name) {
    // Weak pointers let a picture go once nobody uses it; the next call finds the entry expired
    // and overwrites it.
    static std::map<std::string, std::weak_ptr<Texture>, std::less<>> shared;
    const auto known = shared.find(name);
    if (TexturePtr texture = known == shared.end() ? nullptr : known->second.lock()) return texture;

    if (!Exists(name)) {
        ReportMissing("texture", name);
        return From(Placeholder(), std::string(name));
    }
    TexturePtr texture = From({}, std::string(name));
    texture->undecoded_ = true;
    texture->from_file_ = true;
    shared[texture->name_] = texture;
    return texture;
}

bool Texture::Exists(std::string_view name) {
    return Assets::Exists(PathOf(name));
}

TexturePtr Texture::Load(std::string_view asset_path, std::string* error) {
    auto image = Image::Load(asset_path, error);
    return image ? From(std::move(*image), std::string(asset_path)) : nullptr;
}

TexturePtr Texture::From(Image image, std::string name) {
    auto texture = std::make_shared<Texture>();
    texture->image_ = std::move(image);
    texture->name_ = std::move(name);
    return texture;
}

TexturePtr Texture::Solid(const Color& color) {
    return From(Image(1, 1, Pixel::From(color)));
}

TexturePtr Texture::RenderTarget(int width, int height) {
    TexturePtr texture = From(Image(width, height, {0, 0, 0, 255}));
    texture->Repeat = false;
    texture->Mipmaps = false;
    return texture;
}

const Image& Texture::Source() const {
    if (std::exchange(undecoded_, false)) {
        auto image = Image::Load(PathOf(name_));
        if (!image) ReportMissing("texture", name_);
        // After a failed load the placeholder is not the file's picture, so it must stay in
        // memory; UploadedToDevice would otherwise drop it and the same failure would be reported
        // again.
        from_file_ = from_file_ && image;
        image_ = image ? std::move(*image) : Placeholder();
        file_size_ = {image_.Width(), image_.Height()};
    }
    return image_;
}

glm::ivec2 Texture::Size() const {
    // The size outlives the dropped pixels, so asking for it does not decode the file again.
    if (undecoded_ && file_size_ != glm::ivec2(0)) return file_size_;
    return {Source().Width(), Source().Height()};
}

void Texture::UploadedToDevice() const {
    if (!from_file_) return;
    image_ = {};
    undecoded_ = true;
}

const Image& Texture::Read() const {
    if (gpu_) gpu_->ReadBackIfDrawn(image_);
    return Source();
}

void Texture::Replace(Image image) {
    undecoded_ = false;
    from_file_ = false;
    image_ = std::move(image);
    gpu_.reset();
}

Image& Texture::Edit() {
    // Brings dropped or drawn pixels back into image_ while gpu_ still holds what was drawn; after
    // the reset below it could not be read back.
    Read();
    from_file_ = false;
    gpu_.reset();
    return image_;
}

void Texture::Paste(const Image& part, int left, int top) {
    Read();
    from_file_ = false;
    for (int y = 0; y < part.Height(); ++y) {
        for (int x = 0; x < part.Width(); ++x) image_.At(left + x, top + y) = part.At(x, y);
    }
    // Without a device copy there is nothing to patch: the whole picture is sent when first drawn.
    if (gpu_) pasted_.emplace_back(left, top, part.Width(), part.Height());
}

bool Texture::Reload(std::string_view asset_path, std::string* error) {
    auto image = Image::Load(asset_path, error);
    if (image) Replace(std::move(*image));
    return image.has_value();
}

}  // namespace zv
