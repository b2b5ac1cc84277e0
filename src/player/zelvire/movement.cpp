// Walking, running, crouching and crawling.

#include "engine/animation/animation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_script.h"
#include "state/globals/class_globals.h"
#include "state/globals/player_globals.h"

namespace zv {
namespace {

/// Short, so that her legs keep up with a body that starts and stops at once.
constexpr float kGaitFade = 0.16f;
constexpr float kIdleFade = 0.22f;
constexpr float kAimDegreesPerUnit = 8;
constexpr float kSteepestBend = 85;
constexpr float kSpeedPerGrade = 0.25f;

struct Gait {
    std::string_view Clip;
    float Speed;
    /// 0 matches the clip's stride to the speed.
    float ClipSpeed = 0;
};

// All three values are built before one is chosen, so the arguments should be cheap and free of
// side effects.
template <class T>
T ByStance(const ZelvireScript& z, T standing, T crouching, T crawling) {
    const StanceType stance = z.Stance.Current();
    return stance == StanceType::Standing ? standing : stance == StanceType::Crouching ? crouching : crawling;
}

Gait WalkOf(const ZelvireScript& z) {
    return ByStance<Gait>(z, {z.WalkAnim, z.WalkSpeed}, {z.CrouchWalkAnim, z.CrouchWalkSpeed, 1},
                          {z.CrawlWalkAnim, z.CrawlSpeed});
}

void Stand(ZelvireScript& z) {
    const auto idle = ByStance<std::string_view>(z, z.IdleAnim, z.CrouchIdleAnim, z.CrawlIdleAnim);
    z.CharacterAnimation->CrossFade(z.Dragging ? "f02_dragIdle_02" : idle, kIdleFade);
}

// A gait without a clip speed has its stride fitted to the ground speed. The crouched walk gives 1
// and so plays at that fixed rate.
void Go(ZelvireScript& z, const Gait& gait, const Vec3& direction) {
    if (gait.ClipSpeed > 0) {
        z.CharacterAnimation->CrossFade(gait.Clip, kGaitFade).Speed = gait.ClipSpeed;
    } else {
        z.CharacterAnimation->Stride(gait.Clip, gait.Speed, kGaitFade);
    }
    z.MyController->Move(direction * (gait.Speed * Time::Delta()));
}

void Run(ZelvireScript& z) {
    // Grade 3 with a speed bonus of 1 adds 0.25 * 4 = 1 to the running or crouched running speed.
    // Mopping keeps the plain walking speed.
    const float bonus = kSpeedPerGrade * static_cast<float>(ClassGlobals::PhysicalGrade + PlayerGlobals::SpeedBonus);
    const Vec3 forward = z.GetNode().Forward();
    if (z.Stance.Current() == StanceType::Crouching) {
        Go(z, {z.CrouchRunAnim, z.CrouchRunSpeed + bonus}, forward);
    } else if (z.Mopping) {
        Go(z, {z.WalkAnim, z.WalkSpeed}, forward);
    } else if (!z.Dragging) {
        Go(z, {z.RunAnim, z.RunSpeed + bonus}, forward);
    }
    // Running ends a crawl: the stance changes after this frame's step, so the next update takes
    // the crouched branch.
    if (z.Stance.Current() == StanceType::Crawling) {
        z.Stance.SetCurrent(StanceType::Crouching);
        z.Crouch();
    }
}

void MoveFreely(ZelvireScript& z) {
    if (z.h == 0 && z.v == 0) return Stand(z);
    Node& node = z.GetNode();
    const Vec3 ahead = Normalized(Flat(z.MainCamera->GetNode().Forward()));
    // The stick is read relative to the camera. With ahead at (0, 0, 1) the sideways vector is (1,
    // 0, 0), so h pushes to the camera's right.
    const Vec3 direction = z.h * Vec3(ahead.z, 0, -ahead.x) + z.v * ahead;
    // A direction too small to normalize gives zero, and she then keeps her heading.
    if (Normalized(direction) != kZero) node.EaseRotation(LookRotation(direction));

    if (Input::Held(Button::LB) && (!z.Ravoza || node.DistanceTo(*z.Ravoza) > kNearRavoza)) return Run(z);
    // She steps along her own forward, not along the stick, so she walks a curve while the turn is
    // still easing.
    Go(z, z.Dragging ? Gait{"f02_dragWalk_01", z.WalkSpeed} : WalkOf(z), node.Forward());
}

// Here the stick moves her forward and sideways without turning her; the mouse does the turning.
// Bend is only stored here, and LateUpdate applies it to the spine.
void MoveAiming(ZelvireScript& z) {
    Node& node = z.GetNode();
    if (z.h == 0 && z.v == 0) {
        Stand(z);
    } else {
        Go(z, WalkOf(z), node.Forward() * z.v + node.Right() * z.h);
    }
    // The lower the stance, the less Bend may go below zero: -85 standing, -45 crouching, 0
    // crawling.
    const float lowest = ByStance<float>(z, -kSteepestBend, -45, 0);
    z.Bend = Clamp(z.Bend + Input::Value(Axis::MouseY) * kAimDegreesPerUnit, lowest, kSteepestBend);
    node.Rotate({0, Input::Value(Axis::MouseX) * kAimDegreesPerUnit, 0});
}

}  // namespace

void ZelvireScript::UpdateMovement() {
    MyController->Move(kGravity * 0.1f);
    // The axes are stored first because both movers read them from the fields.
    v = Input::Value(Axis::Vertical);
    h = Input::Value(Axis::Horizontal);
    // FlapWings reads this to tell whether she stands still, so there only zero or not zero
    // matters.
    FlapSpeed = std::abs(h) + std::abs(v);
    Aiming ? MoveAiming(*this) : MoveFreely(*this);
}

}  // namespace zv
