#include "social/clubs/club_manager_script.h"

#include "engine/scripting.h"
#include "player/items/glove_script.h"
#include "player/items/mask_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "state/globals/club_globals.h"

namespace zv {

void ClubManagerScript::UpdateMasks() {
    for (const Ref<MaskScript>& mask : Masks) {
        if (mask) mask->Prompt->HideButton[kPromptA] = static_cast<bool>(Facet<ZelvireHands>(Zelvire).Mask);
    }
}

void ClubManagerScript::ActivateClubBenefit() {
    if (ClubGlobals::Club == ClubType::None) return;
    if (ClubGlobals::Club != ClubType::Drama) return Pending("ClubManagerScript::ActivateClubBenefit");
    for (const Ref<MaskScript>& mask : Masks) {
        if (!mask) continue;
        mask->SetEnabled(true);
        mask->Prompt->SetEnabled(true);
    }
    Gloves->SetEnabled(true);
    Gloves->Prompt->SetEnabled(true);
}

}  // namespace zv
