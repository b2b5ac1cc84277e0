#pragma once

#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// A student's poseable bones for pose mode, one list for each body region, each from element 1; and the limbs'
/// starting places, given once on the first frame.
class BoneSetsScript : public Behaviour {
public:
    static constexpr int kSets = 9;

    Array<Ref<Node>> BoneSet1, BoneSet2, BoneSet3, BoneSet4, BoneSet5, BoneSet6, BoneSet7, BoneSet8, BoneSet9;
    Array<Vec3> BoneSet1Pos, BoneSet2Pos, BoneSet3Pos, BoneSet4Pos, BoneSet5Pos, BoneSet6Pos, BoneSet7Pos, BoneSet8Pos,
        BoneSet9Pos;
    float Timer = 0;
    Ref<Node> RightArm, LeftArm, RightLeg, LeftLeg, Head;
    Vec3 RightArmPosition, RightArmRotation, LeftArmPosition, LeftArmRotation, RightLegPosition, RightLegRotation,
        LeftLegPosition, LeftLegRotation, HeadPosition;

    /// Set `set` of 1..9.
    Array<Ref<Node>>& BoneSet(int set);

    void Update() override;
};

}  // namespace zv
