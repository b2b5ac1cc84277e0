/*
 * Opens a small picture from a witness's viewpoint, holds it for a while and shuts it again.
 * `LookThrough` starts it; `Update` eases the size, and once the picture is nearly shut it turns
 * the camera off and detaches it.
 */
#include "crime/witness/witness_camera_script.h"

#include "engine/render/camera.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"

namespace zv {
namespace {

constexpr Vec2 kOpenSize{0.25f, 4.0f / 9};
constexpr float kClosedWidth = 0.1f;
constexpr float kCreepSpeed = 0.09f;
constexpr float kShowTime = 5;
constexpr float kBorderMargin = 20;

}  // namespace

void WitnessCameraScript::Start() {
    MyCamera->SetEnabled(false);
    // The first picture grows from nothing.
    MyCamera->Viewport.Width = MyCamera->Viewport.Height = 0;
    FitBorder();
}

void WitnessCameraScript::LookThrough(Node& point_of_view, std::string_view name) {
    WitnessPOV = point_of_view;
    GetNode().AttachTo(point_of_view);
    // The picture is what she saw, not her: the caption says whose eyes these are.
    NameLabel->Text = fmt::format("Seen by {}", name);
    MyCamera->SetEnabled(true);
    Show = true;
}

void WitnessCameraScript::Update() {
    if (!MyCamera->IsEnabled()) return;
    Rect& view = MyCamera->Viewport;
    Ease(view.Width, Show ? kOpenSize.x : 0);
    Ease(view.Height, Show ? kOpenSize.y : 0);

    if (Show) {
        // Over the full five seconds the camera creeps 0.09 * 5 = 0.45 forward.
        GetNode().Translate(kForward * kCreepSpeed * Time::Delta());
        // A struggle cuts the picture short. Clearing the timer gives the next one its full time.
        if (TimerPassed(WitnessTimer, kShowTime) || Facet<ZelvireActions>(Zelvire).Struggling) {
            WitnessTimer = 0;
            Show = false;
        }
    } else if (view.Width < kClosedWidth) {
        MyCamera->SetEnabled(false);
        GetNode().SetParent(nullptr, Keep::LocalPose);
    }
    // Comes after the camera may have been switched off, so the border vanishes in the same frame.
    FitBorder();
}

void WitnessCameraScript::FitBorder() {
    Node& border = Border->GetNode();
    border.SetActive(MyCamera->IsEnabled());
    const Rect& view = MyCamera->Viewport;
    const auto on_canvas = [&](float x, float y) {
        return Vec2(border.Parent()->InverseTransformPoint(UICamera->ViewportToWorld({x, y, 1})));
    };
    // Opposite corners of the viewport, brought into the space of the border's parent.
    const Vec2 low = on_canvas(view.X, view.Y), high = on_canvas(view.X + view.Width, view.Y + view.Height);
    // The position is the middle of the bottom edge. Corners (100, 50) and (300, 150) give
    // position (200, 40) and size (220, 120), a margin of 10 on each side.
    border.SetLocalPosition({(low.x + high.x) / 2, low.y - kBorderMargin / 2, 0});
    Border->Size = high - low + kBorderMargin;
}

}  // namespace zv
