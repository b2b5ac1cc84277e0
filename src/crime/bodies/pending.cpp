// What is declared but not built yet.

#include "crime/bodies/ragdoll_script.h"
#include "crime/police/heartbroken_script.h"
#include "engine/core/diagnostics.h"
#include "player/attacks/attack_manager_script.h"
#include "player/attacks/struggle_bar_script.h"

namespace zv {

// clang-format off
void RagdollScript::Start() { Pending("RagdollScript::Start"); }

void RagdollScript::Update() { Pending("RagdollScript::Update"); }

void RagdollScript::LateUpdate() { Pending("RagdollScript::LateUpdate"); }

void RagdollScript::StopDragging() { Pending("RagdollScript::StopDragging"); }

void RagdollScript::Dismember() { Pending("RagdollScript::Dismember"); }

void RagdollScript::Fall() { Pending("RagdollScript::Fall"); }

// The parameters are unnamed because the body uses neither. The string is a plain literal, so
// renaming the method means changing it by hand.
void AttackManagerScript::Attack(Node&, WeaponScript&) { Pending("AttackManagerScript::Attack"); }

// Touches no member of the struggle bar itself; whatever happens, happens inside Pending.
void StruggleBarScript::HeroWins() { Pending("StruggleBarScript::HeroWins"); }

void HeartbrokenScript::Start() { Pending("HeartbrokenScript::Start"); }

// As a per-frame hook this can reach Pending again and again, where Start is a one-time call.
void HeartbrokenScript::Update() { Pending("HeartbrokenScript::Update"); }

void AttackManagerScript::Update() { Pending("AttackManagerScript::Update"); }

// Sets up no fields, so Update below can count on nothing beyond the defaults in the class.
void StruggleBarScript::OnCreate() { Pending("StruggleBarScript::OnCreate"); }

void StruggleBarScript::Update() { Pending("StruggleBarScript::Update"); }

// clang-format on

}  // namespace zv
