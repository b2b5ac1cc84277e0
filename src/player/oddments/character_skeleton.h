/*
 * Holds references to the bones of one humanoid and hands them out through read-only accessors. It
 * has no logic: nothing here fills the fields or checks that a bone was set, so that is up to the
 * code that uses it.
 */
#pragma once

#include "engine/scene/ref.h"

namespace zv {

// The declaration is enough to name the type; code that reaches into a bone needs the full
// definition.
class Node;

/// A named set of a humanoid's bones.
class CharacterSkeleton {
public:
    // These are public and can be assigned directly, and the accessors below add no check.
    Ref<Node> head, neck, chest, stomach, pelvis;
    Ref<Node> rightShoulder, leftShoulder, rightUpperArm, leftUpperArm, rightElbow, leftElbow;
    Ref<Node> rightLowerArm, leftLowerArm, rightPalm, leftPalm;
    Ref<Node> rightUpperLeg, leftUpperLeg, rightKnee, leftKnee, rightLowerLeg, leftLowerLeg, rightFoot, leftFoot;

    // Each accessor returns a reference to the field itself. A later assignment shows through it,
    // and it must not outlive the skeleton.
    const Ref<Node>& Head() const { return head; }
    const Ref<Node>& Neck() const { return neck; }
    const Ref<Node>& Chest() const { return chest; }
    const Ref<Node>& Stomach() const { return stomach; }
    const Ref<Node>& Pelvis() const { return pelvis; }
    const Ref<Node>& RightShoulder() const { return rightShoulder; }
    const Ref<Node>& LeftShoulder() const { return leftShoulder; }
    const Ref<Node>& RightUpperArm() const { return rightUpperArm; }
    const Ref<Node>& LeftUpperArm() const { return leftUpperArm; }
    const Ref<Node>& RightElbow() const { return rightElbow; }
    const Ref<Node>& LeftElbow() const { return leftElbow; }
    const Ref<Node>& RightLowerArm() const { return rightLowerArm; }
    const Ref<Node>& LeftLowerArm() const { return leftLowerArm; }
    const Ref<Node>& RightPalm() const { return rightPalm; }
    const Ref<Node>& LeftPalm() const { return leftPalm; }
    const Ref<Node>& RightUpperLeg() const { return rightUpperLeg; }
    const Ref<Node>& LeftUpperLeg() const { return leftUpperLeg; }
    const Ref<Node>& RightKnee() const { return rightKnee; }
    const Ref<Node>& LeftKnee() const { return leftKnee; }
    const Ref<Node>& RightLowerLeg() const { return rightLowerLeg; }
    const Ref<Node>& LeftLowerLeg() const { return leftLowerLeg; }
    const Ref<Node>& RightFoot() const { return rightFoot; }
    const Ref<Node>& LeftFoot() const { return leftFoot; }
};

}  // namespace zv
