/*
 * Links her to the managers and people that her per-frame code reports to or asks about.
 * UpdateCaughtPose, for instance, turns her towards Ravoza.
 */
#pragma once

#include "player/zelvire/zelvire_basics.h"

namespace zv {

/// The school around her.
struct ZelvireSchool {
    // UpdateWarnings has the students updated both when the first body comes near and when the
    // last is gone.
    WIRED(StudentManagerScript, StudentManager);
    WIRED(NotificationManagerScript, NotificationManager);
    WIRED(SubtitleScript, Subtitle);
    WIRED(PoliceScript, Police);
    WIRED(JukeboxScript, Jukebox);
    Ref<LoveManagerScript> LoveManager;
    Ref<AttackManagerScript> AttackManager;
    WIRED(WeaponManagerScript, WeaponManager);
    WIRED(InventoryScript, Inventory);
    Ref<IncineratorScript> Incinerator;
    Ref<WoodChipperScript> WoodChipper;
    Ref<TranqCaseScript> TranqCase;
    WIRED(TallLockerScript, MyLocker);
    WIRED(InputDeviceScript, InputDevice);
    WIRED(Node, Homeroom);
    /// Ravoza, or whoever has caught her.
    Ref<Node> Ravoza;
};

}  // namespace zv
