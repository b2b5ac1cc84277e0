#pragma once

// Her side of the powers that come with the hidden looks: what the vision button starts, the actions that run them,
// the looks' own laughs and the frost wings.

#include <string_view>

#include "engine/core/math.h"
#include "player/fwd.h"
#include "player/zelvire/zelvire_eggs.h"

namespace zv::powers {

/// The vision button held with the bone look: bones rise about her while it stays down.
void StartBones(ZelvireScript& zelvire);
/// A tap of the vision button. False when the tap is a plain laugh, which the caller starts.
bool Tap(ZelvireScript& zelvire);
/// The looks whose laugh makes no sound of its own at its start.
bool HasSilentLaugh(const ZelvireScript& zelvire);
/// The laugh of a look that has one, in place of the plain laugh's sound; false for a plain laugh.
bool EggLaugh(ZelvireScript& zelvire);
void StopEggLaugh(ZelvireScript& zelvire);
bool StandShown(const ZelvireScript& zelvire);
/// Her eyes glow while a bone power runs.
void ShowSansEyes(ZelvireScript& zelvire, bool shown);

// The actions, each while its flag is set.
void Punch(ZelvireScript& zelvire);
void HoldPK(ZelvireScript& zelvire);
/// Holds the lifted body that way, slamming it there when the way is new.
void GoToPKDir(ZelvireScript& zelvire, PKDirType dir, std::string_view anim, const Vec3& at);
void SummonBones(ZelvireScript& zelvire);
void Blast(ZelvireScript& zelvire);

/// After every frame, while the frost wings show.
void FlapWings(ZelvireScript& zelvire);

}  // namespace zv::powers
