/*
 * Finds the student behind a touched collider, by layer or by root, and turns a student into a
 * ragdoll whose first body the caller may push.
 */
#include "player/powers/knock_over.h"

#include "crime/bodies/ragdoll_script.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scripting.h"
#include "school/layers.h"
#include "school/student/student_body.h"
#include "school/student/student_fate.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"

namespace zv {

Ref<StudentScript> StudentOnLayer(Collider& other) {
    if (other.GetNode().Layer() != kStudentLayer) return nullptr;
    return other.GetNode().Get<StudentScript>();
}

Ref<StudentScript> StudentAtRoot(Collider& other) {
    return other.GetNode().Root().Get<StudentScript>();
}

int IdOf(const StudentScript& student) {
    return Facet<StudentIdentity>(student).StudentID;
}

Rigidbody& KnockOver(StudentScript& student) {
    // Before the ledger takes the body in, so that it counts as dead.
    Facet<StudentFate>(student).DeathType = DeathType::EasterEgg;
    Facet<StudentMethods>(student).BecomeRagdoll();
    // The body is fetched after BecomeRagdoll, and the list must hold at least one.
    Rigidbody& body = *Facet<StudentBody>(student).Ragdoll->AllRigidbodies[0];
    // A kinematic body ignores forces, so without this the callers' pushes would do nothing.
    body.SetKinematic(false);
    return body;
}

}  // namespace zv
