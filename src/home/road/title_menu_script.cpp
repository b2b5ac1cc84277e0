/*
 * Runs the title menu from its fade in to the scene that the player picks. Input goes to one place
 * at a time: an open panel takes it, and otherwise the menu does, once its delay has passed. A
 * choice starts the fade out, and when the screen is covered Leave turns the selected entry into a
 * scene. Picking the sponsors opens their panel instead and starts no fade.
 */
#include "home/road/title_menu_script.h"

#include "engine/audio/audio_source.h"
#include "engine/render/image_effects.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/road/road.h"
#include "home/road/title_sponsor_script.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "state/globals/date_globals.h"
#include "state/globals/game_globals.h"
#include "state/globals/mission_mode_globals.h"
#include "state/save/title_save_files_script.h"

namespace zv {
namespace {

constexpr float kInputDelay = 1;
// The dark look lasts from the first mark to the second, about one second, before the cute one
// returns.
constexpr float kDarkAt = 10;
constexpr float kCuteAgainAt = 11;
constexpr float kCursorTopY = 225, kCursorStep = 75;

}  // namespace

void TitleMenuScript::Start() {
    LoveSick = GameGlobals::LoveSick;
    // Until a first day has begun there is nothing to continue, and continuing would skip the new game's start.
    Selected = DateGlobals::Weekday == DayOfWeek::Sunday ? kNewGame : kContinue;
    // Entry 0 is at 225 and each later one 75 lower, so kNewGame, which is 2, puts the cursor at
    // 75.
    Highlight->SetLocalY(kCursorTopY - kCursorStep * Selected);
    PromptBar->Open({.A = "Confirm", .UpDown = "Choose"});
    // Has to happen before either look repaints the sprites. The first sprite speaks for its
    // group, so no group may be empty.
    MediumColor = MediumSprites[0]->Tint;
    LightColor = LightSprites[0]->Tint;
    DarkColor = DarkSprites[0]->Tint;

    // The love-sick view starts 100 higher, close to the height of 101.45 that CreepCloser steers
    // for.
    GetNode().SetY(LoveSick ? 101.2f : 1.2f);
    Sun->SetActive(!LoveSick);
    SSAO->SetEnabled(LoveSick);
    Darkness->Tint = LoveSick ? kBlack : Darkness->Tint.WithAlpha(1);
    if (LoveSick) {
        // Slows the fade in only; the fade out keeps its usual speed.
        FadeSpeed = 0.2f;
        TurnLoveSick();
    } else {
        LoveSickLogo->SetActive(false);
        LoveSickMusic->Volume = 0;
        Grayscale->SetEnabled(false);
        TurnCute();
    }
    Time::SetScale(1);
}

void TitleMenuScript::Update() {
    if (LoveSick) CreepCloser();
    if (Sponsors->Show || SaveFiles->Show) {
        UpdatePanels();
    } else if (TimerPassed(InputTimer, kInputDelay)) {
        UpdateMenu();
    }
    if (Fading) UpdateFade();
    if (Timer < kDarkAt) WeighPose(0);
    ReadTimeScaleKeys();
}

void TitleMenuScript::UpdatePanels() {
    if (Input::Pressed(Button::B)) {
        Sponsors->Show = SaveFiles->Show = false;
        PromptBar->Write({.A = "Confirm", .UpDown = "Choose"});
    } else if (Sponsors->Show) {
        // Asked again each frame, as the prompt has to follow the highlight.
        const bool has_link = Sponsors->SponsorHasWebsite(Sponsors->GetSponsorIndex());
        PromptBar->Write({.A = has_link ? "Visit" : "", .B = "Back", .UpDown = "Choose", .LeftRight = "Choose"});
    } else {
        const bool empty = SaveFiles->IsSlotEmpty();
        PromptBar->Write(
            {.A = empty ? "Create New" : "Load", .B = "Back", .X = empty ? "" : "Delete", .UpDown = "Choose"});
    }
}

void TitleMenuScript::UpdateMenu() {
    InputManager->StepVertical(Selected, 0, SelectionCount - 1);
    Highlight->SetLocalY(kCursorTopY - kCursorStep * Selected);
    if (Input::Pressed(Button::A)) {
        Choose();
        // Brings the cute look back in case the choice fell in the dark second.
        if (!LoveSick) TurnCute();
    }
    if (Input::Pressed(Key::L)) {
        GameGlobals::LoveSick = !GameGlobals::LoveSick;
        // The new start reads the flag and builds the other look.
        Scenes::Reload();
    }
    // In this mode Timer is the camera's rate, which the lines below would disturb.
    if (LoveSick) return;
    if (Input::Pressed(Key::Space)) Timer = kDarkAt;
    if (TimerPassed(Timer, kDarkAt)) TurnDark();
    if (Timer > kCuteAgainAt) TurnCute();
}

void TitleMenuScript::Choose() {
    // A label that isn't fully opaque marks an entry that can't be chosen.
    if (ColoredLabels[Selected]->Alpha() < 1) return;
    if (Selected == kSponsors) {
        Sponsors->Show = true;
        UpdatePanels();
        return;
    }
    Darkness->SetRgb(Selected == kNewGame && !LoveSick ? kWhite : kBlack);
    // The menu listens again only at 1, so this shuts out input for 11 seconds, well beyond the
    // fade.
    InputTimer = -10;
    FadeOut = Fading = true;
}

void TitleMenuScript::UpdateFade() {
    if (!FadeOut) {
        // FadeTo tells when the alpha has arrived, and that ends the fade in.
        Fading = !Darkness->FadeTo(0, FadeSpeed);
        return;
    }
    MissionModeGlobals::MissionMode = false;
    LoveSickMusic->Volume -= Time::Delta();
    CuteMusic->Volume -= Time::Delta();
    if (Darkness->FadeTo(1)) Leave();
}

void TitleMenuScript::Leave() {
    switch (Selected) {
        case kNewGame:
            StartAfresh(LoveSick);
            return Scenes::Load("RavozaScene");
        case kMissionMode:
            return Scenes::Load("MissionModeScene");
        case kCredits:
            return Scenes::Load("CreditsScene");
        case kQuit:
            return Scenes::Quit();
        default:
            return Scenes::Load("CalendarScene");
    }
}

}  // namespace zv
