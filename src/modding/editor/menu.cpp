// Opening and closing the editor's menu in the shrine's window, its highlight, and what the buttons do there.

#include "crime/shrine/pray_script.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "modding/editor/menu_pages.h"
#include "modding/editor/pose_mod.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_state.h"

namespace zv {
namespace {

constexpr int kFirstLine = 1, kSelectionLine = 2, kFirstBelowSelection = 3, kLastLine = 7;
constexpr float kHighlightTop = 200, kLineStep = 50;
constexpr int kLabels = 6;

/// Where each page's Back line leads; page 0's closes the menu.
int BackFrom(int page) {
    if (page <= 4) return 0;
    if (page <= 7) return 1;
    if (page <= 10) return 6;
    if (page <= 13) return 7;
    if (page <= 19) return 13;
    return 0;
}

}  // namespace

void qz_PoseMod::OpenMenu() {
    ReadSettings();
    if (UsePhoneMenu) return;
    if (!Turtle) throw Error("No shrine is bound to show the menu in.");
    PrayScript& shrine = *Turtle;
    if (shrine.Show || !PoseMenuEnabled) return;
    PoseMode = true;
    shrine.Show = true;
    shrine.PrayWindow->SetActive(true);
    // The cursor does this every frame; here too, so that the shrine chooses nothing in the opening frame.
    shrine.Selected = 0;
    Facet<ZelvireActions>(shrine.Zelvire).CanMove = false;
    LabelNames[0] = Facet<ZelvireState>(shrine.Zelvire).SanityBased ? "Disable Sanity Anims" : "Enable Sanity Anims";
    ShowMenu(0);
    Anim = 0;
    Menu = 0;
}

void qz_PoseMod::CloseMenu() {
    if (UsePhoneMenu) return;
    const std::array<Ref<Label>, kLabels> labels{Label1, Label2, Label3, Label4, Label5, Label6};
    for (int line = 0; line < kLabels; ++line) labels[line]->Text = LabelNames[line];
    for (Label* label : editor::EntryLabels(*this)) label->Tint = Label6->Tint;
    Facet<ZelvireActions>(Turtle->Zelvire).CanMove = true;
    PoseMode = false;
    Turtle->Exit();
    Selected = 1;
}

void qz_PoseMod::UpdateHighlight() {
    if (Menu == 2 && Selected == kSelectionLine) {
        Selected = kFirstLine;
    } else if (Selected < kFirstLine) {
        Selected = kLastLine;
    } else if (Selected > kLastLine) {
        Selected = kFirstLine;
    }
    Turtle->Highlight->SetLocalY(kHighlightTop - kLineStep * static_cast<float>(Selected));
    PromptBarScript& bar = *Turtle->PromptBar;
    if (editor::IsValuePage(Menu)) {
        bar.Open({.X = "Decrease", .Y = "Increase"});
    } else {
        bar.Close();
    }
}

void qz_PoseMod::ShowMenu(int Page) {
    const int page = Page < 1 ? 0 : Page;
    if (page >= 1) Label6->Text = "Back";
    for (Label* label : editor::EntryLabels(*this)) label->Tint = Label6->Tint;
    try {
        editor::WritePage(*this, page);
    } catch (const std::exception&) {
        // Page 26 keeps its texts; the others say that they could not be shown.
        if (page != 26) editor::WriteCrash(*this);
    }
    // Before the highlight moves, so that it lands where the cursor is.
    if (page == 1 && Selected == kSelectionLine) Selected = kFirstBelowSelection;
    UpdateHighlight();
}

bool qz_PoseMod::MenuInput() {
    try {
        if (Input::Pressed(Button::A)) {
            bool refresh = true;
            if (Selected == editor::kBackLine) {
                if (Menu == 0) {
                    CloseMenu();
                    return false;
                }
                Menu = BackFrom(Menu);
            } else {
                refresh = editor::Choose(*this, Menu, Selected);
            }
            if (!refresh) return false;
            ShowMenu(Menu);
        }
        if (PoseMode && Turtle->PromptBar->Show) {
            if (Input::Held(Button::Y)) {
                editor::Hold(*this, Menu, Selected, 1);
            } else if (Input::Held(Button::X)) {
                editor::Hold(*this, Menu, Selected, -1);
            }
            ShowMenu(Menu);
        }
    } catch (const std::exception&) {
        Menu = editor::kCrashPage;
        ShowMenu(Menu);
    }
    return true;
}

}  // namespace zv
