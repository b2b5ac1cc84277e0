/*
 * Drives the debug menu in a running school by tapping keys, then reads the effect from the
 * behaviours, the clock and the player's stored values. Use is the usual path: it opens the window
 * with Backslash, insists that it is open, and taps the key under test. The tests cover keys that
 * toggle, keys that change the world, students who are absent, and the conditions under which the
 * window refuses to open.
 */
#include "engine/input/input_state.h"
#include "engine/scene/behaviour.h"
#include "home/phone/debug_menu_script.h"
#include "player/camera/camera_effects_script.h"
#include "player/camera/zoom_script.h"
#include "player/items/inventory_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/manager/student_manager_script.h"
#include "school/staff/delinquent_manager_script.h"
#include "school/staff/filler_crowd.h"
#include "school/time/clock_script.h"
#include "school/time/reputation_script.h"
#include "state/globals/player_globals.h"
#include "support/school_test.h"

namespace zv {
namespace {

class DebugMenuTest : public SchoolTest {
protected:
    DebugMenuScript& Menu() { return The<DebugMenuScript>(); }
    bool IsOpen() { return Menu().Window->IsActiveSelf(); }
    // The key is down for one frame and up for the next, so a second tap of the same key counts as
    // a new press.
    void Tap(Key key) {
        InputState::Current().SetKey(key, true);
        RunFrames();
        InputState::Current().SetKey(key, false);
        RunFrames();
    }
    void Use(Key key) {
        Tap(Key::Backslash);
        // A failed ASSERT leaves just this helper, not the test that called it, so later checks in
        // that test still run.
        ASSERT_TRUE(IsOpen());
        Tap(key);
    }
};

// What these keys change lives in behaviours, where a playthrough can't read it.
TEST_F(DebugMenuTest, KeysThatSwitchBehavioursSwitchThemBackAndForth) {
    EnterSchool();
    struct Switch {
        Key Pressed;
        // Read is called afresh after each tap, so it sees the present value and not a copy from
        // when the table was built.
        std::function<bool()> Read;
    };
    const Switch kSwitches[] = {
        {Key::Digit0, [&] { return The<CameraEffectsScript>().OneCamera; }},
        {Key::T, [&] { return The<ZoomScript>().OverShoulder; }},
        {Key::Pause, [&] { return Clock().StopTime; }},
    };
    for (const Switch& entry : kSwitches) {
        const bool before = entry.Read();
        Use(entry.Pressed);
        EXPECT_NE(entry.Read(), before) << static_cast<int>(entry.Pressed);
        // The key must also close the window, because the next Use begins with the Backslash that
        // opens it.
        EXPECT_FALSE(IsOpen());
        Use(entry.Pressed);
        EXPECT_EQ(entry.Read(), before) << static_cast<int>(entry.Pressed);
    }
}

TEST_F(DebugMenuTest, KeysHandThingsToTheWorld) {
    EnterSchool();
    Use(Key::O);
    EXPECT_TRUE(Facet<ZelvireSchool>(Zelvire()).Inventory->RivalPhone);

    Use(Key::F);
    EXPECT_TRUE(The<FakeStudentSpawnerScript>().AlreadySpawned);

    const float timer = The<DelinquentManagerScript>().Timer, present = Clock().PresentTime;
    Use(Key::Equals);
    // The delinquents' timer loses 30 while the clock gains 30. The tolerance covers the few
    // frames that pass while the keys are tapped.
    EXPECT_NEAR(The<DelinquentManagerScript>().Timer, timer - 30, 0.05f);
    EXPECT_NEAR(Clock().PresentTime, present + 30, 0.05f);

    Use(Key::R);
    EXPECT_FLOAT_EQ(The<ReputationScript>().Reputation, 66.66666f);
    // The same key again flips the sign, and the new value has to reach both the script and
    // PlayerGlobals.
    Use(Key::R);
    EXPECT_FLOAT_EQ(The<ReputationScript>().Reputation, -66.66666f);
    EXPECT_FLOAT_EQ(PlayerGlobals::Reputation, -66.66666f);

    // The scale is moved away from 1 first, or Backspace would have nothing to undo.
    Time::SetScale(4);
    Use(Key::Backspace);
    EXPECT_EQ(Time::Scale(), 1);
}

// The roof test and the late rooftop test name students who may not be at school; their steps are left out.
TEST_F(DebugMenuTest, AnAbsentStudentIsLeftOutOfATest) {
    EnterSchool();
    Manager().Students[DebugMenuScript::kRoofRavoza] = nullptr;
    Manager().Students[DebugMenuScript::kRoofRinaka] = nullptr;
    Use(Key::Return);
    // The clock counts minutes from midnight, so 780 is 13:00. The jump in time and the teleport
    // happen although both students are null.
    EXPECT_NEAR(Clock().PresentTime, 780, 0.05f);
    EXPECT_EQ(Facet<Behaviour>(Zelvire()).GetNode().Position(), Menu().TeleportSpot[10]->Position());

    Manager().Students[Menu().RooftopStudent] = nullptr;
    Use(Key::G);
    EXPECT_EQ(Facet<Behaviour>(Zelvire()).GetNode().Position(), Menu().RooftopSpot->Position() + Vec3(1, 0, 0));
    // Friendship is stored by the student's number, so it is granted even without a student in the
    // scene.
    EXPECT_TRUE(PlayerGlobals::GetStudentFriend(Menu().RooftopStudent));

    // Both fields describe three o'clock, 15 * 60 = 900; from there the same key moves the clock
    // on to 960, four o'clock.
    Clock().HourTime = 15;
    Clock().PresentTime = 900;
    Use(Key::G);
    EXPECT_NEAR(Clock().PresentTime, 960, 0.05f);
}

TEST_F(DebugMenuTest, TheWindowOpensOnlyBelowTheRoofsAndWhileSheIsFree) {
    EnterSchool();
    // One frame's fall keeps her well above the limit.
    Facet<Behaviour>(Zelvire()).GetNode().SetPosition({0, 150, -74});
    Tap(Key::Backslash);
    EXPECT_FALSE(IsOpen());
    Facet<Behaviour>(Zelvire()).GetNode().SetPosition({0, 0, -74});
    RunSeconds(2);
    Tap(Key::Backslash);
    EXPECT_TRUE(IsOpen());

    // Being in class closes a window that is already open, and Backslash can't bring it back.
    Facet<ZelvireState>(Zelvire()).InClass = true;
    RunFrames();
    EXPECT_FALSE(IsOpen());
    Tap(Key::Backslash);
    EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace zv
