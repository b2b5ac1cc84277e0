/*
 * Holds the pixel storage of a picture: colour conversion, checked access, cropping, and loading
 * from the asset folder. Load compares header sizes for a player's picture before it hands the
 * bytes to Decode.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/diagnostics.h"
#include "engine/storage/assets.h"

namespace zv {
namespace {

constexpr float kChannelMax = 255;

// Clamps to 0..1 and rounds to nearest: 0.5 gives 127.5 and so 128. NaN fails the comparison and
// becomes 0.
uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<uint8_t>(std::lround(std::min(channel, 1.0f) * kChannelMax)) : 0;
}

}  // namespace

Pixel Pixel::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const {
    return {r / kChannelMax, g / kChannelMax, b / kChannelMax, a / kChannelMax};
}

Image::Image(int width, int height, Pixel fill) : width_(width), height_(height) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        throw Error("A picture cannot be {} by {} pixels", width, height);
    }
    pixels_.assign(static_cast<size_t>(width) * height, fill);
}

std::optional<Image> Image::Load(std::string_view asset_path, std::string* error) {
    const auto bytes = Assets::Read(asset_path);
    if (bytes && Assets::IsPlayers(asset_path)) {
        const auto own = Assets::ReadOwn(asset_path);
        const auto own_pixels = own ? PixelsOf(*own) : std::nullopt;
        const auto pixels = PixelsOf(*bytes);
        // If the game's own picture is 512 by 512, a replacement may have up to 1,048,576 pixels,
        // such as 1024 by 1024. When either size is unknown, only Decode's limits apply.
        if (own_pixels && pixels && *pixels > *own_pixels * kMostPlayersPixelsPerOwn) {
            if (error) *error = fmt::format("The picture is far larger than the one it replaces ({} pixels)", *pixels);
            return std::nullopt;
        }
    }
    if (bytes) return Decode(*bytes, error);
    if (error) *error = "The file cannot be read";
    return std::nullopt;
}

Pixel& Image::At(int x, int y) {
    // Goes through the const overload so that both share one bounds check.
    return const_cast<Pixel&>(std::as_const(*this).At(x, y));
}

const Pixel& Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw Error("Pixel ({}, {}) is outside a picture of {} by {}", x, y, width_, height_);
    }
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

Image Image::Cropped(int left, int top, int width, int height) const {
    // The far edges are clamped first because they bound the near ones. In a picture 100 wide,
    // left -10 and width 30 give columns 0 to 20; left 120 gives an empty part.
    const int right = std::clamp(left + width, 0, width_);
    const int bottom = std::clamp(top + height, 0, height_);
    left = std::clamp(left, 0, right);
    top = std::clamp(top, 0, bottom);

    Image part(right - left, bottom - top);
    // With no columns, At would throw for the first row.
    if (part.Width() == 0) return part;
    for (int y = top; y < bottom; ++y) std::copy_n(&At(left, y), part.Width(), &part.At(0, y - top));
    return part;
}

}  // namespace zv
