/*
 * Turns fingers on the screen into buttons and axes of Input. Feed gives each new finger to a
 * control or to looking around, then Drive passes on the state of each control, and the look
 * finger moves the mouse axes. Owners remember a finger by its id, which Follow looks up each time
 * and clears once the finger is gone.
 */
#include "engine/ui/touch_controls.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace zv {
namespace {

// Shares of a control's radius.
constexpr float kReach = 1.3f;
constexpr float kDeadZone = 0.15f;
constexpr float kFullPush = 0.7f;

constexpr float kLookPerUnit = 0.06f;
constexpr float kRestingAlpha = 0.72f;

Vec2 CanvasSize() {
    return {Canvas::Width(), Canvas::kHeight};
}

/// The finger's offset from the middle of a control, in radii.
Vec2 Offset(const Finger& finger, const Widget& face) {
    // Adds up just two levels, so a control has to sit directly under LeftSide or RightSide for
    // the middle to be right.
    const Node& node = face.GetNode();
    const Vec2 middle(node.Parent()->LocalPosition() + node.LocalPosition());
    return ((finger.Position - 0.5f) * CanvasSize() - middle) / (face.Size.x / 2);
}

/// The finger with that id. Once it has lifted, the id is forgotten.
const Finger* Follow(std::optional<int64_t>& id) {
    for (const Finger& finger : Input::Fingers()) {
        // A tap shorter than a frame still counts for one.
        if (finger.Id == id && (!finger.Ended || finger.Began)) return &finger;
    }
    id.reset();
    return nullptr;
}

Vec2 StickPush(Vec2 offset) {
    const float length = glm::length(offset);
    // The push grows from 0 at the dead zone to 1 at kFullPush: a length of 0.425 gives 0.5. The
    // dead zone also keeps a zero length out of the division.
    return length <= kDeadZone ? Vec2(0) : offset / length * InverseLerp(kDeadZone, kFullPush, length);
}

Vec2 DpadPush(Vec2 offset) {
    if (glm::length(offset) <= kDeadZone) return Vec2(0);
    // Only the longer direction counts: (0.5, -0.3) becomes (1, 0). A tie goes to the vertical.
    return glm::sign(offset) * (std::abs(offset.x) > std::abs(offset.y) ? Vec2(1, 0) : Vec2(0, 1));
}

}  // namespace

void TouchControls::OnCreate() {
    GetScene().GetSystem<UiSystem>().Touch = this;
    Feed();
}

void TouchControls::Feed() {
    // When use ends, one more pass runs with shown_ false, which hides the controls and releases
    // whatever was held.
    if (!InUse() && !shown_) return;
    shown_ = InUse();
    // The sides follow the lower corners of the canvas as its width changes. This has to precede
    // Claim, which measures from their positions.
    LeftSide->SetActive(shown_).SetLocalPosition(Vec3(CanvasSize() * Vec2(-0.5f, -0.5f), 0));
    RightSide->SetActive(shown_).SetLocalPosition(Vec3(CanvasSize() * Vec2(0.5f, -0.5f), 0));

    for (const Finger& finger : Input::Fingers()) {
        if (finger.Began) Claim(finger);
    }
    for (Control& control : Controls) Drive(control);

    const Finger* looking = shown_ ? Follow(look_finger_) : nullptr;
    // A drag across 100 canvas units gives 6.
    const Vec2 look = looking ? looking->Delta * CanvasSize() * kLookPerUnit : Vec2(0);
    Input::SetOnScreen(Axis::MouseX, look.x);
    Input::SetOnScreen(Axis::MouseY, look.y);
}

void TouchControls::Claim(const Finger& finger) {
    // A finger looks around unless a control is within 1.3 radii, and the nearest such control
    // wins. A later finger takes a control over from an earlier one.
    std::optional<int64_t>* owner = &look_finger_;
    float nearest = kReach;
    for (Control& control : Controls) {
        const float distance = glm::length(Offset(finger, *control.Face));
        if (distance >= nearest) continue;
        nearest = distance;
        owner = &control.FingerId;
    }
    *owner = finger.Id;
}

void TouchControls::Drive(Control& control) {
    // Without an id Follow finds no finger, so everything below is set to its released state.
    if (!shown_) control.FingerId.reset();
    const Finger* finger = Follow(control.FingerId);
    control.Face->SetAlpha(finger ? 1 : kRestingAlpha);
    for (const Button button : control.Buttons) Input::SetOnScreen(button, finger != nullptr);
    if (control.Trigger) Input::SetOnScreen(*control.Trigger, finger ? 1 : 0);
    if (!control.X || !control.Y) return;

    // Without a finger the offset is zero, which clears the axes and brings the knob back to the
    // middle.
    const Vec2 offset = finger ? Offset(*finger, *control.Face) : Vec2(0);
    const Vec2 push = control.Knob ? StickPush(offset) : DpadPush(offset);
    Input::SetOnScreen(*control.X, push.x);
    Input::SetOnScreen(*control.Y, push.y);
    // At full push the knob is 0.7 radii out, just where the finger first reaches that push.
    if (control.Knob) control.Knob->SetLocalPosition(Vec3(push * kFullPush * control.Face->Size.x / 2.0f, 0));
}

}  // namespace zv
