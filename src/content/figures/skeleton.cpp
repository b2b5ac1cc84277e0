/*
 * Defines the figure's skeleton at rest: the name, parent, local offset and pose in the figure's
 * space of each bone. The table is built once, at the first request, from the root outwards, since
 * each bone's pose is worked out from its parent's finished one. The functions at the end only
 * read it, and the bone's index is the key throughout. Right-hand bones are written out and most
 * left-hand ones are mirrored from them.
 */
#include "content/figures/skeleton.h"

namespace zv {
namespace {

using namespace body;

// clang-format off
constexpr std::array<std::string_view, kBoneCount> kNames = {
    "Hips", "LeftUpLeg", "LeftLeg", "LeftFoot", "LeftToes", "RightUpLeg", "RightLeg", "RightFoot", "RightToes",
    "Spine", "Spine1", "Spine2", "Spine3",
    "LeftShoulder", "LeftArm", "LeftArmRoll", "LeftForeArm", "LeftForeArmRoll", "LeftHand", "Neck", "Head",
    "RightShoulder", "RightArm", "RightArmRoll", "RightForeArm", "RightForeArmRoll", "RightHand",
    "eye_Left", "eye_Right",
    "LeftEyelid", "RightEyelid", "LeftEyebrow", "RightEyebrow", "Jaw", "LeftLip", "RightLip",
    "LeftHandPinky1", "LeftHandPinky2", "LeftHandPinky3", "LeftHandRing1", "LeftHandRing2", "LeftHandRing3",
    "LeftHandMiddle1", "LeftHandMiddle2", "LeftHandMiddle3", "LeftHandIndex1", "LeftHandIndex2", "LeftHandIndex3",
    "LeftHandThumb1", "LeftHandThumb2", "LeftHandThumb3",
    "RightHandPinky1", "RightHandPinky2", "RightHandPinky3", "RightHandRing1", "RightHandRing2", "RightHandRing3",
    "RightHandMiddle1", "RightHandMiddle2", "RightHandMiddle3", "RightHandIndex1", "RightHandIndex2", "RightHandIndex3",
    "RightHandThumb1", "RightHandThumb2", "RightHandThumb3",
    "FrontHair1", "FrontHair2", "FrontHair3", "BackHair1", "BackHair2", "BackHair3",
    "RightHair1", "RightHair2", "RightHair3", "LeftHair1", "LeftHair2", "LeftHair3",
    "RightHairLock", "RightHairTip", "LeftHairLock", "LeftHairTip",
    "ItemParent", "LeftItemParent", "PelvisRoot",
};
// clang-format on

constexpr float kArmDroop = 50.0f;
// Must equal the sum of the steps in AddTrunk: 0.88 + 0.06 + 3 * 0.08 + 0.12 + 0.07 = 1.37.
// AddFace subtracts it to turn heights above the floor into offsets from the head, so a longer
// trunk needs a new value here.
constexpr float kHeadBoneHeight = 1.37f;

// Rest and Opposites are indexed by bone, while Order lists the bones as they were added. The
// arrays start without values, so each bone has to be added before anything reads it.
class Skeleton {
public:
    std::array<BoneRest, kBoneCount> Rest;
    std::array<Bone, kBoneCount> Opposites;
    std::array<Bone, kBoneCount> Order;

    // The trunk comes first because the limbs, face and hair hang from it, and the fingers need
    // the hands that AddLimbs makes.
    Skeleton() {
        AddTrunk();
        AddLimbs();
        AddFingers();
        AddFace();
        AddHair();
    }

private:
    int count_ = 0;

    // The parent must have been added before. Its rotation turns the offset, so an offset along x
    // from the drooping arm runs down the arm and not level. Without a parent, the local pose is
    // also the final one.
    void Add(Bone bone, std::optional<Bone> parent, Vec3 offset, Vec3 euler = {}) {
        const Quat turn = Euler(euler.x, euler.y, euler.z);
        BoneRest& rest = Rest[Index(bone)] = {kNames[Index(bone)], parent, offset, turn, offset, turn};
        if (parent) {
            const BoneRest& above = Rest[Index(*parent)];
            rest.Position = above.Position + above.Rotation * offset;
            rest.Rotation = above.Rotation * turn;
        }
        // A bone is its own opposite until Pair says otherwise. Since this line would undo a
        // pairing, Pair has to come after both bones are added.
        Opposites[Index(bone)] = bone;
        Order[count_++] = bone;
    }

    void Pair(Bone right, Bone left) {
        Opposites[Index(right)] = left;
        Opposites[Index(left)] = right;
    }

    /// Adds a bone of the right side and its mirror image.
    void AddPair(Bone right, Bone left, Bone right_parent, Vec3 offset, Vec3 euler = {}) {
        // Mirroring across x = 0 negates the offset's x and the turns about y and z, and keeps the
        // turn about x. The right arm's offset of 0.125 and turn of -50 degrees about z become
        // -0.125 and 50 on the left. A central parent such as Hips is its own opposite, so both
        // sides hang from it.
        Add(right, right_parent, offset, euler);
        Add(left, Opposites[Index(right_parent)], {-offset.x, offset.y, offset.z}, {euler.x, -euler.y, -euler.z});
        Pair(right, left);
    }

    void AddTrunk() {
        using enum Bone;
        Add(PelvisRoot, std::nullopt, {});
        Add(Hips, PelvisRoot, {0, 0.88f, 0});
        Add(Spine, Hips, {0, 0.06f, 0});
        // Counts on Spine to Spine3 being neighbours in the enum.
        for (int i = 1; i <= 3; ++i) Add(Spine + i, Spine + (i - 1), {0, 0.08f, 0});
        Add(Neck, Spine3, {0, 0.12f, 0});
        Add(Head, Neck, {0, 0.07f, 0});
    }

    void AddLimbs() {
        using enum Bone;
        AddPair(RightUpLeg, LeftUpLeg, Hips, {0.078f, -0.04f, 0});
        AddPair(RightLeg, LeftLeg, RightUpLeg, {0, -kThighLength, 0});
        AddPair(RightFoot, LeftFoot, RightLeg, {0, -kShinLength, 0});
        // Puts the toes 0.02 above the level that lies kAnkleHeight below the foot bone.
        AddPair(RightToes, LeftToes, RightFoot, {0, 0.02f - kAnkleHeight, kBallLength});
        AddPair(RightShoulder, LeftShoulder, Spine3, {0.03f, 0.08f, 0});
        AddPair(RightArm, LeftArm, RightShoulder, {0.125f, 0, 0}, {0, 0, -kArmDroop});
        // The roll bones sit halfway along the upper arm and the forearm and are links of the
        // chain, so turning one carries everything beyond it. The two halves add up to the full
        // length.
        AddPair(RightArmRoll, LeftArmRoll, RightArm, {kUpperArmLength / 2, 0, 0});
        AddPair(RightForeArm, LeftForeArm, RightArmRoll, {kUpperArmLength / 2, 0, 0});
        AddPair(RightForeArmRoll, LeftForeArmRoll, RightForeArm, {kForeArmLength / 2, 0, 0});
        AddPair(RightHand, LeftHand, RightForeArmRoll, {kForeArmLength / 2, 0, 0});
        // The quarter turn points the socket's y axis back towards the wrist. The mirrored turn
        // does the same for the left hand, whose fingers point along -x.
        AddPair(ItemParent, LeftItemParent, RightHand, {0.07f, -0.025f, 0}, {0, 0, 90});
    }

    void AddFingers() {
        using enum Bone;
        struct Finger {
            Vec3 Knuckle;
            Vec3 Euler;
            float Length;
        };
        // The rows follow the order of the finger bones in the enum, from pinky to index and then
        // thumb. Length scales the two joints beyond the knuckle.
        const Finger fingers[] = {{{kPalmLength - 0.006f, 0, -0.026f}, {}, 0.8f},
                                  {{kPalmLength - 0.001f, 0, -0.009f}, {}, 0.96f},
                                  {{kPalmLength, 0, 0.008f}, {}, 1.05f},
                                  {{kPalmLength - 0.002f, 0, 0.025f}, {}, 0.96f},
                                  {{0.02f, -0.008f, 0.024f}, {0, -45, -12}, 1.0f}};
        int first = 0;
        for (const Finger& finger : fingers) {
            // For the third row `first` is 6, which makes this RightHandMiddle1; the loop then
            // adds joints 7 and 8, each hanging from the one before.
            AddPair(RightHandPinky1 + first, LeftHandPinky1 + first, RightHand, finger.Knuckle, finger.Euler);
            for (int joint = first + 1; joint < first + 3; ++joint) {
                AddPair(RightHandPinky1 + joint, LeftHandPinky1 + joint, RightHandPinky1 + (joint - 1),
                        {kFingerJointLength * finger.Length, 0, 0});
            }
            first += 3;
        }
    }

    void AddFace() {
        using enum Bone;
        constexpr float kEyeY = kEyeHeight - kHeadBoneHeight;
        constexpr float kMouthY = kMouthHeight - kHeadBoneHeight;
        constexpr float kEyeX = 0.046f;
        constexpr float kEyeZ = 0.094f;
        constexpr float kEyeRadius = 0.03f;
        // Fright slides the two eyes opposite ways along their parents' z, which must therefore run across the face.
        Add(RightEyelid, Head, {kEyeX, kEyeY, kEyeZ}, {0, -90, 0});
        Add(LeftEyelid, Head, {-kEyeX, kEyeY, kEyeZ}, {0, -90, 0});
        // Turned by the lid's yaw of -90 degrees, this offset along -x places the eye kEyeRadius
        // behind the lid, at z = 0.064 from the head. The opposite yaw then makes the eye look
        // forward again.
        Add(RightEye, RightEyelid, {-kEyeRadius, 0, 0}, {0, 90, 0});
        Add(LeftEye, LeftEyelid, {-kEyeRadius, 0, 0}, {0, 90, 0});
        // AddPair would have mirrored the yaw of the left lid to +90 degrees, so the lids and eyes
        // are added one by one and joined afterwards.
        Pair(RightEyelid, LeftEyelid);
        Pair(RightEye, LeftEye);
        AddPair(RightEyebrow, LeftEyebrow, Head, {kEyeX, kEyeY + 0.04f, kEyeZ + 0.004f});
        Add(Jaw, Head, {0, kMouthY, 0.025f});
        AddPair(RightLip, LeftLip, Head, {0.017f, kMouthY, 0.09f});
    }

    // None of these bones is turned, so the offsets simply add up: BackHair1 rests at 1.37 + 0.16
    // = 1.53, BackHair2 at 1.38 and BackHair3 at 1.23.
    void AddHair() {
        using enum Bone;
        Add(FrontHair1, Head, {0, 0.23f, 0.07f});
        Add(FrontHair2, FrontHair1, {0, -0.04f, 0.04f});
        Add(FrontHair3, FrontHair2, {0, -0.045f, 0.01f});
        Add(BackHair1, Head, {0, 0.16f, -0.12f});
        Add(BackHair2, BackHair1, {0, -0.15f, -0.03f});
        Add(BackHair3, BackHair2, {0, -0.15f, 0});
        AddPair(RightHair1, LeftHair1, Head, {0.11f, 0.17f, -0.04f});
        AddPair(RightHair2, LeftHair2, RightHair1, {0.04f, -0.14f, 0});
        AddPair(RightHair3, LeftHair3, RightHair2, {0, -0.14f, 0});
        AddPair(RightHairLock, LeftHairLock, Head, {0.1f, 0.15f, 0.055f});
        AddPair(RightHairTip, LeftHairTip, RightHairLock, {0, -0.11f, 0.005f});
    }
};

// Built at first use and constant from then on, so code that runs during static initialization can
// ask for it too.
const Skeleton& TheSkeleton() {
    static const Skeleton skeleton;
    return skeleton;
}

}  // namespace

const BoneRest& RestOf(Bone bone) {
    return TheSkeleton().Rest[Index(bone)];
}

// Takes bone space to the figure's space, with no scale. BuildSkinned inverts it for the bind
// poses.
Mat4 RestMatrix(Bone bone) {
    const BoneRest& rest = RestOf(bone);
    Mat4 matrix = glm::mat4_cast(rest.Rotation);
    matrix[3] = Vec4(rest.Position, 1.0f);
    return matrix;
}

// The position in kNames is the bone's number, so the names must stay in the order of the enum.
// The match is exact, and an unknown name gives nullopt.
std::optional<Bone> FindBone(std::string_view name) {
    for (int i = 0; i < kBoneCount; ++i) {
        if (kNames[i] == name) return static_cast<Bone>(i);
    }
    return std::nullopt;
}

// Gives a bone of the middle line back unchanged.
Bone Opposite(Bone bone) {
    return TheSkeleton().Opposites[Index(bone)];
}

// Each parent comes before its children, so one pass in this order can create or update the whole
// tree.
const std::array<Bone, kBoneCount>& BonesFromRoot() {
    return TheSkeleton().Order;
}

}  // namespace zv
