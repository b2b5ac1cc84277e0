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
/// Pressed closer than this by a wall, the camera rises over her head instead of into her back.
constexpr float kCrampedReach = 0.9f;
constexpr float kCrampedLift = 0.8f;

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
    GetNode().SetRotation(Euler(angles_.x, angles_.y, 0));
}

void OrbitCamera::Snap() {
    ReadInput();
    Place(kUnlimited);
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

void OrbitCamera::Place(float seconds) {
    angles_ = Lerp(angles_, wanted_angles_, CatchUp(seconds, MouseSmoothing));
    const Quat rotation = Euler(angles_.x, angles_.y, 0);
    const Vec3 focus = FindFocus(seconds);
    const float wanted = Clamp(Distance, MinDistance, MaxDistance);
    const float lowest = Pivot->Root().Position().y + LowestHeight - Pivot->Position().y;
    const float least_pitch = LowestHeight > 0 ? std::asin(Clamp(lowest / wanted, -1, 0.9f)) * kRadToDeg : kLowestPitch;
    const Vec3 back = Euler(std::max(angles_.x, least_pitch), angles_.y, 0) * -kForward;

    const float room = Length(Reach(focus, focus + back * wanted) - focus);
    reach_ = std::min(room, Lerp(reach_, room, CatchUp(seconds, kBackOffSeconds)));
    const Vec3 position = focus + back * reach_;

    const float cramped = InverseLerp(std::min(kCrampedReach, wanted * 0.9f), 0, reach_);
    GetNode().SetPose(cramped > 0 ? Reach(position, position + kUp * (cramped * kCrampedLift)) : position, rotation);
}

}  // namespace zv
