/*
 * Works a bathroom light switch: turning the light on and off, startling whoever is in the stall,
 * and taking the cover off with a screwdriver. Update handles the flicker, the two prompt buttons
 * and the subtitle's expiry, in that order.
 */
#include "school/props/light_switch_script.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "school/audio/audio_clip_player.h"
#include "school/student/student_basics.h"
#include "school/student/student_methods.h"
#include "social/events/toilet_event_script.h"

namespace zv {
namespace {

constexpr float kFlickerSeconds = 0.1f;
constexpr float kReactionSeconds = 3;
constexpr float kVoiceNear = 5, kVoiceFar = 10;
const Vec3 kCoverPush{0, 0, 10};

}  // namespace

void LightSwitchScript::Update() {
    if (Flicker && TimerPassed(FlickerTimer, kFlickerSeconds)) {
        FlickerTimer = 0;
        // Bypasses SetLight, so a flicker makes no click and leaves the label alone.
        BathroomLight->SetActive(!BathroomLight->IsActiveSelf());
    }
    // Skipped once the cover is off, or the button hidden by RemoveCover would come back. Armed is
    // tested first because the weapon is then dereferenced.
    if (!IsSabotaged())
        Prompt->HideButton[kPromptY] = !Facet<ZelvireMethods>(Zelvire).Armed() ||
                                       Facet<ZelvireMethods>(Zelvire).EquippedWeapon()->WeaponID != kScrewdriverID;

    if (Prompt->Fired()) {
        const bool on = !BathroomLight->IsActiveSelf();
        SetLight(on);
        if (!on && ToiletEvent && ToiletEvent->IsInStall()) StartleOccupant();
    }
    // Zero means no subtitle is showing. ToiletEvent needs no check, since only StartleOccupant
    // starts this timer.
    if (SubtitleTimer > 0 && TimerPassed(SubtitleTimer, kReactionSeconds)) {
        ToiletEvent->EventSubtitle->Text.clear();
        SubtitleTimer = 0;
    }
    if (Prompt->Fired(kPromptY)) RemoveCover();
}

bool LightSwitchScript::IsSabotaged() const {
    // The cover's gravity setting is the only record of its removal, so nothing else should turn
    // it on.
    return Panel->UseGravity;
}

void LightSwitchScript::SetLight(bool on) {
    Prompt->SetLabel(kPromptA, on ? "     Turn Off" : "     Turn On");
    BathroomLight->SetActive(on);
    MyAudio->Play(Flick[on ? kFlickOn : kFlickOff]);
}

void LightSwitchScript::StartleOccupant() {
    // Counts from 1, leaving entry 0 out. The same index picks text and clip, so both arrays must
    // run in parallel.
    ReactionID = Random::Range(1, ReactionTexts.Size());
    ToiletEvent->VoiceClip = AudioClipPlayer::Play(
        ReactionClips[ReactionID], Facet<StudentMethods>(ToiletEvent->EventStudent).Position(), kVoiceNear, kVoiceFar);
    ToiletEvent->EventSubtitle->Text = ReactionTexts[ReactionID];
    // Starts just above zero because Update takes zero for stopped.
    SubtitleTimer = Time::Delta();
}

void LightSwitchScript::RemoveCover() {
    Prompt->HideButton[kPromptY] = true;
    const Vec3 scale = Wires->LocalScale();
    Wires->SetLocalScale({scale.x, scale.y, 1});
    Panel->Release();
    Panel->AddRelativeForce(kCoverPush);
    MyAudio->PlayOneShot("switch_unscrew");
}

}  // namespace zv
