#include "player/attacks/kill.h"

#include "crime/bodies/ragdoll_script.h"
#include "engine/physics/character_controller.h"
#include "engine/scripting.h"
#include "player/attacks/attack_manager_script.h"
#include "player/charms.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/student/student_script.h"
#include "state/globals/game_globals.h"
#include "state/globals/player_globals.h"

namespace zv {
namespace {

constexpr float kBloodPerBlow = 20;
constexpr float kSanityPerKill = 20;

}  // namespace

void GetBloody(ZelvireScript& zelvire) {
    zelvire.SetBloodiness(zelvire.Bloodiness() + kBloodPerBlow);
    zelvire.StainWeapon();
}

void LoseSanity(ZelvireScript& zelvire, bool charm_helps) {
    const bool calmed = charm_helps && PlayerGlobals::CharmEquipped == kCalmCharm;
    zelvire.SetSanity(zelvire.Sanity() - kSanityPerKill * (calmed ? 0.5f : 1) * zelvire.Numbness);
}

void FinishAttack(ZelvireScript& zelvire) {
    zelvire.MyController->SetRadius(kHerRadius);
    zelvire.Attacking = zelvire.AttackManager->Stealth = false;
    const Ref<WeaponScript> weapon = zelvire.EquippedWeapon();
    if (weapon && weapon->Type == WeaponType::Syringe) weapon->Type = WeaponType::Knife;
    if (!zelvire.Noticed) {
        zelvire.CanMove = true;
    } else if (weapon) {
        weapon->Drop();
    }
}

void MarkSacrifice(ZelvireScript& zelvire, WeaponScript& weapon) {
    if (weapon.WeaponID != kRitualKnifeID) return;
    zelvire.TargetStudent->Ragdoll->Sacrifice = true;
    if (GameGlobals::Paranormal) weapon.Effect();
}

void WatchHips(ZelvireScript& zelvire) {
    Vec3 target = zelvire.CameraTarget->Position();
    Approach(target, WithY(zelvire.Hips->Position(), zelvire.Position().y + 1), 10);
    zelvire.CameraTarget->SetPosition(target);
}

void StopWatchingHips(ZelvireScript& zelvire) {
    zelvire.CameraTarget->SetLocalPosition(kUp);
}

}  // namespace zv
