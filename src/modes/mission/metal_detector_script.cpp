/*
 * While enabled, the gate looks each frame for the tool that switches it off, and on contact for
 * metal in her weapon slots, and either outcome disables the script.
 */
#include "modes/mission/metal_detector_script.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "modes/mission/mission_mode_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "school/layers.h"

namespace zv {

void MetalDetectorScript::Update() {
    const auto& methods = Facet<ZelvireMethods>(Zelvire);
    const Ref<WeaponScript> weapon = methods.EquippedWeapon();
    if (methods.Armed() && weapon && weapon->WeaponID == kSwitchOffWeapon) {
        Prompt->SetEnabled(true);
        if (!Prompt->Fired(kPromptA)) return;
        MyAudio->Play();
        // With the collider off as well, the gate can no longer be touched.
        MyCollider->SetEnabled(false);
        Prompt->Withdraw();
        SetEnabled(false);
    } else if (Prompt->IsEnabled()) {
        // Reached when she puts the tool away with the prompt still up.
        Prompt->Withdraw();
    }
}

void MetalDetectorScript::OnTriggerStay(Collider& other) {
    // A failure already recorded keeps its own reason.
    if (MissionMode->GameOverID != 0 || other.GetNode().Layer() != kProtagonistLayer) return;
    const auto& slots = Facet<ZelvireHands>(Zelvire).Weapon;
    const bool metal =
        std::ranges::any_of(slots, [](const Ref<WeaponScript>& weapon) { return weapon && weapon->Metal; });
    if (!metal) return;
    // GameOver picks its text by this id, so it is set first.
    MissionMode->GameOverID = kMetalDetected;
    MissionMode->GameOver();
    MissionMode->Phase = MissionModeScript::kResult;
    SetEnabled(false);
}

}  // namespace zv
