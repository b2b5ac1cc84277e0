#include "content/state/save_slots.h"

#include "content/ui/interface.h"
#include "content/ui/slide_fade.h"

namespace zv {
namespace {

constexpr Vec2 kSlotSize(1100, 290);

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
    for (Ref<Label>* label :
         std::initializer_list<Ref<Label>*>{&shown.Week, &shown.Day, &shown.Rival, &shown.Mood, &shown.Rep, &shown.Club,
                                            &shown.Kills, &shown.Alerts, &shown.Friends}) {
        *label = data.Text("", {340 * (cell % 3 - 1), 35 - 60 * (cell / 3)}, text::kEntry);
        ++cell;
    }
    return shown;
}

}  // namespace

TitleSaveFilesScript& AddSaveSlots(Scene& scene) {
    const Interface& screen = InterfaceOf(scene);
    const Ui panel = screen.Windows.Panel("SaveFiles", {TitleSaveFilesScript::kAwayX, 40});
    panel->Add<SlideFade>(TitleSaveFilesScript::kAwayX);
    const Ui slots = panel.Group("Slots");
    slots->SetLocalScale(0.85f);

    auto& files = panel->Add<TitleSaveFilesScript>();
    files.SaveDatas = {nullptr};
    for (int id = 1; id <= TitleSaveFilesScript::kSlotCount; ++id) files.SaveDatas.Add(AddSlot(slots, id));
    files.Highlight = slots.Cursor({}, kSlotSize + 24.0f);
    files.InputManager = screen.InputManager;
    return files;
}

}  // namespace zv
