/*
 * Ends each day through a chain of flags that Update polls: `Show` runs the countdown, `FadeOut`
 * darkens the screen, `ShowResults` reveals the lines and `FadeResults` takes them away. Each
 * stage sets the flag of the next. When the lines are gone the day leads to the game-over screen,
 * to the police's account or to the day's closing lecture, and this script switches itself off.
 * Time runs at double speed while results are shown.
 */
#include "crime/police/police_script.h"

#include "crime/bodies/ragdoll_script.h"
#include "crime/police/end_of_day_script.h"
#include "crime/police/heartbroken_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/phone/pause_screen_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/audio/jukebox_script.h"
#include "school/manager/student_manager_script.h"
#include "school/time/clock_script.h"
#include "social/clubs/club_manager_script.h"
#include "state/globals/club_globals.h"
#include "state/globals/school_globals.h"

namespace zv {
namespace {

constexpr float kPanelAwayX = -260;
constexpr float kResultsTimeScale = 2;
constexpr float kContinueShownAfter = 6, kContinueAcceptedAfter = 7;

void Tick(Sprite& icon, bool dealt_with) {
    const std::string_view name = dealt_with ? "Yes" : "No";
    // Called every frame of the countdown, so the sprite is replaced only when the answer changes.
    if (icon.SpriteName() != name) icon.SetSpriteName(name);
}

void StandStill(ZelvireScript& zelvire) {
    Facet<ZelvireMethods>(zelvire).StopAiming();
    Facet<ZelvireMethods>(zelvire).StopLaughing();
    Facet<ZelvireActions>(zelvire).CanMove = Facet<ZelvireState>(zelvire).ZelvireVision = false;
    Facet<ZelvireRig>(zelvire).CharacterAnimation->CrossFade("f02_idleShort_00");
}

}  // namespace

void PoliceScript::Start() {
    // Above half atmosphere the overlay is hidden and switched off; BeginFadingOut enables it
    // again when the day ends.
    if (SchoolGlobals::SchoolAtmosphere > 0.5f) {
        Darkness->SetAlpha(0);
        Darkness->SetEnabled(false);
    }
    Panel->SetLocalX(kPanelAwayX);
    for (const Ref<Label>& line : ResultsLabels) line->SetAlpha(0);
    ContinueLabel->SetAlpha(0);
    ContinueButton->SetAlpha(0);
    Icons->SetActive(false);
}

// The stages are tested in the order in which they follow one another, so a fade begun by the
// countdown starts within the same frame.
void PoliceScript::Update() {
    if (Show) UpdateCountdown();
    if (FadeOut) UpdateDarkness();
    if (ShowResults) RevealResults();
    if (FadeResults) FadeOutResults();
}

void PoliceScript::RemoveCorpse(const Ref<RagdollScript>& body) {
    if (body) body->Unhide();
    // The count falls only if the body was listed, so asking twice for the same body does not
    // lower it twice.
    if (CorpseList.Remove(body)) --Corpses;
}

int PoliceScript::FloorBlood() const {
    return BloodParent->ChildCount();
}

void PoliceScript::BeginFadingOut() {
    StudentManager->StopMoving();
    Darkness->SetEnabled(true);
    Facet<ZelvireMethods>(Zelvire).StopLaughing();
    Clock->StopTime = FadeOut = true;
    // An open account keeps the time scale it has; otherwise the fade runs at normal speed.
    if (!EndOfDay->GetNode().IsActive()) Time::SetScale(1);
}

void PoliceScript::UpdateCountdown() {
    Icons->SetActive(true);
    Panel->EaseLocalX(0);
    Tick(*BloodIcon, FloorBlood() == 0);
    Tick(*UniformIcon, BloodyClothing == 0);
    // Equal counts also cover a day without murder weapons, where 0 equals 0.
    Tick(*WeaponIcon, IncineratedWeapons == MurderWeapons);
    Tick(*CorpseIcon, Corpses == 0);
    Tick(*PartsIcon, BodyParts == 0);
    Tick(*SanityIcon, Facet<ZelvireMethods>(Zelvire).Sanity() == 100);

    // An expired timer waits for an attack or a struggle to finish. The two fade flags keep the
    // ending from starting again while it is under way.
    if (Approach(Timer, 0) && !Facet<ZelvireActions>(Zelvire).Attacking && !Facet<ZelvireActions>(Zelvire).Struggling &&
        !FadeOut && !FadeResults)
        BeginFadingOut();

    // Rounds up, so 59.4 seconds read 01:00 and 00:00 appears only when the time is truly up.
    const int left = static_cast<int>(std::ceil(Timer));
    // The label is rewritten only when the shown second changes. Minutes and Seconds start at -1,
    // so the first frame always writes it.
    if (left / 60 == Minutes && left % 60 == Seconds) return;
    Minutes = left / 60;
    Seconds = left % 60;
    TimeLabel->Text = fmt::format("{:02}:{:02}", Minutes, Seconds);
}

void PoliceScript::UpdateDarkness() {
    // Read before the skip is ended, as the answer is needed again on the line after that.
    const bool skipping = Clock->TimeSkip;
    if (skipping) Clock->EndTimeSkip();
    if (skipping || Facet<ZelvireActions>(Zelvire).CanMove) StandStill(*Zelvire);
    PauseScreen->SetEnabled(false);
    PauseScreen->Panel->FadeTo(0);
    // FadeOut stays set while the results are read, so without the test of ShowResults they would
    // be determined anew every frame.
    if (!Darkness->FadeTo(1) || ShowResults) return;

    for (const Ref<Node>& camera : {HeartbeatCamera, DetectionCamera}) {
        if (camera) camera->SetActive(false);
    }
    if (ClubActivity) {
        // The screen stays dark for the activity, which fades it out again when it ends.
        ClubManager->Club = ClubGlobals::Club;
        ClubManager->ClubActivity();
        FadeOut = false;
        return;
    }
    Facet<Behaviour>(Zelvire).SetEnabled(false);
    DetermineResults();
    ShowResults = true;
    Time::SetScale(kResultsTimeScale);
    Jukebox->Volume = 0;
}

void PoliceScript::RevealResults() {
    ResultsTimer += Time::Delta();
    for (int line = 0; line < ResultsLabels.Size(); ++line) {
        if (ResultsTimer > static_cast<float>(line + 1)) ResultsLabels[line]->FadeTo(1);
    }
    if (ResultsTimer > kContinueShownAfter) {
        ContinueButton->FadeTo(1);
        ContinueLabel->FadeTo(1);
    }
    if (ResultsTimer > kContinueAcceptedAfter && Input::Pressed(Button::A)) {
        PlaySound("ui_page");
        FadeResults = true;
        // FadeOut must fall together with ShowResults; left on, UpdateDarkness would pass its test
        // and show the results again.
        ShowResults = FadeOut = false;
        ResultsTimer = 0;
    }
}

void PoliceScript::FadeOutResults() {
    for (const Ref<Label>& line : ResultsLabels) line->FadeTo(0);
    ContinueButton->FadeTo(0);
    ContinueLabel->FadeTo(0);
    // All lines fade at once, so the first one stands for them all.
    if (ResultsLabels[0]->Alpha() > 0) return;

    if (GameOver) {
        Heartbroken->OpenAfterSchool();
        SetEnabled(false);
        if (!EndOfDay->GetNode().IsActive()) Time::SetScale(1);
    } else if (TeacherReport) {
        // DetermineResults sets `Show` along with TeacherReport, so this second call opens the
        // police's account instead of writing new lines.
        DetermineResults();
        TeacherReport = FadeResults = false;
        ShowResults = true;
    } else if (EndOfDay->Phase == EndOfDayScript::kPoliceArrive) {
        EndOfDay->Phase = EndOfDayScript::kLecture;
        OpenAccount();
        EndOfDay->SetEnabled(true);
        // The engine calls Start only once for a behaviour, so a later opening has to call it by
        // hand.
        if (EndOfDay->PreviouslyActivated) EndOfDay->Start();
    }
}

void PoliceScript::OpenAccount() {
    EndOfDay->GetNode().SetActive(true);
    for (const Ref<Label>& line : ResultsLabels) line->Text.clear();
    Facet<ZelvireScreen>(Zelvire).HUD->SetAlpha(0);
    // Stops Update here, since the account takes over from this point.
    SetEnabled(false);
}

void PoliceWalk::Update() {
    GetNode().Translate(kForward * Time::Delta(), Space::World);
}

}  // namespace zv
