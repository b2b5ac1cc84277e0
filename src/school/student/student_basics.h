#pragma once

#include <memory>
#include <span>
#include <string>

#include "crime/fwd.h"
#include "engine/animation/fwd.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/core/color.h"
#include "engine/navigation/fwd.h"
#include "engine/physics/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/fwd.h"
#include "engine/scene/ref.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "school/student/student_enums.h"
#include "school/student/student_ids.h"
#include "social/fwd.h"
#include "state/tables/student_json.h"

namespace zv {

class JsonScript;
enum class SubtitleType;

inline constexpr float kWalkSpeed = 1;
inline constexpr float kSickWalkSpeed = 2;
inline constexpr float kHurrySpeed = 4;
inline constexpr float kChaseSpeed = 7.5f;
/// A `DistanceToDestination` that makes the student walk on the next step.
inline constexpr float kFarAway = 100;

// The schedule blocks in which a student's time is its own.
inline constexpr int kMorningBlock = 2, kLunchBlock = 4, kAfterSchoolBlock = 7;

class StudentScript;

/// One facet of the fields of a StudentScript, such as `StudentSchool`. A file that reads some of them
/// includes that facet's header and this, not the whole class (docs/architecture.md).
template <class Part>
Part& Facet(StudentScript& student);
template <class Part>
const Part& Facet(const StudentScript& student);
template <class Part>
Part& Facet(const Ref<StudentScript>& student);
template <class Part>
Part& Facet(StudentScript* student);
template <class Part>
const Part& Facet(const StudentScript* student);

/// References to a StudentScript and look-ups of it work where the class is incomplete.
template <>
struct ClassLink<StudentScript> {
    static StudentScript* FromObject(Object* object);
    static const Object* ToObject(const StudentScript* student);
    static StudentScript* FromComponent(Component* component);
    static StudentScript& Cast(Component& component);
};

/// Gives the node a new StudentScript where the class is incomplete.
StudentScript& AddStudentScript(Node& node);

}  // namespace zv
