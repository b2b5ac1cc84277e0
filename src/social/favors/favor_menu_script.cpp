/*
 * Lets the player pick one of three shops sideways and swaps this page for the chosen one. The
 * shops share one count of shots, so Open refreshes the chosen page before showing it. The shops
 * in turn call ReturnToFavorMenu to come back here.
 */
#include "social/favors/favor_menu_script.h"

#include "engine/scripting.h"
#include "home/phone/pause_screen_script.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "social/favors/drops_script.h"
#include "social/favors/services_script.h"
#include "social/schemes/schemes_script.h"

namespace zv {
namespace {

void ShowShopPrompts(PromptBarScript& bar) {
    bar.Write({.A = "Accept", .B = "Exit", .UpDown = "Choose"});
}

}  // namespace

void ReturnToFavorMenu(PromptBarScript& bar, Node& favor_menu, Node& shop) {
    // The favour page is stepped sideways and the shops up and down, so the bar's hint changes
    // with the page.
    bar.Write({.A = "Accept", .B = "Exit", .LeftRight = "Choose"});
    favor_menu.SetActive(true);
    shop.SetActive(false);
}

void FavorMenuScript::Update() {
    InputManager->StepHorizontal(ID, Schemes, Drops);
    const Vec3 at = Highlight->LocalPosition();
    // Shops 1, 2 and 3 put the highlight at x = -250, 0 and 250.
    Highlight->SetLocalPosition({kShopSpacing * static_cast<float>(ID) - 2 * kShopSpacing, at.y, at.z});

    if (Input::Pressed(Button::A)) {
        Open();
    } else if (Input::Pressed(Button::B)) {
        Leave();
    }
}

void FavorMenuScript::Open() {
    // This comes before the refresh below, because UpdateDesc in the services and drops shops sets
    // A to "Purchase" or blank, and a later write would put "Accept" back over it.
    ShowShopPrompts(*PromptBar);
    Node* shop = nullptr;
    switch (ID) {
        case Schemes:
            SchemesMenu->UpdateShotCount();
            SchemesMenu->UpdateSchemeList();
            SchemesMenu->UpdateSchemeDaro();
            shop = &SchemesMenu->GetNode();
            break;
        case Services:
            ServicesMenu->UpdateShotCount();
            ServicesMenu->UpdateList();
            ServicesMenu->UpdateDesc();
            shop = &ServicesMenu->GetNode();
            break;
        default:
            DropsMenu->UpdateShotCount();
            DropsMenu->UpdateList();
            DropsMenu->UpdateDesc();
            shop = &DropsMenu->GetNode();
            break;
    }
    shop->SetActive(true);
    GetNode().SetActive(false);
}

void FavorMenuScript::Leave() {
    ShowShopPrompts(*PromptBar);
    PauseScreen->MainMenu->SetActive(true);
    PauseScreen->Sideways = false;
    PauseScreen->PressedB = true;
    GetNode().SetActive(false);
}

}  // namespace zv
