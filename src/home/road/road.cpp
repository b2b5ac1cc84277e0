/*
 * Helpers for the start of a game and for changing the speed of time.
 */
#include "home/road/road.h"

#include "engine/scripting.h"
#include "state/globals/game_globals.h"
#include "state/globals/globals.h"
#include "state/globals/school_globals.h"

namespace zv {

void SetDefaultAtmosphere() {
    // The separate flag lets an atmosphere of 0 count as set, so it isn't raised to 1.
    if (SchoolGlobals::SchoolAtmosphereSet) return;
    SchoolGlobals::SchoolAtmosphereSet = true;
    SchoolGlobals::SchoolAtmosphere = 1;
}

void StartAfresh(bool love_sick) {
    Globals::DeleteAll();
    // Written after the wipe, so that the mode outlasts it.
    if (love_sick) GameGlobals::LoveSick = true;
}

bool ReadTimeScaleKeys() {
    const bool slower = Input::Pressed(Key::Minus), faster = Input::Pressed(Key::Equals);
    if (slower) Time::SetScale(Time::Scale() - 1);
    if (faster) Time::SetScale(Time::Scale() + 1);
    return slower || faster;
}

}  // namespace zv
