/*
 * Adds scaled frame time to a store and pays it out in fixed steps. After BeginFrame, NextStep
 * must be called until it returns false, which also returns Delta and Now to frame time.
 */
#include "engine/core/time.h"

#include "engine/core/math.h"

namespace zv {
namespace {

constexpr double kExactStep = 0.02;
// Keeps sums of sixtieths from falling just short of a step.
constexpr double kSlack = 1e-9;

}  // namespace

void Time::SetScale(float scale) {
    scale_ = scale > 0 ? std::min(scale, kMaxScale) : 0;
}

float Time::StepFraction() {
    // The slack in NextStep can leave the store just below zero, hence the clamp.
    return Clamp01(static_cast<float>(unstepped_ / kExactStep));
}

void Time::Reset() {
    scale_ = frame_scale_ = 1;
    frame_delta_ = kFrameLength;
    now_ = unstepped_ = 0;
    frame_ = steps_ = 0;
    in_step_ = false;
}

void Time::BeginFrame() {
    const double elapsed = static_cast<double>(scale_) / kFramesPerSecond;
    ++frame_;
    frame_scale_ = scale_;
    frame_delta_ = static_cast<float>(elapsed);
    now_ += elapsed;
    unstepped_ += elapsed;
}

bool Time::NextStep() {
    // At scale 1, six frames hold exactly five steps.
    in_step_ = unstepped_ + kSlack >= kExactStep;
    if (in_step_) {
        unstepped_ -= kExactStep;
        ++steps_;
    }
    return in_step_;
}

}  // namespace zv
