/*
 * Holds the steps that the incinerator and the wood chipper share. BeginFeeding runs as the body
 * goes in, while its student id can still be read from the ragdoll in her hands;
 * VanishWithoutTrace runs when the fire or the shredding starts, and needs only the id.
 */
#include "crime/disposal/feeding.h"

#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "state/globals/student_globals.h"

namespace zv {

// She must be holding a ragdoll, which both callers test first. The flag is passed by reference,
// so each machine chooses which of her actions begins.
int BeginFeeding(ZelvireScript& zelvire, bool& action) {
    Facet<ZelvireRig>(zelvire).CharacterAnimation->CrossFade(Facet<ZelvireState>(zelvire).Carrying ? "f02_carryIdleA_00"
                                                                                                   : "f02_dragIdle_00");
    Facet<ZelvireMethods>(zelvire).EndVision();
    Facet<ZelvireActions>(zelvire).CanMove = false;
    action = true;
    return Facet<ZelvireHands>(zelvire).Ragdoll->Get<RagdollScript>()->StudentID;
}

void VanishWithoutTrace(ZelvireScript& zelvire, int student_id) {
    StudentGlobals::SetStudentMissing(student_id, true);
    // The ragdoll is found through the student's entry in the manager, so the id must be a valid
    // index there.
    Facet<ZelvireSchool>(zelvire).Police->RemoveCorpse(
        Facet<StudentBody>(Facet<ZelvireSchool>(zelvire).StudentManager->Students[student_id]).Ragdoll);
}

}  // namespace zv
