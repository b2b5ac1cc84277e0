/*
 * Stages the captive: Start decides whether there is one to show and dresses her, then LateUpdate
 * poses her neck and hair each frame. Sanity steers nearly everything: above 0 she may follow her
 * captor, between 0 and 100 she also twitches, and at 0 her head hangs. HomePrisonerScript sets
 * Tortured and calls UpdateSanity when the stored value changes, and HomeVideoCameraScript sets
 * LookAhead. HairRotation is eased towards a value for the situation and then has to be passed on
 * by SetTwintails to be seen.
 */
#include "home/house/home_prisoner_chan_script.h"

#include "engine/animation/animation.h"
#include "engine/scripting.h"
#include "home/house/home_camera_script.h"
#include "home/house/home_hub.h"
#include "school/looks/cosmetic_script.h"
#include "state/globals/scheme_globals.h"
#include "state/globals/school_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

constexpr float kNear = 2;
constexpr float kTurnRate = 2;
constexpr float kCaptorEyeHeight = 1.5f;
constexpr float kHangingHead = 45;
constexpr float kTwitchSize = 10;
constexpr float kTwitchSettle = 10;
constexpr int kMoneylendersDaughter = 32;
constexpr int kRansomScheme = 6, kTapeStage = 5;
/// Over whatever her body does: frightened while she still has her wits, dazed once they are gone.
constexpr int kFaceLayer = 1;

}  // namespace

void HomePrisonerChanScript::Start() {
    const int victim = SchoolGlobals::KidnapVictim;
    if (victim <= 0) {
        GetNode().SetActive(false);
        return;
    }
    StudentID = victim;
    if (StudentGlobals::GetStudentSanity(StudentID) == 100) {
        for (const Ref<Node>& ropes : AnkleRopes) ropes->SetActive(false);
    }
    // An arrested or dead student is no longer a captive, so the global is cleared too, and
    // scripts that read it later find nobody in the basement.
    if (StudentGlobals::GetStudentArrested(StudentID) || StudentGlobals::GetStudentDead(StudentID)) {
        SchoolGlobals::KidnapVictim = 0;
        GetNode().SetActive(false);
        return;
    }
    // The ID goes in before the script is enabled, so that it is already there when the script
    // begins to run.
    Cosmetic->StudentID = StudentID;
    Cosmetic->SetEnabled(true);
    UpdateSanity();
    SetTwintails();
    const bool on_tape =
        StudentID == kMoneylendersDaughter && SchemeGlobals::GetSchemeStage(kRansomScheme) >= kTapeStage;
    Blindfold->SetActive(on_tape);
    Tripod->SetActive(on_tape);
}

void HomePrisonerChanScript::UpdateSanity() {
    Sanity = StudentGlobals::GetStudentSanity(StudentID);
    for (Node* eye : {&*RightMindbrokenEye, &*LeftMindbrokenEye}) eye->SetActive(Sanity == 0);
    for (const Ref<Node>& eye : BrightEyes) eye->SetActive(Sanity != 0);
    const bool broken = Sanity == 0;
    // The two clips swap roles at sanity 0. The other state's clip is stopped first, so that a
    // call after a change of sanity doesn't leave both running.
    Character->Stop(broken ? "f02_scaredFace_00" : "f02_sadFace_00");
    Character->Overlay(broken ? "f02_sadFace_00" : "f02_scaredFace_00", kFaceLayer, 1);
}

void HomePrisonerChanScript::LateUpdate() {
    if (!Tortured) {
        if (Sanity > 0 && !LookAhead) {
            FollowCaptor();
        } else {
            // The 45 degrees are added to the pitch the neck has now, which counts on the
            // animation writing the neck anew each frame; otherwise they would pile up.
            Neck->SetLocalPitch(Neck->LocalEulerAngles().x + kHangingHead);
        }
    }
    // Stored before the twitch is added, so that the next TurnNeck starts from the steady pose and
    // not from a jerk.
    LastRotation = Neck->Rotation();
    if (!Tortured && Sanity > 0 && Sanity < 100) TwitchNeck();
    if (Tortured) {
        Ease(HairRotation, HairRot5, kTurnRate);
        SetTwintails();
    }
}

void HomePrisonerChanScript::FollowCaptor() {
    const bool watched = HomeCamera->Target == HomeCamera->Targets[kPrisoner];
    // While she is watched through the menu, her gaze drops below the camera as sanity falls: at
    // 40 it is 1.5 * 60 / 100 = 0.9 lower, at 100 not at all.
    if (ZelvireDetector->ZelvireDetected && GetNode().DistanceTo(*HomeZelvire) < kNear) {
        // The lower her sanity, the less she dares to look her captor in the eye.
        TurnNeck(watched ? HomeCamera->GetNode().Position() - kUp * (kCaptorEyeHeight * (100 - Sanity) / 100)
                         : HomeZelvire->Position() + kUp * kCaptorEyeHeight);
        Ease(HairRotation, watched ? HairRot1 : HairRot2, kTurnRate);
    } else if (watched) {
        Ease(HairRotation, HairRot3, kTurnRate);
        Ease(HairRotation, HairRot4, kTurnRate);
    } else {
        TurnNeck(Neck->Position() + GetNode().Forward());
        Ease(HairRotation, HairRot4, kTurnRate);
    }
    SetTwintails();
}

void HomePrisonerChanScript::TurnNeck(const Vec3& towards) {
    // Starts from last frame's rotation, not from the pose the animation has just written, or the
    // turn would begin again each frame and never get far.
    Neck->SetRotation(Slerp(LastRotation, LookRotation(towards - Neck->Position()), kTurnRate * Time::Delta()));
}

void HomePrisonerChanScript::SetTwintails() {
    TwintailR->SetLocalEulerAngles({HairRotation, 180, -90});
    TwintailL->SetLocalEulerAngles({-HairRotation, 0, -90});
}

void HomePrisonerChanScript::TwitchNeck() {
    if (TimerPassed(TwitchTimer, NextTwitch)) {
        // Each axis gets its own jolt, larger as sanity falls: at 40 it lies within 10 * 0.6 = 6
        // degrees either way. The jolt then fades quickly, and the next comes after a random wait.
        for (int axis = 0; axis < 3; ++axis)
            Twitch[axis] = Random::Range(-kTwitchSize, kTwitchSize) * (1 - Sanity / 100);
        NextTwitch = Random::Value();
        TwitchTimer = 0;
    }
    Ease(Twitch, kZero, kTwitchSettle);
    Neck->SetLocalEulerAngles(Neck->LocalEulerAngles() + Twitch);
}

}  // namespace zv
