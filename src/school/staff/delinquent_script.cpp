/*
 * Drives one gang member from idling through threats to a shove or a knockout blow. Each Update
 * measures the distance, lets Watch raise the alarm if she is near and in view, then runs Threaten
 * or Loiter depending on `Threatening`. That flag outlasts her leaving his sight; StandDown ends
 * it, after a cooldown or a shove. Members share the manager's speech pause and its `Attacker`,
 * and her `Chased` and `Attacked` flags keep them from all going for her at once.
 */
#include "school/staff/delinquent_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/camera/orbit_camera.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_eggs.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/audio/jukebox_script.h"
#include "school/staff/delinquent_manager_script.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

// Measured from him to her. Between the shove and strike ranges he can hit her if she is armed,
// but an unarmed girl is left alone unless he is chasing her.
constexpr float kSightRange = 7, kStrikeRange = 1, kShoveRange = 0.5f;
/// Farther off nobody can tell where he looks, and turning his neck would pose the whole figure.
constexpr float kNeckRange = 15;
constexpr float kLongPause = 10, kShortPause = 5;
/// Space pressed this near the gang counts towards the rap egg.
constexpr float kEggRange = 10;
constexpr int kBleachPress = 9, kRapPress = 10;

constexpr const char* kProximityLines[] = {"What are you looking at?", "This is our spot. Keep walking.",
                                           "You lost or something?", "Nothing back here for you."};
constexpr const char* kCaseLines[] = {"Big case. The music room's that way.", "Go and play that thing somewhere else."};
constexpr const char* kSurpriseLines[] = {"Whoa!", "Hey!", "What?!"};
constexpr const char* kThreatLines[] = {"Put that down. Now.", "One more step and I swing.",
                                        "You think that scares us?"};
constexpr const char* kSurrenderLines[] = {"Yeah, that's what I thought.", "Smart. Now get lost."};
constexpr const char* kShoveLines[] = {"Back off!", "Out of my face!", "Beat it!"};

}  // namespace

void DelinquentScript::Start() {
    OriginalRotation = GetNode().Rotation();
    LookAtTarget = Default->Position();
}

void DelinquentScript::OnEnable() {
    ClipState& idle = CharacterAnimation->CrossFade(IdleAnim, 1);
    // The start time comes from where he stands, so members at different depths don't move in
    // step. At z 2 with a clip of 4 seconds, 4.6 wraps to 0.6.
    idle.Time = Repeat(GetNode().Position().z * 2.3f, idle.Length());
}

void DelinquentScript::Update() {
    DistanceToPlayer = GetNode().DistanceTo(Facet<ZelvireMethods>(Zelvire).Position());
    if (DistanceToPlayer < kSightRange) Watch();
    Threatening ? Threaten() : Loiter();
    CountSpaces();
}

void DelinquentScript::CountSpaces() {
    // The distance is taken from the manager's node, not from his own, so one press counts alike
    // for the active members.
    if (!Input::Pressed(Key::Space) ||
        DelinquentManager->GetNode().DistanceTo(Facet<ZelvireMethods>(Zelvire).Position()) >= kEggRange)
        return;
    ++Spaces;
    if (Spaces == kBleachPress) {
        // One without a hair of his own colour to take bleaches early; his easter hair is made blond.
        if (!HairRenderer) {
            DefaultHair->SetActive(false);
            EasterHair->SetActive(true);
        }
    } else if (Spaces == kRapPress) {
        // From here on LateUpdate leaves his neck to the clip.
        Rapping = true;
        // These nodes and the costume's are used without a check, so all five must be set.
        for (const Ref<Node>& worn : {MyWeapon, DefaultHair, Mask}) worn->SetActive(false);
        for (const Ref<Node>& costume : {EasterHair, Bandana}) costume->SetActive(true);
        if (HairRenderer) HairRenderer->GetMaterial().Tint = HairColor;
        // Replacing the name, not just the clip, makes later returns to idle use the new one too.
        IdleAnim = "gruntIdle_00";
        ClipState& idle = CharacterAnimation->CrossFade(IdleAnim, 1);
        idle.Time = Random::Range(0.0f, idle.Length());
        DelinquentManager->EasterEgg();
    }
}

void DelinquentScript::LateUpdate() {
    // In these states the clips alone pose his neck.
    if (Threatening || Shoving || Rapping || DistanceToPlayer > kNeckRange) return;
    Ease(LookAtTarget, LookAtPlayer ? Facet<ZelvireRig>(Zelvire).Head->Position() : Default->Position(), 2);
    TurnHead(*Neck, GetNode(), LookAtTarget);
}

void DelinquentScript::Watch() {
    ZelvireScript& zelvire = *Zelvire;
    LookAtPlayer = Sees(GetNode(), *Eyes, VisionCone, zelvire, Facet<ZelvireMethods>(zelvire).Position() + kUp);
    if (!LookAtPlayer) return;

    if (Facet<ZelvireMethods>(zelvire).Armed()) {
        BeStartled();
        // Drawing a weapon again during the cooldown puts him back to threatening, with the full
        // wait ahead.
        if (std::exchange(Cooldown, false)) Timer = 0;
    } else if (Facet<ZelvireState>(zelvire).CorpseWarning) {
        BeStartled();
        // The first to see her with `CorpseWarning` set finds `Chased` false and becomes the
        // attacker. The others find it true and stay startled without running.
        if (std::exchange(Facet<ZelvireState>(zelvire).Chased, true)) return;
        DelinquentManager->Attacker = this;
        Run = true;
    } else if (!Threatening && DelinquentManager->SpeechTimer == 0) {
        Facet<ZelvireHands>(zelvire).Container ? DelinquentManager->SayOneOf(kCaseLines, kLongPause)
                                               : DelinquentManager->SayOneOf(kProximityLines, kLongPause);
    }
}

void DelinquentScript::BeStartled() {
    // The cry sounds once per alarm; StandDown makes the next one possible.
    if (std::exchange(Threatening, true)) return;
    MyAudio->Pitch = Random::Range(0.9f, 1.1f);
    MyAudio->Play(Speech(Speaker::Delinquent, Random::Pick(kSurpriseLines)));
}

void DelinquentScript::Threaten() {
    ZelvireScript& zelvire = *Zelvire;
    GetNode().EaseToFace(Facet<ZelvireMethods>(zelvire).Position());
    // She has dropped her weapon and is falling, neither of which may interrupt the swing.
    if (Attacking) return FollowThrough();

    if (DistanceToPlayer < kStrikeRange) {
        // Shove has a shorter reach of its own, so from 0.5 up to 1 this does nothing.
        if (!Facet<ZelvireMethods>(zelvire).Armed() && !Run) return Shove();
        if (Facet<ZelvireActions>(zelvire).Attacked) return;
        // During a chase only the attacker may strike, even if she can't move. Otherwise any
        // threatening member may, as long as she can. Neither case waits for the surprise clip to
        // end.
        if ((Facet<ZelvireActions>(zelvire).CanMove && !Facet<ZelvireState>(zelvire).Chased) ||
            DelinquentManager->Attacker == this)
            Strike();
    } else if (!ExpressedSurprise) {
        // Requested on each frame until the clip reports its end; running and threatening wait for
        // that.
        ExpressedSurprise = CharacterAnimation->CrossFade(SurpriseAnim).Finished();
    } else if (Run) {
        GetNode().SetPosition(
            MoveTowards(GetNode().Position(), Facet<ZelvireMethods>(zelvire).Position(), RunSpeed * Time::Delta()));
        CharacterAnimation->Stride(RunAnim, RunSpeed);
        // He gains one unit per second for every second of running: from 4, three seconds bring
        // him to about 7.
        RunSpeed += Time::Delta();
    } else {
        Cooldown ? CoolDown() : StandGround();
    }
}

void DelinquentScript::StandGround() {
    DelinquentManagerScript& gang = *DelinquentManager;
    CharacterAnimation->CrossFade(ThreatenAnim);
    if (Facet<ZelvireMethods>(Zelvire).Armed()) {
        // She has to stay unarmed for 2.5 seconds without a break; a weapon in hand starts the
        // wait anew.
        Timer = 0;
        if (gang.SpeechTimer == 0) gang.SayOneOf(kThreatLines, kLongPause);
    } else if (TimerPassed(Timer, 2.5f)) {
        Cooldown = true;
        // Cuts what is left of a pause of up to ten seconds down to about a frame, so that the
        // surrender line can follow at once.
        if (!gang.Voice.IsSpeaking()) gang.SpeechTimer = Time::Delta();
    }
}

void DelinquentScript::CoolDown() {
    DelinquentManagerScript& gang = *DelinquentManager;
    if (gang.SpeechTimer == 0 && !gang.Voice.IsSpeaking() && !Facet<ZelvireActions>(Zelvire).Attacked) {
        gang.SayOneOf(kSurrenderLines, kShortPause);
    }
    CharacterAnimation->CrossFade(CooldownAnim, 2.5f);
    // `Timer` still holds the 2.5 seconds from StandGround, so the cooldown itself lasts about 2.5
    // more.
    if (!TimerPassed(Timer, 5)) return;
    CharacterAnimation->CrossFade(IdleAnim, 1);
    StandDown();
}

// Leaves `Run` and `Attacking` alone: it ends a threat, not a chase or a swing.
void DelinquentScript::StandDown() {
    ExpressedSurprise = Threatening = Cooldown = false;
    Timer = 0;
}

void DelinquentScript::Strike() {
    ZelvireScript& zelvire = *Zelvire;
    if (!DelinquentManager->Voice.IsSpeaking()) {
        // Switching the manager off clears its caption and stops its Update, and with it the
        // countdown. If a line is still being spoken, the manager stays on and this cry is left
        // out.
        DelinquentManager->SetEnabled(false);
        DelinquentManager->Voice.Source->Play("kiai_boy_1");
    }
    if (Facet<ZelvireActions>(zelvire).Laughing) Facet<ZelvireMethods>(zelvire).StopLaughing();
    if (Facet<ZelvireState>(zelvire).Aiming) Facet<ZelvireMethods>(zelvire).StopAiming();
    Facet<ZelvireMethods>(zelvire).EmptyHands();
    CharacterAnimation->CrossFade(SwingAnim);
    Facet<ZelvireRig>(zelvire).CharacterAnimation->CrossFade("f02_swingB_00");
    Facet<ZelvireScreen>(zelvire).OrbitCamera->SetEnabled(false);
    Facet<ZelvireActions>(zelvire).CanMove = false;
    // `Attacking` sends his next frames to FollowThrough; `Attacked` keeps the others from
    // striking, shoving or speaking a surrender line.
    Attacking = Facet<ZelvireActions>(zelvire).Attacked = true;
}

void DelinquentScript::FollowThrough() {
    const ClipState& swing = (*CharacterAnimation)[SwingAnim];
    // `AudioPhase` lets each sound play once as the clip passes its mark. In a swing of 2 seconds
    // they come at 0.6 and 1.7.
    if (AudioPhase == 1 && swing.Time >= swing.Length() * 0.3f) {
        Facet<ZelvireSchool>(Zelvire).Jukebox->GetNode().SetActive(false);
        // BeStartled left a random pitch on this source.
        MyAudio->Pitch = 1;
        MyAudio->Play("bat_strike");
        ++AudioPhase;
    } else if (AudioPhase == 2 && swing.Time >= swing.Length() * 0.85f) {
        MyAudio->Play("crumple");
        ++AudioPhase;
    }
    Facet<Behaviour>(Zelvire).GetNode().EaseToFace(GetNode().Position());
}

void DelinquentScript::Loiter() {
    if (!Shoving) {
        // Called on each idle frame; it is Shove that decides whether she is close enough.
        Shove();
        if (Angle(GetNode().Rotation(), OriginalRotation) > 0.5f) GetNode().EaseRotation(OriginalRotation, 1);
        return;
    }
    GetNode().EaseToFace(Facet<ZelvireMethods>(Zelvire).Position());
    if (Facet<ZelvireActions>(Zelvire).Shoved) Facet<Behaviour>(Zelvire).GetNode().EaseToFace(GetNode().Position());
    if (!(*CharacterAnimation)[ShoveAnim].Finished()) return;
    // The gaze stood still during the shove. Starting it from where the neck points now keeps the
    // head from jumping when LateUpdate takes over again.
    LookAtTarget = Neck->Position() + Neck->Forward();
    CharacterAnimation->CrossFade(IdleAnim, 1);
    Shoving = false;
}

void DelinquentScript::Shove() {
    ZelvireScript& zelvire = *Zelvire;
    if (DistanceToPlayer >= kShoveRange || Facet<ZelvireActions>(zelvire).Shoved ||
        Facet<ZelvireActions>(zelvire).Tripping || Facet<ZelvireActions>(zelvire).Attacked)
        return;

    // Spoken without testing `SpeechTimer`, so a shove is heard even during another line's pause.
    DelinquentManager->SayOneOf(kShoveLines, kShortPause);
    MyAudio->PlayOneShot("shove");
    // She always lands outside the yard.
    const float line = GetNode().Position().x;
    // If he stands at x 10 and she at 10.2, she is put at 9.999 before the clips start.
    if (Facet<ZelvireMethods>(zelvire).Position().x > line) Facet<Behaviour>(zelvire).GetNode().SetX(line - 0.001f);
    if (Facet<ZelvireState>(zelvire).Aiming) Facet<ZelvireMethods>(zelvire).StopAiming();
    if (Facet<ZelvireActions>(zelvire).Laughing) Facet<ZelvireMethods>(zelvire).StopLaughing();
    CharacterAnimation->Restart(ShoveAnim);
    Facet<ZelvireRig>(zelvire).CharacterAnimation->Restart("f02_shoveA_00");
    Facet<ZelvireEggs>(zelvire).Punching = Facet<ZelvireActions>(zelvire).CanMove = false;
    Shoving = Facet<ZelvireActions>(zelvire).Shoved = true;
    // Ends any threat, so Loiter plays the shove out from the next frame on.
    StandDown();
}

}  // namespace zv
