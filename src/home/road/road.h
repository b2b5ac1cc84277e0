#pragma once

namespace zv {

/// Gives the school its full atmosphere unless it has been set.
void SetDefaultAtmosphere();

/// Erases the saved game, and starts the next one in the love-sick mode or not.
void StartAfresh(bool love_sick);

/// The developer keys Minus and Equals change the time scale by 1. Tells whether one was pressed.
bool ReadTimeScaleKeys();

}  // namespace zv
