#pragma once

#include <span>

namespace zv {

/// What the phone and the offer window say of a task.
struct TaskRow {
    int ID;
    const char* Name;
    const char* Description;
    /// A sprite of ui/tasks.
    const char* Icon;
};

/// One row for each giver.
std::span<const TaskRow> TaskRows();

}  // namespace zv
