#pragma once

#include "home/fwd.h"

namespace zv {

class SchoolDay;

/// The page of the player's own music, which plays on the school's jukebox.
void AddMusicPage(SchoolDay& day, PauseScreenScript& phone);

}  // namespace zv
