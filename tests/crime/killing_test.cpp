#include "crime/bodies/body_part_script.h"
#include "crime/bodies/broken_script.h"
#include "crime/bodies/ragdoll_script.h"
#include "crime/police/heartbroken_script.h"
#include "engine/animation/animation.h"
#include "engine/input/input_state.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "player/attacks/attack_manager_script.h"
#include "player/attacks/struggle_bar_script.h"
#include "player/items/pick_up_script.h"
#include "player/phone/shutter_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/weapons/weapon_script.h"
#include "state/globals/class_globals.h"
#include "state/globals/club_globals.h"
#include "state/globals/school_globals.h"
#include "state/globals/student_globals.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

constexpr int kVictim = 6, kOther = 16, kHero = 15;

class Killing : public StagedSchoolTest {
protected:
    RagdollScript& Body(int id = kVictim) { return *Student(id).Ragdoll; }
    WeaponScript& Weapon(int id) { return *Zelvire().WeaponManager->Weapons[id]; }
    static void Set(Button button, bool down) { InputState::Current().Scripted.Buttons.Set(button, down); }
    static void Forward(float push) { InputState::Current().Scripted.Axes[static_cast<size_t>(Axis::Vertical)] = push; }
    void Hold(Button button, float seconds = 0.6f) {
        Set(button, true);
        RunSeconds(seconds);
        Set(button, false);
        RunFrames(2);
    }
    void Arm(int weapon) {
        Weapon(weapon).BePickedUp();
        RunFrames(2);
    }
    void FightBack() {
        StruggleBarScript& bar = *Zelvire().StruggleBar;
        for (int press = 0; bar.Struggling && press < 100; ++press) Hold(bar.CurrentButton, 0.05f);
    }
    bool AwaitGameOver() {
        return Await([&] { return GetScene().FindFirst<HeartbrokenScript>() != nullptr; }, 25);
    }
    void StandOverBody() {
        LayCorpse(kVictim, InCorridor(0));
        PlaceHer(Flat(Body().Position()) - kRight * 0.6f, kEast);
        RunSeconds(0.3f);
    }
    /// A hero who saw a murder fights her, in the corridor.
    StudentScript& ProvokeHero() {
        Stage({kHero});
        StudentScript& hero = Stand(kHero, InCorridor(0), kWest);
        DrawKnife();
        PlaceHer(InCorridor(-3), kEast);
        hero.WitnessedMurder = true;
        hero.PersonaReaction();
        return hero;
    }
    /// A broken student, kVictim, and kOther standing there in the corridor.
    StudentScript& StageHunt(float target_at) {
        SchoolGlobals::KidnapVictim = kVictim;
        StudentGlobals::SetStudentSlave(kVictim, true);
        Stage({kVictim, kOther});
        return Stand(kOther, InCorridor(target_at), kWest);
    }
    /// Gives the broken student her knife, and kOther as a target.
    StudentScript& SendBroken() {
        StudentScript& broken = Student(kVictim);
        broken.GetNode().SetPosition(InCorridor(-0.6f));
        DrawKnife();
        broken.HuntTarget = Student(kOther);
        broken.GoCommitMurder();
        PlaceHer(InCorridor(-6), kEast);
        return broken;
    }
    /// It lies on that floor in one piece.
    void ExpectWhole(const RagdollScript& body, float floor) {
        for (const Ref<Rigidbody>& bone : body.AllRigidbodies) {
            EXPECT_NEAR(bone->GetNode().Position().y, floor + 0.35f, 0.4f);
            EXPECT_LT(bone->GetNode().DistanceTo(body.Position()), 1.1f);
        }
    }
};

TEST_F(Killing, EveryKindOfWeaponKillsInEveryStyle) {
    struct Style {
        float Sanity, Yaw;
    };
    const Style styles[] = {{100, kEast}, {100, kWest}, {50, kWest}, {10, kWest}};
    for (const int weapon : {kKnifeID, kKatanaID, kBatID, kBuzzSawID}) {
        const std::vector<int> cast{2, 3, 4, 5};
        Stage(cast);
        for (const int id : cast) Student(id).GetNode().SetActive(false);
        Arm(weapon);
        for (int style = 0; style < 4; ++style) {
            SCOPED_TRACE(fmt::format("weapon {}, style {}", weapon, style));
            // Each on a stretch of the street out of sight of the last.
            const Vec3 spot{-45.0f + 25.0f * static_cast<float>(style), 0, -84};
            Student(cast[style]).GetNode().SetActive(true);
            StudentScript& victim = Stand(cast[style], spot, styles[style].Yaw);
            Zelvire().SetSanity(styles[style].Sanity);
            PlaceHer(spot - kRight * 0.8f, kEast);
            ASSERT_TRUE(RunUntil([&] { return victim.Prompt->SetFill(kPromptX, 0), Zelvire().Attacking; }, 1));
            Pass(1.2f);
            Shot(fmt::format("kill_{}_{}", weapon, style), victim, {2.4f, 1.3f, 0.3f});
            ASSERT_TRUE(Await([&] { return Zelvire().CanMove; }, 8));
            Pass(2);
            EXPECT_FALSE(victim.Alive());
            EXPECT_EQ(Police().Corpses, style + 1);
            EXPECT_LT(Zelvire().Sanity(), styles[style].Sanity);
            ExpectWhole(*victim.Ragdoll, 0);
        }
        EXPECT_TRUE(Weapon(weapon).Blood->IsEnabled());
        EXPECT_EQ(Police().MurderWeapons, 1);
    }
}

TEST_F(Killing, OnceSheIsChasedASawFrenzyRunsOutBackwards) {
    Stage({2});
    Arm(kBuzzSawID);
    const Vec3 spot{-45, 0, -84};
    StudentScript& victim = Stand(2, spot, kWest);
    Zelvire().SetSanity(10);
    PlaceHer(spot - kRight * 0.8f, kEast);
    ASSERT_TRUE(RunUntil([&] { return victim.Prompt->SetFill(kPromptX, 0), Zelvire().Attacking; }, 1));
    const AttackManagerScript& attack = *Zelvire().AttackManager;
    const ClipState& clip = Zelvire().CharacterAnimation->State(attack.AnimName);
    ASSERT_TRUE(RunUntil([&] { return clip.Time > 3.2f; }, 5));
    Press(Button::X);
    ASSERT_TRUE(attack.PingPong);
    ASSERT_TRUE(RunUntil([&] { return clip.Speed < 0; }, 3));
    Zelvire().Chased = true;
    ASSERT_TRUE(RunUntil([&] { return clip.Time < 2.9f; }, 3));
    EXPECT_LT(clip.Speed, 0);
}

TEST_F(Killing, AKnifeFromBehindLeavesHerAndItCleanAndOneFromTheFrontIsEvidence) {
    struct Case {
        float VictimYaw, Blood;
        bool Evidence;
    };
    // She stands west of the victim, facing east: a victim facing east has her back to her.
    for (const auto& [yaw, blood, evidence] : {Case{kEast, 0, false}, Case{kWest, 20, true}}) {
        SCOPED_TRACE(yaw);
        Stage({kVictim});
        Arm(kKnifeID);
        StudentScript& victim = Stand(kVictim, InCorridor(0), yaw);
        PlaceHer(InCorridor(-0.8f), kEast);
        ASSERT_TRUE(RunUntil([&] { return victim.Prompt->SetFill(kPromptX, 0), Zelvire().Attacking; }, 1));
        ASSERT_TRUE(Await([&] { return Zelvire().CanMove && Police().Corpses == 1; }, 8));
        EXPECT_EQ(Zelvire().Bloodiness(), blood);
        EXPECT_EQ(Weapon(kKnifeID).Blood->IsEnabled(), evidence);
        EXPECT_EQ(Police().MurderWeapons, evidence ? 1 : 0);
    }
}

TEST_F(Killing, PlainKillsStainTheirWeaponAndGiveHerBackControl) {
    for (const int weapon : {kKnifeID, kBatID, kBuzzSawID}) {
        SCOPED_TRACE(weapon);
        Stage({kVictim});
        Arm(weapon);
        Zelvire().SanityBased = false;
        Stab(Stand(kVictim, InCorridor(0), kEast));
        ASSERT_TRUE(Await([&] { return Zelvire().CanMove && Police().Corpses == 1; }, 8));
        EXPECT_TRUE(Weapon(weapon).Victims[kVictim]);
        EXPECT_FALSE(Zelvire().AttackManager->Stealth);
    }
}

TEST_F(Killing, ThePlainCyborgSwordKillLeavesOnlyParts) {
    Stage({kVictim});
    Arm(kCyborgSwordID);
    Zelvire().SanityBased = false;
    Stab(Stand(kVictim, InCorridor(0), kEast));
    ASSERT_TRUE(Await([&] { return Zelvire().CanMove; }, 8));
    Pass(1);
    Shot("cyborg_slash");
    EXPECT_EQ(std::ranges::distance(GetScene().FindAll<BodyPartScript>()), 6);
    EXPECT_EQ(Police().Corpses, 0);
    EXPECT_EQ(Police().BodyParts, 6);
    EXPECT_EQ(Police().Deaths, 1);
    EXPECT_EQ(Zelvire().Bloodiness(), 20);
    EXPECT_TRUE(Weapon(kCyborgSwordID).Blood->IsEnabled());
}

TEST_F(Killing, OnlyATrainedKnifeOverpowersATeacher) {
    constexpr int kTeacher = 94;
    for (const int grade : {1, 0}) {
        ClassGlobals::PhysicalGrade = grade;
        Stage({kTeacher});
        Stab(Stand(kTeacher, InCorridor(0), kEast));
        RunSeconds(1);
        Shot(fmt::format("struggle_teacher_{}", grade));
        if (grade == 0) {
            EXPECT_TRUE(AwaitGameOver());
        } else {
            FightBack();
            EXPECT_TRUE(Await([&] { return Zelvire().CanMove && Police().Corpses == 1; }, 8));
        }
    }
}

TEST_F(Killing, LiftingTheHeavyWeightEndsWithItInHerHands) {
    Stage({});
    const Node& weight = *GetScene().Find("HeavyWeight");
    PlaceHer(weight.Position() - kRight * 0.8f, kEast);
    RunSeconds(0.3f);
    Hold(Button::Y);
    ASSERT_TRUE(Zelvire().Lifting);
    ASSERT_TRUE(Await([&] { return Zelvire().CanMove; }, 4));
    EXPECT_TRUE(Zelvire().PickUp && Zelvire().PickUp->Weight);
}

TEST_F(Killing, ABodyIsCarriedAndDroppedAndComesToRest) {
    ClassGlobals::PhysicalGrade = 1;
    Stage({kVictim});
    StandOverBody();
    Shot("body_lying");
    Hold(Button::Y);
    ASSERT_TRUE(Await([&] { return Zelvire().Carrying; }, 4));
    PlaceHer(Zelvire().Position(), kEast);
    Forward(1);
    RunSeconds(2);
    Shot("body_carried", Student(kVictim));
    Forward(0);
    EXPECT_GT(Body().Position().y, 0.8f);
    Zelvire().EmptyHands();
    ASSERT_TRUE(Await([&] { return Body().Settled; }, 6));
    ExpectWhole(Body(), 0);
    EXPECT_LT(Distance(Body().Position(), Zelvire().Position()), 1.5f);
}

TEST_F(Killing, APhotographOfABodyAtRestShowsViolence) {
    Stage({kVictim});
    StandOverBody();
    ASSERT_TRUE(Await([&] { return Body().Settled; }, 6));
    ShutterScript& shutter = *Zelvire().Shutter;
    Node& lens = shutter.SmartphoneCamera->GetNode();
    lens.SetPosition(Body().Position() + Vec3(-1.5f, 1.3f, 0));
    lens.LookAt(Body().Position());
    shutter.CheckPhoto();
    EXPECT_FALSE(shutter.ViolenceX->IsActiveSelf());
}

TEST_F(Killing, ASawnBodyLeavesSixPartsAndTheLedger) {
    Stage({kVictim});
    Arm(kBuzzSawID);
    StandOverBody();
    Hold(Button::A);
    ASSERT_TRUE(Zelvire().Dismembering);
    Pass(2);
    Shot("body_sawing");
    ASSERT_TRUE(Await([&] { return Zelvire().CanMove; }, 7));
    Pass(3);
    PlaceHer(Zelvire().Position() - kRight * 0.8f, kEast - 20);
    Shot("body_parts");
    EXPECT_EQ(Police().Corpses, 0);
    EXPECT_EQ(Zelvire().NearBodies, 0);
    const auto parts = GetScene().FindAll<BodyPartScript>();
    EXPECT_EQ(std::ranges::distance(parts), 6);
    for (BodyPartScript* part : parts) {
        EXPECT_NEAR(part->GetNode().Position().y, 0.2f, 0.3f);
        EXPECT_LT(part->GetNode().DistanceTo(Zelvire().Position()), 3);
        if (part->Type != BodyPartType::Head) continue;
        for (const char* lid : {"LeftEyelid", "RightEyelid"}) {
            EXPECT_LT(part->GetNode().FindDescendant(lid)->LocalScale().y, 0.2f) << "her eyes are open";
        }
        Node& eye = GetScene().NewNode("Onlooker", part->GetNode().Position() + Vec3(-0.35f, 0.3f, -0.2f));
        eye.LookAt(part->GetNode().Position());
        eye.Add<Camera>().Depth = 0.5f;
        Shot("severed_head");
    }
}

TEST_F(Killing, AHeroIsBeatenByTheButtonsShownAndWinsWithoutThem) {
    for (const bool fights_back : {true, false}) {
        StudentScript& hero = ProvokeHero();
        ASSERT_TRUE(Await([&] { return Zelvire().Struggling; }, 15));
        RunSeconds(1);
        Shot("struggle");
        if (fights_back) {
            FightBack();
            ASSERT_TRUE(Await([&] { return Zelvire().CanMove; }, 8));
            EXPECT_EQ(Police().Corpses, 1);
        } else {
            EXPECT_TRUE(AwaitGameOver());
            Pass(6);
            Shot("struggle_lost");
            EXPECT_TRUE(hero.Alive());
        }
    }
}

TEST_F(Killing, AStruggleTradesOnePressForTwentyFiveFramesAndEndsOnlyAtItsEnds) {
    const auto begin = [&] {
        ProvokeHero();
        return Await([&] { return Zelvire().StruggleBar->Struggling || Zelvire().Won; }, 15);
    };
    ASSERT_TRUE(begin());
    StruggleBarScript& bar = *Zelvire().StruggleBar;
    constexpr Button kGlyphs[] = {Button::A, Button::B, Button::X, Button::Y};
    for (int draw = 0; draw < 200; ++draw) {
        const int before = bar.ButtonID;
        bar.ChooseButton();
        ASSERT_NE(bar.ButtonID, before);
        ASSERT_EQ(bar.CurrentButton, kGlyphs[bar.ButtonID - 1]);
    }

    bar.Strength = bar.Intensity = 1;
    bar.Victory = bar.ButtonTimer = 0;
    Set(bar.CurrentButton, true);
    RunFrames(1);
    Set(bar.CurrentButton, false);
    EXPECT_NEAR(bar.Victory, (500 - 20) / 60.0f, 0.01f);
    RunFrames(24);
    EXPECT_NEAR(bar.Victory, 0, 0.01f);

    // At the losing end it holds, and the glyph stays put, while nothing can lose.
    bar.Invincible = true;
    bar.Victory = -99.9f;
    RunFrames(30);
    const int held = bar.ButtonID;
    RunSeconds(1.5f);
    EXPECT_EQ(bar.Victory, -100);
    EXPECT_EQ(bar.ButtonID, held);
    EXPECT_TRUE(bar.Struggling);
    EXPECT_FALSE(Zelvire().Lost);

    // The martial-arts club wins at once.
    ClubGlobals::Club = ClubType::MartialArts;
    ASSERT_TRUE(begin());
    RunFrames(1);
    EXPECT_TRUE(Zelvire().Won);
    EXPECT_FALSE(Zelvire().StruggleBar->Struggling);
    EXPECT_EQ(Zelvire().StruggleBar->Victory, 0);
}

TEST_F(Killing, ABrokenStudentsErrandEndsBehindAVeil) {
    for (const int target : {kOther, kVictim}) {
        StudentScript& broken = SendBrokenAfter(kVictim, kOther, target, -5);
        ASSERT_TRUE(broken.Slave);
        ASSERT_TRUE(Await([&] { return broken.Broken->Veil->IsPlaying(); }, 45));
        for (int second = 0; second < 4; ++second) {
            Pass(1.5f);
            Shot(fmt::format("veil_{}_{}", target, second), broken);
        }
        ASSERT_TRUE(Await([&] { return !broken.Alive(); }, 12));
        EXPECT_EQ(Police().Corpses, target == kOther ? 2 : 1);
        EXPECT_EQ(Police().MurderSuicideScene, target == kOther);
        EXPECT_FALSE(Manager().MurderTakingPlace);
    }
}

TEST_F(Killing, AFollowerSeizedByABrokenStudentStopsFollowingHer) {
    StudentScript& follower = StageHunt(0.6f);
    follower.Following = true;
    Zelvire().Followers = 1;
    SendBroken();
    ASSERT_TRUE(Await([&] { return follower.Dying; }, 8));
    EXPECT_FALSE(follower.Following);
    EXPECT_EQ(Zelvire().Followers, 0);
}

TEST_F(Killing, ATargetPutToSleepTurnsTheHuntIntoASuicide) {
    StudentScript& target = StageHunt(8);
    StudentScript& broken = SendBroken();
    ASSERT_TRUE(Await([&] { return broken.MurderSuicidePhase == 1; }, 6));
    target.Tranquil = true;
    ASSERT_TRUE(Await([&] { return !broken.Alive(); }, 20));
    EXPECT_TRUE(broken.Suicide);
    EXPECT_TRUE(target.Alive());
    EXPECT_EQ(Police().Corpses, 1);
    EXPECT_FALSE(Manager().MurderTakingPlace);
}

TEST_F(Killing, ABurningVictimOfABrokenStudentIsCountedOnce) {
    StudentScript& target = StageHunt(0.6f);
    StudentScript& broken = SendBroken();
    target.Combust();
    ASSERT_EQ(Police().Corpses, 1);
    ASSERT_TRUE(Await([&] { return target.Dying && !target.Burning; }, 6));
    EXPECT_EQ(Police().Corpses, 1);
    ASSERT_TRUE(Await([&] { return !broken.Alive(); }, 45));
    EXPECT_EQ(Police().Corpses, 2);
    EXPECT_EQ(Police().CorpseList.Size(), 2);
}

}  // namespace
}  // namespace zv
