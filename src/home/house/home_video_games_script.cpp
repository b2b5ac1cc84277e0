/*
 * Runs the list of games on the television: Open seats her, Update moves the selection, and Play
 * or Quit ends it. A title's alpha of 1 marks a game that can be played, both for the prompt and
 * for the button. Play starts a fade during which Update draws the camera into the screen, while
 * Quit gives her back her freedom and the room its music.
 */
#include "home/house/home_video_games_script.h"

#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/house/home_camera_script.h"
#include "home/house/home_zelvire_script.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "state/globals/task_globals.h"

namespace zv {

void HomeVideoGamesScript::Start() {
    if (TaskGlobals::GetTaskStatus(kConsoleTask) == 0) {
        // Until the task has begun, entry 1 borrows the picture and title of entry 2, and its half
        // alpha keeps it from being played.
        TitleScreens[1] = TitleScreens[2];
        GameTitles[1]->Text = GameTitles[2]->Text;
        GameTitles[1]->SetAlpha(0.5f);
    }
    TitleScreen->Texture = TitleScreens[1];
}

void HomeVideoGamesScript::Open() {
    // Her own script is disabled because its Update would blend another clip over the sitting one.
    HomeZelvire->SetEnabled(false);
    Controller->SetLocalPosition({0.1245f, 0.032f, 0});
    HomeZelvire->SitAtConsole("f02_gaming_00");
    PromptBar->Open(Prompts());
}

PromptTexts HomeVideoGamesScript::Prompts() const {
    // A game she has finished offers nothing to press.
    return {.A = GameTitles[ID]->Alpha() == 1 ? "Play" : "", .B = "Back", .UpDown = "Select"};
}

void HomeVideoGamesScript::Update() {
    const bool watching = HomeCamera->IsAt(kConsole);
    // Comes before the return, so that the picture also shrinks away after the camera has left.
    TV->EaseLocalScale(watching ? kOne : kZero);
    if (!watching) return;
    if (Input::Pressed(Key::Y)) {
        TaskGlobals::SetTaskStatus(kConsoleTask, 1);
        Scenes::Reload();
    }
    if (HomeDarkness->FadeOut) {
        // The camera sinks into the screen.
        Node& spot = *HomeCamera->Destinations[kConsole];
        const Vec3 from = spot.Position(), to = HomeCamera->Targets[kConsole]->Position();
        spot.SetPosition({Eased(from.x, to.x, 0.75f), Eased(from.y, to.y), Eased(from.z, to.z)});
    }
    if (!TakesInput()) return;
    // Entry 0 is skipped, since both lists count from 1. The bar below stands at 100 for entry 1
    // and at -100 for entry 5.
    if (InputManager->StepVertical(ID, 1, GameTitles.Size() - 1)) {
        TitleScreen->Texture = TitleScreens[ID];
        Highlight->SetLocalY(150 - 50 * ID);
        PromptBar->Write(Prompts());
    }
    if (Input::Pressed(Button::A) && GameTitles[ID]->Alpha() == 1) {
        Play();
    } else if (Input::Pressed(Button::B)) {
        Quit();
    }
}

void HomeVideoGamesScript::Play() {
    HomeCamera->Targets[kConsole]->SetLocalY(1.153333f);
    // Starting below 0 leaves the screen clear for the first stretch of the fade, while the camera
    // is already moving in.
    HomeDarkness->Sprite->SetAlpha(-1);
    FadeOut();
    PromptBar->Show = false;
    HomeCamera->ID = kConsole;
}

// Also called by HomeZelvireScript when the disc scene ends, so it has to restore everything
// without Open having run.
void HomeVideoGamesScript::Quit() {
    Controller->SetLocalPosition({0.20385f, 0.0595f, 0.0215f}).SetLocalEulerAngles({-90, -90, 0});
    HandBack();
    HomeZelvire->SetEnabled(true);
    HomeCamera->PlayMusic();
    PromptBar->Close();
}

}  // namespace zv
