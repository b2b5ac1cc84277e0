/*
 * Keeps the state of fights and deaths; of its flags, Step tries Dying first, then Pushed, then
 * Drowned.
 */
#pragma once

#include "school/student/student_basics.h"

namespace zv {

/// Fighting and dying.
struct StudentFate {
    // The qualifier is needed because the field bears its type's name.
    zv::DeathType DeathType{};
    int DeathCause = 0;
    bool Attacked = false, Dying = false, Struggling = false, Won = false, Lost = false, Tranquil = false;
    bool Pushed = false, Drowned = false, Electrocuted = false;
    Ref<Node> DeathScream;
};

}  // namespace zv
