/*
 * Poses the skeleton from a moment's dials and holds the geometry that the stages share. `Solve`
 * starts from a rig at rest and lets each stage write local frames, which `World` multiplies along
 * the chain of parents on demand. The order matters: the legs read and lower the hips that the
 * trunk has placed, and the head aims from where the chest ends up. Some stages add to the rest
 * pose, so running one twice on a rig would apply its offsets twice.
 */
#include "clips/rig.h"

#include <algorithm>
#include <cmath>

namespace zv::clips {
namespace {

constexpr float kPercent = 0.01f;
constexpr float kNeckShare = 0.4f;
constexpr float kWidestLook = 80.0f;
constexpr float kSteepestLook = 55.0f;

void SolveTrunk(const Dials& numbers, Rig& rig) {
    rig.Local(Bone::Hips) =
        Placement(numbers) * Frame{numbers[Dial::Hips] * kCentimetre, Turned(numbers[Dial::Pelvis])};
    // The bend is shared evenly: 40 degrees become 10 in each of the four bones.
    for (int i = 0; i < 4; ++i) rig.Local(Bone::Spine + i).Rotation = Turned(numbers[Dial::Spine] / 4.0f);
}

void SolveHead(const Dials& numbers, Rig& rig) {
    // The eyes are taken where the chest alone carries them, so the aim does not depend on the
    // neck and head rotations it is about to set.
    const Vec3 eyes = rig.Carry(Bone::Spine3) * Vec3(0, body::kEyeHeight, 0);
    const Vec3 to = Inverse(rig.World(Bone::Spine3).Rotation) * (numbers[Dial::Look] * kCentimetre - eyes);
    // In the chest's space, a target as far aside as ahead gives 45 degrees of yaw. One straight
    // behind gives 180, which is held to 80.
    const Vec3 look(std::clamp(glm::degrees(std::atan2(-to.y, std::hypot(to.x, to.z))), -kSteepestLook, kSteepestLook),
                    std::clamp(glm::degrees(std::atan2(to.x, to.z)), -kWidestLook, kWidestLook), 0);
    const Quat whole = Turned(numbers[Dial::Head] + look * numbers[Dial::Looking].x);
    const Quat neck = glm::slerp(kNoRotation, whole, kNeckShare);
    rig.Local(Bone::Neck).Rotation = neck;
    // Undoing the neck's share makes neck times head equal `whole`.
    rig.Local(Bone::Head).Rotation = Inverse(neck) * whole;
}

void SolveFace(const Dials& numbers, Rig& rig) {
    constexpr float kBrowRise = 0.01f;
    constexpr float kBrowRoll = 25.0f;
    constexpr float kJawDrop = 16.0f;
    constexpr float kLipTravel = 0.007f;
    const Vec3 brows = numbers[Dial::Brows] * kPercent;
    const Vec3 mouth = numbers[Dial::Mouth] * kPercent;
    // The lower limit leaves the eyes a tenth open even when a blink brings the dial to 0.
    rig.EyeOpening = std::clamp(numbers[Dial::Eyes].x * kPercent, 0.1f, 1.3f);
    rig.Local(Bone::Jaw).Rotation = Turned({kJawDrop * std::clamp(mouth.x, 0.0f, 1.0f), 0, 0});
    for (const Side side : kSides) {
        Frame& brow = rig.Local(On(side, Bone::RightEyebrow));
        // The first number lifts both brows; the third lifts one and lowers the other.
        brow.Position.y += kBrowRise * (brows.x + Sign(side) * brows.z);
        brow.Rotation = Turned({0, 0, Sign(side) * kBrowRoll * brows.y});
        rig.Local(On(side, Bone::RightLip)).Position +=
            kLipTravel * Vec3(Sign(side) * mouth.z, mouth.y - 0.5f * mouth.x, 0);
    }
}

void SolveFingers(const Dials& numbers, Side side, Rig& rig) {
    const Vec3 kFingerBend{80, 95, 60};
    const Vec3 kThumbBend{28, 40, 50};
    constexpr float kFan = 14.0f;
    const Vec3 grip = numbers.At(Dial::Grip, side) * kPercent;
    const Vec3 curl = numbers.At(Dial::Curl, side) * kPercent;
    // In the order of the finger bones, starting at the pinky, which is the reverse of the dial's
    // order. The fourth value comes from the grip dial.
    const float curls[] = {curl.z, curl.y, curl.x, grip.y};
    const float sign = Sign(side);
    rig.Local(On(side, Bone::ItemParent)).Rotation *= Turned(numbers.At(Dial::Spin, side));
    for (int joint = 0; joint < 3; ++joint) {
        for (int finger = 0; finger < 4; ++finger) {
            // Only the first joint fans out. At 100 percent the four fingers get 23.8, 9.8, -4.2
            // and -18.2 degrees.
            const float fan = joint == 0 ? kFan * grip.z * (1.7f - static_cast<float>(finger)) : 0.0f;
            // A curl of 50 percent bends the three joints by 40, 47.5 and 30 degrees.
            rig.Local(On(side, Bone::RightHandPinky1 + (3 * finger + joint))).Rotation =
                Turned({0, sign * fan, sign * curls[finger] * kFingerBend[joint]});
        }
        // The thumb folds across the palm as well as into it.
        const float bend = sign * grip.x * kThumbBend[joint];
        // Unlike the fingers, the thumb turns from the rotation it already has.
        rig.Local(On(side, Bone::RightHandThumb1 + joint)).Rotation *=
            joint == 0 ? Turned({0, 0.3f * bend, 1.3f * bend}) : Turned({0, bend, 0.3f * bend});
    }
}

}  // namespace

Rig::Rig() {
    for (const Bone bone : BonesFromRoot()) Local(bone) = {RestOf(bone).LocalPosition, RestOf(bone).LocalRotation};
}

Frame Rig::World(Bone bone) const {
    // Nothing is cached, so a change to a parent shows in the next call.
    const auto parent = RestOf(bone).Parent;
    return (parent ? World(*parent) : Origin) * Local(bone);
}

void Rig::SetWorldRotation(Bone bone, const Quat& rotation) {
    // The bone must have a parent, and that parent must already be final: turning it later would
    // turn this bone too.
    Local(bone).Rotation = glm::normalize(Inverse(World(*RestOf(bone).Parent).Rotation) * rotation);
}

Frame Rig::Carry(Bone bone) const {
    const Quat undo = Inverse(RestOf(bone).Rotation);
    // The right-hand frame is the inverse of the bone's rest frame. It takes a point into the
    // bone's own space, and the bone's present frame takes it out again.
    return World(bone) * Frame{undo * -RestOf(bone).Position, undo};
}

Rig Solve(const Moment& moment, bool walking, const Rig* partner) {
    Rig rig;
    SolveTrunk(moment.Numbers, rig);
    SolveLegs(moment, walking, rig);
    SolveHead(moment.Numbers, rig);
    for (const Side side : kSides) SolveFingers(moment.Numbers, side, rig);
    SolveArms(moment, partner, rig);
    SolveFace(moment.Numbers, rig);
    return rig;
}

Frame Placement(const Dials& numbers) {
    return {numbers[Dial::Place] * kCentimetre, Turned({0, numbers[Dial::Facing].x, 0})};
}

Quat Turned(Vec3 degrees) {
    return Euler(degrees.x, degrees.y, -degrees.z);
}

Vec3 Square(Vec3 vector, Vec3 axis) {
    // Subtracting the part along `axis` is right only if `axis` has unit length.
    const Vec3 across = vector - axis * glm::dot(vector, axis);
    if (glm::length(across) > 1e-5f) return glm::normalize(across);
    // A vector along the axis leaves no direction to keep, so any square one serves. Switching to
    // `kUp` near the x axis keeps the cross product from vanishing.
    return glm::normalize(glm::cross(axis, std::abs(axis.x) < 0.9f ? kRight : kUp));
}

Limb::Limb(Vec3 root, Vec3 target, float upper_length, float lower_length, Vec3 pole) {
    constexpr float kTightestFold = 0.2f;
    const float full = upper_length + lower_length;
    const Vec3 along = target == root ? -kUp : glm::normalize(target - root);
    // The limb never straightens fully, so the joint keeps a side to bend to. A target out of
    // range is approached along the same line but not reached.
    const float reach = std::clamp(glm::distance(root, target), kTightestFold * full, 0.9995f * full);
    // The law of cosines: how far along the line the joint lies. Bones of 0.3 and 0.4 reaching 0.5
    // give 0.18, and the joint then stands 0.24 off the line.
    const float ahead = (reach * reach + upper_length * upper_length - lower_length * lower_length) / (2 * reach);
    const Vec3 bend = Square(pole, along);
    Joint = root + along * ahead + bend * std::sqrt(std::max(0.0f, upper_length * upper_length - ahead * ahead));
    Upper = glm::normalize(Joint - root);
    Lower = glm::normalize(root + along * reach - Joint);
    Hinge = glm::cross(along, bend);
}

}  // namespace zv::clips
