#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace zv {

class Node;

/// The bones that every person has. The first 29 are in the line order of pose files. `PelvisRoot` is the root: it
/// holds `Hips`, and no clip moves it.
// clang-format off
enum class Bone {
    Hips,
    LeftUpLeg, LeftLeg, LeftFoot, LeftToes,
    RightUpLeg, RightLeg, RightFoot, RightToes,
    Spine, Spine1, Spine2, Spine3,
    LeftShoulder, LeftArm, LeftArmRoll, LeftForeArm, LeftForeArmRoll, LeftHand,
    Neck, Head,
    RightShoulder, RightArm, RightArmRoll, RightForeArm, RightForeArmRoll, RightHand,
    LeftEye, RightEye,  // Named "eye_Left" and "eye_Right"; children of the eyelids, which follow.

    LeftEyelid, RightEyelid, LeftEyebrow, RightEyebrow, Jaw, LeftLip, RightLip,

    LeftHandPinky1, LeftHandPinky2, LeftHandPinky3, LeftHandRing1, LeftHandRing2, LeftHandRing3,
    LeftHandMiddle1, LeftHandMiddle2, LeftHandMiddle3, LeftHandIndex1, LeftHandIndex2, LeftHandIndex3,
    LeftHandThumb1, LeftHandThumb2, LeftHandThumb3,
    RightHandPinky1, RightHandPinky2, RightHandPinky3, RightHandRing1, RightHandRing2, RightHandRing3,
    RightHandMiddle1, RightHandMiddle2, RightHandMiddle3, RightHandIndex1, RightHandIndex2, RightHandIndex3,
    RightHandThumb1, RightHandThumb2, RightHandThumb3,

    FrontHair1, FrontHair2, FrontHair3, BackHair1, BackHair2, BackHair3,
    RightHair1, RightHair2, RightHair3, LeftHair1, LeftHair2, LeftHair3,
    RightHairLock, RightHairTip, LeftHairLock, LeftHairTip,

    ItemParent, LeftItemParent,
    PelvisRoot,
};
// clang-format on

inline constexpr int kBoneCount = static_cast<int>(Bone::PelvisRoot) + 1;
inline constexpr int kPoseFileBoneCount = static_cast<int>(Bone::RightEye) + 1;

constexpr int Index(Bone bone) {
    return static_cast<int>(bone);
}
/// The bone `steps` further down the list: `Bone::LeftHandIndex1 + 2` is the tip of that finger.
constexpr Bone operator+(Bone bone, int steps) {
    return static_cast<Bone>(Index(bone) + steps);
}

/// One bone at rest. The figure stands on the origin and faces +z with its right hand on +x, arms 50 degrees below
/// the horizontal, palms in, thumbs forward.
///
/// Bones have the figure's own axes (so pitch bends forward and `LookAt` works on the neck and head), except:
///  - an arm, its hand and its fingers run along their local x (+x right, -x left), with the back of the hand on +y;
///  - an eyelid is turned so that its z points to the figure's left, and its eye is turned back to face forward;
///  - an item socket lies inside the closed fist, with +z out of the thumb side (along a blade) and +y towards the
///    wrist: with the arm hanging it has the figure's axes.
///
/// What clips do with the face, and so what a face's mesh should bind to:
///  - an eyelid sits at the eye's centre and is scaled in y (0.1 shut, 1 open, 1.25 wide): bind the white and lashes;
///  - an eye sits 3 cm behind its iris, turns to glance aside and is scaled by fright: bind the iris;
///  - an eyebrow sits at the brow's centre, rises by up to 1 cm and rolls by up to 25 degrees;
///  - the jaw pitches by up to 16 degrees: bind the mouth's lower edge, and leave its upper edge on the head;
///  - a lip is a corner of the mouth, and moves up, down and sideways by up to 7 mm.
/// No clip of a person moves the hair bones, and none scales anything but the eyelids.
struct BoneRest {
    std::string_view Name;
    std::optional<Bone> Parent;
    Vec3 LocalPosition;
    Quat LocalRotation;
    Vec3 Position;  ///< In the figure's space.
    Quat Rotation;  ///< In the figure's space.
};

const BoneRest& RestOf(Bone bone);
/// From the bone's space to the figure's, at rest. Its inverse is the bind matrix.
Mat4 RestMatrix(Bone bone);
std::optional<Bone> FindBone(std::string_view name);
/// The same bone on the other side of the body; a bone of the middle is its own.
Bone Opposite(Bone bone);
/// Every bone, each after its parent.
const std::array<Bone, kBoneCount>& BonesFromRoot();

/// Adds the skeleton at rest under `model` and returns its nodes, indexed by `Index(bone)`.
std::array<Node*, kBoneCount> BuildSkeleton(Node& model);

/// The measures that clips rely on, in metres. Taller and shorter people are the same figure scaled as a whole.
namespace body {
inline constexpr float kHeight = 1.62f;  ///< To the crown, without hair.
inline constexpr float kChinHeight = 1.35f;
inline constexpr float kEyeHeight = 1.46f;
inline constexpr float kMouthHeight = 1.392f;
inline constexpr float kHeadHalfWidth = 0.105f;
inline constexpr float kFaceDepth = 0.105f;  ///< The face's z; the back of the skull is at -0.115.
inline constexpr float kTorsoHalfWidth = 0.135f;
inline constexpr float kTorsoHalfDepth = 0.095f;
inline constexpr float kHipsHalfWidth = 0.155f;
inline constexpr float kArmRadius = 0.04f;
inline constexpr float kThighRadius = 0.07f;
inline constexpr float kUpperArmLength = 0.25f;
inline constexpr float kForeArmLength = 0.22f;
inline constexpr float kPalmLength = 0.075f;
inline constexpr float kFingerJointLength = 0.023f;
inline constexpr float kThighLength = 0.39f;
inline constexpr float kShinLength = 0.38f;
inline constexpr float kAnkleHeight = 0.07f;
inline constexpr float kHeelLength = 0.055f;  ///< Behind the ankle.
inline constexpr float kBallLength = 0.11f;   ///< From the ankle to the toes' joint; the shoe ends 0.05 further on.
/// A seated figure's origin is on the floor under the middle of a seat this high.
inline constexpr float kSeatHeight = 0.43f;
/// A desk's top, whose near edge is 0.24 in front of the seated figure's origin.
inline constexpr float kDeskHeight = 0.76f;
}  // namespace body

}  // namespace zv
