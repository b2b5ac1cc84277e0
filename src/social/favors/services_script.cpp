/*
 * Runs a shop page for services, with rows counted from 1. Update moves Selected and sends A to
 * Buy, which charges the shots, records the purchase in SchemeGlobals and switches on the
 * service's effect if it has one. UpdateDesc turns CanBuy into the label on A, and Buy goes by
 * that label, so the two must be kept in step.
 */
#include "social/favors/services_script.h"

#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "social/favors/favor_menu_script.h"
#include "social/favors/shop_rows.h"
#include "social/favors/text_message_manager_script.h"
#include "social/schemes/scheme_stage.h"
#include "social/schemes/schemes_script.h"
#include "state/globals/player_globals.h"
#include "state/globals/scheme_globals.h"

namespace zv {
namespace {

constexpr int kSecretStage = 2;

}  // namespace

void ServicesScript::OnCreate() {
    for (ID = 1; ID <= Count(); ++ID) {
        // Purchases are kept in SchemeGlobals rather than in this page, so a new page has to clear
        // them itself.
        SchemeGlobals::SetServicePurchased(ID, false);
        NameLabels[ID]->Text = ServiceNames[ID];
    }
}

void ServicesScript::Update() {
    if (InputManager->StepVertical(Selected, 1, Count())) UpdateDesc();
    if (Input::Pressed(Button::A)) {
        Buy();
    } else if (Input::Pressed(Button::B)) {
        ReturnToFavorMenu(*PromptBar, *FavorMenu, GetNode());
    }
}

bool ServicesScript::CanBuy(int id) const {
    return ServiceActive[id] && !SchemeGlobals::GetServicePurchased(id) &&
           PlayerGlobals::DiaryShots >= ServiceCosts[id];
}

void ServicesScript::Buy() {
    AudioSource& voice = *GetNode().Get<AudioSource>();
    const int cost = ServiceCosts[Selected];
    // ServiceActive reaches this check through the label: CanBuy is false for an inactive service,
    // UpdateDesc blanks A, and the blank is refused here.
    if (RefusePurchase(voice, SchemeGlobals::GetServicePurchased(Selected), *PromptBar, cost, DaroUnavailable,
                       DaroAfford))
        return;
    if (PlayerGlobals::DiaryShots < cost) return;

    PlayerGlobals::DiaryShots -= cost;
    SchemeGlobals::SetServicePurchased(Selected, true);
    voice.PlayOneShot(DaroPurchase);
    // The list may be shorter than the services or have gaps, for services with no effect of their
    // own.
    if (ServiceEffects.HasIndex(Selected) && ServiceEffects[Selected]) ServiceEffects[Selected]->SetEnabled(true);
    if (Selected == kDarkSecret) {
        AdvanceSchemeStage(*Schemes, kSecretScheme, kSecretStage);
        SchemeGlobals::DarkSecret = true;
        TextMessageManager->SpawnMessage();
    }
    UpdateList();
    // After the dark secret the message page has already written its own bar; the service now
    // counts as bought, so this leaves A blank there.
    UpdateDesc();
}

void ServicesScript::UpdateDesc() {
    OfferPurchase(*PromptBar, CanBuy(Selected));
    Highlight->SetLocalY(ShopRowY(Selected));
    ServiceIcon->Texture = ServiceIcons[Selected];
    ServiceDesc->Text = ServiceDescs[Selected];
    ServiceLimit->Text = ServiceLimits[Selected];
    UpdateShotCount();
}

void ServicesScript::UpdateList() {
    for (ID = 1; ID <= Count(); ++ID) {
        CostLabels[ID]->Text = fmt::format("{}", ServiceCosts[ID]);
        // Being short of shots does not dim a row; that shows in the label on A.
        const bool dim = !ServiceActive[ID] || SchemeGlobals::GetServicePurchased(ID);
        NameLabels[ID]->SetAlpha(dim ? kDimmed : 1);
    }
}

void ServicesScript::UpdateShotCount() {
    ShowShotCount(*ShotCount);
}

}  // namespace zv
