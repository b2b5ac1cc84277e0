#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace zv {

/// Eight bits a channel, alpha not multiplied in.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. Row 0 is the top.
class Image {
public:
    static constexpr int kMaxSide = 8192;
    /// A file's picture beyond these is more than the game can use: a 4K screen's photograph is the largest it makes.
    static constexpr int kLargestFileSide = 4096;
    static constexpr int64_t kLargestFilePixels = int64_t(3840) * 2160;

    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// A player's picture may have this many times the pixels of the game's own one that it stands in for, so that
    /// replacing every picture can't take memory without bound.
    static constexpr int64_t kMostPlayersPixelsPerOwn = 4;

    /// Reads a PNG or JPEG. Damaged, truncated or enormous data gives nothing, and the reason in `error`.
    static std::optional<Image> Decode(std::string_view bytes, std::string* error = nullptr);
    /// Width times height, read from a PNG's or JPEG's header without decoding it.
    static std::optional<int64_t> PixelsOf(std::string_view bytes);
    /// Decodes a file of the asset folder.
    static std::optional<Image> Load(std::string_view asset_path, std::string* error = nullptr);
    std::string EncodePng() const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Pixel& At(int x, int y);
    const Pixel& At(int x, int y) const;
    std::span<Pixel> Pixels() { return pixels_; }
    std::span<const Pixel> Pixels() const { return pixels_; }

    /// The part of the rectangle that lies inside the picture.
    Image Cropped(int left, int top, int width, int height) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace zv
