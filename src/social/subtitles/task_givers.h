#pragma once

#include "social/subtitles/subtitle_type.h"

namespace zv {

/// A student who speaks of a task, and the kind of line it speaks.
struct TaskGiver {
    int StudentID;
    SubtitleType Line;
    /// Whether the dialogue wheel offers to ask about the task.
    bool AskedInWheel = true;
};

/// Student 35 speaks in the kind of line numbered 34, though nobody asks it about a task.
inline constexpr TaskGiver kTaskGivers[] = {
    {6, SubtitleType::Task6Line},   {7, SubtitleType::Task7Line},          {13, SubtitleType::Task13Line},
    {14, SubtitleType::Task14Line}, {15, SubtitleType::Task15Line},        {32, SubtitleType::Task32Line},
    {33, SubtitleType::Task33Line}, {35, SubtitleType::Task34Line, false},
};

/// That student's row, or null for one who gives no task.
constexpr const TaskGiver* FindTaskGiver(int student_id) {
    for (const TaskGiver& giver : kTaskGivers) {
        if (giver.StudentID == student_id) return &giver;
    }
    return nullptr;
}

}  // namespace zv
