#include "player/camera/orbit_camera.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scripting.h"

namespace zv {
namespace {

constexpr float kLowestPitch = -40;
constexpr float kHighestPitch = 80;
/// Enough to keep the near plane's corners out of a wall, and less than the protagonist's own radius.
constexpr float kClearance = 0.18f;
constexpr float kBackOffSeconds = 0.25f;
/// The view glides up steps instead of hopping with her feet, but never lags further than a step or two.
constexpr float kClimbSeconds = 0.07f;
constexpr float kMostClimbLag = 0.4f;
/// Pressed closer than this by a wall, the camera rises over her head and looks down at her instead of into her back.
constexpr float kCrampedReach = 0.9f;
/// Closer than this, it swings round her to where it has room. Turning the view turns her controls with it, so it is
/// kept for a wall right behind her.
constexpr float kSwingReach = 0.4f;
/// Room enough to settle in, or to swing back to the way the player asked for.
constexpr float kRoomyReach = 1.3f;
constexpr float kSwingStep = 15;
constexpr float kSwingSeconds = 0.25f;
constexpr float kCrampedLift = 0.8f;
/// Swung aside, it looks this far ahead of her along the way the player chose, so that what she faces stays near the
/// middle of the picture, and she in it.
constexpr float kLookAhead = 0.6f;
constexpr float kSteepestPitch = 75;
/// The side view of two people: a little from above, and there before a stab lands.
constexpr float kFramingPitch = 10;
constexpr float kFramingSeconds = 0.15f;

float CrampedReach(float wanted) {
    return std::min(kCrampedReach, wanted * 0.9f);
}

/// The share of a gap that closes in `seconds`.
float CatchUp(float seconds, float lag_seconds) {
    return lag_seconds > 0 ? 1 - std::exp(-seconds / lag_seconds) : 1;
}

}  // namespace

void OrbitCamera::Start() {
    Input::SetCursorLocked(true);
    UpdateRotation();
    Place(kUnlimited);
}

void OrbitCamera::LateUpdate() {
    ReadInput();
    Place(Time::UnscaledDelta());
}

void OrbitCamera::UpdateRotation() {
    const Vec3 forward = GetNode().Forward();
    SetAngles(YawOf(forward), -std::asin(Clamp(forward.y, -1, 1)) * kRadToDeg);
}

void OrbitCamera::SetAngles(float yaw, float pitch) {
    angles_ = wanted_angles_ = {Clamp(pitch, kLowestPitch, kHighestPitch), yaw};
    swing_ = swing_target_ = 0;
    GetNode().SetRotation(Euler(angles_.x, angles_.y, 0));
}

void OrbitCamera::Snap() {
    ReadInput();
    Place(kUnlimited);
}

void OrbitCamera::FrameAcross(Vec3 from, Vec3 to) {
    const float wanted = Clamp(Distance, MinDistance, MaxDistance);
    const float across = YawOf(to - from) + 90;
    const float nearer = std::abs(DeltaAngle(wanted_angles_.y, across)) <= 90 ? across : across + 180;
    const float other = nearer + 180;
    // The side with more room, so that both fit; the nearer on a tie.
    const Vec3 focus = Pivot->Position();
    const float yaw =
        RoomAlong(focus, kFramingPitch, other, wanted) > RoomAlong(focus, kFramingPitch, nearer, wanted) + 0.1f
            ? other
            : nearer;

    const float share = CatchUp(Time::Delta(), kFramingSeconds);
    wanted_angles_ += Vec2(kFramingPitch - wanted_angles_.x, DeltaAngle(wanted_angles_.y, yaw)) * share;
}

void OrbitCamera::ReadInput() {
    if (Time::Scale() == 0) return;
    wanted_angles_ += Vec2(-Input::Value(Axis::MouseY), Input::Value(Axis::MouseX)) * MouseSpeed;
    wanted_angles_.x = Clamp(wanted_angles_.x, kLowestPitch, kHighestPitch);
}

Vec3 OrbitCamera::Reach(Vec3 from, Vec3 to) const {
    const auto wall = Physics::Of(*this).SweepBall(from, to, kClearance, Blockers);
    return wall ? MoveTowards(from, to, wall->Distance) : to;
}

Vec3 OrbitCamera::FindFocus(float seconds) {
    const Vec3 pivot = Pivot->Position();
    focus_height_ = Lerp(focus_height_, pivot.y, CatchUp(seconds, kClimbSeconds));
    focus_height_ = Clamp(focus_height_, pivot.y - kMostClimbLag, pivot.y + kMostClimbLag);
    const Vec3 focus = WithY(pivot, focus_height_);

    // The pivot sits beside her and drifts, so it may be in a wall; the middle of her body never is.
    const Ref<CharacterController> body = Pivot->GetInParent<CharacterController>();
    return body ? Reach(body->WorldShape().Center, focus) : focus;
}

float OrbitCamera::RoomAlong(Vec3 focus, float pitch, float yaw, float wanted) const {
    const Vec3 back = Euler(pitch, yaw, 0) * -kForward;
    return Length(Reach(focus, focus + back * wanted) - focus);
}

float OrbitCamera::FindSwing(Vec3 focus, float pitch, float wanted) {
    const float cramped = std::min(kSwingReach, wanted * 0.9f);
    const float roomy = std::min(kRoomyReach, wanted);
    const auto room = [&](float swing) { return RoomAlong(focus, pitch, angles_.y + swing, wanted); };
    if (swing_target_ == 0 && room(0) >= cramped) return 0;
    if (swing_target_ != 0) {
        // Back towards the way that the player asked for, as far as it has room all the way.
        const float towards = swing_target_ > 0 ? -kSwingStep : kSwingStep;
        float back = swing_target_;
        while (back != 0 && room(back + towards) >= roomy) back += towards;
        if (back != swing_target_ || room(back) >= cramped) return swing_target_ = back;
    }

    // Outwards from where it is, on a tie towards the way that the player asked for.
    const float towards_asked = swing_target_ > 0 ? -1 : 1;
    float most = -1;
    float best = swing_target_;
    for (int n = 0; n * kSwingStep <= 180; ++n) {
        const float step = n * kSwingStep;
        for (const float side : {towards_asked, -towards_asked}) {
            const float swing = swing_target_ + side * step;
            if (std::abs(swing) > 180) continue;
            const float here = room(swing);
            // One step further, if that has room too, so that it doesn't settle along the face of what it turned from.
            const float further = swing + side * kSwingStep;
            if (here >= roomy)
                return swing_target_ = std::abs(further) <= 180 && room(further) >= roomy ? further : swing;
            if (here > most) most = here, best = swing;
            if (step == 0) break;
        }
    }
    return swing_target_ = best;
}

void OrbitCamera::Place(float seconds) {
    angles_ = Lerp(angles_, wanted_angles_, CatchUp(seconds, MouseSmoothing));
    const Vec3 focus = FindFocus(seconds);
    const float wanted = Clamp(Distance, MinDistance, MaxDistance);
    const float lowest = Pivot->Root().Position().y + LowestHeight - Pivot->Position().y;
    const float least_pitch = LowestHeight > 0 ? std::asin(Clamp(lowest / wanted, -1, 0.9f)) * kRadToDeg : kLowestPitch;
    const float pitch = std::max(angles_.x, least_pitch);
    swing_ = Lerp(swing_, FindSwing(focus, pitch, wanted), CatchUp(seconds, kSwingSeconds));
    const float yaw = angles_.y + swing_;

    const float room = RoomAlong(focus, pitch, yaw, wanted);
    reach_ = std::min(room, Lerp(reach_, room, CatchUp(seconds, kBackOffSeconds)));
    Vec3 position = focus + Euler(pitch, yaw, 0) * -kForward * reach_;
    float look_pitch = angles_.x;

    const float cramped = InverseLerp(CrampedReach(wanted), 0, reach_);
    if (cramped > 0) {
        position = Reach(position, position + kUp * (cramped * kCrampedLift));
        const Vec3 gap = position - focus;
        look_pitch = std::max(look_pitch, std::atan2(gap.y, Length(Flat(gap))) * kRadToDeg);
    }
    // Less so the nearer it is to her, or she would leave the picture.
    const float aside = std::min(std::abs(swing_), 90.0f) / 90 * std::min(reach_ / kRoomyReach, 1.0f);
    const Vec3 ahead = focus + Euler(0, angles_.y, 0) * kForward * (kLookAhead * aside) - position;
    const float look_yaw = aside > 0 && Length(Flat(ahead)) > kClearance ? YawOf(ahead) : yaw;
    GetNode().SetPose(position, Euler(std::min(look_pitch, kSteepestPitch), look_yaw, 0));
}

}  // namespace zv
