#pragma once

#include "engine/input/input_state.h"
#include "support/staged_school_test.h"

namespace zv {

/// A test in which she walks up to the school's things and uses their prompts.
class PropsTest : public StagedSchoolTest {
protected:
    /// Puts her on the floor below the thing, that far along its forward axis, facing it.
    void Approach(const Node& thing, float metres) {
        constexpr float kStorey = 4;
        Vec3 spot = thing.Position() + thing.Forward() * metres;
        spot.y = std::floor((spot.y + 0.1f) / kStorey) * kStorey;
        PlaceHer(spot, thing.EulerAngles().y + (metres > 0 ? 180.0f : 0.0f));
        RunSeconds(0.3f);
    }

    void Hold(Button button, float seconds = 0.7f) {
        InputState::Current().Scripted.Buttons.Set(button, true);
        RunSeconds(seconds);
        InputState::Current().Scripted.Buttons.Set(button, false);
        RunFrames(3);
    }
};

}  // namespace zv
