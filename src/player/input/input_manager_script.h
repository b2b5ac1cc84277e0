#pragma once

#include "engine/input/input.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// Turns the d-pad, the stick, W/A/S/D and the arrow keys into menu taps, each true for one frame of a push.
class InputManagerScript : public Behaviour {
public:
    static constexpr int kOrder = -1000;

    bool TappedUp = false;
    bool TappedDown = false;
    bool TappedRight = false;
    bool TappedLeft = false;
    bool DPadUp = false;
    bool StickUp = false;
    bool DPadDown = false;
    bool StickDown = false;
    bool DPadRight = false;
    bool StickRight = false;
    bool DPadLeft = false;
    bool StickLeft = false;

    /// A stick that is still held counts as a new push in the next frame.
    void NoStick();

    /// Moves a list's cursor by this frame's tap, down or right counting up and the ends wrapping round, and tells
    /// whether there was one.
    bool StepVertical(int& cursor, int first, int last) const {
        return Advance(cursor, TappedDown, TappedUp, first, last);
    }
    bool StepHorizontal(int& cursor, int first, int last) const {
        return Advance(cursor, TappedRight, TappedLeft, first, last);
    }

    void Update() override;

private:
    static bool Advance(int& cursor, bool forward, bool back, int first, int last);
    void ReadKeys(Key letter, Key arrow, bool& tapped);
};

}  // namespace zv
