#include "crime/traps/pickpocket_minigame_script.h"
#include "engine/input/input_state.h"
#include "engine/scripting.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_script.h"
#include "school/doors/door_script.h"
#include "school/staff/gardening_club_member_script.h"
#include "school/time/reputation_script.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

class StaffGardenTest : public StagedSchoolTest {
protected:
    /// Waits, with the watchers away, until the leader stands still, and reaches for her key.
    void BeginTheft() {
        Stage({});
        while (const Ref<Node> node = GetScene().Find("Gardener")) {
            watcher_ = node->SetActive(false).Get<GardeningClubMemberScript>();
        }
        leader_ = watcher_->ClubLeader;
        ASSERT_TRUE(Await([&] { return !leader_->Moving; }, 60));
        PlaceHer(leader_->PickpocketSpot->Position(), leader_->GetNode().EulerAngles().y);
        RunSeconds(0.3f);
        InputState::Current().Scripted.Buttons.Set(Button::A, true);
        ASSERT_TRUE(RunUntil([&] { return Zelvire().Pickpocketing; }, 2));
        InputState::Current().Scripted.Buttons.Set(Button::A, false);
    }
    /// Presses the button that the minigame asks for, if any.
    void PlayAlong() {
        constexpr Button kButtons[] = {Button::A, Button::B, Button::X, Button::Y};
        const int asked = leader_->PickpocketMinigame->ButtonID;
        asked ? Press(kButtons[asked - 1]) : RunFrames();
    }
    void PlayOut() {
        for (int frame = 0; frame < 900 && leader_->PickpocketMinigame->Show; ++frame) PlayAlong();
        RunFrames(2);
    }

    Ref<GardeningClubMemberScript> leader_, watcher_;
};

TEST_F(StaffGardenTest, AnUnseenTheftUnlocksTheShed) {
    ASSERT_NO_FATAL_FAILURE(BeginTheft());
    PlayOut();
    EXPECT_TRUE(Zelvire().Inventory->ShedKey);
    EXPECT_FALSE(Manager().ShedDoor->Locked);
    EXPECT_FALSE(leader_->Angry);
    EXPECT_TRUE(RunUntil([&] { return Zelvire().CanMove; }, 2));
}

TEST_F(StaffGardenTest, AWatcherCatchesHerOnce) {
    ASSERT_NO_FATAL_FAILURE(BeginTheft());
    watcher_->GetNode().SetActive(true).SetPosition(Zelvire().Position() + leader_->GetNode().Right() * 2.0f);
    watcher_->GetNode().Face(Zelvire().Position());
    watcher_->Destination = watcher_->GetNode().Position();
    RunSeconds(1.1f);
    EXPECT_NEAR(watcher_->Alarm, 55, 12);
    Shot("garden");
    PlayOut();
    EXPECT_GT(watcher_->Alarm, 90);
    EXPECT_TRUE(leader_->Angry);
    RunSeconds(2);
    Shot("garden_caught");
    EXPECT_TRUE(RunUntil([&] { return Zelvire().CanMove; }, 12));
    EXPECT_EQ(The<ReputationScript>().PendingRep, -10);
    EXPECT_FALSE(Zelvire().Inventory->ShedKey);
}

}  // namespace
}  // namespace zv
