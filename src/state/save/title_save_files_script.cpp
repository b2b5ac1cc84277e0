/*
 * Moves a cursor over the save slots while the panel is shown, and lets the player choose a used
 * slot, create a save in an empty one or delete one.
 */
#include "state/save/title_save_files_script.h"

#include "engine/scripting.h"
#include "player/input/input_manager_script.h"
#include "state/save/save_file.h"

namespace zv {

bool TitleSaveFilesScript::IsSlotEmpty() const {
    return SaveDatas[ID]->EmptyFile->IsActive();
}

void TitleSaveFilesScript::Start() {
    GetNode().SetLocalX(kAwayX);
    UpdateHighlight();
}

void TitleSaveFilesScript::Update() {
    GetNode().EaseLocalX(Show ? 0 : kAwayX);
    // A hidden panel still slides away but takes no input.
    if (!Show) return;

    ID = WrapCursor(ID + InputManager->TappedDown - InputManager->TappedUp, 1, kSlotCount);
    UpdateHighlight();
    if (Input::Pressed(Button::A) && !IsSlotEmpty()) {
        SaveFileGlobals::CurrentSaveFile = ID;
        // The slot number is stored first, so the callback can read it. Chosen must be set by
        // then, since calling an empty std::function throws.
        Chosen();
    } else if (Input::Pressed(Button::A)) {
        SaveFile file(ID);
        file.Data.SchoolData.SchoolAtmosphere = 1;
        file.Data.DateData.Week = 1;
        file.Save();
        SaveDatas[ID]->Start();
    } else if (Input::Pressed(Button::X)) {
        SaveFile::Delete(ID);
        SaveDatas[ID]->Start();
    }
}

void TitleSaveFilesScript::UpdateHighlight() {
    // Slots 1, 2 and 3 lie at heights 350, 0 and -350.
    Highlight->SetLocalPosition({0, SlotY(ID), 0});
}

}  // namespace zv
