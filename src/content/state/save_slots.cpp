/*
 * Builds the title screen's panel of save slots. AddSaveSlots makes one card for each slot,
 * AddSlot lays out that card's labels, and ShowFile fills them from the slot's file. The files are
 * read once, while the panel is being built, so the figures do not follow later changes by
 * themselves.
 */
#include "content/state/save_slots.h"

#include "content/ui/interface.h"
#include "content/ui/slide_fade.h"
#include "engine/ui/label.h"
#include "player/input/input_manager_script.h"
#include "state/display_names.h"
#include "state/save/save_file.h"

namespace zv {
namespace {

constexpr Vec2 kSlotSize(1100, 290);

/// Fills the slot's figures from its file as it is when the title is built.
void ShowFile(TitleSaveDataScript& shown) {
    const bool used = SaveFile::Exists(shown.ID);
    // An empty result can mean either no file or one that failed to load, so whether the file
    // exists is kept apart in `used`.
    const std::optional<SaveFile> file = used ? SaveFile::Load(shown.ID) : std::nullopt;
    // A damaged file shows no figures, but is not taken for an empty slot and written over.
    shown.EmptyFile->SetActive(!used);
    shown.Data->SetActive(file.has_value());
    if (!file) return;

    const SaveFileData& data = file->Data;
    // A club without an entry gives a null pointer here, and its label is then left blank.
    const std::string* club = zv::Club::ClubNames.Find(data.ClubData.Club);
    shown.Kills->Text = fmt::format("Kills: {}", data.PlayerData.Kills);
    // The atmosphere is stored as a fraction, so 0.85 is shown as 85%.
    shown.Mood->Text = fmt::format("Mood: {:.0f}%", data.SchoolData.SchoolAtmosphere * 100);
    shown.Alerts->Text = fmt::format("Alerts: {}", data.PlayerData.Alerts);
    shown.Week->Text = fmt::format("Week {}", data.DateData.Week);
    shown.Day->Text = EnumName(data.DateData.Weekday);
    shown.Rival->Text = "Rival: Viveda";
    shown.Rep->Text = fmt::format("Rep: {:.0f}", data.PlayerData.Reputation);
    shown.Club->Text = club ? *club : "";
    shown.Friends->Text = fmt::format("Friends: {}", data.PlayerData.StudentFriend.Count());
}

TitleSaveDataScript& AddSlot(const Ui& slots, int id) {
    const Ui slot = slots.Group(fmt::format("Slot{}", id), {0, TitleSaveFilesScript::SlotY(id)});
    slot.Card({}, kSlotSize);
    slot.Ribbon(fmt::format("File {}", id), {-400, 110});

    auto& shown = slot->Add<TitleSaveDataScript>();
    shown.ID = id;
    shown.EmptyFile = slot.Text("Empty", {}, text::kTitle).GetNode();
    const Ui data = slot.Group("Data");
    shown.Data = data.GetNode();
    int cell = 0;
    // The loop assigns each label through a pointer to its field, three to a row. Club is cell 5,
    // so it gets x = 340 * (2 - 1) = 340 and y = 35 - 60 * 1 = -25. The order of the list is the
    // order on the card.
    for (Ref<Label>* label :
         std::initializer_list<Ref<Label>*>{&shown.Week, &shown.Day, &shown.Rival, &shown.Mood, &shown.Rep, &shown.Club,
                                            &shown.Kills, &shown.Alerts, &shown.Friends}) {
        *label = data.Text("", {340 * (cell % 3 - 1), 35 - 60 * (cell / 3)}, text::kEntry);
        ++cell;
    }
    // This comes last because ShowFile writes to every label and switches both nodes, so all of
    // them must be set.
    ShowFile(shown);
    return shown;
}

}  // namespace

TitleSaveFilesScript& AddSaveSlots(Scene& scene) {
    const Interface& screen = InterfaceOf(scene);
    const Ui panel = screen.Windows.Panel("SaveFiles", {TitleSaveFilesScript::kAwayX, 40});
    // The slide is given the panel's own starting x, so the panel begins in its away position.
    panel->Add<SlideFade>(TitleSaveFilesScript::kAwayX);
    const Ui slots = panel.Group("Slots");
    slots->SetLocalScale(0.85f);

    auto& files = panel->Add<TitleSaveFilesScript>();
    // Slots are numbered from 1, so a null entry fills index 0 and SaveDatas[id] is the slot with
    // that id.
    files.SaveDatas = {nullptr};
    for (int id = 1; id <= TitleSaveFilesScript::kSlotCount; ++id) files.SaveDatas.Add(AddSlot(slots, id));
    // The cursor is 12 units larger than a card on each side, and as a child of the scaled group
    // it shrinks along with the cards.
    files.Highlight = slots.Cursor({}, kSlotSize + 24.0f);
    files.InputManager = screen.InputManager;
    return files;
}

}  // namespace zv
