#pragma once

#include "engine/physics/fwd.h"
#include "engine/scene/ref.h"
#include "school/fwd.h"

namespace zv {

/// The student on the touched collider, if it lies on the students' layer.
Ref<StudentScript> StudentOnLayer(Collider& other);
/// The student at the touched collider's root, whatever its layer.
Ref<StudentScript> StudentAtRoot(Collider& other);
int IdOf(const StudentScript& student);

/// Kills a student by a power and returns the body's first rigid body, let loose for a push.
Rigidbody& KnockOver(StudentScript& student);

}  // namespace zv
