/*
 * Holds picture decoding to its promise that good files come back intact and bad or oversized ones
 * fail with a reason in words. The bad files are mostly valid ones from Noise() and JpegOf(), cut
 * short or patched. The later tests go through Assets and Texture, where a failure may bring a
 * placeholder, leave the old picture or be counted as a problem.
 */
#include <SDL_image.h>

#include "engine/render/texture.h"
#include "engine/storage/assets.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using ImageTest = EngineTest;

// The generator starts from 1 and wraps at 32 bits, so each call makes the same picture and a test
// may compare the results of two calls.
Image Noise() {
    Image image(64, 48);
    uint32_t state = 1;
    for (Pixel& pixel : image.Pixels()) pixel = std::bit_cast<Pixel>(state = state * 1664525 + 1013904223);
    return image;
}

std::string JpegOf(Image image, const std::filesystem::path& folder) {
    // The surface borrows the image's pixels instead of copying them, so the image must outlive
    // it. SDL_FreeSurface leaves those pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.Pixels().data(), image.Width(), image.Height(), 32,
                                                              image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    IMG_SaveJPG(surface, (folder / "made.jpg").c_str(), 90);
    SDL_FreeSurface(surface);
    return ReadFile(folder / "made.jpg").value();
}

TEST_F(ImageTest, ReadsPngExactlyAndJpegClosely) {
    EXPECT_TRUE(std::ranges::equal(Image::Decode(Noise().EncodePng()).value().Pixels(), Noise().Pixels()));
    const Image jpeg = Image::Decode(JpegOf(Image(20, 10, {200, 40, 40, 255}), DataFolder())).value();
    EXPECT_EQ(jpeg.Width(), 20);
    EXPECT_NEAR(jpeg.At(5, 5).r, 200, 4);
}

TEST_F(ImageTest, BadFilesFailWithAReason) {
    const std::string png = Noise().EncodePng(), jpeg = JpegOf(Noise(), DataFolder());
    const auto patched = [](std::string bytes, size_t at, std::string_view with) {
        return bytes.replace(at, with.size(), with);
    };
    // The offsets follow the formats: a PNG's width starts at byte 16, after 8 bytes of signature
    // and 8 of chunk header, and a JPEG's height starts 5 bytes from its 0xFFC0 marker, with the
    // width right behind. The JPEG patch sets both sides to 0xF001, which is 61441.
    const std::pair<std::string, const char*> cases[] = {
        {"", "neither"},
        {"GIF89a and so on", "neither"},
        {png.substr(0, 12), "cut short"},
        {png.substr(0, png.size() / 2), "cut short"},
        {patched(png, png.size() / 2, "scribble"), "damaged"},
        {patched(png, 16, "\x7f\xff\xff\xff"), "too large"},
        {jpeg.substr(0, jpeg.size() * 2 / 3), "cut short"},
        {patched(jpeg, jpeg.find("\xff\xc0") + 5, "\xf0\x01\xf0\x01"), "too large"},
    };
    for (const auto& [bytes, reason] : cases) {
        std::string error;
        EXPECT_FALSE(Image::Decode(bytes, &error));
        EXPECT_NE(error.find(reason), error.npos) << error << " should say " << reason;
    }
}

TEST_F(ImageTest, PicturesLargerThanTheGameCanUseAreRefusedBeforeDecoding) {
    const std::string png = Noise().EncodePng();
    const auto sized = [&](uint32_t width, uint32_t height) {
        std::string bytes = png;
        for (int byte = 0; byte < 4; ++byte) {
            // Both sizes are stored high byte first: 8192 is 0x2000 and becomes 0, 0, 0x20, 0.
            bytes[16 + byte] = static_cast<char>(width >> (24 - 8 * byte));
            bytes[20 + byte] = static_cast<char>(height >> (24 - 8 * byte));
        }
        return bytes;
    };
    // The header's checksum no longer holds, so one that passes the size check fails as damaged.
    const std::pair<std::string, const char*> cases[] = {
        {sized(8192, 8192), "too large"},
        {sized(4097, 16), "too large"},
        {sized(4096, 4096), "too large"},
        {sized(3840, 2160), "damaged"},
    };
    // 4097 by 16 is only 65552 pixels, against 8294400 for the 3840 by 2160 that passes the size
    // check, so it is refused for its width and not its area.
    for (const auto& [bytes, reason] : cases) {
        std::string error;
        EXPECT_FALSE(Image::Decode(bytes, &error));
        EXPECT_NE(error.find(reason), error.npos) << error << " should say " << reason;
    }

    ASSERT_TRUE(Assets::Write("art/huge.png", sized(8192, 8192)));
    EXPECT_EQ(Texture::Named("huge")->Read().Width(), Texture::Named("nowhere")->Read().Width()) << "the placeholder";
    // One problem for the refused picture and one for the name that has no file.
    EXPECT_EQ(TakeProblems(Problem::Missing).size(), 2u);
}

TEST_F(ImageTest, APlayersPictureMayHaveAtMostFourTimesThePixelsOfTheOneItReplaces) {
    // The game's own drop is 32 by 32.
    ASSERT_EQ(Image::PixelsOf(Assets::ReadOwn("art/effects/Drop.png").value()), 32 * 32);
    ASSERT_TRUE(Assets::Write("art/effects/Drop.png", Image(64, 64).EncodePng()));
    EXPECT_EQ(Texture::Load("art/effects/Drop.png")->Width(), 64);

    // 64 by 64 is 4096 pixels, exactly four times 1024, and still passes. One more column makes
    // 4160.
    ASSERT_TRUE(Assets::Write("art/effects/Drop.png", Image(65, 64).EncodePng()));
    std::string error;
    EXPECT_FALSE(Texture::Load("art/effects/Drop.png", &error));
    EXPECT_NE(error.find("far larger than the one it replaces"), error.npos) << error;
    // A picture of the player's own, with none of the game's to measure by, has only the general limit.
    ASSERT_TRUE(Assets::Write("art/effects/Mine.png", Image(256, 256).EncodePng()));
    EXPECT_TRUE(Texture::Load("art/effects/Mine.png"));
}

TEST_F(ImageTest, TexturesReloadInPlaceAndMissingOnesAreCounted) {
    ASSERT_TRUE(Assets::Write("Custom.png", Noise().EncodePng()));
    ASSERT_TRUE(Assets::Write("Broken.png", "no picture"));
    const TexturePtr texture = Texture::Solid(kRed);
    EXPECT_FALSE(texture->Reload("Broken.png"));
    // A failed reload leaves the old 1 by 1 picture in place.
    EXPECT_EQ(texture->Width(), 1);
    EXPECT_TRUE(texture->Reload("file:///Custom.png"));
    EXPECT_EQ(texture->Read().At(3, 4), Noise().At(3, 4));
    EXPECT_FALSE(Texture::Load("Absent.png"));

    EXPECT_GT(Texture::Named("nowhere")->Width(), 0);
    // Only Named counts a miss here. The failed Load and Reload report theirs through what they
    // return.
    EXPECT_EQ(TakeProblems(Problem::Missing).size(), 1u);
}

}  // namespace
}  // namespace zv
