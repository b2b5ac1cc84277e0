/*
 * Takes pictures of a scene off screen and lays them out in one image. A Studio keeps a single
 * camera, which Shoot moves and then runs a frame for, so whatever is in the scene at that moment
 * is what the picture shows. A Sheet gets its full size when it is made, is filled from left to
 * right and top to bottom by Add, and reaches the disk with Save.
 */
#include "sheet/studio.h"

#include <fstream>

#include "engine/render/light.h"
#include "engine/render/screen.h"
#include "engine/scripting.h"
#include "engine/ui/font.h"

namespace zv {
namespace {

constexpr float kCameraDistance = 5.0f;
constexpr float kCaptionSize = 13.0f;

}  // namespace

// The runtime is given the folder's path, so data_ must stay declared before runtime_.
Studio::Studio(glm::ivec2 picture_size) : runtime_({data_.Path()}), window_(Window::Kind::Offscreen, picture_size) {
    Screen::SetSize(picture_size);
    Screen::SetAntiAliasing(4);
    runtime_.SetPainter(&painter_);
    Node& eye = GetScene().NewNode("Camera").SetTag("MainCamera");
    camera_ = eye.Add<Camera>();
    camera_->Clear = ClearMode::SolidColor;
    camera_->BackgroundColor = palette::kPaper;
    // The light hangs on the camera and turns with it, so a figure is lit alike from each side.
    eye.AddChild("Sun", kZero, {25, 25, 0}).Add<Light>().Shadows = false;
}

Image Studio::Shoot(Vec3 focus, float height, float yaw, float pitch) {
    const Quat turn = Euler(pitch, 180 + yaw, 0);
    // The camera steps back from the focus against its own view, so the focus stays in the centre
    // at whatever yaw and pitch.
    camera_->GetNode().SetPose(focus - turn * kForward * kCameraDistance, turn);
    // Picks the angle that spans `height` at the focus: 2 metres from 5 away give 2 * atan(0.2),
    // about 22.6 degrees.
    camera_->FieldOfView = 2 * kRadToDeg * std::atan(height / 2 / kCameraDistance);
    runtime_.RunFrame(true);
    return painter_.ReadPicture();
}

Sheet::Sheet(glm::ivec2 picture_size, int columns, int pictures) : picture_size_(picture_size), columns_(columns) {
    // Rounds the rows up: 19 pictures in 10 columns need 28 / 10 = 2 rows.
    const glm::ivec2 size = picture_size * glm::ivec2(columns, (pictures + columns - 1) / columns);
    if (std::max(size.x, size.y) > Image::kMaxSide) throw Error("That is too much for one sheet");
    image_ = Image(size.x, size.y, Pixel::From(palette::kPaper));
}

void Sheet::Add(const Image& picture, std::string_view caption) {
    // With 10 columns, the picture after 13 others goes to column 3, row 1. Callers must not add
    // more than they announced, as the image does not grow.
    const glm::ivec2 corner = picture_size_ * glm::ivec2(count_ % columns_, count_ / columns_);
    ++count_;
    for (int y = 0; y < picture_size_.y; ++y) {
        for (int x = 0; x < picture_size_.x; ++x) image_.At(corner.x + x, corner.y + y) = picture.At(x, y);
    }
    Write(caption, corner + glm::ivec2(3, kCaptionSize + 1), corner.x + picture_size_.x);
}

void Sheet::Write(std::string_view text, glm::ivec2 pen, int right_edge) {
    const Font font = TextStyle().Face;
    for (const char letter : text) {
        const GlyphImage glyph = RenderGlyph(font, letter, kCaptionSize, 0, 0);
        const glm::ivec2 corner = glm::max(pen + glm::ivec2(glyph.Left, -glyph.Top), 0);
        // A caption too long for its picture is cut here, before it runs into the neighbour.
        if (corner.x + glyph.Coverage.Width() > right_edge) return;
        for (int y = 0; y < glyph.Coverage.Height(); ++y) {
            for (int x = 0; x < glyph.Coverage.Width(); ++x) {
                Pixel& pixel = image_.At(corner.x + x, corner.y + y);
                pixel = Pixel::From(Lerp(pixel.ToColor(), palette::kInk, glyph.Coverage.At(x, y).ToColor().a));
            }
        }
        pen.x += static_cast<int>(std::lround(GlyphAdvance(font, letter) * kCaptionSize));
    }
}

void Sheet::Save(const std::filesystem::path& path) const {
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the test brings out write errors that would otherwise appear only when the
    // stream closes, unseen.
    if (!(file << image_.EncodePng() << std::flush)) throw Error("{} cannot be written", path.string());
}

}  // namespace zv
