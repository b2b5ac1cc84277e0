// The custom mission's grid, its Mission ID, and the window that loads one.

#include "engine/scripting.h"
#include "engine/ui/text_field.h"
#include "engine/ui/widgets.h"
#include "modes/mission/mission_mode_menu_script.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "state/globals/option_globals.h"

namespace zv {
namespace {

constexpr int kRows = 6, kColumns = 3, kMaxDifficulty = 10;
constexpr float kLit = 1;

// Rows and columns count from 1: row 1 of column 2 is cell 7, and row 5 of column 3 is cell 17.
int CellOf(int row, int column) {
    return row + kRows * (column - 1);
}

/// The cells of the on/off conditions, in the order of their digits.
constexpr int kSwitchCells[kSwitchCount] = {5, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17};

bool ConfirmPressed() {
    return Input::Pressed(Button::A) || Input::Pressed(Key::Return) || Input::Pressed(Key::KeypadEnter);
}

bool BackPressed() {
    return Input::Pressed(Button::B) || Input::Pressed(Key::Escape);
}

}  // namespace

// The panel's alpha is itself the record of whether a condition is on. The exact comparison works
// because SetCellLit writes kLit as it stands; a panel eased towards it would count as off on the
// way. A cell without a panel is off.
bool MissionModeMenuScript::CellLit(int cell) const {
    return CustomObjectives[cell] && CustomObjectives[cell]->Alpha() == kLit;
}

void MissionModeMenuScript::SetCellLit(int cell, bool lit) {
    CustomObjectives[cell]->SetAlpha(lit ? kLit : kDimmed);
}

void MissionModeMenuScript::UpdateCustom() {
    ShowWindow(CustomMissionWindow);
    const bool moved =
        InputManager->TappedUp || InputManager->TappedDown || InputManager->TappedLeft || InputManager->TappedRight;
    if (InputManager->TappedUp) --Row;
    if (InputManager->TappedDown) ++Row;
    if (InputManager->TappedRight) ++Column;
    if (InputManager->TappedLeft) --Column;
    // This wraps Row and Column and sets CustomSelected, so it must come before the buttons, which
    // act on the selected cell.
    if (moved) UpdateObjectiveHighlight();

    if (Input::Pressed(Button::A)) {
        PressInCell();
        // If the press has left the grid, the other buttons must not act on it.
        if (Phase != kCustom) return;
    }
    if (Input::Pressed(Button::B)) {
        PromptBar->Write({.A = "Accept", .UpDown = "Choose"});
        for (const Ref<Widget>& panel : CustomObjectives) {
            if (panel) panel->SetAlpha(kDimmed);
        }
        NemesisDifficulty = 0;
        UpdateNemesisDifficulty();
        // In the grid, Difficulty is one more than the number of lit cells, so it goes back to 1
        // along with the dimming above.
        Difficulty = 1;
        TargetID = 0;
        Phase = kList;
        return;
    }
    if (Input::Pressed(Button::X)) ChangeInCell();
    if (Input::Pressed(Button::Y)) {
        UpdatePopulation();
        // The switch changes the last digit, and may also have replaced the target.
        CalculateMissionID();
    }
    ShowNemesisRules(CustomNemesisObjectives);
    ObjectiveHighlight->EaseLocalPosition(frame_at_);
    MissionIDLabel->Text = MissionID;
}

void MissionModeMenuScript::PressInCell() {
    if (CustomSelected == kTargetCell) {
        // The step may leave the range or land on a barred id; ChooseTarget puts that right.
        ++TargetID;
        ChooseTarget();
    } else if (CustomSelected == kNemesisCell) {
        ++NemesisDifficulty;
        UpdateNemesisDifficulty();
    } else if (CustomSelected == kStartCell) {
        Conditions.Fill(0);
        // Slot 1 is the kill, so the lit cells fill the slots from 2 in cell order: with just
        // cells 5 and 7 lit, slots 2 and 3 get codes 4 and 5. The cap of 10 on Difficulty allows
        // nine lit cells, so the last slot used is 10.
        int slot = 2;
        for (int cell = kWeaponCell; cell < kCellCount; ++cell) {
            if (GridCellCode(cell) != 0 && CellLit(cell)) Conditions[slot++] = GridCellCode(cell);
        }
        CalculateMissionID();
        return StartMission();
    }
    // The prompt's wording decides whether A toggles, so this text must match the one that
    // ShowGridBar writes. On the target and nemesis cells it reads "Forward" and the block is
    // skipped.
    if (PromptBar->Label[Slot::A]->Text == "Toggle") {
        if (CellLit(CustomSelected)) {
            // Lighting and counting go together; at the cap a press on an unlit cell does nothing.
            SetCellLit(CustomSelected, false);
            --Difficulty;
        } else if (Difficulty < kMaxDifficulty) {
            SetCellLit(CustomSelected, true);
            ++Difficulty;
        }
        UpdateDifficultyLabel();
    }
    CalculateMissionID();
}

// X steps the target and the nemesis level back, or a requirement on to its next item. It does not
// light the cell, so an unlit requirement changes its text but still counts as 0 in the ID.
void MissionModeMenuScript::ChangeInCell() {
    switch (CustomSelected) {
        case kTargetCell:
            --TargetID;
            ChooseTarget();
            break;
        case kWeaponCell:
            // 10 goes on to 12, past the weapon that no mission may ask for. Past the end of the
            // names it returns to 1, since 0 means no requirement.
            if (++RequiredWeaponID == kUnusableWeaponID) ++RequiredWeaponID;
            if (RequiredWeaponID >= WeaponNames.Size()) RequiredWeaponID = 1;
            CustomDescs[kWeaponCell]->Text = RequirementText(MissionCondition::RequiredWeapon, RequiredWeaponID);
            break;
        case kClothingCell:
            if (++RequiredClothingID >= ClothingNames.Size()) RequiredClothingID = 1;
            CustomDescs[kClothingCell]->Text = RequirementText(MissionCondition::RequiredClothing, RequiredClothingID);
            break;
        case kDisposalCell:
            if (++RequiredDisposalID >= DisposalNames.Size()) RequiredDisposalID = 1;
            CustomDescs[kDisposalCell]->Text = RequirementText(MissionCondition::RequiredDisposal, RequiredDisposalID);
            break;
        case kNemesisCell:
            --NemesisDifficulty;
            UpdateNemesisDifficulty();
            break;
        default:
            break;
    }
    CalculateMissionID();
}

void MissionModeMenuScript::UpdateObjectiveHighlight() {
    if (Row <= 0) {
        Row = kRows;
    } else if (Row > kRows) {
        Row = 1;
    } else if (Column <= 0) {
        Column = kColumns;
    } else if (Column > kColumns) {
        Column = 1;
    }
    // The last row has no third cell to select: a step right from cell 12, or down from cell 17,
    // lands on cell 6.
    if (Row == kRows && Column == kColumns) Column = 1;
    const float lower = Row == kRows ? 75 : 0;
    // Columns stand 650 apart and rows 150, with the last row 75 lower still: cell 1 is at (-400,
    // 300) and cell 6 at (-400, -525).
    frame_at_ = {650 * static_cast<float>(Column) - 1050, 450 - 150 * static_cast<float>(Row) - lower, 0};
    CustomSelected = CellOf(Row, Column);
    ShowGridBar();
}

void MissionModeMenuScript::ShowGridBar() {
    const bool stepped = CustomSelected == kTargetCell || CustomSelected == kNemesisCell;
    // The range test needs the weapon, clothing and disposal cells to be consecutive.
    const bool named = CustomSelected >= kWeaponCell && CustomSelected <= kDisposalCell;
    PromptBar->Write({.A = stepped                        ? "Forward"
                           : CustomSelected == kStartCell ? "Start"
                                                          : "Toggle",
                      .B = "Return",
                      .X = stepped ? "Backward"
                           : named ? "Change"
                                   : "",
                      .Y = "Population",
                      .UpDown = "Selection",
                      .LeftRight = "Selection"});
}

// The order and width of the parts must match the offsets by which ReadMissionNumbers takes them
// apart.
void MissionModeMenuScript::CalculateMissionID() {
    TargetString = TwoDigits(TargetID);
    // An unlit requirement is written as zeros though its id is kept, so lighting the cell again
    // brings the same item back.
    WeaponString = CellLit(kWeaponCell) ? TwoDigits(RequiredWeaponID) : "00";
    ClothingString = CellLit(kClothingCell) ? std::to_string(RequiredClothingID) : "0";
    DisposalString = CellLit(kDisposalCell) ? std::to_string(RequiredDisposalID) : "0";
    for (int cell = 1; cell < kCellCount; ++cell) {
        if (CustomObjectives[cell]) ConditionString[cell] = CellLit(cell) ? "1" : "0";
    }
    MissionID = TargetString + WeaponString + ClothingString + DisposalString;
    // The eleven switch digits are those of cells 5, 7 to 11 and 13 to 17. The loop above leaves
    // the string of a cell without a panel alone, and it must be empty for the ID to come to 19
    // characters.
    for (int cell = 5; cell < kCellCount; ++cell) MissionID += ConditionString[cell];
    MissionID += std::to_string(NemesisDifficulty) + (OptionGlobals::HighPopulation ? "1" : "0");
    MissionIDLabel->Text = MissionID;
}

// Does no checking of its own; UpdateLoad calls it once the verdict is valid.
void MissionModeMenuScript::GetNumbers() {
    Numbers = ReadMissionNumbers(MissionIDString);
}

void MissionModeMenuScript::UpdateLoad() {
    ShowWindow(LoadMissionWindow);
    auto& field = *LoadMissionLabel->GetNode().Get<TextField>();
    // The text is read and judged while nothing is held. A confirming press counts as held, so it
    // acts on the verdict and the Numbers of the last idle frame.
    if (!Input::AnyHeld()) {
        MissionIDString = LoadMissionLabel->Text;
        ErrorLabel->Text = MissionIDVerdict(MissionIDString);
        if (ErrorLabel->Text == kValidMissionID) GetNumbers();
    } else if (ConfirmPressed() && ErrorLabel->Text == kValidMissionID) {
        field.SetFocus(false);
        return LoadMission();
    }
    if (BackPressed()) {
        field.SetFocus(false);
        return ReturnToList();
    }
    // Enter gives the focus up; the window keeps it for as long as it is open.
    field.SetFocus(true);
}

void MissionModeMenuScript::LoadMission() {
    LogInfo("Target ID is: {} and Weapon ID is: {}", Numbers.TargetNumber, Numbers.WeaponNumber);
    // Counted up again from the kill alone, one for each cell lit below.
    Difficulty = 1;
    TargetID = Numbers.TargetNumber;
    // A requirement left off keeps id 1, the one its cell shows, as on entering the grid.
    for (const auto& [cell, number, id] : {std::tuple{kWeaponCell, Numbers.WeaponNumber, &RequiredWeaponID},
                                           std::tuple{kClothingCell, Numbers.ClothingNumber, &RequiredClothingID},
                                           std::tuple{kDisposalCell, Numbers.DisposalNumber, &RequiredDisposalID}}) {
        const bool required = number >= 1;
        SetCellLit(cell, required);
        *id = required ? number : 1;
        if (required) ++Difficulty;
        CustomDescs[cell]->Text = RequirementText(GridCellCode(cell), *id);
    }
    for (int i = 0; i < kSwitchCount; ++i) {
        // Conditions past the cap stay unlit: with all three requirements Difficulty is already 4,
        // so six more can be lit.
        const bool lit = Numbers.ConditionNumbers[i] == 1 && Difficulty < kMaxDifficulty;
        SetCellLit(kSwitchCells[i], lit);
        if (lit) ++Difficulty;
    }
    NemesisDifficulty = Numbers.NemesisNumber;
    // Set before ChooseTarget, whose range depends on it.
    OptionGlobals::HighPopulation = Numbers.PopulationNumber != 0;
    ShowPopulation();

    // ChooseTarget keeps the loaded target only in this phase; in another it would draw one at
    // random.
    Phase = kCustom;
    UpdateObjectiveHighlight();
    UpdateNemesisDifficulty();
    UpdateDifficultyLabel();
    // The target rule first, so that the code shown names the target that is kept.
    ChooseTarget();
    CalculateMissionID();
}

}  // namespace zv
