/*
 * Carries a wet student through the visit to a light switch, one step per call of TryLightSwitch.
 * BathePhase tells the first step from the later ones, and after that the time of a single clip
 * decides what happens. With a sound switch the student turns on the light and goes off to change.
 * With a sabotaged one the student is shaken until the hand comes free, then dies when the clip
 * ends. The switch's Flicker flag is shared by the shaking and the release, so that the start and
 * the end of the shock each happen once.
 */
#include "school/student/electrocution.h"

#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "school/props/light_switch_script.h"
#include "school/student/reactions.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_face.h"
#include "school/student/student_fate.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_school.h"
#include "social/subtitles/subtitle_script.h"

namespace zv {
namespace {

constexpr std::string_view kClip = "f02_electrocution_00";
/// The hand is on the switch between these times of the clip.
constexpr float kTouchTime = 2;
constexpr float kReleaseTime = 5.95f;
constexpr float kShockedSpeed = 0.85f;
constexpr float kFlickerTime = 0.1f;

// Runs for one step only: it leaves BathePhase at kAtSwitch, and from then on TryLightSwitch goes
// by the time of the clip started here.
void ReachForSwitch(StudentScript& student) {
    Facet<StudentBody>(student).CharacterAnimation->AlwaysAnimate = true;
    Facet<StudentMethods>(student).Say(SubtitleType::LightSwitchReaction, 2, 5);
    Facet<StudentBody>(student).CharacterAnimation->CrossFade(kClip);
    Facet<StudentMethods>(student).StopMover();
    Facet<StudentDay>(student).Distracted = true;
    Facet<StudentMishaps>(student).BathePhase = kAtSwitch;
}

void SwitchOnAndGo(StudentScript& student) {
    Facet<StudentMethods>(student).Say(Facet<StudentMethods>(student).SplashSubtitleType(),
                                       Facet<StudentMishaps>(student).Bloody ? 4 : 2, 5);
    Facet<StudentMethods>(student).GoChange();
    Facet<StudentMethods>(student).StartMover(kHurrySpeed);
    Facet<StudentBody>(student).CharacterAnimation->CrossFade(Facet<StudentClips>(student).WalkAnim);
    Facet<StudentBody>(student).CharacterAnimation->AlwaysAnimate = Facet<StudentMishaps>(student).InDarkness = false;
    Facet<StudentMishaps>(student).BathePhase = kGoesToLocker;
    Facet<StudentSchool>(student).LightSwitch->SetLight(true);
}

void Jolt(StudentScript& student, ClipState& clip) {
    LightSwitchScript& light_switch = *Facet<StudentSchool>(student).LightSwitch;
    // The first step sets Flicker and does the one-time work. Later steps find it set and only
    // turn the drills and swap skin and skeleton.
    if (!std::exchange(light_switch.Flicker, true)) {
        clip.Speed = kShockedSpeed;
        Node& sparks = Instantiate(*light_switch.Electricity, Facet<StudentMethods>(student).Position());
        sparks.AttachTo(*Facet<StudentBody>(student).Hips);
        // (5.95 - 2) / 0.85 is about 4.65 seconds: the stretch of clip still to come, lengthened
        // by the slower playback, so the sparks end when the hand comes free.
        sparks.Destroy((kReleaseTime - kTouchTime) / kShockedSpeed);
        Facet<StudentMethods>(student).Say(SubtitleType::LightSwitchReaction, 3, 0);
        light_switch.MyAudio->Play(light_switch.Flick[LightSwitchScript::kFlickShock]);
        Facet<StudentFace>(student).EyeShrink = 1;
        // The smoke must fall with the body.
        for (const Ref<Node>& smoke : Facet<StudentBody>(student).ElectroSteam)
            smoke->SetActive(true).SetParent(Facet<StudentBody>(student).Hips);
    }
    for (const Ref<Node>& drill : {Facet<StudentBody>(student).LeftDrill, Facet<StudentBody>(student).RightDrill}) {
        if (drill)
            drill->SetLocalEulerAngles(
                {Random::Range(-360.0f, 360.0f), Random::Range(-360.0f, 360.0f), Random::Range(-360.0f, 360.0f)});
    }
    if (!TimerPassed(Facet<StudentMishaps>(student).ElectroTimer, kFlickerTime)) return;
    Facet<StudentMishaps>(student).ElectroTimer = 0;
    // The renderer's own state serves as the toggle, swapped about every 0.1 seconds: visible skin
    // gives way to the skeleton, hidden skin comes back.
    Facet<StudentBody>(student).MyRenderer->IsEnabled() ? Facet<StudentMethods>(student).Spook()
                                                        : Facet<StudentMethods>(student).Unspook();
}

void LetGo(StudentScript& student, ClipState& clip) {
    clip.Speed = 1;
    Facet<StudentSchool>(student).Subtitle->Label->Text.clear();
    Facet<StudentSchool>(student).LightSwitch->SetLight(true);
    for (const Ref<Node>& drill : {Facet<StudentBody>(student).LeftDrill, Facet<StudentBody>(student).RightDrill}) {
        if (drill) drill->SetLocalRotation(kNoRotation);
    }
    // TryLightSwitch calls this function only while Flicker is set, so clearing it keeps the
    // release from being repeated.
    Facet<StudentSchool>(student).LightSwitch->Flicker = false;
    // The flicker may have stopped on the skeleton, so the skin is put back whichever of the two
    // was showing.
    Facet<StudentMethods>(student).Unspook();
    Facet<StudentMethods>(student).UnWet();
}

void Die(StudentScript& student) {
    Facet<StudentSchool>(student).Police->ElectrocutedStudentName = Facet<StudentIdentity>(student).Name;
    // Electrocuted has to be set before BecomeRagdoll, which copies it to the body.
    Facet<StudentSchool>(student).Police->ElectroScene = Facet<StudentFate>(student).Electrocuted = true;
    Facet<StudentMethods>(student).BecomeRagdoll();
    Facet<StudentFate>(student).DeathType = DeathType::Electrocution;
}

}  // namespace

void TryLightSwitch(StudentScript& student) {
    if (Facet<StudentMishaps>(student).BathePhase == kGoesToSwitch) return ReachForSwitch(student);
    Facet<StudentMethods>(student).SettleAt(*Facet<StudentDay>(student).CurrentDestination);
    ClipState& clip = (*Facet<StudentBody>(student).CharacterAnimation)[kClip];
    // Up to this time the hand is still on its way, so the student is just held in place.
    if (clip.Time <= kTouchTime) return;
    if (!Facet<StudentSchool>(student).LightSwitch->IsSabotaged()) return SwitchOnAndGo(student);
    if (clip.Time < kReleaseTime) return Jolt(student, clip);
    // A long step can pass the release and the end of the clip together. Letting go first means
    // that the student still dies with its skin, the clip's speed and the light restored.
    if (Facet<StudentSchool>(student).LightSwitch->Flicker) LetGo(student, clip);
    if (clip.Finished()) Die(student);
}

}  // namespace zv
