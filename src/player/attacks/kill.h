#pragma once

#include "player/fwd.h"

// What every way of killing has in common.
namespace zv {

/// Her controller's radius, which a kill shrinks to nothing.
inline constexpr float kHerRadius = 0.2f;

/// A blow's blood, on her and on her weapon.
void GetBloody(ZelvireScript& zelvire);
/// What a kill costs. The calming charm halves that only for some kills.
void LoseSanity(ZelvireScript& zelvire, bool charm_helps = false);
/// Gives control back, unless she has been caught: then the weapon falls from her hand.
void FinishAttack(ZelvireScript& zelvire);
/// The ritual knife makes its victim a sacrifice.
void MarkSacrifice(ZelvireScript& zelvire, WeaponScript& weapon);
/// Has the camera follow her hips through a clip that carries them away.
void WatchHips(ZelvireScript& zelvire);
void StopWatchingHips(ZelvireScript& zelvire);

}  // namespace zv
