/*
 * Holds the steps shared by the timed kills and the plain ones: staining her, charging her sanity,
 * marking a ritual victim, giving control back and steering the camera target. The functions keep
 * nothing of their own and work on her facets, so the caller sets the order; FinishAttack comes
 * last, since it may drop the weapon.
 */
#include "player/attacks/kill.h"

#include "crime/bodies/ragdoll_script.h"
#include "engine/physics/character_controller.h"
#include "engine/scripting.h"
#include "player/attacks/attack_manager_script.h"
#include "player/charms.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "state/globals/game_globals.h"
#include "state/globals/player_globals.h"

namespace zv {
namespace {

constexpr float kBloodPerBlow = 20;
constexpr float kSanityPerKill = 20;

}  // namespace

void GetBloody(ZelvireScript& zelvire) {
    Facet<ZelvireMethods>(zelvire).SetBloodiness(Facet<ZelvireMethods>(zelvire).Bloodiness() + kBloodPerBlow);
    Facet<ZelvireMethods>(zelvire).StainWeapon();
}

void LoseSanity(ZelvireScript& zelvire, bool charm_helps) {
    const bool calmed = charm_helps && PlayerGlobals::CharmEquipped == kCalmCharm;
    // With a Numbness of 1 a kill costs 20, or 10 when the charm counts; a Numbness of 0 makes it
    // free.
    Facet<ZelvireMethods>(zelvire).SetSanity(Facet<ZelvireMethods>(zelvire).Sanity() -
                                             kSanityPerKill * (calmed ? 0.5f : 1) *
                                                 Facet<ZelvireMotion>(zelvire).Numbness);
}

void FinishAttack(ZelvireScript& zelvire) {
    Facet<ZelvireRig>(zelvire).MyController->SetRadius(kHerRadius);
    Facet<ZelvireActions>(zelvire).Attacking = Facet<ZelvireSchool>(zelvire).AttackManager->Stealth = false;
    const Ref<WeaponScript> weapon = Facet<ZelvireMethods>(zelvire).EquippedWeapon();
    // The syringe serves as one for a single kill and handles as a knife from then on.
    if (weapon && weapon->Type == WeaponType::Syringe) weapon->Type = WeaponType::Knife;
    // When noticed, she keeps CanMove as it was and loses the weapon instead.
    if (!Facet<ZelvireState>(zelvire).Noticed) {
        Facet<ZelvireActions>(zelvire).CanMove = true;
    } else if (weapon) {
        weapon->Drop();
    }
}

void MarkSacrifice(ZelvireScript& zelvire, WeaponScript& weapon) {
    if (weapon.WeaponID != kRitualKnifeID) return;
    Facet<StudentBody>(Facet<ZelvireHands>(zelvire).TargetStudent).Ragdoll->Sacrifice = true;
    if (GameGlobals::Paranormal) weapon.Effect();
}

void WatchHips(ZelvireScript& zelvire) {
    Vec3 target = Facet<ZelvireRig>(zelvire).CameraTarget->Position();
    // Follows the hips across the ground but holds the height at 1 above her position, which
    // leaves the hips' own rise and fall out.
    Approach(target,
             WithY(Facet<ZelvireRig>(zelvire).Hips->Position(), Facet<ZelvireMethods>(zelvire).Position().y + 1), 10);
    Facet<ZelvireRig>(zelvire).CameraTarget->SetPosition(target);
}

void StopWatchingHips(ZelvireScript& zelvire) {
    Facet<ZelvireRig>(zelvire).CameraTarget->SetLocalPosition(kUp);
}

}  // namespace zv
