#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

enum class BodyPartType { Head, Torso, LeftArm, RightArm, LeftLeg, RightLeg };
inline constexpr int kBodyPartCount = 6;

/// Says whose part this carryable thing is.
class BodyPartScript : public Behaviour {
public:
    bool Sacrifice = false;
    int StudentID = 0;
    BodyPartType Type{};
};

}  // namespace zv
