/*
 * Walks the player up to a wardrobe prop or a door, holds a button or just lets time run, then
 * reads the outcome both from the prop and from the player's facets. A case calls Stage before it
 * looks up anything in the scene, and a global the case depends on, such as the club, is set ahead
 * of Stage. Several checks come in pairs, with the same press or approach repeated after one
 * condition has changed, so the order of the steps is part of the test.
 */
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/doors/cabinet_door_script.h"
#include "school/doors/emergency_exit_script.h"
#include "school/lockers/cardboard_box_script.h"
#include "school/lockers/changing_booth_script.h"
#include "school/lockers/tall_locker_script.h"
#include "school/lockers/zelvire_shoe_locker_script.h"
#include "school/manager/student_manager_script.h"
#include "state/globals/club_globals.h"
#include "support/props_test.h"

namespace zv {
namespace {

using enum SchoolwearType;

TEST_F(PropsTest, HerLockerChangesHerOutfitAndKeepsASpoiledOneFromHer) {
    Stage({});
    TallLockerScript& locker = *Facet<ZelvireSchool>(Zelvire()).MyLocker;
    Approach(locker.GetNode(), 1.2f);
    Hold(Button::A);
    ASSERT_TRUE(locker.Open);
    Shot("locker_open");
    // Uniform has to stay last, because she must be wearing it when she is bloodied below. Only
    // the first entry spells out std::pair: the element type is deduced from it, and the bare
    // braces convert to it.
    for (const auto& [button, outfit] : {std::pair(Button::Y, GymWear), {Button::X, Swimsuit}, {Button::B, Uniform}}) {
        Hold(button);
        EXPECT_FALSE(Facet<ZelvireActions>(Zelvire()).CanMove);
        RunSeconds(1);
        Shot("locker_steam");
        Pass(3);
        EXPECT_EQ(Facet<ZelvireMotion>(Zelvire()).Schoolwear, outfit);
        EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
        Shot(fmt::format("locker_{}", static_cast<int>(outfit)));
    }
    // B asks for the uniform again, yet she must end up in the robe: the stained uniform is marked
    // in Bloody and lies in the scene as an object.
    Facet<ZelvireMethods>(Zelvire()).SetBloodiness(40);
    Hold(Button::B);
    Pass(4);
    EXPECT_EQ(Facet<ZelvireMotion>(Zelvire()).Schoolwear, Robe);
    EXPECT_TRUE(locker.Bloody[Uniform]);
    EXPECT_TRUE(GetScene().Find("BloodyUniform(Clone)"));
    Shot("locker_robe");
}

TEST_F(PropsTest, SheChangesShoesOnlyInUniform) {
    Stage({});
    Approach(The<ZelvireShoeLockerScript>().GetNode(), 0.8f);
    // Read once and compared twice. If it starts false, the first press makes it true, and the
    // second check passes only if the press in gym wear left it true.
    const bool casual = Facet<ZelvireState>(Zelvire()).Casual;
    Hold(Button::A);
    EXPECT_NE(Facet<ZelvireState>(Zelvire()).Casual, casual);
    Shot("shoes");
    Facet<ZelvireMotion>(Zelvire()).Schoolwear = GymWear;
    Hold(Button::A);
    EXPECT_NE(Facet<ZelvireState>(Zelvire()).Casual, casual);
}

TEST_F(PropsTest, HerClubsBoothPutsItsAttireOnAndOff) {
    ClubGlobals::Club = ClubType::MartialArts;
    Stage({});
    ChangingBoothScript& booth = *The<StudentManagerScript>().ChangingBooths[ClubType::MartialArts];
    // The same press at the same booth works both ways: the first round expects the attire on, the
    // second expects it off.
    for (const bool attired : {true, false}) {
        Approach(booth.GetNode(), 1.6f);
        Hold(Button::A);
        ASSERT_TRUE(booth.Occupied);
        RunSeconds(1.2f);
        Shot("booth_drawn");
        Pass(2.5f);
        EXPECT_EQ(Facet<ZelvireState>(Zelvire()).ClubAttire, attired);
        EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
        Shot(attired ? "booth_on" : "booth_off");
    }
    EXPECT_EQ(Facet<ZelvireMotion>(Zelvire()).Schoolwear, Uniform);
}

TEST_F(PropsTest, TheCardboardBoxIsWornAndLeftOnTheFloor) {
    Stage({});
    Node& box = The<CardboardBoxScript>().GetNode();
    Approach(box, 1.1f);
    Shot("box");
    Hold(Button::A);
    ASSERT_TRUE(Facet<ZelvireRig>(Zelvire()).Hips == box.Parent());
    PlaceHer(InCorridor(0), kEast);
    Shot("box_worn");
    for (const StanceType stance : {StanceType::Crouching, StanceType::Crawling}) {
        Facet<ZelvireMotion>(Zelvire()).Stance.SetCurrent(stance);
        RunSeconds(1);
        Shot(fmt::format("box_{}", static_cast<int>(stance)));
    }
    Press(Button::RB);
    RunSeconds(2);
    // Worn, the box is a child of her hips; dropped, it has no parent. An Up().y above 0.99 allows
    // a tilt of about 8 degrees.
    EXPECT_FALSE(box.Parent());
    EXPECT_NEAR(box.Position().y, 0, 0.1f);
    EXPECT_GT(box.Up().y, 0.99f);
    Shot("box_dropped");
}

TEST_F(PropsTest, TheCabinetSlidesOpenOnlyOnceUnlocked) {
    Stage({});
    auto& cabinet = The<CabinetDoorScript>();
    Approach(cabinet.GetNode(), 0.8f);
    Hold(Button::A);
    EXPECT_FALSE(cabinet.Open);
    Shot("cabinet_locked");
    cabinet.SetLocked(false);
    Hold(Button::A);
    RunSeconds(1);
    EXPECT_GT(cabinet.GetNode().LocalPosition().x, 0.4f);
    Shot("cabinet_open");
}

TEST_F(PropsTest, TheEmergencyExitOpensForHerAndShutsBehindHer) {
    Stage({});
    auto& exit = The<EmergencyExitScript>();
    // Copied while the door is shut, as the direction to measure against. No button is used: at
    // 1.5 the door must stand a quarter turn away (a dot product near 0), and at 3 it must be
    // back.
    const Vec3 shut = exit.Pivot->Forward();
    Approach(exit.GetNode(), 1.5f);
    RunSeconds(1);
    EXPECT_NEAR(glm::dot(exit.Pivot->Forward(), shut), 0, 0.05f);
    Shot("exit_open");
    Approach(exit.GetNode(), 3);
    RunSeconds(1);
    EXPECT_GT(glm::dot(exit.Pivot->Forward(), shut), 0.99f);
    Shot("exit_shut");
}

}  // namespace
}  // namespace zv
