/*
 * Runs the school with task statuses stored in TaskGlobals and checks that TaskManagerScript turns
 * them into the givers' TaskPhase and shows the objects that belong to accepted tasks. Control
 * also runs the other way: taking, carrying, losing or sewing a thing writes a new status. The
 * offer window and the task list are tested for portraits that arrive some frames after they are
 * asked for. Apart from the table test, statuses are stored before EnterSchool, so the school
 * starts with them.
 */
#include <gtest/gtest.h>

#include "crime/cleaning/washing.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/widgets.h"
#include "player/items/inventory_script.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_school.h"
#include "school/lockers/tall_locker_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_talk.h"
#include "social/tasks/sewing_machine_script.h"
#include "social/tasks/task_list_script.h"
#include "social/tasks/task_manager_script.h"
#include "social/tasks/task_rules.h"
#include "social/tasks/task_window_script.h"
#include "state/globals/student_globals.h"
#include "state/globals/task_globals.h"
#include "support/school_test.h"

namespace zv {
namespace {

constexpr int kSewingTask = 7, kKittenTask = 13, kBandanaTask = 15, kSmokerTask = 32;

class TasksTest : public SchoolTest {
protected:
    TaskManagerScript& Keeper() { return The<TaskManagerScript>(); }
    // A task's number is also its giver's student number, so the giver has to be at school. The
    // reference is writable, which lets the table test choose a starting phase.
    int& PhaseOf(int task) { return Facet<StudentTalk>(Student(task)).TaskPhase; }
};

// One row sets the status, the phase before and the kitten photograph, then names the phase
// expected after an update. PhaseBefore matters because an update may leave the phase alone: task
// 6 at status 1 goes from 0 to 4, but stays at 5 if it was there already, whereas task 13 without
// a photograph falls from 5 back to 4.
struct StatusCase {
    int Task, Status, PhaseBefore;
    bool Kitten;
    int Phase;
};

// A done task waits to be reported for every giver whose status alone says where it is; the kitten's task is done by
// any photograph, and undone by deleting the last; task 32 follows what she carries, not its status.
constexpr StatusCase kStatusCases[] = {
    {6, 0, 0, false, 0},  {6, 1, 0, false, 4},  {6, 1, 5, false, 5},  {6, 2, 0, false, 5},  {6, 3, 0, false, 0},
    {7, 1, 0, false, 4},  {7, 2, 0, false, 5},  {7, 2, 4, false, 5},  {13, 0, 2, true, 2},  {13, 1, 0, false, 4},
    {13, 1, 0, true, 5},  {13, 1, 5, false, 4}, {14, 1, 0, false, 4}, {14, 2, 0, false, 5}, {15, 2, 0, false, 5},
    {32, 1, 0, false, 0}, {32, 2, 0, false, 0}, {33, 1, 0, false, 4}, {33, 2, 4, false, 5}, {33, 3, 0, false, 0},
};

TEST_F(TasksTest, StoredStatusGivesEachGiverItsPhaseAndBringsOutItsThing) {
    EnterSchool();
    for (const StatusCase& c : kStatusCases) {
        SCOPED_TRACE(testing::Message() << "task " << c.Task << " status " << c.Status << " phase " << c.PhaseBefore);
        TaskGlobals::SetTaskStatus(c.Task, c.Status);
        // The rows share one school, so the photograph is written for each of them, or a true
        // would leak into the next row.
        TaskGlobals::SetKittenPhoto(3, c.Kitten);
        PhaseOf(c.Task) = c.PhaseBefore;
        Keeper().UpdateTaskStatus();
        EXPECT_EQ(PhaseOf(c.Task), c.Phase);
        // Such an object is out just while its task is accepted, neither before the offer is taken
        // nor once the task is done.
        if (IsDoneAtItsObject(c.Task)) {
            EXPECT_EQ(Keeper().TaskObjects[c.Task]->IsActiveSelf(), c.Status == kTaskAccepted);
        }
    }
}

TEST_F(TasksTest, TakingTheThingOfAnAcceptedTaskDoesIt) {
    TaskGlobals::SetTaskStatus(kBandanaTask, kTaskAccepted);
    EnterSchool();
    ASSERT_EQ(PhaseOf(kBandanaTask), kPhaseAccepted);
    // Kept as a Ref because the taken node is destroyed: the Ref then tests false, which is how
    // the last line sees that it has gone.
    const Ref<Node> bandana = Keeper().TaskObjects[kBandanaTask];
    ASSERT_TRUE(bandana && bandana->IsActive());
    Keeper().Prompts[kBandanaTask]->SetFill(kPromptY, 0);
    RunFrames(2);
    EXPECT_EQ(TaskGlobals::GetTaskStatus(kBandanaTask), kTaskDone);
    EXPECT_EQ(PhaseOf(kBandanaTask), kPhaseDone);
    EXPECT_FALSE(bandana);
}

TEST_F(TasksTest, CigarettesCarriedDoTheTaskAndLostUndoItButNotWhileSheTalks) {
    TaskGlobals::SetTaskStatus(kSmokerTask, kTaskAccepted);
    EnterSchool();
    InventoryScript& inventory = *Facet<ZelvireSchool>(Zelvire()).Inventory;
    inventory.Cigs = true;
    // One frame is enough for the manager to notice what she carries; the test makes no update
    // call of its own.
    RunFrames(1);
    EXPECT_EQ(TaskGlobals::GetTaskStatus(kSmokerTask), kTaskDone);
    EXPECT_EQ(PhaseOf(kSmokerTask), kPhaseDone);

    // Talking puts the check off and does not cancel it. The loss goes unnoticed in this frame,
    // and the first frame after the talk turns the status from done back to accepted.
    Facet<ZelvireActions>(Zelvire()).Talking = true;
    inventory.Cigs = false;
    RunFrames(1);
    EXPECT_EQ(TaskGlobals::GetTaskStatus(kSmokerTask), kTaskDone);

    Facet<ZelvireActions>(Zelvire()).Talking = false;
    RunFrames(1);
    EXPECT_EQ(TaskGlobals::GetTaskStatus(kSmokerTask), kTaskAccepted);
    EXPECT_EQ(PhaseOf(kSmokerTask), kPhaseAccepted);
}

TEST_F(TasksTest, OfferWindowShowsThePortraitOnceItHasLoaded) {
    EnterSchool();
    TaskWindowScript& window = The<TaskWindowScript>();
    Facet<ZelvireHands>(Zelvire()).TargetStudent = Student(kBandanaTask);
    window.UpdateWindow(kBandanaTask);
    // The texture is still empty straight after the call, since the portrait loads over the next
    // frames.
    EXPECT_FALSE(window.Portrait->Texture);
    RunFrames(2);
    EXPECT_TRUE(window.Portrait->Texture);
    window.Window->SetActive(false);
}

TEST_F(TasksTest, AnOfferWhoseTalkBrokeOffClosesAndStoresNothing) {
    EnterSchool();
    TaskWindowScript& window = The<TaskWindowScript>();
    // With no student to talk to, the offer has nobody to come from, so even the A press must not
    // store an accepted status.
    Facet<ZelvireHands>(Zelvire()).TargetStudent = nullptr;
    window.UpdateWindow(kBandanaTask);
    Press(Button::A);
    RunFrames(2);
    EXPECT_FALSE(window.Window->IsActive());
    EXPECT_EQ(TaskGlobals::GetTaskStatus(kBandanaTask), 0);
}

TEST_F(TasksTest, OnlyTheLoadOfTheHighlightedEntryFillsThePage) {
    TaskGlobals::SetTaskStatus(kSewingTask, kTaskAccepted);
    EnterSchool();
    TaskListScript& list = The<TaskListScript>();
    list.GetNode().SetActive(true);
    list.ID = kSewingTask;
    // No frame runs between the two starts, so both loads are under way together. The one for the
    // sewing task must drop its result on finding that ID has moved to 16.
    list.StartRoutine(list.UpdateTaskDaro());
    // The cursor moves on to an entry nobody has offered before the portrait comes.
    list.ID = 16;
    list.StartRoutine(list.UpdateTaskDaro());
    RunFrames(3);
    EXPECT_EQ(list.TaskDesc->Text, TaskListScript::kUndiscovered);
    EXPECT_EQ(list.StudentIcon->Texture, list.Silhouette);

    // Coming back shows that this entry does fill the page when highlighted, so the silhouette
    // above was not due to a failed load.
    list.ID = kSewingTask;
    list.StartRoutine(list.UpdateTaskDaro());
    RunFrames(3);
    EXPECT_EQ(list.TaskDesc->Text, list.TaskDescs[kSewingTask]);
    EXPECT_NE(list.StudentIcon->Texture, list.Silhouette);
}

class SewingTest : public TasksTest {
protected:
    SewingMachineScript& Machine() { return The<SewingMachineScript>(); }

    /// What her locker leaves out when she changes out of her uniform.
    PickUpScript& CleanUniform() {
        const Ref<Node> uniform = Instantiate(*Facet<ZelvireSchool>(Zelvire()).MyLocker->CleanUniform,
                                              Facet<Behaviour>(Zelvire()).GetNode().Position());
        return *uniform->Get<PickUpScript>();
    }
};

TEST_F(SewingTest, PromptOnlyWhileSheCarriesACleanUniformAndSewingAnAbsentGiversTaskEnds) {
    TaskGlobals::SetTaskStatus(kSewingTask, kTaskAccepted);
    // Stored before the school is entered, so that no giver is there. The sewing must then finish
    // the task by its status alone, with no student whose phase could be set.
    StudentGlobals::SetStudentDead(kSewingTask, true);
    EnterSchool();
    ASSERT_FALSE(Manager().Students[kSewingTask]);
    RunFrames(1);
    EXPECT_FALSE(Machine().Prompt->IsEnabled());

    PickUpScript& uniform = CleanUniform();
    RunFrames(1);
    uniform.BePickedUp();
    RunFrames(1);
    EXPECT_TRUE(Machine().Prompt->IsEnabled());

    // Holding a folded uniform is not enough: the prompt goes off for type 2 and returns for type
    // 1.
    uniform.GetNode().Get<FoldedUniformScript>()->Type = 2;
    RunFrames(1);
    EXPECT_FALSE(Machine().Prompt->IsEnabled());
    uniform.GetNode().Get<FoldedUniformScript>()->Type = 1;
    RunFrames(1);
    ASSERT_TRUE(Machine().Prompt->IsEnabled());

    Machine().Prompt->SetFill(kPromptA, 0);
    RunFrames(1);
    EXPECT_TRUE(Machine().Sewing);
    EXPECT_FALSE(Facet<ZelvireActions>(Zelvire()).CanMove);
    // Long enough for the sewing to run out. Its end has to undo what its start did, giving back
    // movement and stopping the sound, and the carried uniform is used up in exchange for
    // ModifiedUniform.
    RunSeconds(6.5f);
    EXPECT_EQ(TaskGlobals::GetTaskStatus(kSewingTask), kTaskDone);
    EXPECT_TRUE(Facet<ZelvireSchool>(Zelvire()).Inventory->ModifiedUniform);
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
    EXPECT_FALSE(Machine().IsEnabled());
    EXPECT_FALSE(Machine().Sound->IsPlaying());
    EXPECT_FALSE(Facet<ZelvireHands>(Zelvire()).PickUp);
}

}  // namespace
}  // namespace zv
