/*
 * Starts a mission with a disguised hunter and checks whom she copies, when she can be stabbed,
 * what she hears and how she dies. Each test calls StartMission before anything else, because the
 * hunter and the referee are looked up in the school it stages. StandApart then fixes the distance
 * and facing of the two, and scripted buttons or direct writes to fields play the player's part.
 * Outcomes are read, after a few frames, from the hunter's fields, her prompt and the referee's
 * last known position.
 */
#include <set>

#include "engine/input/input_state.h"
#include "engine/navigation/mover.h"
#include "modes/mission/nemesis_script.h"
#include "modes/mission_test.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_school.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_body.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"

namespace zv {
namespace {

class Nemesis : public MissionTest {
protected:
    NemesisScript& Hunter() { return The<NemesisScript>(); }
    Node& Body() { return Hunter().GetNode(); }
    PromptScript& Prompt() { return *Facet<StudentBody>(Hunter().Student).Prompt; }
    Vec3 LastKnown() { return Referee().LastKnownPosition->Position(); }
    /// Stands her `apart` metres from the hunter, which faces away from her or towards her.
    void StandApart(float apart, bool behind) {
        Body().SetPose({-20, 0, 20}, Euler(0, 90, 0));
        // Pathfinding goes off so that she does not walk away from this pose and change the
        // distance while frames run.
        Facet<StudentBody>(Hunter().Student).Pathfinding->SetOn(false);
        // At yaw 90 the hunter faces along kRight. With 2.5 and behind, the player stands at x =
        // -22.5 looking at her back; otherwise at x = -17.5, turned to 270 so that the two are
        // face to face.
        PlaceHer(Body().Position() + (behind ? -kRight : kRight) * apart, behind ? 90 : 270);
    }
    void Arm() {
        Facet<ZelvireSchool>(Zelvire()).WeaponManager->Weapons[kKnifeID]->BePickedUp();
        RunFrames(2);
    }
};

TEST_F(Nemesis, TheDisguiseIsDrawnEvenlyFromTheGirlsPresentAndNeverTheTarget) {
    StartMission({}, 3);
    StudentManagerScript& manager = Manager();
    const int worn = Hunter().ID;
    ASSERT_GE(worn, 2);
    EXPECT_FALSE(Facet<Behaviour>(manager.Students[worn]).GetNode().IsActive());
    EXPECT_EQ(Hunter().Cosmetic->StudentID, worn);
    EXPECT_FALSE(Hunter().NemesisHair->IsActiveSelf());

    std::set<int> drawn;
    // At most 30 ids can be drawn (2 to 32 without the target), so with an even draw 400 tries
    // miss one of them only about 4 times in 100,000.
    for (int n = 0; n < 400; ++n) {
        const int id = Hunter().ChooseDisguise();
        ASSERT_TRUE(id >= 2 && id <= 32 && id != kTarget) << id;
        EXPECT_FALSE(Facet<StudentIdentity>(manager.Students[id]).Male) << id;
        drawn.insert(id);
    }
    int girls = 0;
    for (int id = 2; id <= 32; ++id) {
        girls += manager.Students[id] && !Facet<StudentIdentity>(manager.Students[id]).Male && id != kTarget;
    }
    EXPECT_EQ(static_cast<int>(drawn.size()), girls);

    // With none but the target left to copy, the draw ends and she keeps her own looks.
    for (int id = 2; id <= 32; ++id) {
        if (id != kTarget) manager.Students[id] = nullptr;
    }
    EXPECT_EQ(Hunter().ChooseDisguise(), 0);
}

TEST_F(Nemesis, WithNobodyToCopyTheDisguisedLevelsWearTheNemesisLook) {
    StartMission({}, 4);
    EXPECT_GT(Hunter().ID, 0);
    // The same draw with the school emptied of girls.
    for (int id = 2; id <= 32; ++id) {
        if (id != kTarget) Manager().Students[id] = nullptr;
    }
    // Raising PutOnDisguise makes her draw again on the next frame, so the emptied list counts
    // without a new mission. The ID dropping from above 0 to 0 shows that the second draw took
    // place.
    Hunter().PutOnDisguise = true;
    RunFrames(1);
    EXPECT_EQ(Hunter().ID, 0);
    EXPECT_TRUE(Hunter().NemesisHair->IsActive());
}

TEST_F(Nemesis, OnlyTheKillableLevelsOfferAStabFromBehindAndOnlyToAnArmedHand) {
    struct Case {
        int Level;
        bool Armed, Behind, Offered;
    };
    // The first three rows vary the hand and the side at level 1. The last three keep both
    // favourable, so there the level alone decides.
    const Case cases[] = {
        {1, true, true, true}, {1, true, false, false}, {1, false, true, false},
        {3, true, true, true}, {2, true, true, false},  {4, true, true, false},
    };
    for (const Case& test : cases) {
        StartMission({}, test.Level);
        if (test.Armed) Arm();
        StandApart(2.5f, test.Behind);
        RunFrames(2);
        EXPECT_EQ(Prompt().Offers(kPromptX), test.Offered) << test.Level << test.Armed << test.Behind;
    }
}

TEST_F(Nemesis, SheHearsARunOrALaughButNotACrouchedRun) {
    StartMission({}, 2);
    StandApart(6, true);
    const Vec3 first = LastKnown();
    auto& motion = Facet<ZelvireMotion>(Zelvire());

    // The run button stays down through both halves and only the stance changes, so the stance
    // alone explains the different results.
    motion.Stance.SetCurrent(StanceType::Crouching);
    InputState::Current().Scripted.Buttons.Set(Button::LB, true);
    RunFrames(2);
    EXPECT_EQ(LastKnown(), first);
    motion.Stance.SetCurrent(StanceType::Standing);
    RunFrames(2);
    InputState::Current().Scripted.Buttons.Set(Button::LB, false);
    EXPECT_LT(Distance(LastKnown(), Facet<ZelvireMethods>(Zelvire()).Position()), 0.01f);

    // The position is put back first, or the result of the run would already satisfy the last
    // check. Crawling with the run button up leaves the laugh as the only noise.
    Referee().LastKnownPosition->SetPosition(first);
    motion.Stance.SetCurrent(StanceType::Crawling);
    Facet<ZelvireActions>(Zelvire()).Laughing = true;
    RunFrames(1);
    Facet<ZelvireActions>(Zelvire()).Laughing = false;
    EXPECT_LT(Distance(LastKnown(), Facet<ZelvireMethods>(Zelvire()).Position()), 0.01f);
}

TEST_F(Nemesis, AStabFromBehindKillsTheKillableNemesis) {
    StartMission({}, 1);
    Arm();
    StandApart(0.9f, true);
    RunFrames(2);
    ASSERT_TRUE(Prompt().Offers(kPromptX));
    // X is held until Dying is seen, so the test need not know how many frames the prompt takes to
    // respond.
    InputState::Current().Scripted.Buttons.Set(Button::X, true);
    EXPECT_TRUE(RunUntil([&] { return Hunter().Dying; }, 1));
    InputState::Current().Scripted.Buttons.Set(Button::X, false);
    // Dying marks the start of her death and Alive() can turn false later, hence a second and
    // longer wait.
    ASSERT_TRUE(RunUntil([&] { return !Facet<StudentMethods>(Hunter().Student).Alive(); }, 8));
    RunFrames(2);
    EXPECT_FALSE(Hunter().IsEnabled());
    // Her death alone must neither fail nor finish the mission.
    EXPECT_EQ(Referee().GameOverID, 0);
    EXPECT_EQ(Referee().Phase, MissionModeScript::kPlay);
}

}  // namespace
}  // namespace zv
