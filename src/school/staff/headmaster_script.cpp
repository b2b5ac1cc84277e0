/*
 * Distance picks one of four moods each frame: shooting, threatening, attending or working at the
 * desk. Each mood resets flags that another has set, so sounds, remarks and lost patience count
 * once per approach. Shoot only speaks and freezes her; Update waits for the voice to fall silent,
 * calls Fire, and then waits for her fall before it switches the script off. Once a shot is under
 * way, distance no longer matters.
 */
#include "school/staff/headmaster_script.h"

#include <span>

#include "crime/police/heartbroken_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/camera/orbit_camera.h"
#include "player/items/pick_up_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/audio/jukebox_script.h"
#include "school/manager/student_manager_script.h"

namespace zv {
namespace {

constexpr float kShootingRange = 1.2f, kThreatRange = 2.8f, kAttentionRange = 10;
constexpr float kOfficeHalfWidth = 6;
constexpr float kChairSeated = -4.66666f, kChairPushedBack = -5.2f;
constexpr const char* kRaiseTazer = "HeadmasterRaiseTazer";
constexpr const char* kTyping = "HeadmasterType";
constexpr const char* kHerFall = "f02_swingB_00";

constexpr const char* kSpeechLines[] = {"Ahh...! It's...it's you!",
                                        "No, that would be impossible...you must be...her daughter...",
                                        "I'll tolerate you in my school, but not in my office.", "Leave at once.",
                                        "There is nothing for you to achieve here. Just. Get. Out."};
constexpr const char* kThreatLines[] = {"Not another step!", "You're up to no good! I know it!",
                                        "I'm not going to let you harm me!",
                                        "I'll use self-defense if I deem it necessary!"};
constexpr const char* kBoxLines[] = {"What...in...blazes are you doing?",
                                     "Are you trying to re-enact something you saw in a video game?",
                                     "Ugh, do you really think such a stupid ploy is going to work?",
                                     "I know who you are. It's obvious. You're not fooling anyone.",
                                     "I don't have time for this tomfoolery. Leave at once!"};

/// Says the next of the lines, if one is left, and returns the seconds until the one after is due.
float SayNext(const CaptionedVoice& voice, std::span<const char* const> lines, int& said) {
    // A line of 3 seconds returns 4, which leaves a second's pause. After the last line it returns
    // 0, so the timer stays run down and he keeps silent. The counter belongs to the caller, so a
    // series goes on where it broke off.
    return said < std::ssize(lines) ? voice.Say(lines[said++]) + 1 : 0;
}

bool HasRemains(const ZelvireScript& zelvire) {
    return Facet<ZelvireState>(zelvire).Carrying || Facet<ZelvireState>(zelvire).Dragging ||
           (Facet<ZelvireHands>(zelvire).PickUp && Facet<ZelvireHands>(zelvire).PickUp->BodyPart);
}

}  // namespace

void HeadmasterScript::Start() {
    (*MyAnimation)[kRaiseTazer].Speed = 2;
    MyAnimation->Play(kTyping);
    Tazer->SetActive(false);
    LookAtTarget = Default->Position();
}

// True on his storey and less than 6 units either side of the world's middle; depth is not tested.
// While it is false his timers and moods stand still.
bool HeadmasterScript::IsSheAbout() const {
    const Vec3 her = Facet<ZelvireMethods>(Zelvire).Position();
    return std::abs(her.y - GetNode().Position().y) < 1 && std::abs(her.x) < kOfficeHalfWidth;
}

void HeadmasterScript::Update() {
    if (!IsSheAbout()) return Voice.ClearCaption();
    Distance = GetNode().DistanceTo(Facet<ZelvireMethods>(Zelvire).Position());

    // This comes before the distance checks, so backing off can't call off the shot. `fired_`
    // keeps the two facing each other after Fire has cleared `Shooting`.
    if (Shooting || fired_) {
        Facet<Behaviour>(Zelvire).GetNode().EaseToFace(GetNode().Position());
        AimWeaponAtZelvire();
        AimBodyAtZelvire();
    } else if (Distance < kShootingRange) {
        AimBodyAtZelvire();
        // Shoot takes away CanMove, so this can't start his last words over again.
        if (Facet<ZelvireActions>(Zelvire).CanMove) Shoot();
    } else if (Distance < kThreatRange) {
        Threaten();
    } else if (Distance < kAttentionRange) {
        Attend();
    } else {
        Work();
    }

    Voice.ClearCaptionIfSilent();
    if (Shooting && !Voice.IsSpeaking()) Fire();
    if (!Facet<ZelvireActions>(Zelvire).Attacked) return;
    const ClipState& fall = (*Facet<ZelvireRig>(Zelvire).CharacterAnimation)[kHerFall];
    // The fall counts as done at 85 percent of its clip, for instance at 1.7 seconds of 2.
    if (fall.Time < fall.Length() * 0.85f) return;
    Voice.Source->Play("crumple");
    // Ends the sequence, so the crumple sounds once; OnDisable clears any caption left.
    SetEnabled(false);
}

void HeadmasterScript::LateUpdate() {
    if (!IsSheAbout()) return;
    // The point he looks at is eased, not the head itself, so his glance glides between her and
    // the default spot.
    Ease(LookAtTarget, LookAtPlayer ? Facet<ZelvireRig>(Zelvire).Head->Position() : Default->Position(), 1);
    TurnHead(*Head, GetNode(), LookAtTarget);
}

// Two limits run here. The 30 seconds are the sum of all her visits, as stepping back doesn't
// refill them. The count drops once per approach, because `LostPatience` stays set until Attend
// clears it, so the tenth approach makes him shoot.
void HeadmasterScript::Threaten() {
    PlayedSitSound = Relaxing = false;
    PatienceTimer -= Time::Delta();
    if (PatienceTimer < 0) {
        LostPatience = true;
        PatienceTimer = 60;
        // Shoot reads a count of 0 as the reason and chooses the matching words.
        Patience = 0;
        return Shoot();
    }
    if (!std::exchange(LostPatience, true) && --Patience <= 0) return Shoot();

    Threatened = true;
    AimBodyAtZelvire();
    AimWeaponAtZelvire();
    if (Approach(ThreatTimer, 0)) ThreatTimer = SayNext(Voice, kThreatLines, ThreatID);
    CheckBehavior();
}

void HeadmasterScript::Attend() {
    PlayedStandSound = LostPatience = false;
    LookAtPlayer = true;
    GetNode().EaseToFace(kZero);
    Chair->EaseLocalZ(kChairSeated, 1);
    // After a threat he first puts the taser away; speeches wait until Relax has cleared
    // `Threatened`.
    if (Threatened) {
        Relax();
    } else {
        MyAnimation->CrossFade("HeadmasterAttention", 1);
        ScratchTimer = 0;
        if (Approach(SpeechTimer, 0)) {
            const bool disguised = CardboardBox->Parent() || Facet<ZelvireHands>(Zelvire).Mask;
            // Disguise and plain face have separate counters but share the timer, so putting on a
            // mask doesn't cut the current pause short.
            SpeechTimer = disguised ? SayNext(Voice, kBoxLines, BoxID) : SayNext(Voice, kSpeechLines, VoiceID);
        }
    }
    CheckBehavior();
}

void HeadmasterScript::Relax() {
    if (!std::exchange(Relaxing, true)) Voice.Say("Hmm...a wise decision.");
    if (!std::exchange(PlayedSitSound, true)) PlaySound("chair_sit");
    // Lets AimWeaponAtZelvire play the raising clip again at the next threat.
    Aiming = false;
    const ClipState& lowering = MyAnimation->CrossFade("HeadmasterLowerTazer");
    if (lowering.Time > 1.33333f) Tazer->SetActive(false);
    // Clearing both flags returns Attend to his speeches and lets the remark be made after another
    // threat.
    if (lowering.Finished()) Threatened = Relaxing = false;
}

void HeadmasterScript::Work() {
    // `LookAtPlayer` is still set from an earlier mood in the first frame back, so this runs once.
    // The taser vanishes at once, without the lowering clip.
    if (LookAtPlayer) {
        MyAnimation->CrossFade(kTyping);
        Tazer->SetActive(false);
        LookAtPlayer = Threatened = Relaxing = Aiming = false;
    }
    // After 10 seconds of typing the scratch is requested each frame until it finishes; only then
    // does the timer restart.
    if (!TimerPassed(ScratchTimer, 10) || !MyAnimation->CrossFade("HeadmasterScratch").Finished()) return;
    MyAnimation->CrossFade(kTyping);
    ScratchTimer = 0;
}

void HeadmasterScript::AimWeaponAtZelvire() {
    if (Aiming) {
        if ((*MyAnimation)[kRaiseTazer].Finished()) MyAnimation->CrossFade("HeadmasterAimTazer");
        return;
    }
    if (!std::exchange(PlayedStandSound, true)) PlaySound("chair_stand");
    // The taser appears partway through the raising clip, once its time passes 1.166666. `Aiming`
    // then stops that clip from being asked for again, and the aiming pose follows when it ends.
    Aiming = MyAnimation->CrossFade(kRaiseTazer).Time > 1.166666f;
    if (Aiming) Tazer->SetActive(true);
}

void HeadmasterScript::AimBodyAtZelvire() {
    GetNode().EaseToFace(Facet<ZelvireMethods>(Zelvire).Position());
    Chair->EaseLocalZ(kChairPushedBack, 1);
}

// Being chased, armed or carrying remains is enough at any distance under 10, since Attend calls
// this as well as Threaten.
void HeadmasterScript::CheckBehavior() {
    const ZelvireScript& zelvire = *Zelvire;
    if (Facet<ZelvireActions>(zelvire).CanMove && !Shooting &&
        (Facet<ZelvireState>(zelvire).Chased || Facet<ZelvireMethods>(zelvire).Armed() || HasRemains(zelvire)))
        Shoot();
}

void HeadmasterScript::Shoot() {
    ZelvireScript& zelvire = *Zelvire;
    // The words must be chosen before EmptyHands below, which could remove the very weapon or body
    // part they name. Lost patience outranks a weapon, and a weapon outranks remains.
    Voice.Say(Patience <= 0                            ? "Enough of this nonsense!"
              : Facet<ZelvireMethods>(zelvire).Armed() ? "How dare you raise a weapon in my office!"
              : HasRemains(zelvire)                    ? "You...you murderer!"
                                                       : "You asked for it!");
    StudentManager->ZelvireDying = true;
    StudentManager->StopMoving();
    Facet<ZelvireMethods>(zelvire).StopAiming();
    Facet<ZelvireMethods>(zelvire).StopLaughing();
    Facet<ZelvireMethods>(zelvire).EmptyHands();
    Facet<ZelvireRig>(zelvire).CharacterAnimation->CrossFade("f02_readyToFight_00");
    Facet<ZelvireActions>(zelvire).CanMove = false;
    Shooting = LookAtPlayer = true;
}

void HeadmasterScript::Fire() {
    ZelvireScript& zelvire = *Zelvire;
    Instantiate(*LightningEffect, TazerEffectTarget->Position());
    Instantiate(*LightningEffect, Facet<ZelvireRig>(zelvire).Spine[3]->Position());
    Voice.Source->Play("tazer_shock");
    // The fall starts half a second into its clip.
    Facet<ZelvireRig>(zelvire).CharacterAnimation->CrossFade(kHerFall).Time = 0.5f;
    Facet<ZelvireScreen>(zelvire).OrbitCamera->SetEnabled(false);
    Facet<ZelvireSchool>(zelvire).Jukebox->Volume = 0;
    // `Attacked` has Update watch the fall from here on.
    Facet<ZelvireActions>(zelvire).Attacked = Heartbroken->Headmaster = fired_ = true;
    Shooting = false;
}

}  // namespace zv
