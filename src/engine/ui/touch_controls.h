#pragma once

#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace zv {

class Widget;

/// Turns fingers into named buttons and axes. Each control is a widget below its node and follows the finger that
/// landed on it; any other finger drags the view. They show from the first touch until the next key or pad press.
class TouchControls : public Component {
public:
    /// The controls keep within this many units of the screen's sides.
    static constexpr float kColumnWidth = 390;

    struct Control {
        Ref<Widget> Face;
        /// Held while it is touched.
        std::vector<Button> Buttons{};
        std::optional<Axis> Trigger{};
        /// Follow the finger's offset from the middle: smoothly with a knob, and otherwise as a four-way d-pad.
        std::optional<Axis> X{}, Y{};
        Ref<Node> Knob{};

        std::optional<int64_t> FingerId{};
    };

    std::vector<Control> Controls;
    /// Hold the controls of each side; their origins are kept on the bottom corners of the screen.
    WIRED(Node, LeftSide);
    WIRED(Node, RightSide);

    static bool InUse() { return Input::LastDevice() == InputDevice::Touch; }

    void Feed();
    void OnCreate() override;

private:
    void Claim(const Finger& finger);
    void Drive(Control& control);

    std::optional<int64_t> look_finger_;
    bool shown_ = true;
};

}  // namespace zv
