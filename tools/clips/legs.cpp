#include <algorithm>
#include <cmath>

#include "clips/rig.h"

namespace zv::clips {
namespace {

using namespace body;

constexpr float kLegLength = kThighLength + kShinLength;
constexpr float kGrounded = 2.0f;  // Centimetres.
constexpr float kKneelingPitch = 60.0f;
constexpr float kShortestStep = 0.03f;
constexpr float kKneeRadius = 0.05f;

struct FootGoal {
    Vec3 Ankle;
    Quat Rotation;  ///< Of a foot that keeps its angle to the floor.
    float Pitch;
    float Loose;  ///< 1 for a foot that keeps its angle to the shin instead.
    float Lift;
};

bool IsCarried(const Key& key, Side side) {
    return key.Feet[side].From == Anchor::Carried;
}

/// The point under the ankle.
Vec3 SoleAt(const Key& key, Side side, Vec3 added, const Rig& rig) {
    const Vec3 point = (key.Numbers.At(Dial::Foot, side) + added) * kCentimetre;
    const Vec3 ankle(0, kAnkleHeight, 0);
    if (IsCarried(key, side)) return rig.Carry(Bone::Hips) * (point + ankle) - ankle;
    return key.Feet[side].From == Anchor::Standing ? Placement(key.Numbers) * point : point;
}

/// How far a foot goes from one spot on the floor to another between the two keys; 0 if it does not.
float StepLength(const Moment& moment, Side side, const Rig& rig) {
    for (const Key* key : {&moment.Before(), &moment.After()}) {
        if (IsCarried(*key, side) || key->Numbers.At(Dial::Foot, side).y > kGrounded) return 0.0f;
    }
    const auto kneels = [&](const Key& key) { return key.Numbers.At(Dial::Toe, side).x >= kKneelingPitch; };
    if (kneels(moment.Before()) && kneels(moment.After())) return 0.0f;
    const float length = glm::distance(SoleAt(moment.Before(), side, {}, rig), SoleAt(moment.After(), side, {}, rig));
    return length < kShortestStep ? 0.0f : length;
}

/// A foot never slides from key to key: it steps, and when both must, the right one goes first.
Vec3 SoleBetweenKeys(const Moment& moment, Side side, const Rig& rig) {
    const Vec3 added = moment.Added.At(Dial::Foot, side);
    const auto sole = [&](const Key& key) { return SoleAt(key, side, added, rig); };
    const float length = StepLength(moment, side, rig);
    if (length == 0) return moment.Between(sole);
    float u = moment.Progress;
    if (StepLength(moment, Other(side), rig) > 0)
        u = std::clamp((side == kRightSide ? u : u - 0.45f) / 0.55f, 0.0f, 1.0f);
    const float lift = std::min(0.02f + 0.12f * length, 0.08f) * std::sin(kPi * u);
    return glm::mix(sole(moment.Before()), sole(moment.After()), glm::smoothstep(0.0f, 1.0f, u)) + kUp * lift;
}

FootGoal FindGoal(const Moment& moment, Side side, bool walking, const Rig& rig) {
    const Vec3 toe = moment.Numbers.At(Dial::Toe, side);
    const Vec3 sole = SoleBetweenKeys(moment, side, rig);
    const Quat heading = Turned({0, moment.Numbers[Dial::Facing].x + Sign(side) * toe.y, 0});
    const float lift = moment.Numbers.At(Dial::Foot, side).y * kCentimetre;
    const float carried = moment.Between([&](const Key& key) { return Vec3(IsCarried(key, side) ? 1.0f : 0.0f); }).x;
    const float loose = walking ? carried : std::max(carried, glm::smoothstep(0.08f, 0.35f, lift));

    // A pitched foot rolls over its ball or its heel, which stays where it was.
    const Vec3 pivot = toe.x > 0 ? Vec3(0, 0.02f, kBallLength) : Vec3(0, 0, -kHeelLength);
    const Vec3 flat(0, kAnkleHeight, 0);
    Vec3 rolled = pivot + AngleAxis(toe.x, kRight) * (flat - pivot);
    rolled.y = std::max(rolled.y, kKneeRadius);
    return {sole + heading * glm::mix(rolled, flat, loose), heading * AngleAxis(toe.x, kRight), toe.x, loose,
            carried > 0 ? kLegLength : lift};
}

/// How far the hips must sink for a foot on or near the floor to reach it.
float Shortfall(const FootGoal& goal, Side side, const Rig& rig) {
    constexpr float kUsableLength = 0.997f * kLegLength;
    constexpr float kDeepestSink = 0.15f;
    const Vec3 span = rig.World(On(side, Bone::RightUpLeg)).Position - goal.Ankle;
    const float room = kUsableLength * kUsableLength - span.x * span.x - span.z * span.z;
    const float sink = std::clamp(span.y - std::sqrt(std::max(room, 0.0f)), 0.0f, kDeepestSink);
    return sink * (1.0f - glm::smoothstep(0.0f, 0.06f, goal.Lift));
}

Quat AlongLeg(Vec3 direction, Vec3 hinge) {
    return glm::quat_cast(glm::mat3(-hinge, -direction, glm::cross(hinge, direction)));
}

void SolveLeg(const Moment& moment, Side side, const FootGoal& goal, Rig& rig) {
    const Vec3 hip = rig.World(On(side, Bone::RightUpLeg)).Position;
    const Quat pelvis = rig.World(Bone::Hips).Rotation;
    const Vec3 along = glm::normalize(goal.Ankle - hip + Vec3(0, -1e-5f, 0));
    const float outward = moment.Numbers.At(Dial::Knee, side).x + 0.7f * moment.Numbers.At(Dial::Toe, side).y;
    const Vec3 pole =
        AngleAxis(-Sign(side) * outward, along) * (FromToRotation(pelvis * -kUp, along) * (pelvis * kForward));
    Limb leg(hip, goal.Ankle, kThighLength, kShinLength, pole);
    if (leg.Joint.y < kKneeRadius && hip.y > kKneeRadius) {
        // The knee stops on the floor, and the foot gives way.
        const float drop = std::min((hip.y - kKneeRadius) / kThighLength, 1.0f);
        leg.Upper = Square(leg.Upper, kUp) * std::sqrt(1 - drop * drop) - kUp * drop;
        leg.Lower = glm::normalize(goal.Ankle - (hip + leg.Upper * kThighLength));
    }
    const Quat shin = AlongLeg(leg.Lower, Square(leg.Hinge, leg.Lower));
    rig.SetWorldRotation(On(side, Bone::RightUpLeg), AlongLeg(leg.Upper, Square(leg.Hinge, leg.Upper)));
    rig.SetWorldRotation(On(side, Bone::RightLeg), shin);
    rig.SetWorldRotation(On(side, Bone::RightFoot),
                         glm::slerp(goal.Rotation, shin * AngleAxis(goal.Pitch, kRight), goal.Loose));

    // The toes stay flat under a raised heel, until the foot leaves the floor or lies on its instep.
    const float pressed = (1 - goal.Loose) * (1 - glm::smoothstep(0.0f, 0.05f, goal.Lift)) *
                          (1 - glm::smoothstep(90.0f, 130.0f, goal.Pitch));
    rig.Local(On(side, Bone::RightToes)).Rotation = AngleAxis(-std::clamp(goal.Pitch, 0.0f, 70.0f) * pressed, kRight);
}

}  // namespace

void SolveLegs(const Moment& moment, bool walking, Rig& rig) {
    const FootGoal goals[] = {FindGoal(moment, kLeftSide, walking, rig), FindGoal(moment, kRightSide, walking, rig)};
    rig.Local(Bone::Hips).Position.y -=
        std::max(Shortfall(goals[kLeftSide], kLeftSide, rig), Shortfall(goals[kRightSide], kRightSide, rig));
    for (const Side side : kSides) SolveLeg(moment, side, goals[side], rig);
}

}  // namespace zv::clips
