#pragma once

#include "engine/audio/fwd.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"

namespace zv {

// What the broker's services and drops shops do alike.

/// Where a shop's highlight stands for an entry, from 1.
float ShopRowY(int selected);
/// Offers "Purchase" on A, or nothing, and refreshes the bar's buttons.
void OfferPurchase(PromptBarScript& bar, bool can_buy);
/// Writes her diary shots there.
void ShowShotCount(Label& label);
/// Plays the refusal that A meets on something bought already, or on something not offered; false if it is offered.
bool RefusePurchase(AudioSource& voice, bool bought, const PromptBarScript& bar, int cost, const AudioClip& unavailable,
                    const AudioClip& afford);

}  // namespace zv
