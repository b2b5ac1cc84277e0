/*
 * Runs one lesson from spending study points to leaving the room. PortalScript sets StudyPoints,
 * activates the node and raises Show; Update then waits for each fade before acting. Allocate
 * moves points into subject_temp_, and Confirm adds them to the ClassGlobals and drops Show, which
 * darkens the screen. Rank-ups follow one at a time, ShowGradeUp and MoveOn alternating until
 * CheckForGradeUp finds no more. MoveOn then hands over to the portal or to a cutscene and
 * switches the node off.
 */
#include "school/time/class_script.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "school/time/portal_script.h"
#include "social/events/cutscene_manager_script.h"
#include "social/schemes/scheme_stage.h"
#include "social/schemes/schemes_script.h"
#include "state/globals/class_globals.h"
#include "state/globals/scheme_globals.h"

namespace zv {
namespace {

constexpr int kPointsPerRank = 20;
constexpr int kMostPoints = 100;
constexpr int kExamSchemeReported = 7;

// Points and Grade are references to the globals, so writing through even a const Subject changes
// the stored progress. Ranks is the highest grade CheckForGradeUp will award.
struct Subject {
    const char* RankUpTitle;
    decltype(ClassGlobals::Biology)& Points;
    decltype(ClassGlobals::BiologyGrade)& Grade;
    int Ranks;
};

// The number must be from 1 to kSubjects, as it is used unchecked as an index less one.
const Subject& SubjectNumbered(int number) {
    static const Subject kSubjects[] = {
        {"BIOLOGY RANK UP", ClassGlobals::Biology, ClassGlobals::BiologyGrade, 1},
        {"CHEMISTRY RANK UP", ClassGlobals::Chemistry, ClassGlobals::ChemistryGrade, 1},
        {"LANGUAGE RANK UP", ClassGlobals::Language, ClassGlobals::LanguageGrade, 1},
        {"PHYSICAL RANK UP", ClassGlobals::Physical, ClassGlobals::PhysicalGrade, 5},
        {"PSYCHOLOGY RANK UP", ClassGlobals::Psychology, ClassGlobals::PsychologyGrade, 1},
    };
    return kSubjects[number - 1];
}

}  // namespace

void ClassScript::Start() {
    GradeUpWindow->SetLocalScale(0);
    Darkness->SetAlpha(1);
    UpdateSubjectLabels();
    UpdateBars();
}

void ClassScript::Update() {
    if (!Darkness->FadeTo(Show ? 0 : 1)) return;
    if (Show) {
        Allocate();
    } else if (grade_up_) {
        ShowGradeUp();
    } else {
        MoveOn();
    }
}

void ClassScript::Allocate() {
    if (Input::Pressed(Key::Backslash)) GivePoints();
    if (Input::Pressed(Key::P)) MaxPhysical();
    if (InputManager->StepVertical(Selected, 1, kSubjects)) UpdateSubjectLabels();

    // Taken after the selection step, so a tap in the same frame counts for the newly selected
    // subject.
    int& spent = subject_temp_[Selected];
    const bool more =
        InputManager->TappedRight && StudyPoints > 0 && SubjectNumbered(Selected).Points + spent < kMostPoints;
    const bool less = InputManager->TappedLeft && spent > 0;
    // Left and right tapped together cancel out. Each change moves spent and StudyPoints in
    // opposite directions, so their sum stays the same.
    if (more != less) {
        spent += more ? 1 : -1;
        StudyPoints -= more ? 1 : -1;
        UpdateLabel();
        UpdateBars();
    }
    if (Input::Pressed(Button::A) && CanConfirm()) Confirm();
}

// With every subject mastered there is nowhere to put the points, which must not keep her in class for good.
bool ClassScript::CanConfirm() const {
    // With no points left the loop never starts and the answer is true. Otherwise one subject
    // below 100, counting what is being spent on it, is enough to refuse.
    for (int subject = 1; subject <= kSubjects && StudyPoints > 0; ++subject) {
        if (SubjectNumbered(subject).Points + subject_temp_[subject] < kMostPoints) return false;
    }
    return true;
}

void ClassScript::Confirm() {
    Show = false;
    PromptBar->Close();
    for (int subject = 1; subject <= kSubjects; ++subject)
        SubjectNumbered(subject).Points += std::exchange(subject_temp_[subject], 0);
    CheckForGradeUp();
}

// Awards at most one rank a call, lowest subject number first, so MoveOn has to call it again.
// With 45 physical points at grade 0, the first call gives grade 1 (20 needed), the second grade 2
// (40), and the third finds 60 out of reach.
void ClassScript::CheckForGradeUp() {
    for (int number = 1; number <= kSubjects; ++number) {
        const Subject& subject = SubjectNumbered(number);
        const int next = std::max(subject.Grade + 1, 1);
        if (next > subject.Ranks || subject.Points < next * kPointsPerRank) continue;
        subject.Grade = grade_ = next;
        grade_up_subject_ = number;
        grade_up_ = true;
        return;
    }
}

void ClassScript::ShowGradeUp() {
    const float scale = GradeUpWindow->LocalScale().x;
    // A scale of exactly 0 marks the first frame of a rank-up, so the texts, prompt and sound are
    // set once before the easing below makes the window grow.
    if (scale == 0) {
        GradeUpName->Text = SubjectNumbered(grade_up_subject_).RankUpTitle;
        GradeUpDesc->Text = GradeTexts[grade_up_subject_][grade_];
        PromptBar->Open({.A = "Continue"});
        PlaySound("ui_success");
    } else if (scale > 0.99f && Input::Pressed(Button::A)) {
        PromptBar->ClearButtons();
        grade_up_ = false;
    }
    GradeUpWindow->EaseLocalScale(kOne);
}

void ClassScript::MoveOn() {
    if (GradeUpWindow->LocalScale().x > 0.1f) return GradeUpWindow->EaseLocalScale(kZero);
    // Easing leaves a small remainder, and ShowGradeUp needs an exact 0 to begin the next rank-up.
    GradeUpWindow->SetLocalScale(0);
    CheckForGradeUp();
    if (grade_up_) return;

    if (Poison && ClassGlobals::ChemistryGrade > 0) Poison->SetActive(true);
    if (SchemeGlobals::GetSchemeStage(kExamScheme) == kExamSchemeReported) {
        // The counselor's scene lets her go on.
        SetSchemeStage(*Schemes, kExamScheme, kSchemeOver);
        PromptBar->Open({.A = "Continue"});
        CutsceneManager->GetNode().SetActive(true);
    } else if (!Portal->FadeOut) {
        PromptBar->Show = false;
        // Lets PortalScript::Update, whose Transition is still set, run FadeBackIn.
        Portal->Proceed = true;
    }
    GetNode().SetActive(false);
}

void ClassScript::UpdateSubjectLabels() {
    for (int subject = 1; subject <= kSubjects; ++subject)
        SubjectLabels[subject]->Tint = subject == Selected ? kWhite : kBlack;
    // Rows are 125 apart: subject 1 lies at 250, subject 3 at 0 and subject 5 at -250.
    Highlight->SetLocalY(static_cast<float>(375 - 125 * Selected));
    DescLabel->Text = Desc[Selected];
}

void ClassScript::UpdateBars() {
    for (int subject = 1; subject <= kSubjects; ++subject) {
        const float ranks =
            static_cast<float>(SubjectNumbered(subject).Points + subject_temp_[subject]) / kPointsPerRank;
        // Each bar stands for one rank of 20 points. At 50 points ranks is 2.5, so bars 1 and 2
        // are full, bar 3 is half full and the rest are clamped to 0.
        for (int bar = 1; bar <= kBars; ++bar) {
            SubjectBars[subject][bar]->SetLocalScale({Clamp01(ranks - static_cast<float>(bar - 1)), 1, 1});
        }
    }
}

void ClassScript::UpdateLabel() {
    StudyPointsLabel->Text = fmt::format("STUDY POINTS: {}", StudyPoints);
    PromptBar->Label[Slot::A]->Text = CanConfirm() ? "Confirm" : "";
    PromptBar->UpdateButtons();
}

void ClassScript::GivePoints() {
    for (int subject = 1; subject <= kSubjects; ++subject) {
        SubjectNumbered(subject).Points = kPointsPerRank - 1;
        SubjectNumbered(subject).Grade = 0;
    }
    UpdateBars();
}

// With 99 points at grade 0, four ranks are due at the next check, and one more point brings the
// fifth.
void ClassScript::MaxPhysical() {
    ClassGlobals::Physical = kMostPoints - 1;
    ClassGlobals::PhysicalGrade = 0;
    UpdateBars();
}

}  // namespace zv
