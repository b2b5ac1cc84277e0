/*
 * Reads and writes picture files through SDL_image. Decode picks a format by signature, takes the
 * size from the header, applies the limits, and only then lets the library decode; PixelsOf stops
 * after the header. EncodePng goes the other way, through a stream that fills a string.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/core/diagnostics.h"
#include "engine/render/image.h"

namespace zv {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";
constexpr size_t kMaxFileBytes = 256u << 20;

struct Header {
    uint32_t Width = 0;
    uint32_t Height = 0;
};

// Bytes past the end are left out instead of read, so callers need no check of their own. The
// bytes 01 02 give 258.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = at; i < at + count && i < bytes.size(); ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

std::optional<Header> PngHeader(std::string_view bytes) {
    constexpr size_t kFirstChunkName = 12;
    // The 24 bytes are the signature (8), chunk length (4), chunk name (4), width (4) and height
    // (4).
    if (bytes.size() < 24 || bytes.substr(kFirstChunkName, 4) != "IHDR") return std::nullopt;
    return Header{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

/// The decoder pads a cut-off JPEG with grey and calls that success, so a file without its end marker is refused here.
std::optional<Header> JpegHeader(std::string_view bytes) {
    constexpr uint32_t kStartOfScan = 0xDA, kFill = 0xFF;
    std::optional<Header> header;
    // Starts after the two-byte start-of-image marker and hops from segment to segment. Anything
    // but 0xFF where a marker belongs ends the walk, and the file is refused.
    for (size_t at = 2; at + 4 <= bytes.size() && BigEndian(bytes, at, 1) == kFill;) {
        const uint32_t marker = BigEndian(bytes, at + 1, 1);
        // Any number of fill bytes may stand before a marker, so step over them singly.
        if (marker == kFill) {
            ++at;
            continue;
        }
        // Compressed data follows, so the walk ends here. The result is also empty if no frame
        // segment came before.
        if (marker == kStartOfScan) return bytes.find("\xff\xd9", at) == bytes.npos ? std::nullopt : header;
        // C0 to CF start a frame, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding).
        const bool starts_frame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // After the marker and length come one byte of precision, then the height, then the width.
        if (starts_frame && !header) header = Header{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        // The stored length counts its own two bytes but not the marker's: a length of 16 moves on
        // by 18. Even a length of 0 advances, so the loop ends.
        at += 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// A stream that appends to a string.
SDL_RWops* WriterTo(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    // The stream only borrows the string, which must outlive it.
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

std::optional<int64_t> Image::PixelsOf(std::string_view bytes) {
    const auto header = bytes.starts_with(kPngSignature)    ? PngHeader(bytes)
                        : bytes.starts_with(kJpegSignature) ? JpegHeader(bytes)
                                                            : std::nullopt;
    if (!header) return std::nullopt;
    return int64_t(header->Width) * header->Height;
}

std::optional<Image> Image::Decode(std::string_view bytes, std::string* error) {
    const auto fail = [&](std::string reason) {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };

    const bool png = bytes.starts_with(kPngSignature);
    if (!png && !bytes.starts_with(kJpegSignature)) return fail("The file is neither a PNG nor a JPEG picture");
    // The size is checked before the decoder sets memory aside for it.
    const auto header = png ? PngHeader(bytes) : JpegHeader(bytes);
    if (!header) return fail("The picture is damaged or cut short");
    // The pixel limit is stricter than the sides alone: 4096 by 2160 is 8,847,360 pixels and
    // refused, as 3840 by 2160 allows 8,294,400. The byte limit also keeps the cast to int below
    // in range.
    if (header->Width > kLargestFileSide || header->Height > kLargestFileSide ||
        int64_t(header->Width) * header->Height > kLargestFilePixels || bytes.size() > kMaxFileBytes) {
        return fail(fmt::format("The picture is too large ({} by {} pixels)", header->Width, header->Height));
    }

    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    // The loaders leave the stream open, so it is closed here whether or not they succeeded.
    SDL_RWclose(stream);
    // RGBA32 has the byte order r, g, b, a on every platform, which matches Pixel. A failed decode
    // passes on as null to the one check below.
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) return fail(fmt::format("The picture is damaged or cut short ({})", SDL_GetError()));

    Image image(rgba->w, rgba->h);
    // Copied by rows because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < rgba->h; ++y) {
        SDL_memcpy(&image.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rgba->w * sizeof(Pixel));
    }
    return image;
}

std::string Image::EncodePng() const {
    // The surface borrows pixels_ without copying, and freeing it leaves them alone.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width_, height_, 32,
                                                             width_ * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    // The 1 makes the library close the stream, which frees it. An empty picture stops before a
    // stream is made.
    if (pixels_.empty() || !surface || IMG_SavePNG_RW(surface.get(), WriterTo(bytes), 1) != 0) {
        throw Error("A picture of {} by {} pixels cannot be encoded: {}", width_, height_, SDL_GetError());
    }
    return bytes;
}

}  // namespace zv
