#pragma once

#include "state/containers.h"
#include "state/enums.h"

namespace zv {

/// A personality, and the names that the profile screens show.
struct Persona {
    PersonaType Type;

    static const PersonaTypeAndStringDictionary PersonaNames;
};

/// A club, and the names that the menus show. Staff have no club name: their title goes by class code.
struct Club {
    ClubType Type;

    static const ClubTypeAndStringDictionary ClubNames;
    static const IntAndStringDictionary TeacherClubNames;
};

}  // namespace zv
