/*
 * Puts her into a hiding place when its prompt fires. Update shrinks her controller, lets it pass
 * through the cover, and hands the pose, the spot and the exit to her facets. Hiding is the shared
 * signal: it is set here, and the cover turns solid to her again once it reads false.
 */
#include "crime/hiding/hiding_spot_script.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/manager/student_manager_script.h"

namespace zv {

void HidingSpotScript::Update() {
    if (!Prompt->Zelvire) return;
    ZelvireScript& z = *Prompt->Zelvire;
    // Remembering in in_use_ that this spot lifted the collision means that it is restored once,
    // and not by spots she never used.
    if (in_use_ && !Facet<ZelvireActions>(z).Hiding)
        Cover->IgnoreCollision(*Facet<ZelvireRig>(z).MyController, in_use_ = false);
    // Returning before the press is read keeps her from hiding while chased or pinned down.
    if (Facet<ZelvireState>(z).Chased || Facet<ZelvireSchool>(z).StudentManager->PinningDown) return Prompt->Withdraw();
    Prompt->SetEnabled(true);
    if (!Prompt->Fired()) return;

    // First, since she only puts a weapon away while she is free.
    Facet<ZelvireMethods>(z).EmptyHands();
    Facet<ZelvireRig>(z).MyController->SetCenter({0, 0.3f, 0});
    Facet<ZelvireRig>(z).MyController->SetRadius(0);
    Facet<ZelvireRig>(z).MyController->SetHeight(0.5f);
    Cover->IgnoreCollision(*Facet<ZelvireRig>(z).MyController, in_use_ = true);
    Facet<ZelvireAnims>(z).HideAnim = AnimName;
    Facet<ZelvireHands>(z).HidingSpot = Spot;
    Facet<ZelvireHands>(z).ExitSpot = Exit;
    Facet<ZelvireActions>(z).CanMove = false;
    Facet<ZelvireActions>(z).Hiding = true;
    PromptBar->Open({.B = "Stop"});
    PlaySound("booth_curtain");
}

}  // namespace zv
