#pragma once

#include "crime/bodies/body_part_script.h"
#include "engine/scene/fwd.h"
#include "school/fwd.h"

namespace zv {

struct StudentFigure;

/// Gives a student's template its dormant body. `AddBodies` wires that to the rest of the school.
void AddBodyTo(StudentScript& student, const StudentFigure& figure);
/// The template of a part that she can carry. Its origin is the joint at which it was cut off.
Node& NewBodyPart(Scene& scene, BodyPartType type);

}  // namespace zv
