#include "school/staff/delinquent_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "player/camera/orbit_camera.h"
#include "player/zelvire/zelvire_script.h"
#include "school/audio/jukebox_script.h"
#include "school/staff/delinquent_manager_script.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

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
    idle.Time = Repeat(GetNode().Position().z * 2.3f, idle.Length());
}

void DelinquentScript::Update() {
    DistanceToPlayer = GetNode().DistanceTo(Zelvire->Position());
    if (DistanceToPlayer < kSightRange) Watch();
    Threatening ? Threaten() : Loiter();
    CountSpaces();
}

void DelinquentScript::CountSpaces() {
    if (!Input::Pressed(Key::Space) || DelinquentManager->GetNode().DistanceTo(Zelvire->Position()) >= kEggRange)
        return;
    ++Spaces;
    if (Spaces == kBleachPress) {
        DefaultHair->SetActive(false);
        EasterHair->SetActive(true);
    } else if (Spaces == kRapPress) {
        Rapping = true;
        for (const Ref<Node>& worn : {MyWeapon, DefaultHair, Mask}) worn->SetActive(false);
        for (const Ref<Node>& costume : {EasterHair, Bandana}) costume->SetActive(true);
        HairRenderer->GetMaterial().Tint = HairColor;
        IdleAnim = "gruntIdle_00";
        ClipState& idle = CharacterAnimation->CrossFade(IdleAnim, 1);
        idle.Time = Random::Range(0.0f, idle.Length());
        DelinquentManager->EasterEgg();
    }
}

void DelinquentScript::LateUpdate() {
    if (Threatening || Shoving || Rapping || DistanceToPlayer > kNeckRange) return;
    Ease(LookAtTarget, LookAtPlayer ? Zelvire->Head->Position() : Default->Position(), 2);
    TurnHead(*Neck, GetNode(), LookAtTarget);
}

void DelinquentScript::Watch() {
    ZelvireScript& zelvire = *Zelvire;
    LookAtPlayer = Sees(GetNode(), *Eyes, VisionCone, zelvire, zelvire.Position() + kUp);
    if (!LookAtPlayer) return;

    if (zelvire.Armed()) {
        BeStartled();
        if (std::exchange(Cooldown, false)) Timer = 0;
    } else if (zelvire.CorpseWarning) {
        BeStartled();
        if (std::exchange(zelvire.Chased, true)) return;
        DelinquentManager->Attacker = this;
        Run = true;
    } else if (!Threatening && DelinquentManager->SpeechTimer == 0) {
        zelvire.Container ? DelinquentManager->SayOneOf(kCaseLines, kLongPause)
                          : DelinquentManager->SayOneOf(kProximityLines, kLongPause);
    }
}

void DelinquentScript::BeStartled() {
    if (std::exchange(Threatening, true)) return;
    MyAudio->Pitch = Random::Range(0.9f, 1.1f);
    MyAudio->Play(Speech(Speaker::Delinquent, Random::Pick(kSurpriseLines)));
}

void DelinquentScript::Threaten() {
    ZelvireScript& zelvire = *Zelvire;
    GetNode().EaseToFace(zelvire.Position());
    // She has dropped her weapon and is falling, neither of which may interrupt the swing.
    if (Attacking) return FollowThrough();

    if (DistanceToPlayer < kStrikeRange) {
        if (!zelvire.Armed() && !Run) return Shove();
        if (zelvire.Attacked) return;
        if ((zelvire.CanMove && !zelvire.Chased) || DelinquentManager->Attacker == this) Strike();
    } else if (!ExpressedSurprise) {
        ExpressedSurprise = CharacterAnimation->CrossFade(SurpriseAnim).Finished();
    } else if (Run) {
        GetNode().SetPosition(MoveTowards(GetNode().Position(), zelvire.Position(), RunSpeed * Time::Delta()));
        CharacterAnimation->Stride(RunAnim, RunSpeed);
        RunSpeed += Time::Delta();
    } else {
        Cooldown ? CoolDown() : StandGround();
    }
}

void DelinquentScript::StandGround() {
    DelinquentManagerScript& gang = *DelinquentManager;
    CharacterAnimation->CrossFade(ThreatenAnim);
    if (Zelvire->Armed()) {
        Timer = 0;
        if (gang.SpeechTimer == 0) gang.SayOneOf(kThreatLines, kLongPause);
    } else if (TimerPassed(Timer, 2.5f)) {
        Cooldown = true;
        if (!gang.Voice.IsSpeaking()) gang.SpeechTimer = Time::Delta();
    }
}

void DelinquentScript::CoolDown() {
    DelinquentManagerScript& gang = *DelinquentManager;
    if (gang.SpeechTimer == 0 && !gang.Voice.IsSpeaking() && !Zelvire->Attacked) {
        gang.SayOneOf(kSurrenderLines, kShortPause);
    }
    CharacterAnimation->CrossFade(CooldownAnim, 2.5f);
    if (!TimerPassed(Timer, 5)) return;
    CharacterAnimation->CrossFade(IdleAnim, 1);
    StandDown();
}

void DelinquentScript::StandDown() {
    ExpressedSurprise = Threatening = Cooldown = false;
    Timer = 0;
}

void DelinquentScript::Strike() {
    ZelvireScript& zelvire = *Zelvire;
    if (!DelinquentManager->Voice.IsSpeaking()) {
        DelinquentManager->SetEnabled(false);
        DelinquentManager->Voice.Source->Play("kiai_boy_1");
    }
    if (zelvire.Laughing) zelvire.StopLaughing();
    if (zelvire.Aiming) zelvire.StopAiming();
    zelvire.EmptyHands();
    CharacterAnimation->CrossFade(SwingAnim);
    zelvire.CharacterAnimation->CrossFade("f02_swingB_00");
    zelvire.OrbitCamera->SetEnabled(false);
    zelvire.CanMove = false;
    Attacking = zelvire.Attacked = true;
}

void DelinquentScript::FollowThrough() {
    const ClipState& swing = (*CharacterAnimation)[SwingAnim];
    if (AudioPhase == 1 && swing.Time >= swing.Length() * 0.3f) {
        Zelvire->Jukebox->GetNode().SetActive(false);
        MyAudio->Pitch = 1;
        MyAudio->Play("bat_strike");
        ++AudioPhase;
    } else if (AudioPhase == 2 && swing.Time >= swing.Length() * 0.85f) {
        MyAudio->Play("crumple");
        ++AudioPhase;
    }
    Zelvire->GetNode().EaseToFace(GetNode().Position());
}

void DelinquentScript::Loiter() {
    if (!Shoving) {
        Shove();
        if (Angle(GetNode().Rotation(), OriginalRotation) > 0.5f) GetNode().EaseRotation(OriginalRotation, 1);
        return;
    }
    GetNode().EaseToFace(Zelvire->Position());
    if (Zelvire->Shoved) Zelvire->GetNode().EaseToFace(GetNode().Position());
    if (!(*CharacterAnimation)[ShoveAnim].Finished()) return;
    LookAtTarget = Neck->Position() + Neck->Forward();
    CharacterAnimation->CrossFade(IdleAnim, 1);
    Shoving = false;
}

void DelinquentScript::Shove() {
    ZelvireScript& zelvire = *Zelvire;
    if (DistanceToPlayer >= kShoveRange || zelvire.Shoved || zelvire.Tripping || zelvire.Attacked) return;

    DelinquentManager->SayOneOf(kShoveLines, kShortPause);
    MyAudio->PlayOneShot("shove");
    // She always lands outside the yard.
    const float line = GetNode().Position().x;
    if (zelvire.Position().x > line) zelvire.GetNode().SetX(line - 0.001f);
    if (zelvire.Aiming) zelvire.StopAiming();
    if (zelvire.Laughing) zelvire.StopLaughing();
    CharacterAnimation->Restart(ShoveAnim);
    zelvire.CharacterAnimation->Restart("f02_shoveA_00");
    zelvire.Punching = zelvire.CanMove = false;
    Shoving = zelvire.Shoved = true;
    StandDown();
}

}  // namespace zv
