#include "crime/witness/caution_script.h"

#include "engine/ui/widgets.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_script.h"

namespace zv {
namespace {

constexpr float kUnhingedBelow = 33.333332f;

}  // namespace

void CautionScript::Start() {
    Sprite->SetAlpha(0);
}

void CautionScript::Update() {
    const bool alarming = (Zelvire->Armed() && Zelvire->EquippedWeapon()->Suspicious) || Zelvire->Bloodiness() > 0 ||
                          Zelvire->Sanity() < kUnhingedBelow || Zelvire->NearBodies > 0;
    Sprite->FadeTo(alarming ? 1 : 0);
}

}  // namespace zv
