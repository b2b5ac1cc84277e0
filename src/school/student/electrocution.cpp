#include "school/student/electrocution.h"

#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "school/manager/student_manager_script.h"
#include "school/props/light_switch_script.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"
#include "social/subtitles/subtitle_script.h"

namespace zv {
namespace {

constexpr std::string_view kClip = "f02_electrocution_00";
/// The hand is on the switch between these times of the clip.
constexpr float kTouchTime = 2;
constexpr float kReleaseTime = 5.95f;
constexpr float kShockedSpeed = 0.85f;
constexpr float kFlickerTime = 0.1f;

void ReachForSwitch(StudentScript& student) {
    student.CharacterAnimation->AlwaysAnimate = true;
    student.Say(SubtitleType::LightSwitchReaction, 2, 5);
    student.CharacterAnimation->CrossFade(kClip);
    student.StopMover();
    student.Distracted = true;
    student.BathePhase = kAtSwitch;
}

void SwitchOnAndGo(StudentScript& student) {
    student.Say(student.SplashSubtitleType(), student.Bloody ? 4 : 2, 5);
    student.GoChange();
    student.StartMover(kHurrySpeed);
    student.CharacterAnimation->CrossFade(student.WalkAnim);
    student.CharacterAnimation->AlwaysAnimate = student.InDarkness = false;
    student.BathePhase = kGoesToLocker;
    student.LightSwitch->SetLight(true);
}

void Jolt(StudentScript& student, ClipState& clip) {
    LightSwitchScript& light_switch = *student.LightSwitch;
    if (!std::exchange(light_switch.Flicker, true)) {
        clip.Speed = kShockedSpeed;
        Node& sparks = Instantiate(*light_switch.Electricity, student.Position());
        sparks.AttachTo(*student.Hips);
        sparks.Destroy((kReleaseTime - kTouchTime) / kShockedSpeed);
        student.Say(SubtitleType::LightSwitchReaction, 3, 0);
        light_switch.MyAudio->Play(light_switch.Flick[LightSwitchScript::kFlickShock]);
        student.EyeShrink = 1;
        // The smoke must fall with the body.
        for (const Ref<Node>& smoke : student.ElectroSteam) smoke->SetActive(true).SetParent(student.Hips);
    }
    for (const Ref<Node>& drill : {student.LeftDrill, student.RightDrill}) {
        if (drill)
            drill->SetLocalEulerAngles(
                {Random::Range(-360.0f, 360.0f), Random::Range(-360.0f, 360.0f), Random::Range(-360.0f, 360.0f)});
    }
    if (!TimerPassed(student.ElectroTimer, kFlickerTime)) return;
    student.ElectroTimer = 0;
    student.MyRenderer->IsEnabled() ? student.Spook() : student.Unspook();
}

void LetGo(StudentScript& student, ClipState& clip) {
    clip.Speed = 1;
    student.Subtitle->Label->Text.clear();
    student.LightSwitch->SetLight(true);
    for (const Ref<Node>& drill : {student.LeftDrill, student.RightDrill}) {
        if (drill) drill->SetLocalRotation(kNoRotation);
    }
    student.LightSwitch->Flicker = false;
    student.Unspook();
    student.UnWet();
}

void Die(StudentScript& student) {
    student.Police->ElectrocutedStudentName = student.Name;
    student.Police->ElectroScene = student.Electrocuted = true;
    student.BecomeRagdoll();
    student.DeathType = DeathType::Electrocution;
}

}  // namespace

void TryLightSwitch(StudentScript& student) {
    if (student.BathePhase == kGoesToSwitch) return ReachForSwitch(student);
    student.SettleAt(*student.CurrentDestination);
    ClipState& clip = (*student.CharacterAnimation)[kClip];
    if (clip.Time <= kTouchTime) return;
    if (!student.LightSwitch->IsSabotaged()) return SwitchOnAndGo(student);
    if (clip.Time < kReleaseTime) return Jolt(student, clip);
    if (student.LightSwitch->Flicker) LetGo(student, clip);
    if (clip.Finished()) Die(student);
}

}  // namespace zv
