/*
 * Puts the tasks feature together: the manager first, since the task objects are filed with it,
 * then the window, the phone's page and the sewing machine. The phone's pause screen is needed at
 * once, but the links from other scripts back to the manager and window are put off through Later.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/tasks/task_page.h"
#include "content/tasks/task_parts.h"
#include "home/gallery/photo_gallery_script.h"
#include "home/phone/pause_screen_script.h"
#include "player/phone/shutter_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/manager/student_manager_script.h"
#include "social/talk/dialogue_wheel_script.h"
#include "social/tasks/task_manager_script.h"
#include "social/tasks/task_window_script.h"

namespace zv {

void AddTasks(SchoolDay& day) {
    auto& manager = day.Add<TaskManagerScript>("TaskManager");
    day.Link(manager.StudentManager, manager.Zelvire);
    AddTaskObjects(day, manager);
    TaskWindowScript& window = AddTaskWindow(day);
    AddTaskPage(day.The<PauseScreenScript>());
    AddSewingMachine(day);

    day.Later([&day, &manager, &window] {
        // Students spawn, photographs are kept and lost, and conversations end: each may change a task.
        day.The<StudentManagerScript>().TaskManager = manager;
        day.The<ShutterScript>().TaskManager = manager;
        // Goes through the phone to its gallery, so the gallery must be set by the time this runs.
        day.The<PauseScreenScript>().PhotoGallery->TaskManager = manager;
        DialogueWheelScript& wheel = day.The<DialogueWheelScript>();
        wheel.TaskManager = manager;
        wheel.TaskWindow = window;
    });
}

}  // namespace zv
