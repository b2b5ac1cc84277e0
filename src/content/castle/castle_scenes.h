#pragma once

#include "engine/scene/fwd.h"

namespace zv {

/// The console game's title, reached from the home's console.
void BuildZelvaniaTitleScene(Scene& scene);
/// The console game's castle level, from the gate to the boss.
void BuildZelvaniaScene(Scene& scene);

}  // namespace zv
