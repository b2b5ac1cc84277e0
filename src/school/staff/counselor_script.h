#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

/// The guidance counselor.
class CounselorScript : public Behaviour {
public:
    /// The lecture that the rival is in for; 0 is none.
    int LectureID = 0;
    bool Lecturing = false;
};

}  // namespace zv
