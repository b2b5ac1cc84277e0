#include "school/senses/hearing_disc.h"

#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "school/layers.h"
#include "school/student/student_script.h"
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
    const float width = scale * (2 - SchoolGlobals::SchoolAtmosphere);
    GetNode().SetLocalScale({width, GetNode().LocalScale().y, width});
}

StudentScript* HearingDisc::Hearer(const Collider& collider) {
    const Node& node = collider.GetNode();
    return node.Layer() == kStudentLayer ? node.Get<StudentScript>().Get() : nullptr;
}

bool HearingDisc::IsFreeToLook(const StudentScript& student) {
    if (!student.Routine || student.Alarmed || student.Wet || student.Slave || student.WitnessedMurder ||
        student.WitnessedCorpse || student.InEvent || student.Following || student.Distracting || student.GoAway) {
        return false;
    }
    const StudentActionType action = student.CurrentAction();
    return action != StudentActionType::SitAndTakeNotes && action != StudentActionType::Teaching;
}

}  // namespace zv
