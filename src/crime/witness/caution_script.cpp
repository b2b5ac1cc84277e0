/*
 * Fades a warning sign in while at least one alarming thing about her holds, and out when none
 * does.
 */
#include "crime/witness/caution_script.h"

#include "engine/ui/widgets.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"

namespace zv {
namespace {

constexpr float kUnhingedBelow = 33.333332f;

}  // namespace

void CautionScript::Start() {
    Sprite->SetAlpha(0);
}

void CautionScript::Update() {
    // `Armed` is tested first, so the weapon is asked for only while she holds one. A sanity of 33
    // alarms; 34 does not.
    const bool alarming =
        (Facet<ZelvireMethods>(Zelvire).Armed() && Facet<ZelvireMethods>(Zelvire).EquippedWeapon()->Suspicious) ||
        Facet<ZelvireMethods>(Zelvire).Bloodiness() > 0 || Facet<ZelvireMethods>(Zelvire).Sanity() < kUnhingedBelow ||
        Facet<ZelvireMotion>(Zelvire).NearBodies > 0;
    Sprite->FadeTo(alarming ? 1 : 0);
}

}  // namespace zv
