/*
 * Plays a demon's speech and carries her from the realm back to the school, both as steps spread
 * over frames. The demon script holds her still, darkens the screen, shows its lines one at a
 * time, then frees her and records the demon as active. The portal script uses Timer above zero as
 * its sign that a journey is under way, and her height to tell which half of it to run.
 */
#include "player/demons/demon_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "player/demons/demon_speech.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/audio/jukebox_script.h"
#include "school/time/clock_script.h"
#include "state/globals/game_globals.h"
#include "state/globals/school_globals.h"

namespace zv {
namespace {

constexpr float kAuraLift = 0.81f;
constexpr float kRealmVolume = 0.5f, kRealmVolumeSpeed = 0.1f, kSchoolVolume = 0.5f, kSchoolVolumeSpeed = 0.5f;
constexpr float kVanishAt = 1, kDarkenAt = 4;
const Vec3 kReturnSpot{12, 0, 28};

void HoldStill(ZelvireScript& zelvire) {
    Facet<ZelvireRig>(zelvire).CharacterAnimation->CrossFade(Facet<ZelvireAnims>(zelvire).IdleAnim);
    Facet<ZelvireActions>(zelvire).CanMove = false;
}

}  // namespace

// ID indexes both arrays, so Clips needs an entry for each line, even if it is empty. Lines must
// hold at least one, because the first is spoken before the size is checked.
void DemonScript::Say() {
    DemonSubtitle->Text = Lines[ID];
    if (Clips[ID]) MyAudio->Play(Clips[ID]);
}

void DemonScript::Update() {
    if (Prompt->Fired()) {
        HoldStill(*Zelvire);
        Communing = true;
    }
    if (!Communing) return;
    switch (Phase) {
        case 1:
            if (!Darkness->FadeTo(1)) break;
            DemonSubtitle->GetNode().SetLocalPosition(kZero);
            DemonSubtitle->Tint = MyColor.WithAlpha(0);
            Phase = 2;
            Say();
            break;
        case 2: {
            ShakeText(*DemonSubtitle, Intensity);
            Button->FadeTo(1);
            // The enum needs its namespace here, since the Button member hides it.
            if (DemonSubtitle->FadeTo(1) && Input::Pressed(zv::Button::A)) Phase = 3;
            break;
        }
        case 3:
            ShakeText(*DemonSubtitle, Intensity);
            if (!DemonSubtitle->FadeTo(0)) break;
            // With three lines, IDs 0, 1 and 2 are spoken, and the third dismissal makes ID 3 and
            // ends the speech.
            if (++ID >= Lines.Size()) {
                Phase = 4;
            } else {
                Phase = 2;
                Say();
            }
            break;
        case 4: {
            // Both fades must advance on each frame, so neither call may sit behind a
            // short-circuit.
            const bool clear = Darkness->FadeTo(0);
            if (!(Button->FadeTo(0) && clear)) break;
            Facet<ZelvireActions>(Zelvire).CanMove = true;
            Communing = false;
            // Phase and ID go back to their starting values so that the next visit begins at the
            // first line.
            Phase = 1;
            ID = 0;
            SchoolGlobals::SetDemonActive(DemonID, true);
            GameGlobals::Paranormal = true;
            break;
        }
        default:
            break;
    }
}

void DemonPortalScript::Update() {
    Node& her = Facet<Behaviour>(Zelvire).GetNode();
    if (Prompt->Fired()) {
        HoldStill(*Zelvire);
        Instantiate(*DarkAura, her.Position() + kUp * kAuraLift);
        // Lifts Timer above zero, which lets the code below run on this and later frames.
        Timer += Time::Delta();
    }
    const bool in_realm = her.Position().y > kRealmHeight;
    Approach(DemonRealmAudio->Volume, in_realm ? kRealmVolume : 0, kRealmVolumeSpeed);
    if (Timer <= 0) return;
    if (in_realm) {
        LeaveRealm();
    } else {
        SettleInSchool();
    }
}

// She is hidden after 1 second and the darkening starts after 4. The move to kReturnSpot puts her
// below kRealmHeight, so the next Update goes to SettleInSchool instead.
void DemonPortalScript::LeaveRealm() {
    Timer += Time::Delta();
    Node& character = *Facet<ZelvireRig>(Zelvire).Character;
    if (Timer > kVanishAt && Timer <= kDarkenAt) character.SetActive(false);
    if (Timer <= kDarkenAt) return;
    Darkness->SetEnabled(true);
    if (!Darkness->FadeTo(1)) return;
    Facet<Behaviour>(Zelvire).GetNode().SetPosition(kReturnSpot);
    character.SetActive(true);
    Facet<ZelvireMethods>(Zelvire).SetAnimationLayers();
    for (const Ref<Node>& shown : {HeartbeatCamera, FPS, Ref<Node>(HUD)})
        if (shown) shown->SetActive(true);
}

// The steps run in order: the music reaches its level, then the darkness lifts, then she and the
// clock are released. Clearing Timer ends the journey.
void DemonPortalScript::SettleInSchool() {
    if (!Approach(Jukebox->Volume, kSchoolVolume, kSchoolVolumeSpeed)) return;
    if (!Darkness->FadeTo(0)) return;
    Darkness->SetEnabled(false);
    Facet<ZelvireActions>(Zelvire).CanMove = true;
    Clock->StopTime = false;
    Timer = 0;
}

}  // namespace zv
