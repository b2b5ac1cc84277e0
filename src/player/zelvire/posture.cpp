// What lost sanity and aiming add to her pose.

#include "engine/animation/animation.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "player/zelvire/egg_powers.h"
#include "player/zelvire/zelvire_clips.h"
#include "player/zelvire/zelvire_script.h"

namespace zv {
namespace {

constexpr float kDeepestSlouch = 5;
constexpr float kWildestTwitch = 10;
constexpr float kUprightLaugh = 16;
constexpr int kChestBone = 3;

// Madness runs from 0 at full sanity to 1 at none. At sanity 40 it is 0.6, so the slouch eases
// toward 3 degrees. Anything that needs her back or hands sends both the slouch and the mad pose
// back to 0.
void UpdateSlouch(ZelvireScript& z, float madness) {
    // The wings' flap is posed on an upright back.
    const bool winged = z.CirnoWings && z.CirnoWings->IsActive();
    const bool at_ease = z.CanMove && !z.Attacking && !z.Dragging && !z.PickUp && !z.Aiming && !z.Carrying &&
                         z.Stance.Current() != StanceType::Crawling && !winged && z.LaughIntensity < kUprightLaugh;
    const float shown = at_ease ? madness : 0;
    Ease(z.CharacterAnimation->State(zelvire_clips::kMadPose).Weight, shown);
    // This hairstyle keeps the mad pose while crouching but loses the slouch, with its own easing
    // rate.
    if (at_ease && z.Hairstyle == 2 && z.Stance.Current() == StanceType::Crouching) return Ease(z.Slouch, 0, 20);
    Ease(z.Slouch, kDeepestSlouch * shown);
}

void UpdateEyes(ZelvireScript& z, float madness) {
    for (const Ref<Renderer>& eye : {z.LeftZelvireEye, z.RightZelvireEye}) {
        eye->GetMaterial().Tint.a = madness;
        // At full sanity the overlay is switched off rather than drawn with zero alpha.
        eye->SetEnabled(madness > 0);
    }
    Ease(z.EyeShrink, 0.5f * madness);
}

// After a random wait the head gets a new jerk on each axis, up to 6 degrees either way at madness
// 0.6, which then eases back to zero.
void UpdateTwitch(ZelvireScript& z, float madness) {
    if (madness <= 0) return;
    if (TimerPassed(z.TwitchTimer, z.NextTwitch)) {
        for (int axis = 0; axis < 3; ++axis) z.Twitch[axis] = Random::Range(-kWildestTwitch, kWildestTwitch) * madness;
        z.NextTwitch = Random::Value();
        z.TwitchTimer = 0;
    }
    Ease(z.Twitch, kZero);
}

void ShrinkEye(Node& eye, float z, float shrink) {
    // An eye that the players' editor has scaled away stays away until it is given back.
    if (eye.LocalScale() == Vec3(0)) return;
    eye.SetLocalZ(z);
    // Width and height shrink while depth keeps its scale: a shrink of 0.5 leaves 0.75 of the
    // size.
    eye.SetLocalScale({1 - 0.5f * shrink, 1 - 0.5f * shrink, eye.LocalScale().z});
}

}  // namespace

void ZelvireScript::UpdatePosture() {
    const float madness = 1 - sanity_ / 100;
    UpdateSlouch(*this, madness);
    if (!Noticed) UpdateEyes(*this, madness);
    UpdateTwitch(*this, madness);
}

void ZelvireScript::LateUpdate() {
    ShrinkEye(*LeftEye, LeftEyeOrigin.z - 0.01f * EyeShrink, EyeShrink);
    ShrinkEye(*RightEye, RightEyeOrigin.z + 0.01f * EyeShrink, EyeShrink);
    ScaleForLooks();
    powers::FlapWings(*this);
    // With no clip to rewrite the pose, these turns would add up.
    if (!CharacterAnimation->IsRunning() || !CharacterAnimation->IsPlaying()) return;

    // The turns are added on top of the pose the clip has just written. Slouch goes to every spine
    // bone, so the bend of the whole back is larger than the value itself.
    for (const Ref<Node>& bone : Spine) bone->Rotate({Slouch, 0, 0});
    Arm[0]->Rotate({0, 0, -3 * Slouch});
    Arm[1]->Rotate({0, 0, 3 * Slouch});
    if (!Aiming) {
        Head->SetLocalEulerAngles(Head->LocalEulerAngles() + Twitch);
        return;
    }

    // The chest has already received the slouch above, so the aiming bend adds to it. Aiming and
    // the head's twitch exclude each other through the return before this.
    Spine[kChestBone]->Rotate({-Bend, 0, 0});
    const StanceType stance = Stance.Current();
    TargetHeight = stance == StanceType::Crawling ? -1.4f : stance == StanceType::Crouching ? -0.6f : 0;
    Ease(Height, TargetHeight);
    PelvisRoot->SetLocalY(Height);
}

}  // namespace zv
