/*
 * Prints one entry for each task giver, joining the status kept in the task globals with the phase
 * held by that student in the loaded scene.
 */
#include "driver/registry.h"
#include "engine/scene/scene.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_talk.h"
#include "social/tasks/task_rules.h"
#include "state/globals/task_globals.h"

namespace zv {
namespace {

/// Each giver's stored status, and its phase while it is at school.
const Keyword<Printout> kTasks("tasks", [](Words&) -> Printout {
    return [](Driver& driver) {
        const Ref<StudentManagerScript> manager = driver.GetScene().FindFirst<StudentManagerScript>();
        auto tasks = nlohmann::ordered_json::array();
        for (const int task : kTaskGiverIDs) {
            // The task number is also the giver's index among the students. Without a manager, or
            // with an empty place there, the phase is printed as null, while the status still
            // comes from the globals.
            const Ref<StudentScript> giver = manager ? manager->Students[task] : nullptr;
            tasks.push_back({
                {"task", task},
                {"status", TaskGlobals::GetTaskStatus(task)},
                {"phase", giver ? nlohmann::ordered_json(Facet<StudentTalk>(giver).TaskPhase) : nullptr},
            });
        }
        return tasks;
    };
});

}  // namespace
}  // namespace zv
