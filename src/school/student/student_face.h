#pragma once

#include "school/student/student_basics.h"

namespace zv {

/// The face, and the whole-school modes.
struct StudentFace {
    float EyeShrink = 0, PreviousEyeShrink = 0, LookSpeed = 2;
    Vec3 LeftEyeOrigin, RightEyeOrigin;
    bool HairResized = false, AoT = false, DK = false, Spooky = false, BadTime = false;
};

}  // namespace zv
