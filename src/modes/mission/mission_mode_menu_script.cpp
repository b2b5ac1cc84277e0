/*
 * Runs the broker's menu as a set of phases: Update hands each frame to the handler of the current
 * Phase, and handlers move on by setting Phase themselves. The intro leads to the list, Choose
 * opens an entry and ReturnToList comes back. StartMission copies the choices into the globals
 * and, like the list's last entry, enters the leaving phase, which fades out and loads a scene.
 * Speed is the clock that intro and leaving share, and TargetID decides whether the school or the
 * title follows.
 */
#include "modes/mission/mission_mode_menu_script.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/text_field.h"
#include "engine/ui/widgets.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "state/globals/class_globals.h"
#include "state/globals/globals.h"
#include "state/globals/mission_mode_globals.h"
#include "state/globals/option_globals.h"
#include "state/globals/school_globals.h"

namespace zv {
namespace {

constexpr float kViewZ = 2;
constexpr float kListX = -700, kAwayX = -1550, kEntryAwayX = -800, kChosenEntryX = 50;
// Seconds on the intro's clock. Entry 1 slides in from 3, entry 2 from 3.25 and entry 5 from 4, a
// second before the intro ends.
constexpr float kHeaderAt = 1, kBrokerTurnsAt = 3, kEntryInterval = 0.25f, kIntroEnd = 5;
constexpr float kOverlayInSpeed = 1.0f / 3, kOverlayOutSpeed = 0.5f;
constexpr float kBrokerFacing = 180;
constexpr float kLeavingSlide = 1000;

float HighlightY(int selected) {
    return 150 - 50 * static_cast<float>(selected);
}

Quat Yaw(float degrees) {
    return Euler(0, degrees, 0);
}

}  // namespace

void MissionModeMenuScript::Start() {
    // The school's objective list has no menu to set up.
    if (Phase != kIntro) return;
    for (const Ref<Node>& window : {CustomMissionWindow, LoadMissionWindow, MissionWindow}) window->SetLocalScale(0);
    NemesisPortrait->GetNode().Parent()->SetLocalScale(0);
    Options->SetLocalX(kListX);
    for (int entry = 1; entry < Option.Size(); ++entry) Option[entry]->SetLocalX(kEntryAwayX);
    Highlight->SetAlpha(0);
    Header->SetAlpha(0);
    Darkness->SetAlpha(1);
    // The intro counts Time::Delta, so a time scale left at 0 by the scene before would hold it at
    // black.
    Time::SetScale(1);
    ResetRequirementTexts();
    for (int row = 1; row < Objectives.Size(); ++row) Objectives[row]->SetLocalScale(0);
    for (const auto* rules : {&NemesisObjectives, &CustomNemesisObjectives}) {
        for (int rule = 1; rule < rules->Size(); ++rule) (*rules)[rule]->SetLocalScale(0);
    }
    for (const Ref<Widget>& panel : CustomObjectives) {
        if (panel) panel->SetAlpha(kDimmed);
    }
    ShowPopulation();
    // The grid's nemesis cell is seen before anything steps the level.
    UpdateNemesisDifficulty();
    Subtitle->Text.clear();
}

void MissionModeMenuScript::Update() {
    if (Phase == 0) return;
    if (subtitle_left_ > 0) {
        subtitle_left_ -= Time::Delta();
        if (subtitle_left_ <= 0) Subtitle->Text.clear();
    }
    // Only the grid's code is there to be copied.
    MissionIDLabel->GetNode().Get<TextField>()->SetFocus(Phase == kCustom);
    switch (Phase) {
        case kIntro:
            return UpdateIntro();
        case kList:
            return UpdateList();
        case kRandom:
            return UpdateRandom();
        case kLeaving:
            return UpdateLeaving();
        case kCustom:
            return UpdateCustom();
        case kLoad:
            return UpdateLoad();
        default:
            return;
    }
}

void MissionModeMenuScript::LateUpdate() {
    if (Phase == 0) return;
    // The factor grows from 0 as Speed passes 3, so the neck straightens gently at first and then
    // faster.
    if (Speed > kBrokerTurnsAt) Rotation = Lerp(Rotation, 0.0f, Time::Delta() * (Speed - kBrokerTurnsAt));
    Neck->SetLocalPitch(Neck->LocalEulerAngles().x + Rotation);
}

void MissionModeMenuScript::FaceTheView() {
    VuvoZovi->EaseRotation(Yaw(kBrokerFacing), Speed - kBrokerTurnsAt);
    GetNode().EaseLocalZ(kViewZ, Speed * 0.25f);
}

void MissionModeMenuScript::UpdateIntro() {
    if (Input::Pressed(Button::A)) return SkipIntro();
    Speed += Time::Delta();
    GetNode().EaseLocalZ(kViewZ, Speed * 0.25f);
    Darkness->FadeTo(0, kOverlayInSpeed);
    if (Speed > kHeaderAt) Header->FadeTo(1, 1);
    if (Speed <= kBrokerTurnsAt) return;
    if (!DaroSpoke[0]) Speak(0);
    VuvoZovi->EaseRotation(Yaw(kBrokerFacing), Speed - kBrokerTurnsAt);
    for (int entry = 1; entry < Option.Size(); ++entry) {
        if (Speed > kBrokerTurnsAt + kEntryInterval * static_cast<float>(entry - 1)) Option[entry]->EaseLocalX(0);
    }
    if (Speed > kIntroEnd) {
        PromptBar->Open({.A = "Accept", .UpDown = "Choose"});
        Phase = kList;
    }
}

// Sets at once the values that UpdateIntro eases towards, then makes the same change to the list.
void MissionModeMenuScript::SkipIntro() {
    if (!DaroSpoke[0]) Speak(0);
    VuvoZovi->SetRotation(Yaw(kBrokerFacing));
    GetNode().SetLocalZ(kViewZ);
    Darkness->SetAlpha(0);
    Header->SetAlpha(1);
    // LateUpdate straightens the neck only once Speed is above 3, and UpdateList doesn't advance
    // Speed after a skip at, say, 1.
    Rotation = 0;
    for (int entry = 1; entry < Option.Size(); ++entry) Option[entry]->SetLocalX(0);
    PromptBar->Open({.A = "Accept", .UpDown = "Choose"});
    Phase = kList;
}

// Opens one window and closes the other two; an empty reference closes all three and brings the
// list back. It eases, so it has to be called every frame until the scales arrive.
void MissionModeMenuScript::ShowWindow(const Ref<Node>& shown) {
    for (const Ref<Node>& window : {CustomMissionWindow, LoadMissionWindow, MissionWindow})
        window->EaseLocalScale(Vec3(window == shown ? 1.0f : 0.0f));
    // UpdateLeaving slides the list out by itself, and this ease would pull it back.
    if (Phase != kLeaving) Options->EaseLocalX(shown ? kAwayX : kListX);
}

void MissionModeMenuScript::UpdateList() {
    FaceTheView();
    ShowWindow({});
    if (InputManager->TappedUp) --Selected;
    if (InputManager->TappedDown) ++Selected;
    // Has to come before the uses below: stepping down from 5 gives 6, which is no entry and lies
    // outside DaroSpoke.
    UpdateHighlight();
    Highlight->GetNode().EaseLocalY(HighlightY(Selected));
    Highlight->FadeTo(1, 1);
    for (int entry = 1; entry < Option.Size(); ++entry)
        Option[entry]->EaseLocalX(entry == Selected ? kChosenEntryX : 0);
    if (Input::Pressed(Button::A)) Choose();
}

void MissionModeMenuScript::UpdateHighlight() {
    Selected = WrapCursor(Selected, kRandomEntry, kReturnEntry);
}

// An entry's line plays only the first time it is chosen. Entry 4 has no case of its own, so
// choosing it does nothing but speak.
void MissionModeMenuScript::Choose() {
    if (!DaroSpoke[Selected]) Speak(Selected);
    switch (Selected) {
        case kRandomEntry:
            PromptBar->Write({.A = "Accept",
                              .B = "Return",
                              .X = "Generate",
                              .Y = "Population",
                              .UpDown = "Nemesis",
                              .LeftRight = "Change Difficulty"});
            Conditions.Fill(0);
            ChooseTarget();
            RequiredWeaponID = RequiredClothingID = RequiredDisposalID = 0;
            NemesisDifficulty = 0;
            Difficulty = 1;
            UpdateNemesisDifficulty();
            UpdateDifficultyLabel();
            Phase = kRandom;
            return;
        case kCustomEntry:
            Difficulty = 1;
            Phase = kCustom;
            ResetRequirementTexts();
            UpdateObjectiveHighlight();
            UpdateDifficultyLabel();
            RequiredWeaponID = RequiredClothingID = RequiredDisposalID = 1;
            TargetID = 2;
            ChooseTarget();
            CalculateMissionID();
            return;
        case kLoadEntry:
            PromptBar->Write({.A = "Confirm", .B = "Back"});
            // The text field takes the usual keys; Enter and Escape do their work there.
            PromptBar->ShowKey(Slot::A, "KeyEnter");
            PromptBar->ShowKey(Slot::B, "KeyEsc");
            Phase = kLoad;
            return;
        case kReturnEntry:
            PromptBar->Close();
            // UpdateLeaving uses Speed as a rate as well as a clock; left at 5 from the intro, the
            // list would start off at 5000 units a second.
            Speed = 0;
            Phase = kLeaving;
            return;
        default:
            return;
    }
}

void MissionModeMenuScript::ReturnToList() {
    PromptBar->Write({.A = "Accept", .UpDown = "Choose"});
    // A target left over from a mission screen would make the list's return entry load the school
    // instead of the title.
    TargetID = 0;
    Phase = kList;
}

// The turn, the slide and the view's move gather pace with Speed: the list moves at 500 units a
// second after half a second and at 1000 after one. The scene changes only once FadeTo reports
// full darkness.
void MissionModeMenuScript::UpdateLeaving() {
    Speed += Time::Delta();
    ShowWindow({});
    VuvoZovi->EaseRotation(Yaw(0), Speed);
    const bool dark = Darkness->FadeTo(1, kOverlayOutSpeed);
    Options->SetLocalX(Options->LocalPosition().x - kLeavingSlide * Speed * Time::Delta());
    GetNode().SetLocalZ(GetNode().LocalPosition().z - Speed * Time::Delta());
    Jukebox->Volume -= Time::Delta();
    Header->AddAlpha(-Time::Delta());
    if (!dark) return;
    if (TargetID == 0) return Scenes::Load("TitleScene");
    NowLoading->SetActive(true);
    Scenes::Load("SchoolScene");
}

void MissionModeMenuScript::StartMission() {
    Speak(kStartLine);
    // DeleteAll would take the population option with it, so it is carried across by hand.
    // Whatever the school is to read has to be stored after that call.
    const bool crowd = OptionGlobals::HighPopulation;
    Globals::DeleteAll();
    // Difficulty 1 gives an atmosphere of 0.9, difficulty 10 gives 0.
    SchoolGlobals::SchoolAtmosphere = 1 - 0.1f * static_cast<float>(Difficulty);
    MissionModeGlobals::NemesisDifficulty = NemesisDifficulty;
    MissionModeGlobals::MissionTargetName = TargetName;
    MissionModeGlobals::MissionDifficulty = Difficulty;
    OptionGlobals::HighPopulation = crowd;
    MissionModeGlobals::MissionTarget = TargetID;
    SchoolGlobals::SchoolAtmosphereSet = true;
    MissionModeGlobals::MissionMode = true;
    for (const auto* grade : {&ClassGlobals::BiologyGrade, &ClassGlobals::ChemistryGrade, &ClassGlobals::LanguageGrade,
                              &ClassGlobals::PhysicalGrade, &ClassGlobals::PsychologyGrade})
        *grade = 1;

    // Slots count from 2 because slot 1 is the kill, so difficulty 3 stores slots 2 and 3. A
    // required id is stored only if one of these slots holds its condition; the custom grid sets
    // all three ids to 1 on opening, and without the tests they would bind missions that don't ask
    // for them.
    for (int slot = 2; slot <= Difficulty; ++slot) {
        const int code = Conditions[slot];
        if (code == MissionCondition::RequiredDisposal)
            MissionModeGlobals::MissionRequiredDisposal = RequiredDisposalID;
        if (code == MissionCondition::RequiredClothing)
            MissionModeGlobals::MissionRequiredClothing = RequiredClothingID;
        if (code == MissionCondition::RequiredWeapon) MissionModeGlobals::MissionRequiredWeapon = RequiredWeaponID;
        MissionModeGlobals::SetMissionCondition(slot, code);
    }
    PromptBar->Close();
    Speed = 0;
    Phase = kLeaving;
}

void MissionModeMenuScript::Speak(int line) {
    // The starting line, 6, is past the end of DaroSpoke, which covers 0 to 5, so it is never
    // marked.
    if (line < kStartLine) DaroSpoke[line] = true;
    Voice->Play(DaroLines[line]);
    Subtitle->Text = DaroTexts[line];
    subtitle_left_ = DaroLines[line].Length();
}

}  // namespace zv
