/*
 * Plays a short talking scene in which flags pass control from step to step. Update scrolls the
 * street, fades the scene in, waits a second and sets ShowWindow; ShowDialogue then voices and
 * types the lines until End sets Ending, after which the window shrinks and FadeOut leads to the
 * next scene. Once Talk is set, LateUpdate turns the heads and moves the speaker's mouth. ID
 * indexes Lines, Speech and Speakers alike, so the three must line up entry by entry.
 */
#include "social/events/walk_to_school_manager_script.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/widgets.h"
#include "player/prompts/prompt_bar_script.h"
#include "school/looks/cosmetic_script.h"
#include "state/globals/game_globals.h"
#include "state/globals/school_globals.h"

namespace zv {
namespace {

constexpr float kStripLength = 160;
constexpr float kWindowRate = 10;
constexpr float kTurnRate = 3.6f;
constexpr float kBrightAtmosphere = 0.5f;
constexpr float kDevTimeStep = 10;

/// A mouth target of this many degrees is a closed mouth; the jaw opens by what lies above it.
constexpr float kClosedMouth = 40;

struct Turns {
    float RivalNeck, RivalEyeR, RivalEyeL, RavozaNeck, RavozaEyeR, RavozaEyeL, ZelvireNeck;
};
// The eyes' angles are how far they look aside from their rest; heads and necks turn from straight ahead.
constexpr Turns kTalking{15, 5, 5, -15, -5, -5, 7.5f};
// Zeros turn heads and necks straight ahead and, being added to eye_rest_, bring the eyes back to
// where they rested.
constexpr Turns kEnding{0, 0, 0, 0, 0, 0, 0};

// Here target is the angle reached so far, kept between frames, and goal is where it is heading.
void Turn(Node& bone, float& target, float goal) {
    Ease(target, goal, kTurnRate);
    bone.SetLocalYaw(target);
}

}  // namespace

void WalkToSchoolManagerScript::Start() {
    const bool bright = SchoolGlobals::SchoolAtmosphere >= kBrightAtmosphere && !GameGlobals::LoveSick;
    Darkness->Tint = bright ? kWhite : kBlack;
    Window->SetLocalScale(0);
    ClipState& walk = (*ZelvireAnimation)["f02_newWalk_00"];
    walk.Time = Random::Range(0.0f, walk.Length());
    Ravoza->WearOutdoorShoes();
    Rival->WearOutdoorShoes();
    // MoveMouth sets the lips from these heights plus an offset, so the offset does not build up
    // from frame to frame. It also counts on this order.
    lip_rest_ = {RivalLipL->LocalPosition().y, RivalLipR->LocalPosition().y, RavozaLipL->LocalPosition().y,
                 RavozaLipR->LocalPosition().y};
}

void WalkToSchoolManagerScript::Update() {
    Scroll();
    if (FadeOut) {
        Approach(MyAudio->Volume, 0.0f);
        if (Darkness->FadeTo(1) && !Debugging) Scenes::Load("LoadingScene");
    } else if (Darkness->FadeTo(0)) {
        if (ShowWindow) {
            ShowDialogue();
        } else if (Ending) {
            Window->SetLocalScale(Eased(Window->LocalScale(), Vec3(0), kWindowRate));
            // The timer is not reached until the window has nearly gone, so the second is counted
            // from then.
            if (Window->LocalScale().x < 0.01f && TimerPassed(Timer, 1)) FadeOut = true;
        } else if (TimerPassed(Timer, 1)) {
            // The eyes are read before Talk lets TurnHeads move them, and the targets start from
            // there, so that the eyes do not jump from 0.
            eye_rest_ = {RivalEyeR->LocalEulerAngles().y, RivalEyeL->LocalEulerAngles().y,
                         RavozaEyeR->LocalEulerAngles().y, RavozaEyeL->LocalEulerAngles().y};
            RivalEyeRTarget = eye_rest_[0];
            RivalEyeLTarget = eye_rest_[1];
            RavozaEyeRTarget = eye_rest_[2];
            RavozaEyeLTarget = eye_rest_[3];
            ShowWindow = true;
            PromptBar->Write({.A = "Continue", .X = "Skip"});
            PromptBar->Show = true;
        }
    }
    if (Input::Pressed(Key::Equals)) Time::SetScale(Time::Scale() + kDevTimeStep);
    if (Input::Pressed(Key::Minus)) Time::SetScale(Time::Scale() - kDevTimeStep);
}

void WalkToSchoolManagerScript::Scroll() {
    for (const Ref<Node>& strip : Neighborhood) {
        const float x = strip->LocalPosition().x - Time::Delta() * ScrollSpeed;
        // A strip at -160.5 goes to 159.5: adding two lengths keeps the overshoot, so the strips
        // stay the same distance apart.
        strip->SetLocalX(x < -kStripLength ? x + 2 * kStripLength : x);
    }
}

void WalkToSchoolManagerScript::ShowDialogue() {
    Window->SetLocalScale(Eased(Window->LocalScale(), Vec3(1), kWindowRate));
    Label& dialogue = *Typewriter->GetNode().Get<Label>();
    dialogue.Tint = kWhite;
    if (!Talk) {
        // Talk waits for the window to be almost full size; until then A and X are not read.
        if (Window->LocalScale().x <= 0.99f) return;
        Talk = true;
        UpdateNameLabel();
        ShowLine();
        return;
    }
    if (Input::Pressed(Button::A)) {
        // A press during typing completes the line, and the next one moves on. ID stops at the
        // last line, so it stays valid for MoveMouth after End.
        if (Typewriter->IsTyping()) {
            Typewriter->Finish();
        } else if (ID + 1 < Lines.Size()) {
            ++ID;
            ShowLine();
            UpdateNameLabel();
        } else {
            End();
        }
    } else if (Input::Pressed(Button::X)) {
        End();
    }
}

void WalkToSchoolManagerScript::ShowLine() {
    Label& dialogue = *Typewriter->GetNode().Get<Label>();
    dialogue.Text = Lines[ID];
    dialogue.SetAlpha(0);
    Typewriter->Restart();
    MyAudio->Play(Speech[ID]);
}

void WalkToSchoolManagerScript::UpdateNameLabel() {
    NameLabel->Text = Speakers[ID] ? "Rinaka-chan" : "Ravoza-kun";
}

void WalkToSchoolManagerScript::End() {
    PromptBar->Show = false;
    ShowWindow = false;
    Ending = true;
    // The opening wait used the same timer, so the pause before the fade has to start again from
    // 0.
    Timer = 0;
}

void WalkToSchoolManagerScript::LateUpdate() {
    if (!Talk) return;
    TurnHeads();
    if (MyAudio->IsPlaying()) MoveMouth();
}

void WalkToSchoolManagerScript::TurnHeads() {
    const Turns& goal = Ending ? kEnding : kTalking;
    Turn(*RivalNeck, RivalNeckTarget, goal.RivalNeck);
    Turn(*RivalHead, RivalHeadTarget, goal.RivalNeck);
    Turn(*RivalEyeR, RivalEyeRTarget, eye_rest_[0] + goal.RivalEyeR);
    Turn(*RivalEyeL, RivalEyeLTarget, eye_rest_[1] + goal.RivalEyeL);
    Turn(*RavozaNeck, RavozaNeckTarget, goal.RavozaNeck);
    Turn(*RavozaHead, RavozaHeadTarget, goal.RavozaNeck);
    Turn(*RavozaEyeR, RavozaEyeRTarget, eye_rest_[2] + goal.RavozaEyeR);
    Turn(*RavozaEyeL, RavozaEyeLTarget, eye_rest_[3] + goal.RavozaEyeL);
    Turn(*ZelvireNeck, ZelvireNeckTarget, goal.ZelvireNeck);
    Turn(*ZelvireHead, ZelvireHeadTarget, goal.ZelvireNeck);
}

void WalkToSchoolManagerScript::MoveMouth() {
    if (TimerPassed(MouthTimer, TimerLimit)) {
        // With MouthExtent at 5 the pick lies between 40 and 45; a pick of 43 eases the jaw
        // towards 3 degrees, which at LipStrength 0.0001 shifts the lips by 0.0003.
        MouthTarget = Random::Range(kClosedMouth, kClosedMouth + MouthExtent);
        MouthTimer = 0;
    }
    const bool rival = Speakers[ID];
    // Our jaw opens by pitching down from a closed rest at 0. Before the first pick the target is 0: shut. The walk
    // poses the jaw afresh every frame, so the opening is kept here rather than read back.
    Ease(mouth_open_, std::max(0.0f, MouthTarget - kClosedMouth), TalkSpeed);
    (rival ? *RivalJaw : *RavozaJaw).SetLocalPitch(mouth_open_);
    const int first = rival ? 0 : 2;
    for (int side = 0; side < 2; ++side) {
        Node& lip = rival ? (side == 0 ? *RivalLipL : *RivalLipR) : (side == 0 ? *RavozaLipL : *RavozaLipR);
        lip.SetLocalY(lip_rest_[first + side] + mouth_open_ * LipStrength);
    }
}

}  // namespace zv
