/*
 * Holds the state of a slave's errand: its target, its weapon, the stairs' colliders and the stage
 * it has reached.
 */
#pragma once

#include "school/student/student_basics.h"

namespace zv {

/// A slave's errand.
struct StudentErrand {
    Ref<StudentScript> HuntTarget;
    Ref<WeaponScript> MyWeapon;
    Ref<Collider> NEStairs, NWStairs, SEStairs, SWStairs;
    bool Hunting = false, Suicide = false, MurderSuicide = false, KnifeDown = false;
    int MurderSuicidePhase = 0;
    float OriginalYPosition = 0;
};

}  // namespace zv
