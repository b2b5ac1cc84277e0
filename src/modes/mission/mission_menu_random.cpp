// The random mission's window, the target rule and the texts that both windows share.

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "modes/mission/mission_mode_menu_script.h"
#include "player/input/input_manager_script.h"
#include "state/globals/mission_mode_globals.h"
#include "state/globals/option_globals.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

// Ids 0 and 1 are refused by MissionIDVerdict as well, so the choice starts at 2.
constexpr int kRinaka = 33, kFirstTarget = 2;
constexpr int kMaxDifficulty = 10;

// Read from the option at each call, so the range follows the population switch at once.
int LastTarget() {
    return OptionGlobals::HighPopulation ? kLastCrowdTarget : kLastUsualTarget;
}

std::shared_ptr<Texture> PortraitOf(int id) {
    return Texture::Load(fmt::format("Portraits/Student_{}.png", id));
}

/// Nemesis rule 1 holds at every level, rule 2 at levels 2 and 4, rule 3 at levels 3 and 4.
bool RuleShows(int rule, int level) {
    if (level <= 0) return false;
    return rule == 1 || level == rule || level == kLastNemesisLevel;
}

}  // namespace

void MissionModeMenuScript::UpdateRandom() {
    ShowWindow(MissionWindow);
    if (InputManager->TappedLeft || InputManager->TappedRight) {
        Difficulty += InputManager->TappedRight ? 1 : -1;
        // Clamps the new value and reads the same tap again to tell a rise from a fall.
        UpdateDifficulty();
    }
    if (InputManager->TappedUp || InputManager->TappedDown) {
        NemesisDifficulty += InputManager->TappedDown ? 1 : -1;
        UpdateNemesisDifficulty();
    }
    // Rows above the level shrink away; at difficulty 3, rows 1 to 3 are shown.
    for (int row = 1; row < Objectives.Size(); ++row) Objectives[row]->EaseLocalScale(Vec3(row <= Difficulty ? 1 : 0));
    NemesisPortrait->GetNode().Parent()->EaseLocalScale(Vec3(NemesisDifficulty > 0 ? 1 : 0));
    ShowNemesisRules(NemesisObjectives);

    if (Input::Pressed(Button::A)) return StartMission();
    if (Input::Pressed(Button::B)) return ReturnToList();
    if (Input::Pressed(Button::X)) {
        ChooseTarget();
        // Goes upwards because each pick avoids the codes of the slots before it, which leaves no
        // code twice.
        for (int slot = 2; slot <= Difficulty; ++slot) PickNewCondition(slot);
    }
    if (Input::Pressed(Button::Y)) UpdatePopulation();
}

void MissionModeMenuScript::ShowNemesisRules(const Array<Ref<Node>>& rules) const {
    for (int rule = 1; rule < rules.Size(); ++rule)
        rules[rule]->EaseLocalScale(Vec3(RuleShows(rule, NemesisDifficulty) ? 1 : 0));
}

// In the grid, brings a stepped TargetID back into range; elsewhere, draws a new one. Both pass
// over kRinaka, and the portrait, the name and the kill's text follow.
void MissionModeMenuScript::ChooseTarget() {
    for (;;) {
        if (Phase == kCustom) {
            // With the usual population, 33 wraps to 2 and 1 wraps to 32.
            if (TargetID >= LastTarget() + 1) TargetID = kFirstTarget;
            if (TargetID < kFirstTarget) TargetID = LastTarget();
        } else {
            TargetID = Random::Range(kFirstTarget, LastTarget() + 1);
        }
        if (TargetID != kRinaka) break;
        // Carries on in the direction of the press: with the high population, A from 32 passes 33
        // to 34, and X from 34 passes it to 32. The loop then checks the range again.
        if (Phase == kCustom) TargetID = Input::Pressed(Button::A) ? kRinaka + 1 : kRinaka - 1;
    }
    // The kill's row shows the face too.
    ShowPortrait(TargetID, {TargetPortrait, CustomTargetPortrait, Icons[1]});

    // The conditional makes a temporary string, which the reference keeps alive to the end of the
    // method.
    const std::string& name = JSON->Students.HasIndex(TargetID) ? JSON->Students[TargetID].Name : "";
    if (name.empty() || name == "Random" || name == "Unknown") {
        // Drawn afresh at each call, so the same id can come back under another name.
        TargetName = Random::Pick(JSON->FirstNames) + " " + Random::Pick(JSON->LastNames);
    } else {
        TargetName = name;
    }
    Descs[1]->Text = CustomDescs[kTargetCell]->Text = "Kill " + TargetName + ".";
}

void MissionModeMenuScript::ShowPortrait(int id, std::initializer_list<Ref<Picture>> pictures) const {
    // Ids above the usual population load nothing; they get the blank portrait, as does a load
    // that gives null.
    std::shared_ptr<Texture> portrait = id <= kLastUsualTarget ? PortraitOf(id) : nullptr;
    if (!portrait) portrait = BlankPortrait;
    for (const Ref<Picture>& picture : pictures) {
        if (picture) picture->Texture = portrait;
    }
}

// The caller has already stepped Difficulty. A tap right at 10 is clamped back and draws slot 10
// again; a tap left at 1 clears slot 2.
void MissionModeMenuScript::UpdateDifficulty() {
    Difficulty = std::clamp(Difficulty, 1, kMaxDifficulty);
    if (InputManager->TappedRight) {
        PickNewCondition(Difficulty);
    } else {
        ErasePreviousCondition();
    }
}

void MissionModeMenuScript::PickNewCondition(int slot) {
    const int replaced = Conditions[slot];
    // Only the earlier slots count: this one still holds the code that it is losing.
    int code = 0;
    // At most eight earlier slots are filled, fewer than the 14 conditions, so a free code can be
    // found.
    do {
        code = Random::Range(1, ConditionDescs.Size());
    } while (SlotsHold(code, slot - 1));
    Conditions[slot] = code;
    Icons[slot]->Texture = ConditionIcons[code];

    int id = 0;
    // The draw starts at 1 because an id of 0 means no requirement.
    if (code == MissionCondition::RequiredDisposal) id = RequiredDisposalID = Random::Range(1, DisposalNames.Size());
    if (code == MissionCondition::RequiredClothing) id = RequiredClothingID = Random::Range(1, ClothingNames.Size());
    if (code == MissionCondition::RequiredWeapon) {
        do {
            RequiredWeaponID = Random::Range(1, WeaponNames.Size());
        } while (RequiredWeaponID == kUnusableWeaponID);
        id = RequiredWeaponID;
    }
    Descs[slot]->Text = RequirementText(code, id);
    // Comes after the slot has its new code, so that the search sees the new state. If the code is
    // unchanged, its id has just been drawn and must stay.
    if (replaced != code) ClearOrphanedRequirement(replaced);
    UpdateDifficultyLabel();
}

// Drops the id of a requirement that no slot holds any more. If slot 2 has just drawn the weapon
// that slot 3 is losing, the search finds it in slot 2 and the new id stays. Codes above 3 have no
// id to drop.
void MissionModeMenuScript::ClearOrphanedRequirement(int code) {
    if (code < MissionCondition::RequiredWeapon || code > MissionCondition::RequiredDisposal ||
        SlotsHold(code, Difficulty))
        return;
    (code == MissionCondition::RequiredWeapon     ? RequiredWeaponID
     : code == MissionCondition::RequiredClothing ? RequiredClothingID
                                                  : RequiredDisposalID) = 0;
}

bool MissionModeMenuScript::SlotsHold(int code, int last) const {
    // Slot 1 is the kill and holds no code to compare; with last at 1 the answer is false.
    for (int slot = 2; slot <= last; ++slot) {
        if (Conditions[slot] == code) return true;
    }
    return false;
}

void MissionModeMenuScript::ErasePreviousCondition() {
    // Difficulty has already gone down, so the slot to clear is the one above it: a fall from 5 to
    // 4 clears slot 5.
    int& slot = Conditions[Difficulty + 1];
    if (slot == MissionCondition::RequiredDisposal) RequiredDisposalID = 0;
    if (slot == MissionCondition::RequiredClothing) RequiredClothingID = 0;
    if (slot == MissionCondition::RequiredWeapon) RequiredWeaponID = 0;
    slot = 0;
    UpdateDifficultyLabel();
}

void MissionModeMenuScript::UpdateDifficultyLabel() {
    const std::string level = "Difficulty Level - " + std::to_string(Difficulty);
    DifficultyLabel->Text = CustomDifficultyLabel->Text = level;
    Descs[1]->Text = CustomDescs[kTargetCell]->Text = "Kill " + TargetName + ".";
    // An id of 0 stands for no requirement and selects the permissive sentence.
    const std::string weapon = RequiredWeaponID != 0
                                   ? "You must kill the target with a " + WeaponNames[RequiredWeaponID]
                                   : "You can kill the target with any weapon.";
    const std::string clothing = RequiredClothingID != 0
                                     ? "You must kill the target while wearing " + ClothingNames[RequiredClothingID]
                                     : "You can kill the target wearing any clothing.";
    const std::string disposal = RequiredDisposalID != 0
                                     ? "You must dispose of the target's corpse by " + DisposalNames[RequiredDisposalID]
                                     : "It is not necessary to dispose of the target's corpse.";
    DescriptionLabel->Text = Descs[1]->Text + "\n\n" + weapon + "\n\n" + clothing + "\n\n" + disposal;
}

void MissionModeMenuScript::UpdateNemesisDifficulty() {
    // Steps wrap round 0 to 4: -1 becomes 4 and 5 becomes 0.
    if (NemesisDifficulty < 0) NemesisDifficulty = kLastNemesisLevel;
    if (NemesisDifficulty > kLastNemesisLevel) NemesisDifficulty = 0;
    NemesisLabel->Text = CustomNemesisLabel->Text = NemesisDifficulty == 0 ? "Nemesis: Off" : "Nemesis: On";
    // At level 0 the picture is left as it was, since UpdateRandom shrinks it out of sight.
    if (NemesisDifficulty > 0) NemesisPortrait->Texture = NemesisDifficulty <= 2 ? NemesisGraphic : BlankPortrait;
}

void MissionModeMenuScript::UpdatePopulation() {
    OptionGlobals::HighPopulation = !OptionGlobals::HighPopulation;
    ShowPopulation();
    // A target above 32 is out of range once the population is low: in the grid 57 becomes 2,
    // elsewhere a new one is drawn.
    if (!OptionGlobals::HighPopulation && TargetID > kLastUsualTarget) ChooseTarget();
}

// Separate from the switch because LoadMission sets the option directly and needs only the labels.
void MissionModeMenuScript::ShowPopulation() {
    PopulationLabel->Text = CustomPopulationLabel->Text =
        OptionGlobals::HighPopulation ? "High School Population: On" : "High School Population: Off";
}

// Any code other than weapon or clothing reads the disposal names, so callers pass only codes 1 to
// 3.
std::string MissionModeMenuScript::NameOf(int code, int id) const {
    const Array<std::string>& names = code == MissionCondition::RequiredWeapon     ? WeaponNames
                                      : code == MissionCondition::RequiredClothing ? ClothingNames
                                                                                   : DisposalNames;
    return names[id];
}

std::string MissionModeMenuScript::RequirementText(int code, int id) const {
    if (code < MissionCondition::RequiredWeapon || code > MissionCondition::RequiredDisposal)
        return ConditionDescs[code];
    return ConditionDescs[code] + " " + NameOf(code, id);
}

void MissionModeMenuScript::ResetRequirementTexts() {
    // Id 1 is the item that a requirement cell starts from; the sum relies on the three cells
    // following the order of their codes.
    for (int code = MissionCondition::RequiredWeapon; code <= MissionCondition::RequiredDisposal; ++code)
        CustomDescs[kWeaponCell + code - MissionCondition::RequiredWeapon]->Text = RequirementText(code, 1);
}

// Builds the texts and icons from the mission in the store, not from this menu's own choices.
void MissionModeMenuScript::UpdateGraphics() {
    const int target = MissionModeGlobals::MissionTarget;
    if (target <= kLastUsualTarget) {
        ShowPortrait(target, {Icons[1]});
        TargetName = JSON->Students[target].Name;
    } else {
        (TargetPortrait ? TargetPortrait : Icons[1])->Texture = BlankPortrait;
        // A name drawn at random cannot be looked up again by id, so it is taken from the store.
        TargetName = MissionModeGlobals::MissionTargetName.Get();
    }
    Descs[1]->Text = "Kill " + TargetName + ".";
    // All rows after the kill are hidden first, then those up to the stored difficulty are shown
    // again.
    for (int row = 2; row < Objectives.Size(); ++row) Objectives[row]->SetActive(false);

    // Indexed by condition code; the leading 0 fills the place of code 0.
    const int ids[] = {0, MissionModeGlobals::MissionRequiredWeapon, MissionModeGlobals::MissionRequiredClothing,
                       MissionModeGlobals::MissionRequiredDisposal};
    for (int slot = 2; slot <= MissionModeGlobals::MissionDifficulty; ++slot) {
        const int code = MissionModeGlobals::GetMissionCondition(slot);
        Objectives[slot]->SetActive(true);
        Icons[slot]->Texture = ConditionIcons[code];
        // Codes from 4 up lie past the end of ids and need no item, so they pass 0.
        Descs[slot]->Text = RequirementText(code, code <= MissionCondition::RequiredDisposal ? ids[code] : 0);
    }
}

}  // namespace zv
