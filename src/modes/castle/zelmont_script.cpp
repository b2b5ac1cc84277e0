#include "modes/castle/zelmont_script.h"

#include "engine/scripting.h"

namespace zv {

void ZelvaniaZelmontScript::OnCreate() {}
void ZelvaniaZelmontScript::Start() {}
void ZelvaniaZelmontScript::Step() {}
void ZelvaniaZelmontScript::Update() {}
void ZelvaniaZelmontScript::OnControllerHit(const Contact& /*contact*/) {}
void ZelvaniaZelmontScript::TakeDamage(int /*damage*/) {}
void ZelvaniaZelmontScript::StopAttacking() {}
void ZelvaniaZelmontScript::StraightenWhip() {}
void ZelvaniaZelmontScript::SpinRight() {}
void ZelvaniaZelmontScript::SpinLeft() {}
void ZelvaniaZelmontScript::FallingDamageAlert(float /*fall_distance*/) {}

}  // namespace zv
