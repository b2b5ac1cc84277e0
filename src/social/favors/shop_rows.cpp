/*
 * Shares row placement, the purchase offer and its refusal between shops. OfferPurchase records
 * the offer as the text on A, and RefusePurchase reads it back.
 */
#include "social/favors/shop_rows.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/label.h"
#include "player/prompts/prompt_bar_script.h"
#include "state/globals/player_globals.h"

namespace zv {
namespace {

constexpr float kRowStep = -25;
constexpr float kFirstRowY = 200;

}  // namespace

float ShopRowY(int selected) {
    // Entry 1 stands at 175 and entry 2 at 150.
    return static_cast<float>(selected) * kRowStep + kFirstRowY;
}

void OfferPurchase(PromptBarScript& bar, bool can_buy) {
    bar.Label[Slot::A]->Text = can_buy ? "Purchase" : "";
    bar.UpdateButtons();
}

void ShowShotCount(Label& label) {
    label.Text = fmt::format("{}", PlayerGlobals::DiaryShots.Get());
}

bool RefusePurchase(AudioSource& voice, bool bought, const PromptBarScript& bar, int cost, const AudioClip& unavailable,
                    const AudioClip& afford) {
    if (bought) {
        voice.PlayOneShot(unavailable);
    } else if (bar.Label[Slot::A]->Text.empty()) {
        // With nothing offered at a cost of 10, a player with 4 shots hears afford, and one with
        // 12 hears unavailable.
        voice.PlayOneShot(PlayerGlobals::DiaryShots < cost ? afford : unavailable);
    } else {
        return false;
    }
    return true;
}

}  // namespace zv
