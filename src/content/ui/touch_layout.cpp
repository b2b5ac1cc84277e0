/*
 * Creates the on-screen controls as sprites in a left and a right group, then hands them to one
 * TouchControls component with the axes or buttons each stands for. The component gets both groups
 * as well as the single faces.
 */
#include "content/ui/touch_layout.h"

#include "engine/ui/touch_controls.h"

namespace zv {

void AddTouchControls(Ui canvas) {
    const Ui left = canvas.Group("TouchLeft"), right = canvas.Group("TouchRight");
    // Ui::Sprite calls every node "Sprite", so each face is renamed to tell it apart. Its children
    // fade along with it, as the stick's knob must.
    const auto face = [](Ui side, const char* name, const char* sprite, Vec2 at, float size) -> Ref<Widget> {
        Sprite& widget = side.Sprite(sprite, at, Vec2(size));
        widget.GetNode().SetName(name);
        widget.FadesChildren = true;
        return widget;
    };
    const Ref<Widget> stick = face(left, "TouchStick", "TouchStick", {205, 190}, 300);
    // The knob is a child of the stick, so its position is measured from the stick's middle.
    Node& knob = Ui(*stick).Sprite("TouchKnob", {}, Vec2(124)).GetNode();

    // What is held while the other thumb works lies opposite it: running across from the stick, the camera across
    // from the shutter.
    auto& touch = canvas->Add<TouchControls>();
    touch.LeftSide = left.GetNode();
    touch.RightSide = right.GetNode();
    // Places are from each group's origin, hence positive x on the left and negative on the right.
    // LT and RT feed an axis through Trigger, while A and X each press two buttons at once.
    touch.Controls = {
        {.Face = stick, .X = Axis::Horizontal, .Y = Axis::Vertical, .Knob = knob},
        {.Face = face(left, "TouchDpad", "TouchDirections", {165, 490}, 250), .X = Axis::DpadX, .Y = Axis::DpadY},
        {.Face = face(left, "TouchLT", "PadLT", {90, 690}, 104), .Trigger = Axis::LT},
        {face(left, "TouchLS", "PadLS", {230, 690}, 96), {Button::LS}},
        {face(right, "TouchA", "PadA", {-200, 95}, 128), {Button::A, Button::VaniaJump}},
        {face(right, "TouchB", "PadB", {-85, 205}, 128), {Button::B}},
        {face(right, "TouchX", "PadX", {-315, 205}, 128), {Button::X, Button::VaniaAttack}},
        {face(right, "TouchY", "PadY", {-200, 315}, 128), {Button::Y}},
        {face(right, "TouchLB", "PadLB", {-300, 440}, 116), {Button::LB}},
        {face(right, "TouchRB", "PadRB", {-90, 440}, 116), {Button::RB}},
        {face(right, "TouchRS", "PadRS", {-230, 565}, 96), {Button::RS}},
        {.Face = face(right, "TouchRT", "PadRT", {-90, 565}, 104), .Trigger = Axis::RT},
        {face(right, "TouchStart", "PadStart", {-90, 695}, 96), {Button::Start}},
    };
}

}  // namespace zv
