/*
 * Runs a shop page whose rows count from 1, entry 0 of the arrays being skipped. Update moves
 * Selected and sends A to Buy, which charges the shots, marks the row, queues the drop at the
 * window and redraws the page. UpdateDesc writes the offer on A that the next Buy relies on, so it
 * has to run after a change of row, shots or purchases.
 */
#include "social/favors/drops_script.h"

#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "social/favors/favor_menu_script.h"
#include "social/favors/shop_rows.h"
#include "social/favors/vuvo_zovi_window_script.h"
#include "social/schemes/scheme_stage.h"
#include "social/schemes/schemes_script.h"
#include "state/globals/player_globals.h"
#include "state/globals/scheme_globals.h"

namespace zv {
namespace {

constexpr int kSuppliedStage = 2;

}  // namespace

void DropsScript::OnCreate() {
    // Sized by the names, so that there is a flag for each row that Buy and UpdateList look up.
    Purchased.Resize(DropNames.Size());
    for (ID = 1; ID <= Count(); ++ID) NameLabels[ID]->Text = DropNames[ID];
}

void DropsScript::Update() {
    if (InputManager->StepVertical(Selected, 1, Count())) UpdateDesc();
    if (Input::Pressed(Button::A)) {
        Buy();
    } else if (Input::Pressed(Button::B)) {
        ReturnToFavorMenu(*PromptBar, *FavorMenu, GetNode());
    }
}

void DropsScript::Buy() {
    AudioSource& voice = *GetNode().Get<AudioSource>();
    const int cost = DropCosts[Selected];
    if (RefusePurchase(voice, Purchased[Selected], *PromptBar, cost, DaroUnavailable, DaroAfford)) return;
    // RefusePurchase goes by the label on A, so the price is checked once more against the shots
    // held now.
    if (PlayerGlobals::DiaryShots < cost) return;

    PlayerGlobals::DiaryShots -= cost;
    Purchased[Selected] = true;
    VuvoZoviWindow->Order(Selected);
    UpdateList();
    // With the row now marked as bought, this blanks the label on A.
    UpdateDesc();
    voice.PlayOneShot(DaroPurchase);
    if (Selected == kSchemeSupply) {
        AdvanceSchemeStage(*Schemes, kSmokeScheme, kSuppliedStage);
    }
}

void DropsScript::UpdateDesc() {
    OfferPurchase(*PromptBar, !Purchased[Selected] && PlayerGlobals::DiaryShots >= DropCosts[Selected]);
    Highlight->SetLocalY(ShopRowY(Selected));
    DropIcon->Texture = DropIcons[Selected];
    DropDesc->Text = DropDescs[Selected];
    UpdateShotCount();
}

void DropsScript::UpdateList() {
    for (ID = 1; ID <= Count(); ++ID) {
        CostLabels[ID]->Text = Purchased[ID] ? "" : fmt::format("{}", DropCosts[ID]);
        NameLabels[ID]->SetAlpha(Purchased[ID] ? kDimmed : 1);
    }
}

void DropsScript::UpdateShotCount() {
    ShowShotCount(*ShotCount);
}

}  // namespace zv
