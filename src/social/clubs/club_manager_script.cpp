/*
 * Shuts the activity panel and switches on her club's benefit at the start, then runs the
 * after-school activity on each frame while `Club` is set.
 */
#include "social/clubs/club_manager_script.h"

#include "engine/scripting.h"
#include "player/items/mask_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "social/clubs/club_window_script.h"

namespace zv {

void ClubManagerScript::Start() {
    ClubWindow->ActivityWindow->SetLocalScale(0);
    ClubWindow->ActivityWindow->SetActive(false);
    ActivateClubBenefit();
}

void ClubManagerScript::Update() {
    if (Club != ClubType::None) UpdateActivity();
}

void ClubManagerScript::UpdateMasks() {
    for (const Ref<MaskScript>& mask : Masks) {
        // Set both ways, so a call after she takes her mask off shows the buttons again.
        if (mask) mask->Prompt->HideButton[kPromptA] = static_cast<bool>(Facet<ZelvireHands>(Zelvire).Mask);
    }
}

}  // namespace zv
