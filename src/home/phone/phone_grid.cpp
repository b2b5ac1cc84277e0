/*
 * Moves the cursor over the phone's icon grid and switches between the grid and its pages.
 * UpdateGrid reads the input and calls Choose, which opens a page through OpenPage or hands over
 * to the function in Openers. ReturnFrom is the way back from a page to the grid, while
 * UpdatePassTime can also leave the phone altogether. MainMenu's active state tells the two modes
 * apart, and PressedB carries a used press from one to the other.
 */
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/image_effects.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/phone/pass_time_script.h"
#include "home/phone/pause_screen_script.h"
#include "home/phone/settings_script.h"
#include "home/phone/stats_script.h"
#include "modes/mission/mission_mode_script.h"
#include "player/camera/orbit_camera.h"
#include "player/input/input_manager_script.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/time/clock_script.h"
#include "state/globals/mission_mode_globals.h"

namespace zv {

void PauseScreenScript::ShowGridPrompts() {
    PromptBar->Open({.A = "Accept", .B = "Exit", .UpDown = "Choose", .LeftRight = "Choose"});
}

Sprite& PauseScreenScript::Icon(PhonePage page) const {
    return *PhoneIcons[page];
}

// Rows count from 0 and columns from 1, so the place runs from 1 to 12: row 2 and column 2 give 2
// + 3 * 2 = 8, which is Settings. Both are wrapped first, so the place always has a name to show.
void PauseScreenScript::UpdateSelection() {
    Row = WrapCursor(Row, 0, 3);
    Column = WrapCursor(Column, 1, 3);
    Selected = Column + 3 * Row;
    SelectionLabel->Text = SelectionNames[Selected];
}

void PauseScreenScript::UpdateGrid() {
    if (InputManager->StepVertical(Row, 0, 3)) UpdateSelection();
    if (InputManager->StepHorizontal(Column, 1, 3)) UpdateSelection();
    for (int place = 1; place < PhoneIcons.Size(); ++place) {
        Node& icon = PhoneIcons[place]->GetNode();
        // The easing is unscaled because the game's time may be slowed to a stop behind the phone.
        icon.SetLocalScale(EasedUnscaled(icon.LocalScale(), Vec3(place == Selected ? 1.5f : 1)));
    }
    if (Input::Pressed(Button::A)) {
        // The press counts as used even when a dimmed icon refuses it.
        PressedA = true;
        PhoneIcons[Selected]->Alpha() == 1 ? Choose() : PlaySound("ui_refuse");
    }
    // Choose may have put a page in the grid's place just above, so the grid is tested again here.
    // While PressedB is set, neither Start nor B leaves the phone.
    if (!PressedB && MainMenu->IsActive() && (Input::Pressed(Button::Start) || Input::Pressed(Button::B))) ExitPhone();
    if (Input::Released(Button::B)) PressedB = false;
}

// A case that returns has dealt with the icon itself; one that breaks goes on to the opener of
// that place.
void PauseScreenScript::Choose() {
    switch (static_cast<PhonePage>(Selected)) {
        case PhonePage::PassTime:
            // Time can't be passed while she is held in place or drags something; the press then
            // does nothing.
            if (!Facet<ZelvireActions>(Zelvire).CanMove || Facet<ZelvireState>(Zelvire).Dragging) return;
            for (const std::string& clip : Facet<ZelvireAnims>(Zelvire).ArmedAnims) {
                if (!clip.empty()) Facet<ZelvireRig>(Zelvire).CharacterAnimation->State(clip).Weight = 0;
            }
            OpenPage(PassTime->GetNode(), false);
            PassTime->GetCurrentTime();
            return PromptBar->Open({.A = "Begin", .B = "Back", .UpDown = "Adjust", .LeftRight = "Choose"});
        case PhonePage::Stats:
            OpenPage(Stats->GetNode(), true);
            Stats->UpdateStats();
            return PromptBar->Open({.B = "Exit"});
        case PhonePage::Settings:
            OpenPage(Settings->GetNode(), false);
            // The blur stays off for as long as the page is open; SettingsScript::Update turns it
            // on again on the way out.
            ScreenBlur->SetEnabled(false);
            Settings->UpdateText();
            return PromptBar->Open({.B = "Back", .UpDown = "Choose", .LeftRight = "Change"});
        case PhonePage::Music:
            // Outside a mission this goes on to the opener of place 10. In one, the icon drops to
            // normal size and UpdateGrid eases it up again, so that each step shows as a pulse.
            if (!MissionModeGlobals::MissionMode) break;
            // A mission has its own music, which the icon steps through; no page opens.
            Icon(PhonePage::Music).GetNode().SetLocalScale(1);
            return MissionMode->ChangeMusic();
        case PhonePage::Quit:
            Quitting = true;
            return PromptBar->Close();
        default:
            break;
    }
    // A place without an opener holds an empty function, and calling that would throw.
    if (Openers[Selected]) Openers[Selected]();
}

void PauseScreenScript::OpenPage(Node& page, bool sideways) {
    MainMenu->SetActive(false);
    page.SetActive(true);
    Sideways = sideways;
}

void PauseScreenScript::ReturnFrom(Node& page) {
    ShowGridPrompts();
    MainMenu->SetActive(true);
    page.SetActive(false);
    Sideways = false;
    // The B that closed the page is still down. Without this mark UpdateGrid, which sees the grid
    // active again, could take the same press as a wish to leave the phone.
    PressedB = true;
}

// B goes back to the grid; A starts the skip, which empties her hands, puts the phone away and
// gives the clock its target.
void PauseScreenScript::UpdatePassTime() {
    Node& page = PassTime->GetNode();
    if (!page.IsActive()) return;
    if (Input::Pressed(Button::B)) return ReturnFrom(page);
    if (!Input::Pressed(Button::A)) return;

    if (Facet<ZelvireHands>(Zelvire).PickUp) Facet<ZelvireHands>(Zelvire).PickUp->Drop();
    Facet<ZelvireMethods>(Zelvire).Unequip();
    ScreenBlur->SetEnabled(false);
    Facet<ZelvireScreen>(Zelvire).OrbitCamera->SetEnabled(true);
    page.SetActive(false);
    // The grid is made active again although the phone is closing, so that the next opening starts
    // there and not on this page.
    MainMenu->SetActive(true);
    PromptBar->Show = false;
    // The time scale is set to 1 outright below, so the gradual correction is switched off too.
    Show = EggsChecked = CorrectingTime = false;
    Clock->TimeSkip = true;
    Clock->TargetTime = static_cast<float>(PassTime->TargetTime);
    Time::SetScale(1);
}

}  // namespace zv
