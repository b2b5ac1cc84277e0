#include "state/save/title_save_files_script.h"

#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "player/input/input_manager_script.h"
#include "state/display_names.h"
#include "state/save/save_file.h"

namespace zv {

void TitleSaveDataScript::Start() {
    const bool used = SaveFile::Exists(ID);
    const std::optional<SaveFile> file = used ? SaveFile::Load(ID) : std::nullopt;
    // A damaged file shows no figures, but is not taken for an empty slot and written over.
    EmptyFile->SetActive(!used);
    Data->SetActive(file.has_value());
    if (!file) return;

    const SaveFileData& data = file->Data;
    const std::string* club = zv::Club::ClubNames.Find(data.ClubData.Club);
    Kills->Text = fmt::format("Kills: {}", data.PlayerData.Kills);
    Mood->Text = fmt::format("Mood: {:.0f}%", data.SchoolData.SchoolAtmosphere * 100);
    Alerts->Text = fmt::format("Alerts: {}", data.PlayerData.Alerts);
    Week->Text = fmt::format("Week {}", data.DateData.Week);
    Day->Text = EnumName(data.DateData.Weekday);
    Rival->Text = "Rival: Viveda";
    Rep->Text = fmt::format("Rep: {:.0f}", data.PlayerData.Reputation);
    Club->Text = club ? *club : "";
    Friends->Text = fmt::format("Friends: {}", data.PlayerData.StudentFriend.Count());
}

bool TitleSaveFilesScript::IsSlotEmpty() const {
    return SaveDatas[ID]->EmptyFile->IsActive();
}

void TitleSaveFilesScript::Start() {
    GetNode().SetLocalX(kAwayX);
    UpdateHighlight();
}

void TitleSaveFilesScript::Update() {
    GetNode().EaseLocalX(Show ? 0 : kAwayX);
    if (!Show) return;

    ID = WrapCursor(ID + InputManager->TappedDown - InputManager->TappedUp, 1, kSlotCount);
    UpdateHighlight();
    if (Input::Pressed(Button::A) && !IsSlotEmpty()) {
        SaveFileGlobals::CurrentSaveFile = ID;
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
    Highlight->SetLocalPosition({0, SlotY(ID), 0});
}

}  // namespace zv
