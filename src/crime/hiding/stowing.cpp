/*
 * Moves an item between her hands and a hiding place, with Stow fixing it to a spot and TakeOut
 * starting its pick-up again.
 */
#include "crime/hiding/stowing.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scripting.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_script.h"

namespace zv {

void Stow(Node& thing, Node& spot, const Vec3& position, const Vec3& euler) {
    thing.Get<Rigidbody>()->Hold();
    thing.Get<Collider>()->SetEnabled(false);
    thing.Get<PromptScript>()->Withdraw();
    thing.AttachTo(spot, position, euler);
    PlaySound("drop_soft");
}

void TakeOut(Node& thing) {
    thing.Get<PromptScript>()->SetEnabled(true);
    // Weapons have their own pick-up; whatever is not one must carry a PickUpScript, which is used
    // unchecked.
    if (const Ref<WeaponScript> weapon = thing.Get<WeaponScript>()) return weapon->BePickedUp();
    thing.Get<PickUpScript>()->BePickedUp();
}

}  // namespace zv
