#pragma once

#include "school/student/student_basics.h"

namespace zv {

/// A student's clothes.
struct StudentClothes {
    SchoolwearType Schoolwear = SchoolwearType::Uniform;
    bool ClubAttire = false, DressCode = false;
};

}  // namespace zv
