/*
 * Sends a single student to look into a giggle. The first one touched who is free gets a marker at
 * the spot, and their routine gives way to an investigation; `Distracted` then closes the disc to
 * everyone else. The base class ends the disc itself.
 */
#include "school/senses/giggle_script.h"

#include "engine/animation/animation.h"
#include "engine/scripting.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"
#include "school/student/student_interruptions.h"
#include "school/student/student_methods.h"
#include "school/student/student_senses.h"
#include "school/student/student_witness.h"

namespace zv {
namespace {

constexpr float kGiggleScale = 500;

// Reasons to ignore a giggle on top of those in `IsFreeToLook`. A student who already has a marker
// is among them, so a second giggle does not replace it.
bool IsTakenUp(const StudentScript& student) {
    return Facet<StudentInterruptions>(student).Giggle || Facet<StudentSenses>(student).ZelvireVisible ||
           Facet<StudentDay>(student).Distracted || Facet<StudentInterruptions>(student).Investigating ||
           Facet<StudentInterruptions>(student).Confessing || Facet<StudentDay>(student).Meeting ||
           Facet<StudentInterruptions>(student).TurnOffRadio || Facet<StudentWitness>(student).Fleeing;
}

}  // namespace

void GiggleScript::OnCreate() {
    HearingDisc::OnCreate();
    Spread(kGiggleScale);
}

void GiggleScript::OnTriggerEnter(Collider& other) {
    StudentScript* student = Distracted ? nullptr : Hearer(other);
    if (!student || IsTakenUp(*student) || !IsFreeToLook(*student)) return;

    Student = student;
    // Set before the `Nemesis` check below, so a nemesis uses up the giggle too.
    Distracted = true;
    Facet<StudentBody>(student).CharacterAnimation->CrossFade(Facet<StudentClips>(student).IdleAnim);
    Facet<StudentInterruptions>(student).Giggle = Giggle =
        Instantiate(*EmptyGameObject, WithY(GetNode().Position(), Facet<StudentMethods>(student).Position().y));
    // A nemesis gets the marker and the idle clip, but its mover, routine and props are left as
    // they were.
    if (Facet<StudentIdentity>(student).Nemesis) return;
    Facet<StudentMethods>(student).StopMover();
    // Phases and timer go back to zero, or this investigation would pick up where an earlier one
    // stopped.
    Facet<StudentInterruptions>(student).InvestigationPhase = Facet<StudentDay>(student).ReadPhase = 0;
    Facet<StudentInterruptions>(student).InvestigationTimer = 0;
    Facet<StudentInterruptions>(student).Investigating = Facet<StudentSenses>(student).DiscCheck = true;
    Facet<StudentDay>(student).Routine = false;
    HideAll({Facet<StudentBody>(student).OccultBook, Facet<StudentBody>(student).SmartPhone,
             Facet<StudentBody>(student).Phone, Facet<StudentBody>(student).Pen});
}

}  // namespace zv
