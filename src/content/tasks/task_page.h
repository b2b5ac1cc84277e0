#pragma once

namespace zv {

class PauseScreenScript;

/// The phone's page of tasks, at school and at home.
void AddTaskPage(PauseScreenScript& phone);

}  // namespace zv
