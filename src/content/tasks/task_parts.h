#pragma once

namespace zv {

class SchoolDay;
class TaskManagerScript;
class TaskWindowScript;

// The parts of the tasks feature, which tasks.cpp puts together.

/// The offer window and the task-complete banner.
TaskWindowScript& AddTaskWindow(SchoolDay& day);
/// The things that tasks 6, 15 and 33 are about, each with its prompt.
void AddTaskObjects(SchoolDay& day, TaskManagerScript& manager);
void AddSewingMachine(SchoolDay& day);

}  // namespace zv
