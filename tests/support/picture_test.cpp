/*
 * Lets a test draw frames and examine their pixels. The fixture attaches its own painter to the
 * runtime, and the free functions pick and compare colours in the resulting image.
 */
#include "support/picture_test.h"

namespace zv {
namespace {

constexpr glm::ivec2 kUsualSize{1280, 720};

}  // namespace

PictureTest::PictureTest() {
    GetRuntime().SetPainter(&painter_);
}

PictureTest::~PictureTest() {
    // The painter is a member of this class and is destroyed before the base class ends the
    // runtime, so the runtime must let go of it here.
    GetRuntime().SetPainter(nullptr);
    Screen::SetSize(kUsualSize);
    Screen::SetAntiAliasing(0);
}

Camera& PictureTest::AddCamera(const Vec3& position, const Vec3& euler) {
    return GetScene().NewNode("MainCamera", position, euler).SetTag("MainCamera").Add<Camera>();
}

Image PictureTest::Picture() {
    // Attached again because `Restart` makes a new runtime that does not know the painter.
    GetRuntime().SetPainter(&painter_);
    GetRuntime().RunFrame(true);
    return painter_.ReadPicture();
}

Image PictureTest::Picture(std::string_view name) {
    Image picture = Picture();
    if (const char* folder = std::getenv("ZELVIRE_SHOTS"))
        WriteFile(fmt::format("{}/{}.png", folder, name), picture.EncodePng());
    return picture;
}

Color ColorAt(const Image& picture, float x, float y) {
    // Image rows count from the top, so `y` is turned over: 0.75 in a picture 720 high gives row
    // 180.
    return picture.At(static_cast<int>(x * picture.Width()), static_cast<int>((1 - y) * picture.Height())).ToColor();
}

testing::AssertionResult Resembles(const Color& actual, const Color& expected, float tolerance) {
    const Vec3 apart = glm::abs(actual.Rgb() - expected.Rgb());
    // The channel that differs most decides, and alpha is not compared.
    const bool close = std::max({apart.r, apart.g, apart.b}) <= tolerance;
    return testing::AssertionResult(close)
           << fmt::format("the colour is ({:.2f}, {:.2f}, {:.2f})", actual.r, actual.g, actual.b);
}

}  // namespace zv
