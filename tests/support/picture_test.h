#pragma once

#include "engine/render/camera.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace zv {

/// An `EngineTest` that can draw, at 1280 by 720 unless the test calls `Screen::SetSize`.
class PictureTest : public EngineTest {
protected:
    PictureTest();
    ~PictureTest() override;

    /// A camera tagged as the main one.
    Camera& AddCamera(const Vec3& position, const Vec3& euler = kZero);
    /// Runs one frame and gives its picture.
    Image Picture();
    /// Also writes it to the folder named by the environment variable ZELVIRE_SHOTS, if that is set.
    Image Picture(std::string_view name);
    const DrawStats& Stats() const { return painter_.Stats(); }

private:
    ScenePainter painter_{[] { NeedGraphics(); }};
};

/// The colour at a point of the picture, 0..1 from the bottom left.
Color ColorAt(const Image& picture, float x, float y);
testing::AssertionResult Resembles(const Color& actual, const Color& expected, float tolerance = 0.04f);

}  // namespace zv
