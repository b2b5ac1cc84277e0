#pragma once

#include "content/castle/castle_level.h"

namespace zv {

// The level's screens, each wired to the behaviours it shows.

/// Her health and experience vials and her level, in the top left.
void AddHeroineHud(CastleLevel& level);
/// The darkness after her death, and the window that offers another try.
void AddTryAgainWindow(CastleLevel& level);
/// The title card with its curtains, which starts play. Needs the foes' zombie spawner.
void AddIntroCard(CastleLevel& level);
/// The boss cutscene's dialogue box. Needs the foes' boss and glass.
void AddDialogueBox(CastleLevel& level);

}  // namespace zv
