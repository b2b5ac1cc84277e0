/*
 * Holds the texts of the tasks in a fixed table and hands it out as a span, which the phone's page
 * and the offer window copy into slots by ID.
 */
#include "content/tasks/task_rows.h"

namespace zv {
namespace {

// IDs have gaps but serve as array indexes, so each must be unique and below kTaskSlots, which
// AddTaskWindow doesn't check. Neighbouring string pieces are joined as they stand, hence the
// space at the end of each broken line.
constexpr TaskRow kRows[] = {
    {6, "The Recipe Book",
     "Tovika has lost her grandmother's recipe book somewhere on the school grounds. It is small and red, and smells "
     "of ginger. Find it and bring it back to her.",
     "TaskRecipe"},
    {7, "A Uniform for a Giant",
     "Viveda's puppet giant needs a school uniform. Take a clean spare uniform to the sewing room and alter it at the "
     "machine where the shears lie.",
     "TaskSewing"},
    {13, "A Picture of the Kitten",
     "Tezvin has heard of a kitten living behind the school, but cats make him sneeze. Take a photograph of it for "
     "him with your phone.",
     "TaskKitten"},
    {14, "The Last Tower",
     "Emezi has never climbed the last tower of the old castle game. Finish it on the console at home, and tell her "
     "that it can be done.",
     "TaskCastle"},
    {15, "The Lucky Bandana",
     "Tavin's lucky bandana blew away, and he hasn't won a match since. It must be somewhere around the school.",
     "TaskBandana"},
    {32, "A Pack for Lavize",
     "A teacher took Lavize's cigarettes. She wants another pack, handed over quietly at her spot at lunch.",
     "TaskPack"},
    {33, "The Cat Charm",
     "Rinaka has mislaid a phone charm shaped like a cat, which she says is worthless. Look absolutely everywhere "
     "for it.",
     "TaskCharm"},
};

}  // namespace

// The table lasts as long as the program, so the span may be kept.
std::span<const TaskRow> TaskRows() {
    return kRows;
}

}  // namespace zv
