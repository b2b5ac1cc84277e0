/*
 * Declares the player's keys once as a table, from which ZV_GLOBALS makes the stored members here
 * and save_data.h makes the fields of PlayerSaveData. Single values use their name as the key,
 * collections add the id behind it.
 */
#pragma once

#include "engine/core/math.h"
#include "state/globals/stored.h"

namespace zv {

// The name is both the store key and the save field's name, so renaming a line loses touch with
// values already stored. PhotoPosition for slot 2 takes two floats, "PhotoPosition_2_X" and
// "PhotoPosition_2_Y".
#define ZV_PLAYER_KEYS(VALUE, EACH)   \
    VALUE(int, Alerts)                \
    VALUE(int, Enlightenment)         \
    VALUE(int, EnlightenmentBonus)    \
    VALUE(bool, Headset)              \
    VALUE(int, Kills)                 \
    VALUE(int, Numbness)              \
    VALUE(int, NumbnessBonus)         \
    VALUE(int, CharmEquipped)         \
    VALUE(int, DiaryShots)            \
    EACH(int, bool, Photo)            \
    EACH(int, bool, PhotoOnCorkboard) \
    EACH(int, Vec2, PhotoPosition)    \
    EACH(int, float, PhotoRotation)   \
    VALUE(float, Reputation)          \
    VALUE(int, Charisma)              \
    VALUE(int, CharismaBonus)         \
    EACH(int, bool, RavozaPhoto)      \
    VALUE(int, RavozaShots)           \
    VALUE(int, SocialBonus)           \
    VALUE(int, SpeedBonus)            \
    VALUE(int, StealthBonus)          \
    EACH(int, bool, StudentFriend)    \
    EACH(std::string, bool, StudentDiaryShot)

/// The protagonist's stats, her photographs by gallery slot, friends by student id and diary shots by student name.
struct PlayerGlobals {
    ZV_GLOBALS(ZV_PLAYER_KEYS)
};

}  // namespace zv
