/*
 * Carries the exam scheme from the answer sheet through the door gap and back, and on to the
 * rival's desk. The scheme stage is the state they share: each step writes it, and the sheet and
 * the desk read it to know whether their turn has come. The sheet and the gap also keep a local
 * Phase, and they move the rummaging spot's Phase along so that both ways of taking and returning
 * the sheet agree.
 */
#include "social/schemes/exam_props.h"

#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_script.h"
#include "school/time/clock_script.h"
#include "social/schemes/rummage_spot_script.h"
#include "social/schemes/scheme_stage.h"
#include "social/schemes/schemes_script.h"
#include "state/globals/date_globals.h"
#include "state/globals/scheme_globals.h"

namespace zv {
namespace {

// Runs from 2 to 6 in the order the steps happen, which lets the code compare stages with > and
// >=.
enum ExamStage { kSheetTaken = 2, kSheetSlidIn, kCopiesTaken, kSheetReturned, kCopyPlanted };
constexpr float kDeskOpens = 13, kTestBegins = 13.5f;
constexpr float kPaperTravel = 0.166f, kSlideRate = 10;
constexpr float kSheetGoesIn = 1, kCopiesComeOut = 3, kCopiesReady = 4;

int ExamStage() {
    return SchemeGlobals::GetSchemeStage(kExamScheme);
}

bool IsFriday() {
    return DateGlobals::Weekday == DayOfWeek::Friday;
}

}  // namespace

// The bound is exclusive: at exactly 13.5 the test has not yet begun.
bool ExamIsUnderWay(const ClockScript& clock) {
    return IsFriday() && clock.HourTime > kTestBegins;
}

void AnswerSheetScript::Start() {
    if (ExamStage() == kSchemeOver) {
        Prompt->Withdraw();
        GetNode().SetActive(false);
        return;
    }
    // From kSheetReturned on, the sheet has been used, so it can be seen but not taken again.
    if (ExamStage() > kCopiesTaken) Prompt->Withdraw();
    if (ExamIsUnderWay(*Clock)) GetNode().SetActive(false);
}

void AnswerSheetScript::Update() {
    // Taken from the first rummaging spot instead: it is gone from here too.
    if (Phase == 1 && ExamStage() >= kSheetTaken && Prompt->IsEnabled()) {
        Prompt->Withdraw();
        MyMesh->SetMesh(nullptr);
        ++Phase;
        return;
    }
    if (!Prompt->Fired()) return;
    InventoryScript& inventory = InventoryOf(*Prompt);
    Prompt->Withdraw();
    if (Phase == 1) {
        SetSchemeStage(*Schemes, kExamScheme, kSheetTaken);
        inventory.AnswerSheet = true;
        DoorGap->Prompt->SetEnabled(true);
        // The spot's own way of taking it is spent as well; it can now only take it back.
        DoorGap->RummageSpot->Prompt->Withdraw();
        // Taking the larger value lifts a spot at 1 to 2 but never sets one back that is already
        // further on.
        DoorGap->RummageSpot->Phase = std::max(DoorGap->RummageSpot->Phase, 2);
        MyMesh->SetMesh(nullptr);
    } else {
        SetSchemeStage(*Schemes, kExamScheme, kSheetReturned);
        inventory.AnswerSheet = false;
        MyMesh->SetMesh(OriginalMesh);
    }
    // Shared by both branches: taking moves Phase from 1 to 2, returning from 2 to 3.
    PlaySound("scheme_pocket");
    ++Phase;
}

void DoorGapScript::Start() {
    Papers[1]->SetActive(false);
}

void DoorGapScript::Update() {
    if (Phase == 1) {
        if (Prompt->Fired()) SlideIn();
    } else if (Phase == 2) {
        Slide();
        if (Prompt->Fired()) PickUp();
    }
}

void DoorGapScript::SlideIn() {
    // The prompt stays withdrawn while the papers move; Slide brings it back with a new label, and
    // its next firing means PickUp.
    Prompt->Withdraw();
    InventoryOf(*Prompt).AnswerSheet = false;
    Papers[1]->SetActive(true);
    SetSchemeStage(*Schemes, kExamScheme, kSheetSlidIn);
    GetNode().Get<AudioSource>()->Play();
    Phase = 2;
}

// Timer sets the pace: the sheet slides in between seconds 1 and 3, the copies slide out between 3
// and 4, and after 4 they can be picked up. Checking that the prompt is disabled makes the
// relabelling happen once.
void DoorGapScript::Slide() {
    Timer += Time::Delta();
    if (Timer > kSheetGoesIn && Timer < kCopiesComeOut) Papers[1]->EaseLocalZ(kPaperTravel, kSlideRate);
    if (Timer > kCopiesComeOut && Timer < kCopiesReady) Papers[2]->EaseLocalZ(-kPaperTravel, kSlideRate);
    if (Timer > kCopiesReady && !Prompt->IsEnabled()) {
        Prompt->SetLabel(kPromptA, "     Pick Up Sheets");
        Prompt->SetEnabled(true);
    }
}

void DoorGapScript::PickUp() {
    InventoryScript& inventory = InventoryOf(*Prompt);
    // She gets the original back along with the copy, because the original still has to be
    // returned before the desk will accept the copy.
    inventory.AnswerSheet = inventory.DuplicateSheet = true;
    Papers[2]->SetActive(false);
    RummageSpot->Prompt->SetLabel(kPromptA, "     Return Answer Sheet");
    RummageSpot->Prompt->SetEnabled(true);
    // Taking the sheet from its place left the spot at its first phase, where it would hand the sheet out again.
    RummageSpot->Phase = std::max(RummageSpot->Phase, 2);
    SetSchemeStage(*Schemes, kExamScheme, kCopiesTaken);
    // A further use would put the scheme back a stage.
    Prompt->Withdraw();
    PlaySound("scheme_pocket");
    Phase = 3;
}

void RivalDeskScript::Update() {
    if (ExamStage() != kSheetReturned || !IsFriday()) return;
    // The button shows between 13 and 13.5. Past 13.5 the block below hides it again in the same
    // frame and returns before a press is read.
    if (Clock->HourTime > kDeskOpens) Prompt->HideButton[kPromptA] = false;
    if (Clock->HourTime > kTestBegins) {
        // The chance has passed.
        SetSchemeStage(*Schemes, kExamScheme, kSchemeOver);
        Prompt->HideButton[kPromptA] = true;
        return;
    }
    if (!Prompt->Fired()) return;
    // Moving the stage on also makes the check at the top turn away later frames.
    SetSchemeStage(*Schemes, kExamScheme, kCopyPlanted);
    InventoryOf(*Prompt).DuplicateSheet = false;
    Prompt->Withdraw();
    PlaySound("scheme_plant");
    Cheating = true;
}

}  // namespace zv
