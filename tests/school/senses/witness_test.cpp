/*
 * Plays out murders and discovered bodies in front of students of different personas, and checks
 * who flees, reports, calls the police, fights or ends the game. Two fixture helpers bring a
 * witness to the point of having seen a murder or a corpse, and the parameterised test follows the
 * reaction from there to its end. The remaining tests take single rules apart: the witness counts
 * shared by the police and the manager, the report phases and their timers, the pinning crowd, and
 * attacks on victims and teachers. Many of them set a phase, flag or timer by hand and call one
 * method, so that a single step can be measured.
 */
#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "crime/witness/witness_camera_script.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/manager/student_manager_script.h"
#include "school/student/fleeing.h"
#include "school/student/reactions.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_clothes.h"
#include "school/student/student_day.h"
#include "school/student/student_fate.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_senses.h"
#include "school/student/student_witness.h"
#include "state/display_names.h"
#include "state/globals/class_globals.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

// One of each persona, and the teachers of the pet's and the hero's classes.
constexpr int kLoner = 14, kPet = 8, kHero = 15, kCoward = 12, kEvil = 19, kButterfly = 2, kLovestruck = 13;
constexpr int kVictim = 20, kTeacher = 94;

class WitnessTest : public StagedSchoolTest {
protected:
    void SetUp() override { EnterSchool(); }
    // Stages the victim and the witness along with the others, so the caller must not list either
    // of them again. The witness faces west towards the stabbing 5 units away. A failed sighting
    // is reported with EXPECT, since ASSERT needs a function returning void, so the caller gets a
    // witness even then.
    StudentScript& WatchMurder(int id, std::vector<int> others = {}) {
        others.insert(others.end(), {id, kVictim});
        Stage(others);
        StudentScript& witness = Stand(id, InCorridor(-5, 1), kWest);
        Stab(Stand(kVictim, InCorridor(-10), kEast));
        EXPECT_TRUE(RunUntil([&] { return Facet<StudentWitness>(witness).WitnessedMurder; }, 1));
        return witness;
    }
    // The body is laid first, because the finder is expected to have seen it by the time Stand
    // returns.
    StudentScript& FindCorpse(int id, std::vector<int> others = {}) {
        others.insert(others.end(), {id, kVictim});
        Stage(others);
        LayCorpse(kVictim, InCorridor(10));
        StudentScript& finder = Stand(id, InCorridor(5), kEast);
        EXPECT_TRUE(Facet<StudentWitness>(finder).WitnessedCorpse);
        return finder;
    }
    // The heartbroken camera coming on is taken as the end of the game, whichever way it was lost.
    // The result is false if that does not happen in the given time.
    bool GameEnds(float seconds) {
        return Await([&] { return Facet<ZelvireScreen>(Zelvire()).ShoulderCamera->HeartbrokenCamera->IsActive(); },
                     seconds);
    }
};

// Names the end state that the persona test waits for. The first two differ just in whether the
// police show up afterwards, and TeacherCalls and CallsPolice in whether the teacher or the
// witness holds the phone.
enum class Outcome { LeavesAndTells, LeavesQuietly, TeacherCalls, CallsPolice, GameOver, LeavesWithRavoza };

// Name becomes both the test's suffix and the prefix of its screenshots, so it has to be unique
// and made of letters, digits or underscores, as GoogleTest demands.
struct Reaction {
    const char* Name;
    int Id;
    bool Murder;
    Outcome Ends;
};

class PersonaTest : public WitnessTest, public testing::WithParamInterface<Reaction> {};

TEST_P(PersonaTest, Reacts) {
    const auto [name, id, murder, outcome] = GetParam();
    std::vector<int> others = {kTeacher};
    if (id == kLovestruck) others.push_back(kRavozaID);
    // The teacher is first in the list and stays just for the pet and the hero. For the lovestruck
    // the list goes from teacher and Ravoza to Ravoza alone. When the teacher is the witness it is
    // emptied, because the helper adds the witness itself and would otherwise stage the teacher
    // twice.
    if (id == kTeacher || (id != kPet && id != kHero)) others.erase(others.begin());
    StudentScript& student = murder ? WatchMurder(id, others) : FindCorpse(id, others);
    // Finding a corpse does not make a counted witness, and neither does a murder seen by the evil
    // persona.
    EXPECT_EQ(Police().Witnesses, murder && id != kEvil ? 1 : 0);
    if (id == kPet || id == kHero) Stand(kTeacher, {-20, 0, -10}, 0);
    RunSeconds(1.3f);
    murder ? Shot(fmt::format("{}_1", name)) : Shot(fmt::format("{}_1", name), student, {1, 1.6f, -2});
    // She slips away from those who would otherwise meet her again.
    if (murder && (id == kPet || id == kButterfly)) {
        // The stabbing has to release her before she can be put elsewhere.
        ASSERT_TRUE(Await([&] { return Facet<ZelvireActions>(Zelvire()).CanMove; }, 10));
        PlaceHer({0, 0, -70}, 0);
    }

    switch (outcome) {
        case Outcome::LeavesAndTells:
        case Outcome::LeavesQuietly:
            Pass(5.5f);
            Shot(fmt::format("{}_2", name), student, {0.6f, 1.4f, 2});
            ASSERT_TRUE(Await([&] { return !Facet<Behaviour>(student).GetNode().IsActive(); }, 70));
            EXPECT_EQ(Police().Show, outcome == Outcome::LeavesAndTells);
            // Leaving does not settle the count by itself. The loner goes from 1 to 0 after a
            // murder, while the coward leaves without telling and stays counted at 1. The evil one
            // was at 0 throughout.
            EXPECT_EQ(Police().Witnesses, murder && id == kCoward ? 1 : 0);
            break;
        case Outcome::TeacherCalls:
        case Outcome::CallsPolice: {
            const StudentScript& caller = outcome == Outcome::TeacherCalls ? Student(kTeacher) : student;
            ASSERT_TRUE(Await([&] { return Facet<StudentBody>(caller).Phone->IsActive(); }, 70));
            // The phone comes out before the police are told, so Show must still be false here. It
            // turns true within the 2 seconds below plus the 4 of the next wait.
            EXPECT_FALSE(Police().Show);
            RunSeconds(2);
            Shot(fmt::format("{}_2", name), caller, {0.8f, 1.5f, 2.8f});
            EXPECT_TRUE(Await([&] { return Police().Show && Police().Called; }, 4));
            // A teacher stays to guard the body after calling, and a student does not.
            EXPECT_EQ(Facet<StudentWitness>(caller).Guarding, Facet<StudentIdentity>(caller).Teacher);
            break;
        }
        case Outcome::GameOver:
            // The loss can begin with a struggle, with her being noticed or with the main camera
            // giving way to another, so any of the three ends this wait. GameEnds then checks that
            // it really leads to a game over.
            ASSERT_TRUE(Await(
                [&] {
                    return Facet<ZelvireActions>(Zelvire()).Struggling || Facet<ZelvireState>(Zelvire()).Noticed ||
                           !Facet<ZelvireScreen>(Zelvire()).MainCamera->IsEnabled();
                },
                70));
            RunSeconds(1.5f);
            Shot(fmt::format("{}_2", name));
            EXPECT_TRUE(GameEnds(30));
            RunSeconds(4);
            Shot(fmt::format("{}_3", name));
            break;
        case Outcome::LeavesWithRavoza:
            ASSERT_TRUE(Await([&] { return !Facet<Behaviour>(student).GetNode().IsActive(); }, 90));
            // The lovestruck's node going inactive says nothing about Ravoza, so her position is
            // checked to show that she was taken along.
            EXPECT_LT(Facet<StudentMethods>(Student(kRavozaID)).Position().z, -90);
            break;
    }
}

// Eight personas, each with a murder and a corpse. The sighting changes the outcome for the hero,
// the coward, the lovestruck and the teacher, and makes no difference for the other four.
INSTANTIATE_TEST_SUITE_P(School, PersonaTest,
                         testing::Values(Reaction{"LonerMurder", kLoner, true, Outcome::LeavesAndTells},
                                         Reaction{"LonerCorpse", kLoner, false, Outcome::LeavesAndTells},
                                         Reaction{"PetMurder", kPet, true, Outcome::TeacherCalls},
                                         Reaction{"PetCorpse", kPet, false, Outcome::TeacherCalls},
                                         Reaction{"HeroMurder", kHero, true, Outcome::GameOver},
                                         Reaction{"HeroCorpse", kHero, false, Outcome::TeacherCalls},
                                         Reaction{"CowardMurder", kCoward, true, Outcome::LeavesQuietly},
                                         Reaction{"CowardCorpse", kCoward, false, Outcome::LeavesAndTells},
                                         Reaction{"EvilMurder", kEvil, true, Outcome::LeavesQuietly},
                                         Reaction{"EvilCorpse", kEvil, false, Outcome::LeavesQuietly},
                                         Reaction{"ButterflyMurder", kButterfly, true, Outcome::CallsPolice},
                                         Reaction{"ButterflyCorpse", kButterfly, false, Outcome::CallsPolice},
                                         Reaction{"LovestruckMurder", kLovestruck, true, Outcome::GameOver},
                                         Reaction{"LovestruckCorpse", kLovestruck, false, Outcome::LeavesWithRavoza},
                                         Reaction{"TeacherMurder", kTeacher, true, Outcome::GameOver},
                                         Reaction{"TeacherCorpse", kTeacher, false, Outcome::CallsPolice}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(WitnessTest, AWitnessIsCountedOnceAndShownForFiveSeconds) {
    StudentScript& witness = WatchMurder(kCoward);
    // A second sighting by the same student raises its own tally to 2 but must leave both shared
    // counts at 1.
    Facet<StudentMethods>(witness).WitnessMurder();
    EXPECT_EQ(Facet<StudentWitness>(witness).MurdersWitnessed, 2);
    EXPECT_EQ(Police().Witnesses, 1);
    EXPECT_EQ(Manager().Witnesses, 1);
    const Camera& inset = *The<WitnessCameraScript>().MyCamera;
    RunSeconds(1);
    EXPECT_NEAR(inset.Viewport.Width, 0.25f, 0.001f);
    // It looks out of the eyes of the one it names.
    EXPECT_TRUE(inset.GetNode().IsWithin(*Facet<StudentBody>(witness).WitnessPOV));
    EXPECT_EQ(The<WitnessCameraScript>().NameLabel->Text, "Seen by " + Facet<StudentIdentity>(witness).Name);
    // With the second already run this makes 5.5, just past the 5 for which the inset is shown.
    RunSeconds(4.5f);
    EXPECT_FALSE(inset.IsEnabled());
    Facet<StudentMethods>(witness).BecomeRagdoll();
    EXPECT_EQ(Police().Witnesses, 0);

    // One who was never counted is not taken off.
    Stage({kEvil, kCoward, kVictim});
    StudentScript& evil = Stand(kEvil, InCorridor(-5, 1), kWest);
    const StudentScript& coward = Stand(kCoward, InCorridor(-5, -1), kWest);
    Stab(Stand(kVictim, InCorridor(-10), kEast));
    ASSERT_TRUE(RunUntil(
        [&] { return Facet<StudentWitness>(evil).WitnessedMurder && Facet<StudentWitness>(coward).WitnessedMurder; },
        1));
    EXPECT_EQ(Police().Witnesses, 1);
    // Just the coward was counted. Taking one off for any dead witness would bring the count to 0
    // here.
    Facet<StudentMethods>(evil).BecomeRagdoll();
    EXPECT_EQ(Police().Witnesses, 1);
}

TEST_F(WitnessTest, OneWhoStandsOnABodyStepsOffIt) {
    Stage({kCoward, kVictim});
    LayCorpse(kVictim, InCorridor(0));
    const RagdollScript& body = *Facet<StudentBody>(Student(kVictim)).Ragdoll;
    const Vec3 hips = body.AllColliders[0]->GetNode().Position();
    StudentScript& finder = Stand(kCoward, WithY(hips, 0) - kRight * 2.0f, kEast);
    ASSERT_TRUE(Facet<StudentWitness>(finder).WitnessedCorpse);
    // Startled, she has stumbled on to it.
    Facet<Behaviour>(finder).GetNode().SetPosition(WithY(hips, 0));
    // Finds the smallest horizontal distance from the student to any part of the body. Height is
    // dropped, so a limb above or below the feet still counts as underfoot.
    const auto clearance = [&] {
        float nearest = 100;
        for (const Ref<Collider>& part : body.AllColliders)
            nearest =
                std::min(nearest, Length(Flat(part->GetNode().Position() - Facet<StudentMethods>(finder).Position())));
        return nearest;
    };
    RunSeconds(3);
    Shot("StepsOffBody", finder, {1.5f, 1.5f, 1.5f});
    EXPECT_GT(clearance(), 0.5f);
    // She starts right on the hips, at distance 0. Being more than 0.5 from each part and yet
    // within 1.5 of the hips means that she stepped aside and did not walk away.
    EXPECT_LT(Length(Flat(Facet<StudentMethods>(finder).Position() - hips)), 1.5f);
}

TEST_F(WitnessTest, WithNobodyToTellThePetSitsDownAndTheLovestruckLeaves) {
    StudentScript& pet = FindCorpse(kPet);
    ASSERT_TRUE(Await([&] { return Facet<StudentWitness>(pet).Fleeing; }, 6));
    // No teacher was staged, so the pet has nobody to report to and flees to its own seat. The
    // lovestruck, staged without Ravoza, heads for the exit instead.
    EXPECT_EQ(Facet<StudentDay>(pet).CurrentDestination, Facet<StudentDay>(pet).Seat);
    EXPECT_FALSE(Manager().Reporter);

    StudentScript& lovestruck = FindCorpse(kLovestruck);
    ASSERT_TRUE(Await([&] { return Facet<StudentWitness>(lovestruck).Fleeing; }, 6));
    EXPECT_EQ(Facet<StudentDay>(lovestruck).CurrentDestination, Manager().Exit);
}

TEST_F(WitnessTest, AReportOfABodyThatIsGoneIsTakenForAPrank) {
    StudentScript& pet = FindCorpse(kPet, {kTeacher});
    StudentScript& teacher = Stand(kTeacher, {-20, 0, -10}, 0);
    // The body has to go from the police's records as well as from the scene, and before the
    // teacher arrives, for the report to look false.
    Police().RemoveCorpse(Facet<StudentBody>(Student(kVictim)).Ragdoll);
    Facet<Behaviour>(Student(kVictim)).GetNode().SetActive(false);
    ASSERT_TRUE(Await([&] { return Facet<StudentWitness>(pet).ReportPhase == 1; }, 30));
    RunSeconds(1);
    Shot("report", pet, {1.2f, 1.5f, -1.8f});
    ASSERT_TRUE(Await([&] { return Facet<StudentWitness>(teacher).ReportPhase == 98; }, 40));
    // The teacher really goes to where the body lay, at 10, before deciding.
    EXPECT_LT(Distance(Facet<StudentMethods>(teacher).Position(), InCorridor(10)), 2.5f);
    EXPECT_TRUE(Await([&] { return Facet<StudentDay>(teacher).Routine && Facet<StudentDay>(pet).Routine; }, 40));
    EXPECT_FALSE(Police().Called || Manager().Reporter);
}

TEST_F(WitnessTest, ReportTimersMoveOnAtTheirLimitOrJustPastItAndLiftWhoSetsOff) {
    enum Waiter { kReporter, kItsTeacher };
    // Next is the phase expected after one call with the timer exactly at Seconds. In the first
    // five rows reaching the limit is enough to move on. In the last two Next equals Phase,
    // because there the timer must go past it.
    const struct {
        Waiter Who;
        int Phase;
        float Seconds;
        int Next;
        float Lift;
    } cases[] = {
        {kReporter, 1, 3, 2, kSetOffLift},
        {kReporter, kFalseAlarm, 5, 0, 0},
        {kItsTeacher, kConsidersReport, 3, kReachesScene, kSetOffLift},
        {kItsTeacher, kInspectsCorpse, 6, kTakesOutPhone, 0},
        {kItsTeacher, kCallsPolice, 5, kStandsGuard, 0},
        // A prank is only called once the wait is over.
        {kItsTeacher, kReachesScene, 5, kReachesScene, 0},
        {kItsTeacher, kGlaresAtReporter, 7, kGlaresAtReporter, 0},
    };
    for (const auto& wait : cases) {
        Stage({kPet, kTeacher});
        StudentScript& pet = Stand(kPet, InCorridor(-5), kWest);
        StudentScript& teacher = Stand(kTeacher, InCorridor(-4), kEast);
        StudentScript& waiting = wait.Who == kReporter ? pet : teacher;
        Facet<StudentWitness>(pet).Reporting = true;
        Facet<StudentWitness>(waiting).ReportPhase = wait.Phase;
        // One more frame's time brings the timer exactly to its limit.
        float& timer = Facet<StudentWitness>(waiting).ReportTimer;
        timer = wait.Seconds - Time::Delta();
        // Floating point can make (3 - d) + d differ slightly from 3. Were the sum not exactly the
        // limit, the cases could not tell reaching it from passing it, so the test stops here.
        ASSERT_EQ(timer + Time::Delta(), wait.Seconds);
        const float before = Facet<StudentMethods>(waiting).Position().y;
        // The phase method is called directly, so just one frame's time is added and the change in
        // height is due to this call alone.
        wait.Who == kReporter ? ReportToTeacher(pet) : LookIntoReport(teacher);
        EXPECT_EQ(Facet<StudentWitness>(waiting).ReportPhase, wait.Next) << wait.Who << " " << wait.Phase;
        EXPECT_FLOAT_EQ(Facet<StudentMethods>(waiting).Position().y - before, wait.Lift)
            << wait.Who << " " << wait.Phase;
    }
}

TEST_F(WitnessTest, ALonerInTheRobeDressesBeforeLeaving) {
    Stage({kLoner, kVictim});
    StudentScript& witness = Stand(kLoner, InCorridor(-5, 1), kWest);
    Facet<StudentClothes>(witness).Schoolwear = SchoolwearType::Robe;
    Stab(Stand(kVictim, InCorridor(-10), kEast));
    ASSERT_TRUE(RunUntil([&] { return Facet<StudentWitness>(witness).WitnessedMurder; }, 1));
    PlaceHer({0, 0, -70}, 0);
    // The limit is 100 seconds against 70 for the ordinary loner, as changing out of the robe
    // comes first.
    ASSERT_TRUE(Await([&] { return !Facet<Behaviour>(witness).GetNode().IsActive(); }, 100));
    EXPECT_NE(Facet<StudentClothes>(witness).Schoolwear, SchoolwearType::Robe);
}

TEST_F(WitnessTest, ATeacherSetsOffLiftedAndWithoutHalting) {
    const struct {
        const char* Seen;
        bool Murder, Pursuer;
        float Lift;
    } cases[] = {
        {"a corpse", false, false, 0.1f},
        {"a murder, as her pursuer", true, true, 0.1f},
        {"a murder", true, false, 0},
    };
    for (const auto& sight : cases) {
        Stage({kTeacher});
        StudentScript& teacher = Stand(kTeacher, InCorridor(-5), kWest);
        Facet<StudentSenses>(teacher).LastKnownCorpse = InCorridor(-10);
        (sight.Murder ? Facet<StudentWitness>(teacher).WitnessedMurder
                      : Facet<StudentWitness>(teacher).WitnessedCorpse) = true;
        Facet<ZelvireHands>(Zelvire()).Pursuer = sight.Pursuer ? Ref<StudentScript>(teacher) : nullptr;
        const float before = Facet<StudentMethods>(teacher).Position().y;
        Facet<StudentMethods>(teacher).PersonaReaction();
        EXPECT_FLOAT_EQ(Facet<StudentMethods>(teacher).Position().y - before, sight.Lift) << sight.Seen;
        // The lift goes with setting off, so the one column serves for both checks: 0.1 means she
        // has started to flee, and 0 that she has not, as when she sees a murder without being the
        // pursuer.
        EXPECT_EQ(Facet<StudentWitness>(teacher).Fleeing, sight.Lift > 0) << sight.Seen;
        EXPECT_FALSE(Facet<StudentWitness>(teacher).Halt) << sight.Seen;
    }
}

TEST_F(WitnessTest, RavozaEndsTheGame) {
    const struct {
        const char* Name;
        std::function<void()> Offend;
        GameOverType Cause;
    } cases[] = {
        {"blood", [&] { Facet<ZelvireMethods>(Zelvire()).SetBloodiness(80); }, GameOverType::Blood},
        {"weapon", [&] { DrawKnife(); }, GameOverType::Weapon},
        {"murder", [&] { Stab(Stand(kVictim, InCorridor(-9, 0.5f), kEast)); }, GameOverType::Murder},
        // Past five, as the masked sightings of an earlier hour would leave it.
        {"stalking", [&] { Facet<StudentWitness>(Student(kRavozaID)).Concern = 5, PlaceHer(InCorridor(-5.9f), kEast); },
         GameOverType::Stalking},
    };
    for (const auto& offence : cases) {
        Stage({kRavozaID, kVictim});
        const StudentScript& ravoza = Stand(kRavozaID, InCorridor(-5), kWest);
        PlaceHer(InCorridor(-8), kEast);
        // Runs after the scene is staged and both are in place, because an offence may itself need
        // the staged students, as the murder and the stalking do.
        offence.Offend();
        ASSERT_TRUE(Await([&] { return Facet<StudentDay>(ravoza).Stop && Facet<ZelvireState>(Zelvire()).Noticed; }, 8))
            << offence.Name;
        EXPECT_EQ(Facet<StudentWitness>(ravoza).GameOverCause, offence.Cause);
        RunSeconds(2.5f);
        Shot(fmt::format("ravoza_{}", offence.Name));
        EXPECT_TRUE(GameEnds(15)) << offence.Name;
    }
}

TEST_F(WitnessTest, FourWitnessesPinHerDown) {
    const std::vector<int> crowd = {kLoner, kPet, kButterfly, kLovestruck};
    Stage({kLoner, kPet, kButterfly, kLovestruck, kVictim});
    // Spreads the four across the corridor, 0.9 apart and centred: -1.35, -0.45, 0.45 and 1.35.
    for (int place = 0; place < 4; ++place)
        Stand(crowd[place], InCorridor(-6, 0.9f * static_cast<float>(place) - 1.35f), kWest);
    Stab(Stand(kVictim, InCorridor(-10, 0.1f), kWest));
    ASSERT_TRUE(Await([&] { return Manager().PinningDown; }, 2));
    ASSERT_TRUE(Await([&] { return Facet<ZelvireScreen>(Zelvire()).ShoulderCamera->LookDown; }, 15));
    RunSeconds(1);
    Shot("pin_1");
    RunSeconds(2.5f);
    Shot("pin_2");
    // A hold seen from the side: nobody over her, and the camera level with them rather than above.
    const Vec3 hips = Facet<ZelvireRig>(Zelvire()).Hips->Position();
    // WitnessList is filled from place 1, so the four are at 1 to 4.
    for (int place = 1; place <= 4; ++place)
        EXPECT_GT(Length(Flat(Facet<StudentBody>(Manager().WitnessList[place]).Hips->Position() - hips)), 0.45f)
            << place;
    // A forward vector with y at -0.5 points 30 degrees below level, so the camera must be tilted
    // down by less than that.
    EXPECT_GT(Facet<ZelvireScreen>(Zelvire()).MainCamera->GetNode().Forward().y, -0.5f);
    EXPECT_TRUE(GameEnds(15));
}

TEST_F(WitnessTest, UnableWitnessesLeaveTheListOneNeighbourAFrame) {
    const std::vector<int> crowd = {kLoner, kPet, kButterfly, kLovestruck, kHero};
    Stage(crowd);
    for (const int id : crowd) Manager().AddWitness(Student(id));
    // Two neighbours go down at once: the second moves into the first one's place and waits for the next frame.
    Facet<StudentFate>(Student(kPet)).Attacked = Facet<StudentFate>(Student(kButterfly)).Attacked = true;
    const auto listed = [&] {
        std::vector<int> ids;
        for (int place = 1; place <= Manager().Witnesses; ++place)
            ids.push_back(Facet<StudentIdentity>(Manager().WitnessList[place]).StudentID);
        return ids;
    };
    // The list starts as loner, pet, butterfly, lovestruck, hero. Removing the pet from place 2
    // moves the butterfly there while the pass goes on to place 3, so she is missed until the next
    // frame.
    RunFrames(1);
    EXPECT_EQ(listed(), (std::vector<int>{kLoner, kButterfly, kLovestruck, kHero}));
    RunFrames(1);
    EXPECT_EQ(listed(), (std::vector<int>{kLoner, kLovestruck, kHero}));
}

TEST_F(WitnessTest, OnlyAStabFromBehindIsSilent) {
    for (const float angle : {40.0f, 50.0f}) {
        Stage({kVictim, kLoner});
        const StudentScript& bystander = Stand(kLoner, InCorridor(-5), kEast);
        StudentScript& victim = Stand(kVictim, InCorridor(-10), kEast);
        DrawKnife();
        // Puts her one unit from the victim, turned by the angle away from directly behind. At 40
        // the stab is still from behind and silent. At 50 it is past the limit of 45 and the
        // bystander, who faces the other way, is alarmed by the noise.
        PlaceHer(Facet<StudentMethods>(victim).Position() - Euler(0, kEast + angle, 0) * kForward, kEast + angle);
        Facet<StudentMethods>(victim).AttackReaction();
        RunSeconds(0.2f);
        EXPECT_EQ(Facet<StudentSenses>(bystander).Alarmed, angle > 45);
    }
}

TEST_F(WitnessTest, AStudentAtAMeetingCanBePushedOrDrowned) {
    constexpr int kRoofEdge = 1, kFountain = 2;
    for (const int place : {kRoofEdge, kFountain}) {
        Stage({kVictim});
        const Ref<Node> spot = Manager().MeetSpots->List[place];
        StudentScript& victim = Stand(kVictim, spot->Position(), spot->EulerAngles().y);
        Facet<StudentDay>(victim).MeetSpot = spot;
        Facet<StudentDay>(victim).MeetTime = 1;
        ASSERT_TRUE(
            RunUntil([&] { return Facet<StudentDay>(victim).Pushable || Facet<StudentDay>(victim).Drownable; }, 1));
        PlaceHer(spot->TransformPoint(kForward * -0.8f), spot->EulerAngles().y);
        // An emptied prompt stands for a finished hold of the button, so no input has to be
        // played.
        Facet<StudentBody>(victim).Prompt->SetFill(kPromptA, 0);
        // The ragdoll shows that the victim is dead and CanMove that her own part in it is over.
        // The police flags are read after both.
        ASSERT_TRUE(Await(
            [&] { return Facet<StudentBody>(victim).Ragdoll->IsEnabled() && Facet<ZelvireActions>(Zelvire()).CanMove; },
            25));
        EXPECT_EQ(Police().SuicideScene, place == kRoofEdge);
        EXPECT_EQ(Police().DrownScene, place == kFountain);
        EXPECT_EQ(Police().Deaths, 1);
    }
}

TEST_F(WitnessTest, ATeacherCountersUnlessSheHasTrained) {
    for (const int grade : {0, 1}) {
        ClassGlobals::PhysicalGrade = grade;
        Stage({kTeacher});
        Stab(Stand(kTeacher, InCorridor(-10), kEast));
        RunSeconds(1.6f);
        // The same attack gives exactly one of two results: without training she is caught at
        // once, and with grade 1 it becomes a struggle that the teacher's animation has to join.
        EXPECT_EQ(Facet<ZelvireActions>(Zelvire()).Struggling, grade == 1);
        EXPECT_EQ(Facet<ZelvireState>(Zelvire()).Noticed, grade == 0);
        EXPECT_EQ(Facet<StudentBody>(Student(kTeacher))
                      .CharacterAnimation->IsPlaying(Facet<StudentClips>(Student(kTeacher)).StruggleAnim),
                  grade == 1);
        Shot(fmt::format("teacher_attacked_{}", grade));
    }
}

}  // namespace
}  // namespace zv
