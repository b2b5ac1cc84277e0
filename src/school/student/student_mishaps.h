/*
 * Keeps the state of splashes, poison and fire; while Burning and Splashed are both set, Step runs
 * the burning update alone.
 */
#pragma once

#include "school/student/student_basics.h"

namespace zv {

/// Splashed, poisoned or alight.
struct StudentMishaps {
    bool Splashed = false, Wet = false, Bloody = false, Gas = false, BatheFast = false, FleeWhenClean = false;
    bool InDarkness = false, Emetic = false, Lethal = false, Vomiting = false, Burning = false;
    int SplashPhase = 0, BathePhase = 0, VomitPhase = 0;
    float SplashTimer = 0, BatheTimer = 0, ElectroTimer = 0;
    Vec3 BurnTarget;
};

}  // namespace zv
