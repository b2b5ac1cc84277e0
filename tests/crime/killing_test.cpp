/*
 * Stages killings and their aftermath: attacks in several styles, struggles, carrying and sawing
 * bodies, and the errand of a broken student who kills on her behalf. The tests set up a scene,
 * start an action through a prompt, a button or a direct call, wait for a state flag such as
 * CanMove or Dying, and then compare the police counts, the weapon's blood and the ragdoll.
 * Fixture helpers write to the shared scripted input, which keeps its value until it is changed.
 * Many waits are guarded by assertions, because the checks after them mean nothing if the action
 * never finished.
 */
#include "crime/bodies/body_part_script.h"
#include "crime/bodies/broken_script.h"
#include "crime/bodies/ragdoll_script.h"
#include "crime/police/heartbroken_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/input/input_state.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/scene/behaviour.h"
#include "player/attacks/attack_manager_script.h"
#include "player/attacks/struggle_bar_script.h"
#include "player/items/pick_up_script.h"
#include "player/phone/shutter_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_handset.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_errand.h"
#include "school/student/student_fate.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_talk.h"
#include "school/student/student_witness.h"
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
    RagdollScript& Body(int id = kVictim) { return *Facet<StudentBody>(Student(id)).Ragdoll; }
    WeaponScript& Weapon(int id) { return *Facet<ZelvireSchool>(Zelvire()).WeaponManager->Weapons[id]; }
    static void Set(Button button, bool down) { InputState::Current().Scripted.Buttons.Set(button, down); }
    // The push lasts until another call replaces it, so a walk has to be ended with Forward(0).
    static void Forward(float push) { InputState::Current().Scripted.Axes[static_cast<size_t>(Axis::Vertical)] = push; }
    // The button is released before the last two frames, so a later press of the same button
    // registers as a new one.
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
    // Reads the wanted button afresh for each press, since the bar changes it. Hold takes the
    // button by value and so releases the one it pressed even if the bar has moved on. The cap of
    // 100 presses ends the loop when a struggle cannot be won.
    void FightBack() {
        StruggleBarScript& bar = *Facet<ZelvireScreen>(Zelvire()).StruggleBar;
        for (int press = 0; bar.Struggling && press < 100; ++press) Hold(bar.CurrentButton, 0.05f);
    }
    bool AwaitGameOver() {
        return Await([&] { return GetScene().FindFirst<HeartbrokenScript>() != nullptr; }, 25);
    }
    // Her place is worked out from where the body actually lies, 0.6 to its west, and she faces
    // it.
    void StandOverBody() {
        LayCorpse(kVictim, InCorridor(0));
        PlaceHer(Flat(Body().Position()) - kRight * 0.6f, kEast);
        RunSeconds(0.3f);
    }
    /// A hero who saw a murder fights her, in the corridor.
    StudentScript& ProvokeHero() {
        // The two start 3 apart and face to face. WitnessedMurder is set before PersonaReaction is
        // called, so no real murder has to be staged for him to see.
        Stage({kHero});
        StudentScript& hero = Stand(kHero, InCorridor(0), kWest);
        DrawKnife();
        PlaceHer(InCorridor(-3), kEast);
        Facet<StudentWitness>(hero).WitnessedMurder = true;
        Facet<StudentMethods>(hero).PersonaReaction();
        return hero;
    }
    /// A broken student, kVictim, and kOther standing there in the corridor.
    StudentScript& StageHunt(float target_at) {
        // The two globals are written before Stage, so that the school is built with kVictim
        // already a slave.
        SchoolGlobals::KidnapVictim = kVictim;
        StudentGlobals::SetStudentSlave(kVictim, true);
        Stage({kVictim, kOther});
        return Stand(kOther, InCorridor(target_at), kWest);
    }
    /// Gives the broken student her knife, and kOther as a target.
    StudentScript& SendBroken() {
        // HuntTarget is set before GoCommitMurder starts the errand. With her at -0.6, a target at
        // 0.6 is 1.2 away and caught almost at once, while one at 8 leaves 8.6 to walk. The player
        // is then moved off to -6.
        StudentScript& broken = Student(kVictim);
        Facet<Behaviour>(broken).GetNode().SetPosition(InCorridor(-0.6f));
        DrawKnife();
        Facet<StudentErrand>(broken).HuntTarget = Student(kOther);
        Facet<StudentMethods>(broken).GoCommitMurder();
        PlaceHer(InCorridor(-6), kEast);
        return broken;
    }
    /// It lies on that floor in one piece.
    void ExpectWhole(const RagdollScript& body, float floor) {
        // A bone may lie from 0.05 below the floor to 0.75 above it, and within 1.1 of the body's
        // position. A limb that sank, hung in the air or stretched away fails.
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
    // Full sanity is tried with the victim's back to her and then face to face; 50 and 10 are face
    // to face too.
    const Style styles[] = {{100, kEast}, {100, kWest}, {50, kWest}, {10, kWest}};
    for (const int weapon : {kKnifeID, kKatanaID, kBatID, kBuzzSawID}) {
        const std::vector<int> cast{2, 3, 4, 5};
        Stage(cast);
        // The cast is switched off and its members come on one by one, so those still waiting
        // their turn take no part in a kill.
        for (const int id : cast) Facet<Behaviour>(Student(id)).GetNode().SetActive(false);
        Arm(weapon);
        for (int style = 0; style < 4; ++style) {
            SCOPED_TRACE(fmt::format("weapon {}, style {}", weapon, style));
            // Each on a stretch of the street out of sight of the last.
            const Vec3 spot{-45.0f + 25.0f * static_cast<float>(style), 0, -84};
            // Style 0 is at x = -45, style 1 at -20, style 2 at 5 and style 3 at 30.
            Facet<Behaviour>(Student(cast[style])).GetNode().SetActive(true);
            StudentScript& victim = Stand(cast[style], spot, styles[style].Yaw);
            Facet<ZelvireMethods>(Zelvire()).SetSanity(styles[style].Sanity);
            PlaceHer(spot - kRight * 0.8f, kEast);
            // The left side of the comma empties the X prompt at each poll; Attacking on the right
            // is what ends the wait.
            ASSERT_TRUE(RunUntil(
                [&] {
                    return Facet<StudentBody>(victim).Prompt->SetFill(kPromptX, 0),
                           Facet<ZelvireActions>(Zelvire()).Attacking;
                },
                1));
            Pass(1.2f);
            Shot(fmt::format("kill_{}_{}", weapon, style), victim, {2.4f, 1.3f, 0.3f});
            ASSERT_TRUE(Await([&] { return Facet<ZelvireActions>(Zelvire()).CanMove; }, 8));
            Pass(2);
            EXPECT_FALSE(Facet<StudentMethods>(victim).Alive());
            // One scene serves all four styles, so the corpses add up from 1 to 4.
            EXPECT_EQ(Police().Corpses, style + 1);
            EXPECT_LT(Facet<ZelvireMethods>(Zelvire()).Sanity(), styles[style].Sanity);
            ExpectWhole(*Facet<StudentBody>(victim).Ragdoll, 0);
        }
        EXPECT_TRUE(Weapon(weapon).Blood->IsEnabled());
        // Four kills with one weapon still make one murder weapon.
        EXPECT_EQ(Police().MurderWeapons, 1);
    }
}

TEST_F(Killing, OnceSheIsChasedASawFrenzyRunsOutBackwards) {
    Stage({2});
    Arm(kBuzzSawID);
    const Vec3 spot{-45, 0, -84};
    StudentScript& victim = Stand(2, spot, kWest);
    Facet<ZelvireMethods>(Zelvire()).SetSanity(10);
    PlaceHer(spot - kRight * 0.8f, kEast);
    ASSERT_TRUE(RunUntil(
        [&] {
            return Facet<StudentBody>(victim).Prompt->SetFill(kPromptX, 0), Facet<ZelvireActions>(Zelvire()).Attacking;
        },
        1));
    const AttackManagerScript& attack = *Facet<ZelvireSchool>(Zelvire()).AttackManager;
    // A reference to the running clip state, so that Time and Speed below follow the animation.
    const ClipState& clip = Facet<ZelvireRig>(Zelvire()).CharacterAnimation->State(attack.AnimName);
    // The press has to come late in the clip, past 3.2, to leave room for it to run backwards.
    ASSERT_TRUE(RunUntil([&] { return clip.Time > 3.2f; }, 5));
    Press(Button::X);
    ASSERT_TRUE(attack.PingPong);
    ASSERT_TRUE(RunUntil([&] { return clip.Speed < 0; }, 3));
    Facet<ZelvireState>(Zelvire()).Chased = true;
    // Speed turned negative before Chased was set. Falling below 2.9 with Speed still negative
    // shows that the chase did not turn the clip forward again.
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
        ASSERT_TRUE(RunUntil(
            [&] {
                return Facet<StudentBody>(victim).Prompt->SetFill(kPromptX, 0),
                       Facet<ZelvireActions>(Zelvire()).Attacking;
            },
            1));
        // Control and the corpse count are awaited together, so the blood and evidence are read
        // after the kill is complete.
        ASSERT_TRUE(Await([&] { return Facet<ZelvireActions>(Zelvire()).CanMove && Police().Corpses == 1; }, 8));
        EXPECT_EQ(Facet<ZelvireMethods>(Zelvire()).Bloodiness(), blood);
        EXPECT_EQ(Weapon(kKnifeID).Blood->IsEnabled(), evidence);
        EXPECT_EQ(Police().MurderWeapons, evidence ? 1 : 0);
    }
}

TEST_F(Killing, PlainKillsStainTheirWeaponAndGiveHerBackControl) {
    for (const int weapon : {kKnifeID, kBatID, kBuzzSawID}) {
        SCOPED_TRACE(weapon);
        Stage({kVictim});
        Arm(weapon);
        // Switches off the choice of attack by sanity, which leaves the plain kill.
        Facet<ZelvireState>(Zelvire()).SanityBased = false;
        Stab(Stand(kVictim, InCorridor(0), kEast));
        ASSERT_TRUE(Await([&] { return Facet<ZelvireActions>(Zelvire()).CanMove && Police().Corpses == 1; }, 8));
        EXPECT_TRUE(Weapon(weapon).Victims[kVictim]);
        EXPECT_FALSE(Facet<ZelvireSchool>(Zelvire()).AttackManager->Stealth);
    }
}

TEST_F(Killing, ThePlainCyborgSwordKillLeavesOnlyParts) {
    Stage({kVictim});
    Arm(kCyborgSwordID);
    Facet<ZelvireState>(Zelvire()).SanityBased = false;
    Stab(Stand(kVictim, InCorridor(0), kEast));
    ASSERT_TRUE(Await([&] { return Facet<ZelvireActions>(Zelvire()).CanMove; }, 8));
    Pass(1);
    Shot("cyborg_slash");
    // The victim becomes six parts and no corpse, yet still counts as one death, so the three
    // police counts have to differ.
    EXPECT_EQ(std::ranges::distance(GetScene().FindAll<BodyPartScript>()), 6);
    EXPECT_EQ(Police().Corpses, 0);
    EXPECT_EQ(Police().BodyParts, 6);
    EXPECT_EQ(Police().Deaths, 1);
    EXPECT_EQ(Facet<ZelvireMethods>(Zelvire()).Bloodiness(), 20);
    EXPECT_TRUE(Weapon(kCyborgSwordID).Blood->IsEnabled());
}

TEST_F(Killing, OnlyATrainedKnifeOverpowersATeacher) {
    constexpr int kTeacher = 94;
    // Grade 1 answers the prompts and wins. Grade 0 does not fight at all and has to reach the
    // game-over screen.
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
            EXPECT_TRUE(Await([&] { return Facet<ZelvireActions>(Zelvire()).CanMove && Police().Corpses == 1; }, 8));
        }
    }
}

TEST_F(Killing, LiftingTheHeavyWeightEndsWithItInHerHands) {
    Stage({});
    const Node& weight = *GetScene().Find("HeavyWeight");
    PlaceHer(weight.Position() - kRight * 0.8f, kEast);
    RunSeconds(0.3f);
    Hold(Button::Y);
    ASSERT_TRUE(Facet<ZelvireActions>(Zelvire()).Lifting);
    // CanMove comes back when the lifting animation is over; checking her hands earlier would
    // catch her halfway.
    ASSERT_TRUE(Await([&] { return Facet<ZelvireActions>(Zelvire()).CanMove; }, 4));
    EXPECT_TRUE(Facet<ZelvireHands>(Zelvire()).PickUp && Facet<ZelvireHands>(Zelvire()).PickUp->Weight);
}

TEST_F(Killing, ABodyIsCarriedAndDroppedAndComesToRest) {
    ClassGlobals::PhysicalGrade = 1;
    Stage({kVictim});
    StandOverBody();
    Shot("body_lying");
    Hold(Button::Y);
    ASSERT_TRUE(Await([&] { return Facet<ZelvireState>(Zelvire()).Carrying; }, 4));
    // Keeps her where she is and turns her east, so that the walk runs along the corridor.
    PlaceHer(Facet<ZelvireMethods>(Zelvire()).Position(), kEast);
    Forward(1);
    RunSeconds(2);
    Shot("body_carried", Student(kVictim));
    Forward(0);
    // Measured while she still holds the body: above 0.8 it is off the floor and not dragged.
    EXPECT_GT(Body().Position().y, 0.8f);
    Facet<ZelvireMethods>(Zelvire()).EmptyHands();
    // The pose is checked once the ragdoll has settled, since bones still falling could be outside
    // the limits.
    ASSERT_TRUE(Await([&] { return Body().Settled; }, 6));
    ExpectWhole(Body(), 0);
    EXPECT_LT(Distance(Body().Position(), Facet<ZelvireMethods>(Zelvire()).Position()), 1.5f);
}

TEST_F(Killing, APhotographOfABodyAtRestShowsViolence) {
    Stage({kVictim});
    StandOverBody();
    ASSERT_TRUE(Await([&] { return Body().Settled; }, 6));
    ShutterScript& shutter = *Facet<ZelvireHandset>(Zelvire()).Shutter;
    Node& lens = shutter.SmartphoneCamera->GetNode();
    lens.SetPosition(Body().Position() + Vec3(-1.5f, 1.3f, 0));
    // The lens is moved first and aimed second, because the direction depends on where it stands.
    lens.LookAt(Body().Position());
    shutter.CheckPhoto();
    // ViolenceX marks a photo without violence, so it has to be switched off here.
    EXPECT_FALSE(shutter.ViolenceX->IsActiveSelf());
}

TEST_F(Killing, SheKneelsAtTheSideOfTheBodySheSaws) {
    Stage({kVictim});
    Arm(kBuzzSawID);
    StandOverBody();
    ASSERT_TRUE(Await([&] { return Body().Settled; }, 6));
    const Vec3 middle = Flat(Body().Position());
    // Unit vector from the middle of the body to its head, with height removed; the checks below
    // measure her side position against it.
    const Vec3 along = Normalized(Flat(Body().Head->Position()) - middle);
    // She starts 1.2 from the middle on the side away from the head, where the dot product with
    // along is -1. Both checks below would fail there, so they pass only if the sawing moves her.
    PlaceHer(middle - along * 1.2f, kEast);
    RunSeconds(0.3f);
    Hold(Button::A);
    ASSERT_TRUE(Facet<ZelvireActions>(Zelvire()).Dismembering);
    Pass(2);
    const Vec3 her = Flat(Facet<ZelvireMethods>(Zelvire()).Position());
    EXPECT_NEAR(Distance(her, middle), 0.6f, 0.15f) << "the saw meets nothing";
    // 0 would be exactly beside the body and 1 or -1 in line with it; 0.4 lets her be about 24
    // degrees off the side.
    EXPECT_LT(std::abs(glm::dot(Normalized(her - middle), along)), 0.4f) << "she kneels on its head or legs";
}

TEST_F(Killing, ASawnBodyLeavesSixPartsAndTheLedger) {
    Stage({kVictim});
    Arm(kBuzzSawID);
    StandOverBody();
    Hold(Button::A);
    ASSERT_TRUE(Facet<ZelvireActions>(Zelvire()).Dismembering);
    Pass(2);
    Shot("body_sawing");
    ASSERT_TRUE(Await([&] { return Facet<ZelvireActions>(Zelvire()).CanMove; }, 7));
    Pass(3);
    PlaceHer(Facet<ZelvireMethods>(Zelvire()).Position() - kRight * 0.8f, kEast - 20);
    Shot("body_parts");
    EXPECT_EQ(Police().Corpses, 0);
    // The whole body no longer exists, so it must also leave the count of bodies near her.
    EXPECT_EQ(Facet<ZelvireMotion>(Zelvire()).NearBodies, 0);
    const auto parts = GetScene().FindAll<BodyPartScript>();
    EXPECT_EQ(std::ranges::distance(parts), 6);
    for (BodyPartScript* part : parts) {
        EXPECT_NEAR(part->GetNode().Position().y, 0.2f, 0.3f);
        EXPECT_LT(part->GetNode().DistanceTo(Facet<ZelvireMethods>(Zelvire()).Position()), 3);
        // The eyelid check and the close-up concern the head alone.
        if (part->Type != BodyPartType::Head) continue;
        for (const char* lid : {"LeftEyelid", "RightEyelid"}) {
            // A lid squashed to under a fifth of its height stands for a closed eye.
            EXPECT_LT(part->GetNode().FindDescendant(lid)->LocalScale().y, 0.2f) << "her eyes are open";
        }
        Node& eye = GetScene().NewNode("Onlooker", part->GetNode().Position() + Vec3(-0.35f, 0.3f, -0.2f));
        eye.LookAt(part->GetNode().Position());
        eye.Add<Camera>().Depth = 0.5f;
        Shot("severed_head");
    }
}

// The hero is staged anew for each outcome. Beaten, he is the one corpse; left unanswered, he
// survives and the game ends.
TEST_F(Killing, AHeroIsBeatenByTheButtonsShownAndWinsWithoutThem) {
    for (const bool fights_back : {true, false}) {
        StudentScript& hero = ProvokeHero();
        ASSERT_TRUE(Await([&] { return Facet<ZelvireActions>(Zelvire()).Struggling; }, 15));
        RunSeconds(1);
        Shot("struggle");
        if (fights_back) {
            FightBack();
            ASSERT_TRUE(Await([&] { return Facet<ZelvireActions>(Zelvire()).CanMove; }, 8));
            EXPECT_EQ(Police().Corpses, 1);
        } else {
            EXPECT_TRUE(AwaitGameOver());
            Pass(6);
            Shot("struggle_lost");
            EXPECT_TRUE(Facet<StudentMethods>(hero).Alive());
        }
    }
}

TEST_F(Killing, AStruggleTradesOnePressForTwentyFiveFramesAndEndsOnlyAtItsEnds) {
    // Won is accepted as well as Struggling, because a struggle that is won at once may never be
    // seen running.
    const auto begin = [&] {
        ProvokeHero();
        return Await(
            [&] {
                return Facet<ZelvireScreen>(Zelvire()).StruggleBar->Struggling || Facet<ZelvireState>(Zelvire()).Won;
            },
            15);
    };
    ASSERT_TRUE(begin());
    StruggleBarScript& bar = *Facet<ZelvireScreen>(Zelvire()).StruggleBar;
    constexpr Button kGlyphs[] = {Button::A, Button::B, Button::X, Button::Y};
    // 200 draws make a repeated button very likely to show if repeats were possible. ButtonID runs
    // from 1 to 4, hence the - 1 into the glyph table.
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
    // One frame is a sixtieth of a second: the press adds 500 / 60 and the drain takes 20 / 60,
    // which leaves 8.
    EXPECT_NEAR(bar.Victory, (500 - 20) / 60.0f, 0.01f);
    // The other 24 frames take 20 / 60 each, 8 in all. Over 25 frames the drain is 25 * 20 = 500,
    // exactly one press.
    RunFrames(24);
    EXPECT_NEAR(bar.Victory, 0, 0.01f);

    // At the losing end it holds, and the glyph stays put, while nothing can lose.
    bar.Invincible = true;
    bar.Victory = -99.9f;
    // Half a second of drain takes off 10, which would reach -109.9; the bar has to stop at -100.
    RunFrames(30);
    const int held = bar.ButtonID;
    RunSeconds(1.5f);
    EXPECT_EQ(bar.Victory, -100);
    EXPECT_EQ(bar.ButtonID, held);
    EXPECT_TRUE(bar.Struggling);
    EXPECT_FALSE(Facet<ZelvireState>(Zelvire()).Lost);

    // The martial-arts club wins at once.
    ClubGlobals::Club = ClubType::MartialArts;
    // begin stages a new scene, so the bar is fetched again below and the reference taken earlier
    // is not used.
    ASSERT_TRUE(begin());
    RunFrames(1);
    EXPECT_TRUE(Facet<ZelvireState>(Zelvire()).Won);
    EXPECT_FALSE(Facet<ZelvireScreen>(Zelvire()).StruggleBar->Struggling);
    EXPECT_EQ(Facet<ZelvireScreen>(Zelvire()).StruggleBar->Victory, 0);
}

TEST_F(Killing, ABrokenStudentsErrandEndsBehindAVeil) {
    // With kOther as target there are two corpses and a murder-suicide scene. With kVictim she is
    // her own target, which gives one corpse and no such scene.
    for (const int target : {kOther, kVictim}) {
        StudentScript& broken = SendBrokenAfter(kVictim, kOther, target, -5);
        ASSERT_TRUE(Facet<StudentIdentity>(broken).Slave);
        // The veil has to be playing before the death is awaited; the four pictures in between
        // span 6 of game time.
        ASSERT_TRUE(Await([&] { return Facet<StudentBody>(broken).Broken->Veil->IsPlaying(); }, 45));
        for (int second = 0; second < 4; ++second) {
            Pass(1.5f);
            Shot(fmt::format("veil_{}_{}", target, second), broken);
        }
        ASSERT_TRUE(Await([&] { return !Facet<StudentMethods>(broken).Alive(); }, 12));
        EXPECT_EQ(Police().Corpses, target == kOther ? 2 : 1);
        EXPECT_EQ(Police().MurderSuicideScene, target == kOther);
        EXPECT_FALSE(Manager().MurderTakingPlace);
    }
}

TEST_F(Killing, AFollowerSeizedByABrokenStudentStopsFollowingHer) {
    StudentScript& follower = StageHunt(0.6f);
    Facet<StudentTalk>(follower).Following = true;
    // The count is set along with the flag, so that the release has something to take back to 0.
    Facet<ZelvireMotion>(Zelvire()).Followers = 1;
    SendBroken();
    ASSERT_TRUE(Await([&] { return Facet<StudentFate>(follower).Dying; }, 8));
    EXPECT_FALSE(Facet<StudentTalk>(follower).Following);
    EXPECT_EQ(Facet<ZelvireMotion>(Zelvire()).Followers, 0);
}

TEST_F(Killing, ATargetPutToSleepTurnsTheHuntIntoASuicide) {
    StudentScript& target = StageHunt(8);
    StudentScript& broken = SendBroken();
    // Phase 1 shows that the murder has begun; putting the target to sleep earlier would test a
    // hunt that never got going.
    ASSERT_TRUE(Await([&] { return Facet<StudentErrand>(broken).MurderSuicidePhase == 1; }, 6));
    Facet<StudentFate>(target).Tranquil = true;
    ASSERT_TRUE(Await([&] { return !Facet<StudentMethods>(broken).Alive(); }, 20));
    EXPECT_TRUE(Facet<StudentErrand>(broken).Suicide);
    EXPECT_TRUE(Facet<StudentMethods>(target).Alive());
    EXPECT_EQ(Police().Corpses, 1);
    // The flag has to be cleared although the planned murder was broken off.
    EXPECT_FALSE(Manager().MurderTakingPlace);
}

TEST_F(Killing, ABurningVictimOfABrokenStudentIsCountedOnce) {
    StudentScript& target = StageHunt(0.6f);
    StudentScript& broken = SendBroken();
    // Burning counts the target as a corpse at once, before the broken student's attack is through
    // with the same person.
    Facet<StudentMethods>(target).Combust();
    ASSERT_EQ(Police().Corpses, 1);
    // Waits until the attack has taken over from the fire; this is the point where a second count
    // could creep in.
    ASSERT_TRUE(Await([&] { return Facet<StudentFate>(target).Dying && !Facet<StudentMishaps>(target).Burning; }, 6));
    EXPECT_EQ(Police().Corpses, 1);
    ASSERT_TRUE(Await([&] { return !Facet<StudentMethods>(broken).Alive(); }, 45));
    EXPECT_EQ(Police().Corpses, 2);
    // The list has to agree with the number: one entry for the target and one for the broken
    // student.
    EXPECT_EQ(Police().CorpseList.Size(), 2);
}

}  // namespace
}  // namespace zv
