/*
 * Runs the protagonist's cooking at the counter, frame by frame. A fired prompt empties her hands,
 * takes her control away and sets her Cooking flag; while that flag is up, Update holds her at the
 * spot and walks EventPhase through the shared cooking steps, which get their props and hands from
 * Set and Cooking. Once the last step reports done, Finish opens the plate for picking up, gives
 * control back and disables the script.
 */
#include "social/events/refrigerator_script.h"

#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "social/events/cooking_event_script.h"

namespace zv {
namespace {

/// The protagonist's prints.
constexpr int kHerPrints = 100;
constexpr float kTurnRate = 10;
const Vec3 kKnifeOnCounter{0.197f, 1.1903f, -0.33333334f};

}  // namespace

void RefrigeratorScript::Update() {
    if (Prompt->Fired()) BeginCooking();
    ZelvireActions& her = Facet<ZelvireActions>(Zelvire);
    if (!her.Cooking) return;

    Node& she = Facet<Behaviour>(Zelvire).GetNode();
    Vec3 ahead = Octodogs[1]->Position() - she.Position();
    // Without the height she turns about the upright axis alone; a zero vector has no direction to
    // look in, so the turn is skipped then.
    ahead.y = 0;
    if (ahead != Vec3(0)) she.EaseRotation(LookRotation(ahead), kTurnRate);
    Facet<ZelvireMethods>(Zelvire).MoveTowardsTarget(CookingSpot->Position());

    if (EventPhase == 0) {
        // The namespace is spelled out because the member of the same name would hide the shared
        // function.
        zv::BeginCooking(Set(), Cooking());
        EventPhase = 1;
    } else if (EventPhase == kLastSharedStep) {
        if (CookingDone(Cooking())) Finish();
    } else {
        int passes = 0;
        // Rotation is kept in the script between frames, whereas the pass count starts from 0 on
        // each.
        EventPhase = CookingStep(Set(), Cooking(), EventPhase, passes, Rotation);
    }
}

void RefrigeratorScript::BeginCooking() {
    CookingEvent->EventCheck = false;
    Facet<ZelvireMethods>(Zelvire).EmptyHands();
    ZelvireActions& her = Facet<ZelvireActions>(Zelvire);
    her.CanMove = false;
    her.Cooking = true;
}

void RefrigeratorScript::Finish() {
    // Taking it up left it unpickable; it lies back on the counter now.
    FreeKnife(*Knife);
    PlateCollider->SetEnabled(true);
    PlatePickUp->SetEnabled(true);
    PlatePrompt->SetEnabled(true);
    ZelvireActions& her = Facet<ZelvireActions>(Zelvire);
    her.Cooking = false;
    her.CanMove = true;
    Empty = true;
    Prompt->Withdraw();
    SetEnabled(false);
}

Cook RefrigeratorScript::Cooking() const {
    const ZelvireRig& rig = Facet<ZelvireRig>(Zelvire);
    return {*rig.CharacterAnimation, *rig.ItemParent, *rig.LeftItemParent, kHerPrints, false, kKnifeOnCounter};
}

CookingSet RefrigeratorScript::Set() {
    return {*Refrigerator, *Octodog, *Sausage, *CookingClub, *JarLid, *Knife, *Jar, Octodogs};
}

}  // namespace zv
