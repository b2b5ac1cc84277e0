/*
 * Runs the talk at the counselor's desk, where a staged misdeed of the rival can be reported from
 * a menu. A fired prompt opens the talk; from then on `LookAtPlayer` marks it as open, and Update
 * goes to the menu instead of her desk work. `ShowWindow` splits the talk in two: first an item is
 * chosen, then her answer is heard out. A report moves the scheme's stage on and leaves
 * `LectureID` and `Busy` set after the talk has closed.
 */
#include "school/staff/counselor_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/image_effects.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/input/input_manager_script.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_menu_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/manager/student_manager_script.h"
#include "social/schemes/scheme_stage.h"
#include "social/schemes/schemes_script.h"
#include "state/globals/scheme_globals.h"

namespace zv {
namespace {

constexpr const char* kWorking = "CounselorComputerLoop";
constexpr const char* kAngryFace = "f02_angryFace_00";
constexpr float kHeadRange = 12;

/// What a scheme must have come to for its report, where that leaves it, and her answer.
struct Misdeed {
    // A scheme is ready at exactly `ReadyStage`, not from it on. `ReportedStage` differs in each
    // row, so a reported misdeed stops matching.
    int ReadyStage, ReportedStage;
    const char* Answer;
};
// Rows are in menu order and are read at item minus one. Item 5 reads the last row: ready at stage
// 6, moved to 7 by the report.
constexpr Misdeed kReports[] = {
    {2, 100,
     "This is...! Thank you for bringing this to my attention. This kind of conduct will definitely harm the school's "
     "reputation. I'll have to have a word with her later today."},
    {3, 100,
     "Is that true? I'd hate to think we have a thief here at school. Don't worry - I'll get to the bottom of this."},
    {4, 100,
     "That's a clear violation of school rules, not to mention completely illegal. If what you're saying is true, she "
     "will face serious consequences. I'll confront her about this."},
    {5, 100,
     "That's a very serious accusation. I hope you're not lying to me. Hopefully, it's just a misunderstanding. I'll "
     "investigate the matter."},
    {6, 7,
     "That's a bold claim. Are you certain? I'll investigate the matter. If she is cheating, I'll catch her in the "
     "act."},
};
constexpr const char* kGreetings[] = {"What can I help you with?", "Can I help you?"};

}  // namespace

void CounselorScript::Start() {
    CounselorWindow->SetLocalScale(0).SetActive(false);
    ExpelProgress->SetAlpha(0);
    MyAnimation->Play(kWorking);
    MyAnimation->Overlay(kAngryFace, 2);
    // Otherwise her gaze would start easing from the origin.
    LookAtTarget = Default->Position();
}

void CounselorScript::Update() {
    if (Facet<ZelvireMethods>(Zelvire).Position().x >= GetNode().Position().x) {
        Prompt->SetEnabled(true);
    } else if (Prompt->IsEnabled()) {
        Prompt->Withdraw();
    }

    // `LookAtPlayer` keeps a prompt fired during the talk from opening it again. The menu first
    // reads input on the frame after BeginTalk.
    if (Prompt->Fired() && !LookAtPlayer) {
        BeginTalk();
    } else {
        LookAtPlayer ? UpdateMenu() : Work();
    }
    ScaleWindow();
    if (Lecturing) UpdateLecture();
    Voice.ClearCaptionIfSilent();
}

void CounselorScript::LateUpdate() {
    // Out of range, anger and gaze stand still too, and go on from there when the protagonist is
    // back.
    if (GetNode().DistanceTo(Facet<ZelvireMethods>(Zelvire).Position()) > kHeadRange) return;
    // Anger runs from 0 to 100 and the clip's weight from 0 to 1, so 50 shows the angry face at
    // half weight.
    Ease(Anger, Angry ? 100 : 0, 1);
    (*MyAnimation)[kAngryFace].Weight = Anger / 100;
    Ease(LookAtTarget, LookAtPlayer ? Facet<ZelvireRig>(Zelvire).Head->Position() : Default->Position(), 2);
    TurnHead(*Head, GetNode(), LookAtTarget);
}

void CounselorScript::BeginTalk() {
    // Returns before any flag is set, so after a refusal she simply goes on working.
    if (Busy) {
        Voice.Say("I'm sorry, I've got my hands full for the rest of today. I won't be available until tomorrow.");
        return;
    }
    MyAnimation->CrossFade("CounselorComputerAttention", 1);
    ChinTimer = 0;
    Voice.Say(Random::Pick(kGreetings));
    StudentManager->DisablePrompts();
    CounselorWindow->SetActive(true);
    LookAtPlayer = ShowWindow = true;

    ZelvireScript& zelvire = *Zelvire;
    Facet<ZelvireHands>(zelvire).TargetStudent = Student;
    Facet<ZelvireScreen>(zelvire).ShoulderCamera->Partner = TalkAnchor;
    Facet<ZelvireScreen>(zelvire).ShoulderCamera->OverShoulder = Facet<ZelvireActions>(zelvire).Talking = true;
    Facet<ZelvireScreen>(zelvire).WeaponMenu->Show = Facet<ZelvireScreen>(zelvire).WeaponMenu->KeyboardShow = false;
    Facet<ZelvireScreen>(zelvire).Obscurance->SetEnabled(false);
    Facet<ZelvireState>(zelvire).ZelvireVision = Facet<ZelvireActions>(zelvire).CanMove = false;
    PromptBar->Open({.A = "Accept", .UpDown = "Choose"});
    UpdateList();
}

void CounselorScript::UpdateMenu() {
    Facet<Behaviour>(Zelvire).GetNode().EaseToFace(GetNode().Position());
    const bool accepted = Input::Pressed(Button::A);
    // After a report the window closes but the talk stays open for her answer. A cuts the voice
    // short; the half second before EndTalk counts only while she is silent.
    if (!ShowWindow) {
        if (accepted) Voice.Source->Stop();
        if (!Voice.IsSpeaking() && TimerPassed(Timer, 0.5f)) EndTalk();
        return;
    }

    if (InputManager->TappedUp || InputManager->TappedDown) {
        // Item 6 is stepped over both ways: up from 7 gives 5, down from 5 gives 7. Past the ends
        // `Selected` is briefly 0 or 8, until UpdateHighlight wraps it.
        if (InputManager->TappedUp) Selected = Selected == kFarewell ? kMisdeeds : Selected - 1;
        if (InputManager->TappedDown) Selected = Selected == kMisdeeds ? kFarewell : Selected + 1;
        UpdateHighlight();
        PlaySound("ui_move");
    }
    if (!accepted) return;
    if (Selected == kFarewell) {
        Voice.Say("Don't misbehave.");
        EndTalk();
    } else {
        // The label's alpha is the record of what can be reported. The exact comparison relies on
        // UpdateList writing 1 for a ready item, so a label must not be faded elsewhere.
        Labels[Selected]->Alpha() == 1 ? Report() : PlaySound("ui_refuse");
    }
}

void CounselorScript::Report() {
    // Needs `Selected` from 1 to 5: UpdateMenu deals with the farewell first, and its cursor skips
    // 6.
    const Misdeed& misdeed = kReports[Selected - 1];
    SetSchemeStage(*Facet<ZelvireSchool>(Zelvire).Inventory->Schemes, Selected, misdeed.ReportedStage);
    Voice.Say(misdeed.Answer);
    LectureID = Selected;
    Angry = Busy = true;
    ShowWindow = false;
    PromptBar->Close();
}

void CounselorScript::EndTalk() {
    MyAnimation->CrossFade(kWorking, 1);
    Facet<ZelvireScreen>(Zelvire).ShoulderCamera->OverShoulder = false;
    Facet<ZelvireHands>(Zelvire).TargetStudent = nullptr;
    StudentManager->EnablePrompts();
    // `Busy` is not cleared here, so the next talk after a report gets the refusal.
    LookAtPlayer = ShowWindow = Angry = false;
    PromptBar->Close();
    UpdateList();
}

void CounselorScript::Work() {
    // Once ten seconds have passed, the chin clip is requested on each frame until it has
    // finished; only then does the count start again.
    if (!TimerPassed(ChinTimer, 10) || !MyAnimation->CrossFade("CounselorComputerChin").Finished()) return;
    MyAnimation->CrossFade(kWorking);
    ChinTimer = 0;
}

void CounselorScript::ScaleWindow() {
    if (!CounselorWindow->IsActiveSelf()) return;
    // While closing, the window stays active so that it can be seen shrinking; at a tenth of its
    // size or less it snaps to zero and is switched off.
    if (ShowWindow || CounselorWindow->LocalScale().x > 0.1f) {
        CounselorWindow->EaseLocalScale(ShowWindow ? kOne : kZero);
    } else {
        CounselorWindow->SetLocalScale(0).SetActive(false);
    }
}

void CounselorScript::UpdateList() {
    for (int item = 1; item < Labels.Size(); ++item) {
        // The bound is tested first, as items above 5 have no row in `kReports`. Their labels stay
        // dimmed.
        const bool ready = item <= kMisdeeds && SchemeGlobals::GetSchemeStage(item) == kReports[item - 1].ReadyStage;
        Labels[item]->SetAlpha(ready ? 1 : kDimmed);
    }
}

void CounselorScript::UpdateHighlight() {
    Selected = WrapCursor(Selected, 1, kFarewell);
    // Rows are 50 apart: item 1 lies at 150, item 7 at -150.
    Highlight->SetLocalY(200 - 50 * Selected);
}

}  // namespace zv
