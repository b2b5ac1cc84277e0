/*
 * Turns a whole student into one of its parts, so that other files can work with a facet while the
 * class itself stays incomplete to them. The conversions need the full class, which is why their
 * bodies stand here and are instantiated explicitly for each facet. The ClassLink functions and
 * AddStudentScript do the same for casts and creation.
 */
#include "engine/scene/node.h"
#include "school/student/student_script.h"

namespace zv {

template <class Part>
Part& Facet(StudentScript& student) {
    return student;
}
template <class Part>
const Part& Facet(const StudentScript& student) {
    return student;
}
// This form and the two pointer forms dereference at once, so the caller must already know that
// the student exists.
template <class Part>
Part& Facet(const Ref<StudentScript>& student) {
    return *student;
}
template <class Part>
Part& Facet(StudentScript* student) {
    return *student;
}
template <class Part>
const Part& Facet(const StudentScript* student) {
    return *student;
}

// A new facet needs a line in the list below, or calls to Facet for it from other files will not
// link.
#define ZV_FACET(Part)                                      \
    template Part& Facet<Part>(StudentScript&);             \
    template const Part& Facet<Part>(const StudentScript&); \
    template Part& Facet<Part>(const Ref<StudentScript>&);  \
    template Part& Facet<Part>(StudentScript*);             \
    template const Part& Facet<Part>(const StudentScript*)

ZV_FACET(Behaviour);
ZV_FACET(StudentBody);
ZV_FACET(StudentClips);
ZV_FACET(StudentSchool);
ZV_FACET(StudentIdentity);
ZV_FACET(StudentDay);
ZV_FACET(StudentClothes);
ZV_FACET(StudentSenses);
ZV_FACET(StudentWitness);
ZV_FACET(StudentTalk);
ZV_FACET(StudentInterruptions);
ZV_FACET(StudentMishaps);
ZV_FACET(StudentFate);
ZV_FACET(StudentErrand);
ZV_FACET(StudentFace);
ZV_FACET(StudentMethods);

// A static_cast checks nothing at run time, so the object must already be known to be a
// StudentScript.
StudentScript* ClassLink<StudentScript>::FromObject(Object* object) {
    return static_cast<StudentScript*>(object);
}

const Object* ClassLink<StudentScript>::ToObject(const StudentScript* student) {
    return student;
}

// Gives null for a component of another type, where Cast throws std::bad_cast.
StudentScript* ClassLink<StudentScript>::FromComponent(Component* component) {
    return dynamic_cast<StudentScript*>(component);
}

StudentScript& ClassLink<StudentScript>::Cast(Component& component) {
    return dynamic_cast<StudentScript&>(component);
}

StudentScript& AddStudentScript(Node& node) {
    return node.Add<StudentScript>();
}

}  // namespace zv
