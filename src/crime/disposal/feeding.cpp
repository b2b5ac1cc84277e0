#include "crime/disposal/feeding.h"

#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_script.h"
#include "state/globals/student_globals.h"

namespace zv {

int BeginFeeding(ZelvireScript& zelvire, bool& action) {
    zelvire.CharacterAnimation->CrossFade(zelvire.Carrying ? "f02_carryIdleA_00" : "f02_dragIdle_00");
    zelvire.EndVision();
    zelvire.CanMove = false;
    action = true;
    return zelvire.Ragdoll->Get<RagdollScript>()->StudentID;
}

void VanishWithoutTrace(ZelvireScript& zelvire, int student_id) {
    StudentGlobals::SetStudentMissing(student_id, true);
    zelvire.Police->RemoveCorpse(zelvire.StudentManager->Students[student_id]->Ragdoll);
}

}  // namespace zv
