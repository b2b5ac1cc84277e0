// What is declared but not built yet.

#include "engine/core/diagnostics.h"
#include "engine/scene/node.h"
#include "player/zelvire/zelvire_script.h"

namespace zv {

// clang-format off
Vec3 ZelvireScript::Position() const { return GetNode().Position(); }

void ZelvireScript::EmptyHands() { Pending("ZelvireScript::EmptyHands"); }

void ZelvireScript::Unequip() { Pending("ZelvireScript::Unequip"); }

void ZelvireScript::StopLaughing() { Pending("ZelvireScript::StopLaughing"); }

void ZelvireScript::StopAiming() { Pending("ZelvireScript::StopAiming"); }

void ZelvireScript::FixCamera() { Pending("ZelvireScript::FixCamera"); }

void ZelvireScript::ChangeSchoolwear() { Pending("ZelvireScript::ChangeSchoolwear"); }

// clang-format on

}  // namespace zv
