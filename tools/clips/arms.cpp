#include <algorithm>
#include <cmath>

#include "clips/rig.h"

namespace zv::clips {
namespace {

using namespace body;

constexpr float kHandRadius = 0.025f;
constexpr float kLowestHand = 0.015f;
constexpr float kLowestElbow = 0.03f;
constexpr float kForeArmTwistShare = 0.6f;
constexpr float kFastestTwist = 600.0f;
constexpr float kWidestTwist = 125.0f;
constexpr float kWidestWristBend = 78.0f;

/// How a hand is turned on its forearm: a twist about the forearm, then a bend given as axis times degrees.
struct Wrist {
    float Twist = 0.0f;
    Vec3 Bend{0};

    Quat Rotation() const {
        const float angle = glm::length(Bend);
        return AngleAxis(Twist, kRight) * (angle > 1e-3f ? AngleAxis(angle, Bend / angle) : kNoRotation);
    }
};

class Arm {
public:
    Arm(const Moment& moment, Side side, const Rig* partner, Rig& rig)
        : moment_(moment),
          side_(side),
          sign_(Sign(side)),
          partner_(partner),
          rig_(rig),
          chest_(rig.Carry(Bone::Spine3)),
          waist_(rig.World(Bone::Spine1).Rotation) {}

    void Solve() {
        const Vec3 target = Target();
        RaiseShoulder(target);
        // The target is the middle of the grip, so the wrist's place depends on the hand's turn and the other way
        // round. A few rounds settle both.
        const Vec3 grip = RestOf(Own(Bone::ItemParent)).LocalPosition;
        Reach(target, kForeArmLength + std::abs(grip.x));
        for (int round = 0; round < 3; ++round) {
            TurnHand();
            Reach(target - rig_.World(Own(Bone::RightHand)).Rotation * grip, kForeArmLength);
        }
        TurnHand();
    }

private:
    const Moment& moment_;
    Side side_;
    float sign_;
    const Rig* partner_;
    Rig& rig_;
    Frame chest_;
    Quat waist_;

    Bone Own(Bone right) const { return On(side_, right); }

    Frame HangingSpace() const {
        constexpr float kGravityShare = 0.85f;
        const Quat heading = Normalized(Quat(chest_.Rotation.w, 0, chest_.Rotation.y, 0));
        // An arm cannot hang through the body or the floor, so it follows only a forward bend.
        const float bends_forward = Clamp01(-8 * (chest_.Rotation * kForward).y);
        const Quat turn = Slerp(chest_.Rotation, heading, kGravityShare * bends_forward);
        const Vec3 shoulder = RestOf(Own(Bone::RightArm)).Position;
        return {chest_ * shoulder - turn * shoulder, turn};
    }

    Frame Space(const Key& key) const {
        const Anchor& anchor = key.Hands[side_];
        switch (anchor.From) {
            case Anchor::Standing:
                return Placement(moment_.Numbers);
            case Anchor::Carried:
                return rig_.Carry(anchor.To);
            case Anchor::Hanging:
                return HangingSpace();
            case Anchor::Beside:
                return {rig_.World(anchor.To).Position, Placement(moment_.Numbers).Rotation};
            case Anchor::OtherHand:
                return rig_.World(On(Other(side_), Bone::ItemParent));
            case Anchor::Partner:
                return partner_ ? partner_->World(anchor.To) : chest_ * Frame{{0, 1.1f, 0.35f}};
            case Anchor::Floor:
                break;
        }
        return {};
    }

    Vec3 Target() const {
        const Vec3 added = moment_.Added.At(Dial::Hand, side_);
        // In the chest's space, so that a hand which only rides along does not count as moving.
        const auto point = [&](const Key& key) {
            return chest_.ToLocal(Space(key) * ((key.Numbers.At(Dial::Hand, side_) + added) * kCentimetre));
        };
        Vec3 target = moment_.Between(point);
        // A hand that rises or falls close to the body swings out in an arc.
        const float u = moment_.Eased();
        const float climb = std::abs(point(moment_.After()).y - point(moment_.Before()).y);
        target.z += 4 * u * (1 - u) * std::clamp(0.45f * climb - 0.05f, 0.0f, 0.2f) *
                    (1 - glm::smoothstep(0.15f, 0.4f, std::abs(target.z)));
        const Vec3 shoulder = RestOf(Own(Bone::RightArm)).Position;
        target = chest_ * (shoulder + AngleAxis(-moment_.Swing[side_], kRight) * (target - shoulder));
        target = OutsideHead(OutsideTorso(target, kHandRadius));
        target.y = std::max(target.y, kLowestHand);
        return target;
    }

    /// Below 1 inside the torso, widened by `margin`; `flat` is the offset from its axis.
    float TorsoDistance(Vec3 point, float margin, Vec3& flat) const {
        const Vec3 low = rig_.Local(Bone::Hips).Position;
        const Vec3 axis = chest_ * RestOf(Bone::Spine3).Position - low;
        const float along = std::clamp(glm::dot(point - low, axis) / glm::dot(axis, axis), -0.1f, 1.05f);
        flat = point - (low + axis * along);
        const Vec3 radii(kTorsoHalfWidth + margin, 0.08f, kTorsoHalfDepth + margin);
        return glm::length(Inverse(waist_) * flat / radii);
    }

    Vec3 OutsideTorso(Vec3 point, float margin) const {
        Vec3 flat;
        const float distance = std::max(TorsoDistance(point, margin, flat), 0.05f);
        return distance < 1 ? point + flat * (1 / distance - 1) : point;
    }

    Vec3 OutsideHead(Vec3 point) const {
        constexpr float kRadius = kHeadHalfWidth + 0.015f;
        const Vec3 centre = rig_.Carry(Bone::Head) * Vec3(0, (kChinHeight + kHeight) / 2, 0);
        const float distance = std::max(glm::distance(point, centre), 0.01f);
        return distance < kRadius ? centre + (point - centre) * (kRadius / distance) : point;
    }

    void RaiseShoulder(Vec3 target) {
        const Vec3 reach = chest_.ToLocal(target) - RestOf(Own(Bone::RightArm)).Position;
        const Vec3 asked = moment_.Numbers.At(Dial::Shoulder, side_);
        const float up = asked.x + 22.0f * glm::smoothstep(0.0f, 0.5f, reach.y);
        const float forward =
            asked.y + 16.0f * glm::smoothstep(0.25f, 0.55f, reach.z) +
            20.0f * glm::smoothstep(0.05f, 0.3f, -sign_ * reach.x) * std::clamp(reach.z * 10, -1.0f, 1.0f);
        rig_.Local(Own(Bone::RightShoulder)).Rotation = Turned({0, -sign_ * forward, -sign_ * up});
    }

    /// Where a relaxed elbow points: down and a little out under an arm held forward, and carried round from there.
    Vec3 Pole(Vec3 along) const {
        const Vec3 forward = glm::normalize(Vec3(0.25f * sign_, -0.3f, 0.9f));
        const Vec3 local = Inverse(chest_.Rotation) * along;
        return chest_.Rotation * (FromToRotation(forward, local) * Square({0.25f * sign_, -1, 0}, forward));
    }

    Quat AlongArm(Vec3 direction, Vec3 hinge) const {
        const Vec3 x = sign_ * direction;
        const Vec3 y = sign_ * hinge;
        return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
    }

    void Reach(Vec3 target, float fore_length) {
        constexpr float kSwivelStep = 1.0f;
        constexpr float kWidestSwivel = 80.0f;
        const Vec3 shoulder = rig_.World(Own(Bone::RightArm)).Position;
        const Vec3 along = glm::normalize(target - shoulder + Vec3(0, -1e-5f, 0));
        const Vec3 pole = AngleAxis(sign_ * moment_.Numbers.At(Dial::Elbow, side_).x, along) * Pole(along);
        const auto swivelled = [&](float degrees) {
            return Limb(shoulder, target, kUpperArmLength, fore_length, AngleAxis(sign_ * degrees, along) * pole);
        };
        // The elbow swings out until it is clear of the ribs and the floor.
        Limb arm = swivelled(0);
        const bool grounded = arm.Joint.y < kLowestElbow;
        const float step = grounded && swivelled(-kSwivelStep).Joint.y > arm.Joint.y ? -kSwivelStep : kSwivelStep;
        Vec3 flat;
        for (float swivel = step; std::abs(swivel) <= kWidestSwivel; swivel += step) {
            if (grounded ? arm.Joint.y >= kLowestElbow : TorsoDistance(arm.Joint, 0.6f * kArmRadius, flat) >= 1) break;
            arm = swivelled(swivel);
        }

        // The shoulder takes only half of the upper arm's twist, so that the sleeve does not wring.
        const Quat upper = AlongArm(arm.Upper, arm.Hinge);
        const Quat rest = rig_.World(Own(Bone::RightShoulder)).Rotation * RestOf(Own(Bone::RightArm)).LocalRotation;
        const Quat untwisted = FromToRotation(rest * (sign_ * kRight), arm.Upper) * rest;
        rig_.SetWorldRotation(Own(Bone::RightArm), glm::slerp(untwisted, upper, 0.5f));
        rig_.SetWorldRotation(Own(Bone::RightArmRoll), upper);
        rig_.SetWorldRotation(Own(Bone::RightForeArm), AlongArm(arm.Lower, arm.Hinge));
    }

    /// The hand's rotation, on its forearm, that a key asks for.
    Quat Wanted(const Key& key) const {
        const HandTurn& turn = key.Turns[side_];
        const Quat to_arm = Inverse(rig_.World(Own(Bone::RightForeArm)).Rotation) * Space(key).Rotation;
        const Vec3 straight = sign_ * kRight;
        const Vec3 fingers = turn.Point ? to_arm * *turn.Point : straight;
        if (turn.Aim) {
            const Vec3 z = to_arm * *turn.Aim;
            const Vec3 x = sign_ * Square(fingers, z);
            return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
        }
        if (!turn.Palm) return FromToRotation(straight, fingers);
        const Vec3 y = -(to_arm * *turn.Palm);
        // When the palm faces along the forearm, as in a push, the wrist bends back from a palm-down hand.
        const Vec3 bias = turn.Point ? Vec3(0) : 0.3f * glm::dot(-y, straight) * kForward;
        const Vec3 x = sign_ * Square(fingers + bias, y);
        return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
    }

    Wrist WristFor(const Key& key) const {
        const Quat wanted = Wanted(key);
        Wrist wrist;
        wrist.Twist = std::remainder(2 * glm::degrees(std::atan2(wanted.x, wanted.w)), 360.0f);
        Quat bend = Inverse(AngleAxis(wrist.Twist, kRight)) * wanted;
        if (bend.w < 0) bend = -bend;
        wrist.Bend = glm::axis(bend) * std::min(glm::degrees(glm::angle(bend)), kWidestWristBend);
        // Palm-down is a positive twist, and a raised elbow lets the hand go further that way.
        if (wrist.Twist < -kWidestTwist - 20.0f) wrist.Twist += 360.0f;
        wrist.Twist = std::clamp(wrist.Twist, -kWidestTwist, kWidestTwist + 35.0f);
        return wrist;
    }

    void TurnHand() {
        const Wrist before = WristFor(moment_.Before());
        const Wrist after = WristFor(moment_.After());
        const float u = moment_.Eased();
        const Wrist wrist{glm::mix(before.Twist, after.Twist, u), glm::mix(before.Bend, after.Bend, u)};
        const Quat roll = AngleAxis(kForeArmTwistShare * wrist.Twist, kRight);
        rig_.Twist[side_] = wrist.Twist;
        rig_.Local(Own(Bone::RightForeArmRoll)).Rotation = roll;
        rig_.Local(Own(Bone::RightHand)).Rotation = Inverse(roll) * wrist.Rotation();
    }
};

}  // namespace

void SolveArms(const Moment& moment, const Rig* partner, Rig& rig) {
    const bool right_follows = std::ranges::any_of(
        moment.Keys, [](const Key* key) { return key->Hands[kRightSide].From == Anchor::OtherHand; });
    const Side first = right_follows ? kLeftSide : kRightSide;
    Arm(moment, first, partner, rig).Solve();
    Arm(moment, Other(first), partner, rig).Solve();
}

void SmoothTwists(std::vector<Rig>& frames, float frame_seconds) {
    const float step = kFastestTwist * frame_seconds;
    for (const Side side : kSides) {
        // The mean of following it forwards and backwards in time neither lags nor leads.
        std::vector<float> forwards;
        float twist = frames.front().Twist[side];
        for (const Rig& rig : frames) forwards.push_back(twist = MoveTowards(twist, rig.Twist[side], step));
        twist = frames.back().Twist[side];
        for (std::size_t i = frames.size(); i-- > 0;) {
            Rig& rig = frames[i];
            twist = MoveTowards(twist, rig.Twist[side], step);
            const float change = (forwards[i] + twist) / 2 - rig.Twist[side];
            Quat& hand = rig.Local(On(side, Bone::RightHand)).Rotation;
            hand = AngleAxis((1 - kForeArmTwistShare) * change, kRight) * hand;
            rig.Local(On(side, Bone::RightForeArmRoll)).Rotation *= AngleAxis(kForeArmTwistShare * change, kRight);
        }
    }
}

}  // namespace zv::clips
