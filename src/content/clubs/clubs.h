#pragma once

#include "engine/core/array.h"
#include "engine/scene/fwd.h"
#include "social/fwd.h"

namespace zv {

class SchoolDay;

/// The clubs' names, descriptions and activities, by `ClubType`.
struct ClubTexts {
    Array<std::string> Names, Descriptions, Activities;
};
ClubTexts MakeClubTexts();

ClubWindowScript& AddClubWindow(SchoolDay& day, ClubManagerScript& clubs);
/// The occult club's ritual, hidden until its activity, and the camera's place for it.
void AddRitual(SchoolDay& day, ClubManagerScript& clubs);
ComputerGamesScript& AddComputerGames(SchoolDay& day);

}  // namespace zv
