// The summoned fighter: his summoning, his rush and finishing blow, and the weapons he gathers.

#include "player/powers/stand_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/image_effects.h"
#include "engine/scripting.h"
#include "player/camera/orbit_camera.h"
#include "player/powers/hit_boxes.h"
#include "player/powers/knock_over.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/audio/audio_clip_player.h"
#include "school/student/student_methods.h"
#include "state/globals/game_globals.h"
#include "state/globals/mission_mode_globals.h"

namespace zv {
namespace {

/// Only on the roof.
constexpr float kRoofHeight = 11.9f;
// Seconds into the summoning and finishing clips.
constexpr float kSoundEffectFrom = 2, kSoundEffectTo = 2.5f, kFinisherBlow = 0.5f;
// Places relative to the model's parent: behind it at rest, raised and a little ahead in the rush.
inline const Vec3 kRest{0, 0, -0.5f}, kRush{0, 0.2f, 0.1f};
constexpr float kRushLean = 22.5f;
inline const Vec3 kInHand{-0.277f, 0, 0};

// Takes one eased step toward a place and a lean, so it has to be called each frame until the
// model arrives.
void GlideTo(Node& model, const Vec3& place, float lean) {
    model.SetLocalPosition(Eased(model.LocalPosition(), place));
    Vec3 euler = model.LocalEulerAngles();
    // Read back in 0..360, so a lean back of a few degrees is near 360.
    if (euler.x > 180) euler.x -= 360;
    // A reading of 350 has become -10 by now, so easing to 0 covers 10 degrees instead of swinging
    // back through 350.
    euler.x = Eased(euler.x, lean);
    model.SetLocalEulerAngles(euler);
}

}  // namespace

void StandPunchScript::OnTriggerEnter(Collider& other) {
    const Ref<StudentScript> student = other.GetNode().Get<StudentScript>();
    // Id 1 and anything lower is left alone, as with the punch.
    if (student && IdOf(*student) > 1) Facet<StudentMethods>(student).JojoReact();
}

void StandScript::Start() {
    // A disabled behaviour gets no Update, so the fighter cannot be called in this mode.
    if (GameGlobals::LoveSick) SetEnabled(false);
}

bool StandScript::IsShown() const {
    return Stand->IsActive();
}

void StandScript::Update() {
    // While the model is hidden, the only work is to watch for the call. Once it is shown, Phase
    // is 0 during the summoning, 1 when ready, 2 while a finisher winds up and 3 after its blow.
    if (!Stand->IsActiveSelf()) return Summon();
    if (Phase == 0) {
        const ClipState& summon = StandAnimation->State("StandSummon");
        if (summon.Time >= kSoundEffectFrom && summon.Time <= kSoundEffectTo) {
            // The exchange gives back the old flag and sets it, so the sound plays once, while the
            // effect below is made anew in each frame of this half second.
            if (!std::exchange(SFX, true)) AudioClipPlayer::Play(SummonSFX, Stand->Position(), 5, 20);
            Instantiate(*SummonEffect, SummonTransform->Position(), SummonTransform->Rotation());
        }
        if (summon.Finished()) {
            StandAnimation->CrossFade("StandIdle");
            Phase = 1;
        }
        return;
    }
    // While she can move, he drifts back to his place and matches her gait from the same input;
    // the attack code below is not reached.
    if (Facet<ZelvireActions>(Zelvire).CanMove) {
        Return();
        const bool moving = Input::Value(Axis::Vertical) != 0 || Input::Value(Axis::Horizontal) != 0;
        StandAnimation->CrossFade(!moving ? "StandIdle" : Input::Held(Button::LB) ? "StandRun" : "StandWalk");
        return;
    }
    if (!Facet<ZelvireScreen>(Zelvire).OrbitCamera->IsEnabled()) return;
    if (Facet<ZelvireActions>(Zelvire).Laughing) {
        GlideTo(*Stand, kRush, kRushLean);
        StandAnimation->CrossFade("StandAttack");
        // The rush can hit from now on; Finish closes this collider when the blow lands.
        StandPunch->MyCollider->SetEnabled(true);
        // Remembers the rush, so that the first frame without laughter goes on to Finish.
        ReadyForFinisher = true;
    } else if (ReadyForFinisher) {
        Finish();
    }
}

void StandScript::Summon() {
    // The count must be exactly eight. Nothing here shows the model; that is left to Spawn.
    const bool called = Weapons == kWeaponsNeeded && Facet<ZelvireMethods>(Zelvire).Position().y > kRoofHeight &&
                        Input::Pressed(Button::RB) && !MissionModeGlobals::MissionMode;
    if (called && !Facet<ZelvireActions>(Zelvire).Laughing && Facet<ZelvireActions>(Zelvire).CanMove) {
        Facet<ZelvireMethods>(Zelvire).Jojo();
    }
}

void StandScript::Spawn() {
    // Both hit boxes are shut before the model appears, so that he strikes nobody while being
    // summoned.
    FalconPunch->MyCollider->SetEnabled(false);
    StandPunch->MyCollider->SetEnabled(false);
    StandCamera->SetActive(true);
    MotionBlur->SetEnabled(true);
    Stand->SetActive(true);
    // Started from 0 because Phase 0 reads this clip's time for the sound, the effect and its own
    // end.
    StandAnimation->Restart("StandSummon", 0);
}

void StandScript::Return() {
    // Stops the easing once he is within a hundredth of his place.
    if (Distance(Stand->LocalPosition(), kRest) > 0.01f) GlideTo(*Stand, kRest, 0);
}

void StandScript::Finish() {
    // In phase 1 this still holds the previous finisher's name, which is why the name is built
    // again after the draw. Phases 2 and 3 use this one.
    const std::string clip = fmt::format("StandFinisher{}", Finisher);
    if (Phase == 1) {
        MyAudio->Play();
        // The upper bound is left out, so this gives 1 or 2.
        Finisher = Random::Range(1, 3);
        StandAnimation->CrossFade(fmt::format("StandFinisher{}", Finisher));
        Phase = 2;
    } else if (Phase == 2) {
        // Called each frame, this waits for the clip to reach half a second, then trades the
        // rush's hit box for the blow's.
        if (StandAnimation->State(clip).Time < kFinisherBlow) return;
        FalconPunch->MyCollider->SetEnabled(true);
        StandPunch->MyCollider->SetEnabled(false);
        Phase = 3;
    } else if (StandAnimation->State(clip).Finished() || StandPunch->MyCollider->IsEnabled()) {
        StandAnimation->CrossFade("StandIdle");
        FalconPunch->MyCollider->SetEnabled(false);
        ReadyForFinisher = false;
        // Gives her back her movement, which sends the next Update to the branch that returns him
        // to rest. Phase 1 lets a later rush end in another finisher.
        Facet<ZelvireActions>(Zelvire).CanMove = true;
        Phase = 1;
    }
}

void StandWeaponScript::MoveToStand() {
    Prompt->Withdraw();
    // A prompt may come without a collider.
    if (const Ref<Collider> collider = Prompt->MyCollider) collider->SetEnabled(false);
    // Counted before it is used as the index: the first weapon goes to Hands[1] and the eighth to
    // Hands[8], so Hands needs nine entries.
    Stand->Weapons += 1;
    GetNode().SetParent(Stand->Hands[Stand->Weapons]);
    // Set after the parent, since the offset is relative to the hand.
    GetNode().SetLocalPosition(kInHand);
}

void StandWeaponScript::Update() {
    // An enabled prompt means that the weapon has not been taken yet; the spin below is for one in
    // his hands.
    if (Prompt->IsEnabled()) {
        if (Prompt->Fired()) MoveToStand();
        return;
    }
    // At 360 degrees a second, a frame of 0.02 seconds turns it 7.2 degrees about each axis in
    // turn.
    const float degrees = RotationSpeed * Time::Delta();
    Node& node = GetNode();
    node.Rotate(kForward * degrees);
    node.Rotate(kRight * degrees);
    node.Rotate(kUp * degrees);
}

}  // namespace zv
