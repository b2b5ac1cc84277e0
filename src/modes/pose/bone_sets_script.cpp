/*
 * Finds a bone list by its number, and sets the limbs and head to their stored places in a single
 * Update, which then disables the behaviour so later posing isn't overwritten.
 */
#include "modes/pose/bone_sets_script.h"

#include "engine/scripting.h"

namespace zv {

Array<Ref<Node>>& BoneSetsScript::BoneSet(int set) {
    Array<Ref<Node>>* const sets[] = {&BoneSet1, &BoneSet2, &BoneSet3, &BoneSet4, &BoneSet5,
                                      &BoneSet6, &BoneSet7, &BoneSet8, &BoneSet9};
    if (set < 1 || set > kSets) throw Error("There is no bone set {}.", set);
    // Set 9 is element 8.
    return *sets[set - 1];
}

void BoneSetsScript::Update() {
    // Head answers for all five: where it is set, the four limbs must be too.
    if (Head) {
        RightArm->SetLocalPosition(RightArmPosition).SetLocalEulerAngles(RightArmRotation);
        LeftArm->SetLocalPosition(LeftArmPosition).SetLocalEulerAngles(LeftArmRotation);
        RightLeg->SetLocalPosition(RightLegPosition).SetLocalEulerAngles(RightLegRotation);
        LeftLeg->SetLocalPosition(LeftLegPosition).SetLocalEulerAngles(LeftLegRotation);
        Head->SetLocalPosition(HeadPosition);
    }
    SetEnabled(false);
}

}  // namespace zv
