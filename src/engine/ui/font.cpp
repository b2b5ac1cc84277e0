/*
 * Measures letters and renders them to images with FreeType. FaceOf opens a font on first use and
 * keeps it until the program ends, and both public functions go through it. Advance works without
 * a size and caches its results, while Render sets the size anew on each call and caches nothing.
 * Faces and their caches are shared without a lock, so calls must not overlap.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/diagnostics.h"
#include "engine/storage/assets.h"

namespace zv {
namespace {

// Indexed by the value of Font, so the order must match that enum.
constexpr std::array kFontFiles{"fonts/Mplus2-Medium.otf", "fonts/Mplus2-Bold.otf", "fonts/Mplus2-Black.otf",
                                "fonts/Mplus1Code-Medium.otf"};

FT_Pos ToFixed(float pixels) {
    // FreeType counts in 64ths of a pixel: 1.5 becomes 96.
    return std::lround(pixels * 64);
}

/// A font file opened in a FreeType instance of its own.
class Face {
public:
    explicit Face(const char* path) {
        if (FT_Init_FreeType(&library_) != 0) throw Error("The font {} can't be read", path);
        try {
            if (!Assets::Use(path, [&](std::string_view bytes) { Open(bytes); })) {
                throw Error("The font {} is missing", path);
            }
        } catch (const std::exception&) {
            // The destructor does not run when a constructor throws, so the library is freed here.
            FT_Done_FreeType(library_);
            throw;
        }
        FT_Stroker_New(library_, &stroker_);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        // The stroker goes before the library that made it. Closing the library also closes the
        // face, while file_ still exists because members are destroyed after this body.
        FT_Stroker_Done(stroker_);
        FT_Done_FreeType(library_);
    }

    float Advance(char32_t letter) {
        const auto [entry, fresh] = advances_.try_emplace(letter);
        if (fresh) {
            FT_Fixed units = 0;
            FT_Get_Advance(face_, FT_Get_Char_Index(face_, letter), FT_LOAD_NO_SCALE, &units);
            // A share of the font size: 600 units of 1000 give 0.6, to be multiplied by the
            // pixels. A letter the font lacks has index 0 and gets the advance of the substitute
            // glyph.
            entry->second = static_cast<float>(units) / face_->units_per_EM;
        }
        return entry->second;
    }

    GlyphImage Render(char32_t letter, float pixels, float outline, float shift) {
        constexpr FT_UInt kDotsPerInch = 72;  // makes a point one pixel
        FT_Glyph glyph = nullptr;
        // The face serves many sizes, so the size is set each time. Bitmaps are refused because
        // only an outline can be shifted and stroked, and hinting because it would pull the letter
        // back onto the pixel grid.
        if (FT_Set_Char_Size(face_, 0, ToFixed(pixels), kDotsPerInch, kDotsPerInch) != 0 ||
            FT_Load_Char(face_, letter, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) {
            return {};
        }
        // Must happen before the rendering to have an effect within a pixel: a shift of a third
        // moves the outline by 21 of 64 parts.
        FT_Outline_Translate(&face_->glyph->outline, ToFixed(shift), 0);
        // Makes a copy apart from the face's slot, which FT_Done_Glyph must release.
        if (FT_Get_Glyph(face_->glyph, &glyph) != 0) return {};
        if (outline > 0) {
            FT_Stroker_Set(stroker_, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // Replaces the glyph with its outer border, so the picture is the letter grown by the
            // outline, not a hollow ring.
            FT_Glyph_StrokeBorder(&glyph, stroker_, false, true);
        }
        GlyphImage image;
        // Success swaps the outline for a bitmap in the same pointer and failure leaves it alone,
        // so one release below suits both.
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
            image = ToImage(*reinterpret_cast<FT_BitmapGlyph>(glyph));
        }
        FT_Done_Glyph(glyph);
        return image;
    }

private:
    /// Keeps the bytes, which FreeType reads for as long as the face lives.
    void Open(std::string_view bytes) {
        file_ = bytes;
        const auto* data = reinterpret_cast<const FT_Byte*>(file_.data());
        if (FT_New_Memory_Face(library_, data, static_cast<FT_Long>(file_.size()), 0, &face_) != 0) {
            face_ = nullptr;
            throw Error("it is not a font");
        }
        // A file that FreeType opens may still be cut short before its letters.
        if (FT_Get_Char_Index(face_, kTestLetter) == 0 || FT_Load_Char(face_, kTestLetter, FT_LOAD_NO_SCALE) != 0) {
            FT_Done_Face(face_);
            face_ = nullptr;
            throw Error("its letters can't be read");
        }
    }

    static constexpr char32_t kTestLetter = 'A';

    /// With one clear pixel all round, so that filtering fades the letter's edge instead of cutting it.
    static GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
        const int width = static_cast<int>(glyph.bitmap.width);
        const int height = static_cast<int>(glyph.bitmap.rows);
        // A space has no pixels and gives an empty image.
        if (width == 0 || height == 0) return {};
        // Clear pixels are white as well, so filtering at the edge brings in no dark colour.
        Image coverage(width + 2, height + 2, {255, 255, 255, 0});
        for (int y = 0; y < height; ++y) {
            // Rows lie pitch bytes apart, which can be more than the width.
            for (int x = 0; x < width; ++x)
                coverage.At(x + 1, y + 1).a = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
        }
        // The margin moves the corner out by one: left 2 and top 10 become 1 and 11.
        return {std::move(coverage), glyph.left - 1, glyph.top + 1};
    }

    std::string file_;
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    FT_Stroker stroker_ = nullptr;
    std::unordered_map<char32_t, float> advances_;
};

Face& FaceOf(Font font) {
    static std::array<std::unique_ptr<Face>, kFontFiles.size()> faces;
    const auto index = static_cast<size_t>(font);
    // If opening throws, the slot stays empty and the next call tries again.
    if (!faces[index]) faces[index] = std::make_unique<Face>(kFontFiles[index]);
    return *faces[index];
}

}  // namespace

float GlyphAdvance(Font font, char32_t letter) {
    return FaceOf(font).Advance(letter);
}

GlyphImage RenderGlyph(Font font, char32_t letter, float pixels, float outline, float shift) {
    return FaceOf(font).Render(letter, pixels, outline, shift);
}

}  // namespace zv
