/*
 * Prepares the scene for a mission, or switches the mission controller off when none is being
 * played. Start first hides the mission objects, applies the red tint if asked, and leaves early
 * outside mission mode; otherwise it restyles the HUD, copies the mission's settings into members
 * and stages the opening camera view. Settings flow one way, from MissionModeGlobals through
 * condition codes to flags, and the flags then decide which scene objects wake and which goals
 * count as met. The order matters, since later steps overwrite what earlier ones set.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/scripting.h"
#include "engine/ui/heart_rate_monitor.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/mission/mission_mode_menu_script.h"
#include "modes/mission/mission_mode_script.h"
#include "player/camera/orbit_camera.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/audio/jukebox_script.h"
#include "school/manager/student_manager_script.h"
#include "school/time/clock_script.h"
#include "school/time/reputation_script.h"
#include "state/globals/game_globals.h"
#include "state/globals/mission_mode_globals.h"

namespace zv {
namespace {

constexpr Color kLoveSickRed{1, 0, 0, 1};
constexpr Color kMissionPulse{1, 0.5f, 0.5f, 1};
// The camera starts 5 units above its rest height, 6.51505 - 1.51505. PrepareFlyIn places it here
// and passes kCameraRest on as TargetHeight.
constexpr float kFlyInHeight = 6.51505f, kFlyInZ = -76.9222f, kFlyInPitch = 15;
/// Her eyes, from the ground where the camera comes down.
constexpr float kCameraRest = 1.51505f;

using Labels = std::initializer_list<Ref<Label>>;
using Sprites = std::initializer_list<Ref<Sprite>>;

// Null widgets are skipped, so callers can list optional ones without checking each.
template <class W>
void Recolor(const Ref<W>& widget, const Color& color) {
    if (widget) widget->SetRgb(color);
}

void Embolden(const Ref<Label>& label) {
    if (label) label->SetStyle(label->Style().In(Font::Bold));
}

}  // namespace

// Gives an empty reference unless TargetID is above 0 and inside the student list. With a list of
// 100 entries, ids 1 to 99 are looked up, while 0 and 100 give nothing. A slot in range can itself
// be empty, so callers must check the result.
Ref<StudentScript> MissionModeScript::Target() const {
    if (TargetID <= 0 || TargetID >= StudentManager->Students.Size()) return {};
    return StudentManager->Students[TargetID];
}

// Prefers the label's parent, so that showing or hiding it takes the whole card along; a label
// without a parent stands in for its own card.
Node& MissionModeScript::TimeCard() const {
    Node& label = TimeLabel->GetNode();
    return label.Parent() ? *label.Parent() : label;
}

Camera& MissionModeScript::MainCamera() const {
    return *Facet<ZelvireScreen>(Zelvire).MainCamera;
}

void MissionModeScript::Start() {
    SecurityCameraGroup->SetActive(false);
    MetalDetectorGroup->SetActive(false);
    MissionModeHUD->SetActive(false);
    ExitPortal->SetActive(false);
    Safe->SetActive(false);

    // The tint comes before the mission check because it applies outside missions too. In a
    // mission RestyleHud runs later and paints many of the same widgets white, so moving the tint
    // below it would turn them red again.
    if (GameGlobals::LoveSick) TintLoveSick();
    if (!MissionModeGlobals::MissionMode) {
        MissionModeHUD->SetActive(false);
        TimeCard().SetActive(false);
        SetEnabled(false);
        return;
    }
    MissionModeHUD->SetActive(true);
    RestyleHud();
    ReadMission();
    PrepareFlyIn();
    MissionModeMenu->UpdateGraphics();
}

void MissionModeScript::TintLoveSick() {
    if (MurderKit) MurderKit->SetActive(false);
    HeartRateMonitor& heart = *Facet<ZelvireScreen>(Zelvire).HeartRate;
    heart.NormalColor = heart.MediumColor = kWhite;
    for (const Ref<Label>& label :
         Labels{Clock->PeriodLabel, Clock->TimeLabel, Clock->DayLabel, Reputation->PendingRepLabel, ReputationLabel,
                Watermark, EventSubtitleLabel, SubtitleLabel})
        Recolor(label, kLoveSickRed);
    for (const Ref<Sprite>& sprite : Sprites{ReputationFace1, ReputationFace2, ReputationBG, CautionSign})
        Recolor(sprite, kLoveSickRed);
    if (const Ref<Sprite> marker = Reputation->PendingRepMarker->Get<Sprite>()) marker->SetRgb(kLoveSickRed);
    for (int i = 1; i < PoliceLabels.Size(); ++i) Recolor(PoliceLabels[i], kLoveSickRed);
    for (int i = 1; i < PoliceIcons.Size(); ++i) Recolor(PoliceIcons[i], kLoveSickRed);
    Reputation->CurrentRepMarker->SetActive(false);
}

// Overrides much of the love-sick tint but not all of it: the reputation faces, ReputationBG and
// EventSubtitleLabel aren't listed here and keep their red when both modes are on. As in
// TintLoveSick, the loops over the police arrays start at 1 and leave entry 0 alone.
void MissionModeScript::RestyleHud() {
    if (Headmaster) Headmaster->SetActive(false);
    HeartRateMonitor& heart = *Facet<ZelvireScreen>(Zelvire).HeartRate;
    heart.MediumColor = kMissionPulse;
    heart.NormalColor = kWhite;
    // White reads only on ink, so the cards behind these labels turn dark too.
    for (const Ref<Sprite>& card : HudCards) card->SetSpriteName("DarkCard");
    for (const Ref<Label>& label : Labels{Clock->PeriodLabel, Clock->TimeLabel, Reputation->PendingRepLabel,
                                          ReputationLabel, Watermark, SubtitleLabel})
        Recolor(label, kWhite);
    Recolor(CautionSign, kWhite);
    if (const Ref<Sprite> marker = Reputation->PendingRepMarker->Get<Sprite>()) marker->SetRgb(kWhite);
    for (int i = 1; i < PoliceLabels.Size(); ++i) Recolor(PoliceLabels[i], kWhite);
    for (int i = 1; i < PoliceIcons.Size(); ++i) Recolor(PoliceIcons[i], kWhite);
    Reputation->CurrentRepMarker->SetActive(false);
    Clock->DayLabel->SetEnabled(false);
    if (ReputationLabel) ReputationLabel->Text = "AWARENESS";
    // Only the first icon stays visible; the rest are switched off.
    for (int i = 0; i < ReputationIcons.Size(); ++i) ReputationIcons[i]->SetActive(i == 0);
    for (const Ref<Label>& label : Labels{Clock->TimeLabel, Clock->PeriodLabel, Watermark, ReputationLabel})
        Embolden(label);
    for (int i = 1; i < PoliceLabels.Size(); ++i) Embolden(PoliceLabels[i]);
}

void MissionModeScript::ReadMission() {
    // Emptied first, so that running this again wouldn't list the same effects twice.
    ColorCorrections.Clear();
    for (ColorCorrection* effect : MainCamera().GetNode().GetAll<ColorCorrection>()) ColorCorrections.Add(effect);
    StudentManager->MissionMode = true;
    NemesisDifficulty = MissionModeGlobals::NemesisDifficulty;
    Difficulty = MissionModeGlobals::MissionDifficulty;
    TargetID = MissionModeGlobals::MissionTarget;

    // Difficulty doubles as the number of the last slot to read, capped at kLastObjectiveSlot. A
    // Difficulty below the first slot reads none, and no condition is applied.
    for (int slot = kFirstObjectiveSlot; slot <= std::min(Difficulty, kLastObjectiveSlot); ++slot) {
        Conditions[slot] = MissionModeGlobals::GetMissionCondition(slot);
        ApplyCondition(Conditions[slot]);
    }

    // These switches must follow the loop, since they read flags that ApplyCondition raises. Start
    // turned the safe, cameras and detectors off, and only those a condition asks for come back
    // on.
    Safe->SetActive(StealDocuments);
    DocumentsStolen = !StealDocuments;
    SecurityCameraGroup->SetActive(SecurityCameras);
    MetalDetectorGroup->SetActive(MetalDetectors);
    TimeCard().SetActive(TimeLimit);
    if (NoSpeech) StudentManager->NoSpeech = true;
    // A goal the mission doesn't set counts as met from the outset. With NoWeapon false,
    // WeaponDisposed begins true; with NoWeapon true it begins false.
    CorpseDisposed = RequiredDisposalID == 0;
    Nemesis->SetActive(NemesisDifficulty > 0);
    WeaponDisposed = !NoWeapon;
    BloodCleaned = !NoBlood;
}

// Raises flags or copies ids and clears nothing, so a repeated code is harmless and the order of
// the slots makes no difference. An unlisted code changes nothing. The three Required cases fetch
// an id from MissionModeGlobals, because the code alone doesn't say which item is meant.
void MissionModeScript::ApplyCondition(int code) {
    switch (code) {
        case MissionCondition::RequiredWeapon:
            RequiredWeaponID = MissionModeGlobals::MissionRequiredWeapon;
            break;
        case MissionCondition::RequiredClothing:
            RequiredClothingID = MissionModeGlobals::MissionRequiredClothing;
            break;
        case MissionCondition::RequiredDisposal:
            RequiredDisposalID = MissionModeGlobals::MissionRequiredDisposal;
            break;
        case MissionCondition::NoCollateral:
            NoCollateral = true;
            break;
        case MissionCondition::NoWitnesses:
            NoWitnesses = true;
            break;
        case MissionCondition::NoCorpses:
            NoCorpses = true;
            break;
        case MissionCondition::NoWeapon:
            NoWeapon = true;
            break;
        case MissionCondition::NoBlood:
            NoBlood = true;
            break;
        case MissionCondition::TimeLimit:
            TimeLimit = true;
            break;
        case MissionCondition::NoSuspicion:
            NoSuspicion = true;
            break;
        case MissionCondition::SecurityCameras:
            SecurityCameras = true;
            break;
        case MissionCondition::MetalDetectors:
            MetalDetectors = true;
            break;
        case MissionCondition::NoSpeech:
            NoSpeech = true;
            break;
        case MissionCondition::StealDocuments:
            StealDocuments = true;
            break;
        default:
            break;
    }
}

void MissionModeScript::PrepareFlyIn() {
    Jukebox->Egg = true;
    Jukebox->KillVolume();
    Jukebox->MissionMode->SetEnabled(true);
    // The mission track is enabled but silent, so its volume has to be raised later for it to be
    // heard.
    Jukebox->MissionMode->Volume = 0;

    auto& methods = Facet<ZelvireMethods>(Zelvire);
    methods.FixCamera();
    Node& camera = MainCamera().GetNode();
    // The x is read after FixCamera, so the camera keeps the sideways position it has once that
    // call is done; only y and z are replaced.
    camera.SetPosition({camera.Position().x, kFlyInHeight, kFlyInZ});
    camera.SetEulerAngles({kFlyInPitch, 0, 0});
    Facet<ZelvireScreen>(Zelvire).OrbitCamera->SetEnabled(false);
    Facet<ZelvireState>(Zelvire).SanityBased = true;
    // This holds the hunter back as well: NemesisScript::Hunt doesn't chase while CanMove is false
    // and Zelvire isn't laughing.
    Facet<ZelvireActions>(Zelvire).CanMove = false;
    if (HeartbeatCamera) HeartbeatCamera->SetActive(false);
    if (TranqDetector) TranqDetector->SetActive(false);
    if (MurderKit) MurderKit->SetActive(false);
    TargetHeight = kCameraRest;
    Facet<ZelvireScreen>(Zelvire).HUD->SetAlpha(0);
    if (MusicIcon) MusicIcon->SetAlpha(1);
    Darkness->SetAlpha(1);
}

// Works on whatever the scene-wide search returns, not just the mission HUD. Sprites whose red,
// green and blue are all exactly 0 stay black, while a tint of (0.2, 0, 0) turns white. Alpha
// plays no part in the test.
void MissionModeScript::ChangeAllText() {
    for (Label* label : GetScene().FindAll<Label>(Search::All)) {
        label->SetRgb(kWhite);
        label->SetStyle(label->Style().In(Font::Bold));
    }
    for (Sprite* sprite : GetScene().FindAll<Sprite>(Search::All)) {
        const Color tint = sprite->Tint;
        if (tint.r != 0 || tint.g != 0 || tint.b != 0) sprite->SetRgb(kWhite);
    }
}

}  // namespace zv
