#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"

namespace zv {

enum class BodyPartType { Head, Torso, LeftArm, RightArm, LeftLeg, RightLeg };
inline constexpr int kBodyPartCount = 6;

/// Says whose part this carryable thing is.
class BodyPartScript : public Behaviour {
public:
    /// Its first material takes the look of the student.
    WIRED(Renderer, Model);
    bool Sacrifice = false;
    int StudentID = 0;
    BodyPartType Type{};
};

}  // namespace zv
