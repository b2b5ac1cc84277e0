/*
 * Grades the stored school atmosphere by thirds: 0.7 is High, 0.5 is Medium, and a value exactly
 * on 1/3 falls to Low.
 */
#pragma once

#include "state/globals/school_globals.h"

namespace zv {

enum class SchoolAtmosphereType { High, Medium, Low };

class SchoolAtmosphere {
public:
    /// The stored atmosphere in three grades.
    static SchoolAtmosphereType Type() {
        const float atmosphere = SchoolGlobals::SchoolAtmosphere;
        if (atmosphere > 2.0f / 3) return SchoolAtmosphereType::High;
        return atmosphere > 1.0f / 3 ? SchoolAtmosphereType::Medium : SchoolAtmosphereType::Low;
    }
};

}  // namespace zv
