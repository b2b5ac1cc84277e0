/*
 * Plays a short study scene with the suitor and raises his wisdom trait by one at the end. Update
 * offers the prompt and, once Begin has taken control from both characters, alternates between
 * fading and RunPhase, with FadeOut choosing which. Seat swaps poses, places and camera while the
 * screen is dark and is used both for sitting down and for getting up. Phase moves forward only,
 * and Finish undoes what Begin switched off before the script disables itself.
 */
#include "school/love/suitor_boost_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/camera/orbit_camera.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/staff/bystander.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_identity.h"
#include "school/student/student_ids.h"
#include "school/student/student_methods.h"
#include "state/globals/dating_globals.h"

namespace zv {
void SuitorBoostScript::Update() {
    // With followers but without the suitor among them as Follower, the prompt is left as it is.
    if (Facet<ZelvireMotion>(Zelvire).Followers == 0) {
        if (Prompt->IsEnabled()) Prompt->Withdraw();
    } else if (Facet<ZelvireHands>(Zelvire).Follower &&
               Facet<StudentIdentity>(Facet<ZelvireHands>(Zelvire).Follower).StudentID == kSuitorID) {
        Prompt->SetEnabled(true);
    }
    if (Prompt->Fired() && !Boosting) Begin();
    if (!Boosting) return;

    if (!FadeOut) {
        // The phases advance only after FadeTo reports that the screen is clear again.
        if (Darkness->FadeTo(0)) RunPhase();
    } else if (Darkness->FadeTo(1) && TimerPassed(Timer, 1)) {
        // The same step serves both fades: it seats the pair in kSittingDown and stands them up in
        // kGettingUp.
        Seat(Phase == kSittingDown);
        PromptBar->Close();
        FadeOut = false;
        // Relies on the order of the phase values: sitting down must be followed by kStudying, and
        // getting up by kDone.
        ++Phase;
    }
}

void SuitorBoostScript::LateUpdate() {
    // The range includes kGettingUp, so both heads stay turned to the target while the screen
    // darkens, until the pair stand.
    if (!Boosting || Phase < kStudying || Phase > kGettingUp) return;
    TurnHead(*Facet<ZelvireRig>(Zelvire).Head, Facet<Behaviour>(Zelvire).GetNode(), LookTarget->Position());
    TurnHead(*Facet<StudentBody>(Facet<ZelvireHands>(Zelvire).Follower).Head,
             Facet<Behaviour>(Facet<ZelvireHands>(Zelvire).Follower).GetNode(), LookTarget->Position());
}

// Needs a Follower, who stays the partner for the whole scene. His behaviour, her movement and the
// orbit camera stay off until Finish.
void SuitorBoostScript::Begin() {
    StudentScript& suitor = *Facet<ZelvireHands>(Zelvire).Follower;
    Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade(Facet<ZelvireAnims>(Zelvire).IdleAnim);
    Facet<StudentBody>(suitor).CharacterAnimation->CrossFade(Facet<StudentClips>(suitor).IdleAnim);
    Facet<StudentMethods>(suitor).StopMover();
    Facet<Behaviour>(suitor).SetEnabled(false);
    Facet<ZelvireScreen>(Zelvire).OrbitCamera->SetEnabled(false);
    Facet<ZelvireActions>(Zelvire).CanMove = false;
    Darkness->SetEnabled(true);
    // Starting with FadeOut set makes the screen go dark before anyone is seated.
    Boosting = FadeOut = true;
}

void SuitorBoostScript::Seat(bool seated) {
    StudentScript& suitor = *Facet<ZelvireHands>(Zelvire).Follower;
    Facet<StudentBody>(suitor).Character->SetLocalScale(seated ? 1 : 0.94f);
    for (Node* chair : {&*ZelvireChair, &*SuitorChair}) chair->SetLocalZ(seated ? -0.6f : -1 / 3.0f);
    Facet<ZelvireRig>(Zelvire).CharacterAnimation->Play(seated ? "f02_sit_01" : Facet<ZelvireAnims>(Zelvire).IdleAnim);
    Facet<StudentBody>(suitor).CharacterAnimation->Play(seated ? "sit_01" : Facet<StudentClips>(suitor).IdleAnim);
    Facet<Behaviour>(Zelvire).GetNode().PlaceAt(seated ? *ZelvireSitSpot : *ZelvireSpot);
    Facet<Behaviour>(suitor).GetNode().PlaceAt(seated ? *SuitorSitSpot : *SuitorSpot);
    if (seated) {
        // The orbit camera is off by now, so this fixed view holds until the pair stand up and
        // FixCamera is called.
        Facet<ZelvireScreen>(Zelvire).MainCamera->GetNode().SetPose({-26, 5.3f, 17.5f}, Euler(15, 180, 0));
    } else {
        Facet<ZelvireMethods>(Zelvire).FixCamera();
    }
}

void SuitorBoostScript::RunPhase() {
    if (Phase == kStudying) {
        TextBox->SetActive(true).EaseLocalScale(kOne);
        // The box eases towards full size, and input counts only once it is past 0.9 of that.
        if (TextBox->LocalScale().x <= 0.9f) return;
        // Checked first so that the bar is opened once and not on every frame of waiting.
        if (!PromptBar->Show) PromptBar->Open({.A = "Continue"});
        if (!Input::Pressed(Button::A)) return;
        PlaySound("ui_page");
        PromptBar->Close();
        Phase = kClosing;
    } else if (Phase == kClosing) {
        // Shrinks a little each frame and comes back here until the scale is 0.1 or less; then the
        // box can be switched off without a visible jump.
        if (TextBox->LocalScale().x > 0.1f) return TextBox->EaseLocalScale(kZero);
        TextBox->SetActive(false);
        // Sends Update back to its fading branch, so RunPhase is not called again until Phase has
        // become kDone.
        FadeOut = true;
        Phase = kGettingUp;
    } else if (Phase == kDone) {
        Finish();
    }
}

void SuitorBoostScript::Finish() {
    // Reads the trait and writes it back one higher, so earlier gains are kept.
    DatingGlobals::SetSuitorTrait(kWisdomTrait, DatingGlobals::GetSuitorTrait(kWisdomTrait) + 1);
    Facet<ZelvireScreen>(Zelvire).OrbitCamera->SetEnabled(true);
    Facet<ZelvireMethods>(Zelvire).EndAction(Boosting);
    Facet<StudentMethods>(Facet<ZelvireHands>(Zelvire).Follower).StartMover();
    Facet<Behaviour>(Facet<ZelvireHands>(Zelvire).Follower).SetEnabled(true);
    Darkness->SetEnabled(false);
    Prompt->Withdraw();
    SetEnabled(false);
}

}  // namespace zv
