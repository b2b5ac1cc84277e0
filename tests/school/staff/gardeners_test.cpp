/*
 * Robs a keeper of her key in a freshly staged school and checks what the theft opens, where the
 * keepers roam and when a watcher gives the thief away. BeginTheft does the shared work: it clears
 * the gardeners away and leaves the pickpocket minigame open, with leader_ and watcher_ set. A
 * test then either plays the minigame out at once or first switches the watcher back on at a
 * chosen place and facing. Time run in between lets Alarm be measured before PlayOut ends the
 * theft.
 */
#include <functional>
#include <tuple>

#include "content/school/plan.h"
#include "crime/traps/pickpocket_minigame_script.h"
#include "engine/input/input_state.h"
#include "engine/scripting.h"
#include "player/items/inventory_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_school.h"
#include "school/doors/cabinet_door_script.h"
#include "school/doors/door_script.h"
#include "school/manager/student_manager_script.h"
#include "school/senses/detection_marker_script.h"
#include "school/staff/gardening_club_member_script.h"
#include "school/time/reputation_script.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

class StaffGardenTest : public StagedSchoolTest {
protected:
    /// Waits, with the watchers away, until the keeper stands still, and reaches for her key.
    void BeginTheft(std::string_view keeper = "GardenKeeper") {
        Stage({});
        leader_ = GetScene().Find(keeper)->Get<GardeningClubMemberScript>();
        // Ends because a node that is switched off is no longer found by name, so each pass gets
        // another gardener. Of those who follow this keeper, the last one found stays in watcher_,
        // still switched off.
        while (const Ref<Node> node = GetScene().Find("Gardener")) {
            const Ref<GardeningClubMemberScript> member = node->SetActive(false).Get<GardeningClubMemberScript>();
            if (member->ClubLeader == leader_) watcher_ = member;
        }
        // The spot is read once, so a keeper who walked on would leave the thief behind. A failed
        // ASSERT returns from this helper alone, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(Await([&] { return !leader_->Moving; }, 60));
        PlaceHer(leader_->PickpocketSpot->Position(), leader_->GetNode().EulerAngles().y);
        RunSeconds(0.3f);
        InputState::Current().Scripted.Buttons.Set(Button::A, true);
        ASSERT_TRUE(RunUntil([&] { return Facet<ZelvireActions>(Zelvire()).Pickpocketing; }, 2));
        InputState::Current().Scripted.Buttons.Set(Button::A, false);
    }
    /// Presses the button that the minigame asks for, if any.
    void PlayAlong() {
        constexpr Button kButtons[] = {Button::A, Button::B, Button::X, Button::Y};
        // ButtonID counts from 1, and 0 means that nothing is asked: 1 presses A, 4 presses Y, 0
        // lets a frame pass.
        const int asked = leader_->PickpocketMinigame->ButtonID;
        asked ? Press(kButtons[asked - 1]) : RunFrames();
    }
    void PlayOut() {
        // The cap of 900 turns keeps a minigame that never closes from hanging the test.
        for (int frame = 0; frame < 900 && leader_->PickpocketMinigame->Show; ++frame) PlayAlong();
        RunFrames(2);
    }

    Ref<GardeningClubMemberScript> leader_, watcher_;
};

TEST_F(StaffGardenTest, AnUnseenTheftUnlocksWhatTheKeyIsFor) {
    struct Case {
        const char* Keeper;
        bool InventoryScript::*Key;
        // A function rather than a value: BeginTheft stages the school anew for each case, so the
        // door has to be looked up after that, and again after the theft.
        std::function<bool()> Locked;
    };
    const Case cases[] = {
        {"GardenKeeper", &InventoryScript::ShedKey, [&] { return Manager().ShedDoor->Locked; }},
        {"CabinetKeeper", &InventoryScript::CabinetKey, [&] { return Manager().CabinetDoor->Locked; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keeper);
        ASSERT_NO_FATAL_FAILURE(BeginTheft(c.Keeper));
        EXPECT_TRUE(c.Locked());
        PlayOut();
        EXPECT_TRUE((*Facet<ZelvireSchool>(Zelvire()).Inventory).*c.Key);
        EXPECT_FALSE(c.Locked());
        EXPECT_FALSE(leader_->Angry);
        EXPECT_FALSE(leader_->Key->IsActiveSelf());
        EXPECT_TRUE(RunUntil([&] { return Facet<ZelvireActions>(Zelvire()).CanMove; }, 2));
        Shot(std::string(c.Keeper) + "_robbed");
    }
}

// Every spot she picks lies in her own garden, out of doors.
TEST_F(StaffGardenTest, EachKeeperRoamsHerOwnGardenOutdoors) {
    Stage({});
    for (const auto& [keeper, garden] :
         {std::pair{"GardenKeeper", school::kFarGardenBeds}, {"CabinetKeeper", school::kNearGardenBeds}}) {
        auto& leader = *GetScene().Find(keeper)->Get<GardeningClubMemberScript>();
        for (int pick = 0; pick < 12; ++pick) {
            // Put back to choosing by hand, she picks a new Destination without having to walk to
            // the last one, which makes twelve samples cheap.
            leader.Phase = GardeningClubMemberScript::kChoosing;
            RunSeconds(0.05f);
            EXPECT_TRUE(garden.Holds(leader.Destination)) << keeper << " " << pick;
            EXPECT_EQ(school::RoomAt(0, leader.Destination), nullptr) << keeper << " " << pick;
        }
    }
}

TEST_F(StaffGardenTest, AWatcherSeesOnlyWhatLiesInHerView) {
    ASSERT_NO_FATAL_FAILURE(BeginTheft());
    Node& watcher = watcher_->GetNode().SetActive(true);
    const Vec3 side = leader_->GetNode().Right();
    struct Case {
        const char* What;
        float Distance;
        bool FacingHer;
        float Alarm;
    };
    // A watcher beyond her range keeps what she had; one that faces away lets it fall.
    for (const Case& c : {Case{"behind her", 2, false, 0}, Case{"out of range", 12, true, 40}}) {
        SCOPED_TRACE(c.What);
        watcher_->Alarm = c.Alarm;
        watcher.SetPosition(Facet<ZelvireMethods>(Zelvire()).Position() + side * c.Distance);
        // With a Distance of 2 the watcher stands 2 to the side and looks at a point 4 to that
        // side, so her back is turned to the thief.
        watcher.Face(Facet<ZelvireMethods>(Zelvire()).Position() + (c.FacingHer ? kZero : side * (2 * c.Distance)));
        // A Destination where she already stands keeps her from walking out of the staged
        // position.
        watcher_->Destination = watcher.Position();
        RunSeconds(0.5f);
        EXPECT_FLOAT_EQ(watcher_->Alarm, c.Alarm);
        EXPECT_FALSE(leader_->Angry);
    }
}

TEST_F(StaffGardenTest, AWatcherWithoutAMarkerStillCatchesHer) {
    ASSERT_NO_FATAL_FAILURE(BeginTheft());
    watcher_->DetectionMarker->GetNode().Destroy();
    watcher_->DetectionMarker = nullptr;
    watcher_->GetNode().SetActive(true).SetPosition(Facet<ZelvireMethods>(Zelvire()).Position() +
                                                    leader_->GetNode().Right() * 2.0f);
    watcher_->GetNode().Face(Facet<ZelvireMethods>(Zelvire()).Position());
    watcher_->Destination = watcher_->GetNode().Position();
    EXPECT_TRUE(RunUntil([&] { return leader_->Angry; }, 3));
}

TEST_F(StaffGardenTest, AWatcherCatchesHerOnce) {
    ASSERT_NO_FATAL_FAILURE(BeginTheft());
    watcher_->GetNode().SetActive(true).SetPosition(Facet<ZelvireMethods>(Zelvire()).Position() +
                                                    leader_->GetNode().Right() * 2.0f);
    watcher_->GetNode().Face(Facet<ZelvireMethods>(Zelvire()).Position());
    watcher_->Destination = watcher_->GetNode().Position();
    RunSeconds(1.1f);
    // Alarm climbs by about 50 a second here, so 1.1 seconds give 55; the margin allows for the
    // frames in which she starts to notice.
    EXPECT_NEAR(watcher_->Alarm, 55, 12);
    Shot("garden");
    PlayOut();
    EXPECT_GT(watcher_->Alarm, 90);
    EXPECT_TRUE(leader_->Angry);
    RunSeconds(2);
    Shot("garden_caught");
    EXPECT_TRUE(RunUntil([&] { return Facet<ZelvireActions>(Zelvire()).CanMove; }, 12));
    // Exactly one penalty: being caught a second time in the same theft would take the sum below
    // -10.
    EXPECT_EQ(The<ReputationScript>().PendingRep, -10);
    EXPECT_FALSE(Facet<ZelvireSchool>(Zelvire()).Inventory->ShedKey);
}

}  // namespace
}  // namespace zv
