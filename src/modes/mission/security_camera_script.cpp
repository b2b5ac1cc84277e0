/*
 * Turns the camera's head from side to side each frame and, while something stays in the trigger
 * volume, decides whether it ends the mission. The two halves share no state, but both stop once a
 * catch disables the behaviour.
 */
#include "modes/mission/security_camera_script.h"

#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "modes/mission/mission_mode_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_state.h"
#include "school/layers.h"

namespace zv {
namespace {

constexpr float kSweepSpeed = 36;
constexpr float kSweepLimit = 86.5f;
constexpr float kCameraSanity = 33.333f;
constexpr float kLoudLaugh = 15;

}  // namespace

void SecurityCameraScript::Update() {
    Rotation += kSweepSpeed * static_cast<float>(Direction) * Time::Delta();
    Node& head = *GetNode().Parent();
    const Vec3 angles = head.LocalEulerAngles();
    head.SetLocalEulerAngles({angles.x, Rotation, angles.z});
    // Testing the direction too makes each end turn the head once: at 87 with Direction -1 neither
    // branch fires, so an overshoot can't flip it again. One pass of 173 degrees takes about 4.8
    // s.
    if (Direction > 0 && Rotation > kSweepLimit)
        Direction = -1;
    else if (Direction < 0 && Rotation < -kSweepLimit)
        Direction = 1;
}

bool SecurityCameraScript::IsSuspicious(const ZelvireScript& zelvire) {
    const auto& methods = Facet<ZelvireMethods>(zelvire);
    const auto& state = Facet<ZelvireState>(zelvire);
    const auto& actions = Facet<ZelvireActions>(zelvire);
    const Ref<WeaponScript> weapon = methods.EquippedWeapon();
    // The weapon reference is tested before use, as she may count as armed without one. Blood is
    // ignored while the stain is paint.
    return (methods.Armed() && weapon && weapon->Suspicious) || (methods.Bloodiness() > 0 && !state.Paint) ||
           methods.Sanity() < kCameraSanity || actions.Attacking || actions.Struggling || state.Dragging ||
           state.Snooping || state.Carrying ||
           (actions.Laughing && Facet<ZelvireMotion>(zelvire).LaughIntensity > kLoudLaugh);
}

void SecurityCameraScript::OnTriggerStay(Collider& other) {
    // The first ending stands; a later contact can't replace its ID.
    if (MissionMode->GameOverID != 0) return;
    const int layer = other.GetNode().Layer();
    // A body needs no further test.
    const bool caught = (layer == kProtagonistLayer && IsSuspicious(*Zelvire)) || layer == kBodyLayer;
    if (!caught) return;
    MissionMode->GameOverID = kCaughtOnCamera;
    MissionMode->GameOver();
    MissionMode->Phase = MissionModeScript::kResult;
    SetEnabled(false);
}

}  // namespace zv
