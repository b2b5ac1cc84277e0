#pragma once

#include <cstdint>

namespace zv {

/// The game's clock. Frames have a fixed real length; steps have a fixed length in game time.
class Time {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameLength = 1.0f / kFramesPerSecond;
    static constexpr float kStepLength = 0.02f;
    static constexpr float kMaxScale = 100;

    /// Game seconds of this frame or, inside a step, of the step.
    static float Delta() { return in_step_ ? kStepLength : frame_delta_; }
    static float UnscaledDelta() { return in_step_ ? kStepLength / frame_scale_ : kFrameLength; }
    /// Game seconds since the program started.
    static float Now() { return static_cast<float>(in_step_ ? now_ - unstepped_ : now_); }
    static float UnscaledNow() { return static_cast<float>(static_cast<double>(frame_) / kFramesPerSecond); }
    static int64_t Frame() { return frame_; }
    static int64_t StepCount() { return steps_; }
    static bool InStep() { return in_step_; }

    static float Scale() { return scale_; }
    /// Clamped to 0..100. It takes effect with the next frame.
    static void SetScale(float scale);

    /// How far the frame has got between the last step and the next, 0..1.
    static float StepFraction();

private:
    friend class Runtime;
    friend class Scheduler;

    static void Reset();
    static void BeginFrame();
    /// Enters the next step, or leaves stepping when the frame holds no more.
    static bool NextStep();

    static inline float scale_ = 1;
    static inline float frame_scale_ = 1;
    static inline float frame_delta_ = kFrameLength;
    static inline double now_ = 0;
    static inline double unstepped_ = 0;
    static inline int64_t frame_ = 0;
    static inline int64_t steps_ = 0;
    static inline bool in_step_ = false;
};

}  // namespace zv
