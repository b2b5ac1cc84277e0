/*
 * Gives a sound its short life and holds the tests that its kinds share. The disc notes the step
 * it was made in and destroys itself once a later one has run, which leaves time for the trigger
 * calls. A subclass that overrides `OnCreate` or `Update` must call the one here too.
 */
#include "school/senses/hearing_disc.h"

#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "school/layers.h"
#include "school/student/student_basics.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_senses.h"
#include "school/student/student_talk.h"
#include "school/student/student_witness.h"
#include "state/globals/school_globals.h"

namespace zv {

void HearingDisc::OnCreate() {
    created_step_ = Time::StepCount();
}

void HearingDisc::Update() {
    // Frames can pass without a step, and only a step finds out who hears it.
    if (Frame++ > 0 && Time::StepCount() > created_step_) GetNode().Destroy();
}

void HearingDisc::Spread(float scale) {
    // An atmosphere of 1 leaves the scale as it is, and 0 doubles it: 500 at 0.5 becomes 750. The
    // height is kept, so a wider sound does not reach other floors.
    const float width = scale * (2 - SchoolGlobals::SchoolAtmosphere);
    GetNode().SetLocalScale({width, GetNode().LocalScale().y, width});
}

StudentScript* HearingDisc::Hearer(const Collider& collider) {
    const Node& node = collider.GetNode();
    // Only the node of the collider itself is looked at, not its parents.
    return node.Layer() == kStudentLayer ? node.Get<StudentScript>().Get() : nullptr;
}

bool HearingDisc::IsFreeToLook(const StudentScript& student) {
    // A student sent to a radio or a giggle has no `Routine`, so this also turns away those
    // already on their way.
    if (!Facet<StudentDay>(student).Routine || Facet<StudentSenses>(student).Alarmed ||
        Facet<StudentMishaps>(student).Wet || Facet<StudentIdentity>(student).Slave ||
        Facet<StudentWitness>(student).WitnessedMurder || Facet<StudentWitness>(student).WitnessedCorpse ||
        Facet<StudentDay>(student).InEvent || Facet<StudentTalk>(student).Following ||
        Facet<StudentTalk>(student).Distracting || Facet<StudentDay>(student).GoAway) {
        return false;
    }
    const StudentActionType action = Facet<StudentMethods>(student).CurrentAction();
    return action != StudentActionType::SitAndTakeNotes && action != StudentActionType::Teaching;
}

}  // namespace zv
