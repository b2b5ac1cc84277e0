/*
 * Records who a student is, from its number and name to its club and traits.
 */
#pragma once

#include "school/student/student_basics.h"

namespace zv {

/// Who a student is.
struct StudentIdentity {
    int StudentID = 0;
    // RivalPrefix is either empty or "Rival " with the trailing space; ByRivalry throws on other
    // text.
    std::string Name, Hairstyle, Accessory, RivalPrefix;
    PersonaType Persona{}, OriginalPersona{};
    ClubType Club{};
    int Class = 0, ClubMemberID = 0, Crush = 0, Strength = 0, CoupleID = 0, SkinColor = 3;
    float HairVolume = 0;
    bool Male = false, Teacher = false, OriginallyTeacher = false, Rival = false, Slave = false, Nemesis = false;
    bool Shy = false, Depressed = false, Started = false, Spawned = false;
};

}  // namespace zv
