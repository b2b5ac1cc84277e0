/*
 * Plays short scenes with the people around the school: the delinquent gang, the headmaster, the
 * counselor, the rival with her suitor, and the filler crowd. Most scenes put her at fixed
 * coordinates, run some frames or seconds, and read the scripts' public fields and captions.
 * Timers, phases and progress are often set by hand to skip a long wait. Such values have to be in
 * place before the frames that act on them, and a held button must be released before the next
 * press can count.
 */
#include <algorithm>
#include <set>

#include "crime/police/end_of_day_script.h"
#include "crime/police/heartbroken_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_state.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/world/mirror_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "school/love/love_manager_script.h"
#include "school/love/suitor_boost_script.h"
#include "school/manager/student_manager_script.h"
#include "school/staff/counselor_script.h"
#include "school/staff/delinquent_manager_script.h"
#include "school/staff/delinquent_script.h"
#include "school/staff/filler_crowd.h"
#include "school/staff/headmaster_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_interruptions.h"
#include "school/student/student_methods.h"
#include "school/student/student_talk.h"
#include "school/time/clock_script.h"
#include "social/love/confession_scene_script.h"
#include "state/globals/dating_globals.h"
#include "state/globals/scheme_globals.h"
#include "state/globals/student_globals.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

class StaffTest : public StagedSchoolTest {
protected:
    DelinquentManagerScript& SummonGang() {
        // With its Timer at zero the gang is due at once, so a test need not wait for the hour at
        // which it would come.
        auto& gang = The<DelinquentManagerScript>();
        gang.Timer = 0;
        RunFrames(2);
        return gang;
    }
    /// Holds A on the prompt that she faces.
    void UsePrompt(float seconds) {
        InputState::Current().Scripted.Buttons.Set(Button::A, true);
        RunSeconds(seconds);
        InputState::Current().Scripted.Buttons.Set(Button::A, false);
        // One more frame lets the release be noticed before the caller presses A again.
        RunFrames();
    }
    bool AwaitGameOver() {
        return RunUntil([&] { return The<HeartbrokenScript>().GetNode().IsActive(); }, 15);
    }
};

TEST_F(StaffTest, DelinquentsComeInTheMorningAndAtLunch) {
    Stage({});
    auto& gang = The<DelinquentManagerScript>();
    gang.Phase = 2;
    gang.Timer = 15;
    std::vector<float> changes;
    bool shown = false;
    // TimeSpeed times one frame's Delta comes to 60, so each Update stands for one minute, in step
    // with the clock moved by hand. A Timer of 15 at 7:00 thus runs out near 7:15, the first
    // expected change at 7.25.
    Clock().TimeSpeed = 60 / Time::Delta();
    for (int minute = 7 * 60; minute < 14 * 60; ++minute) {
        Clock().HourTime = minute / 60.0f;
        gang.Update();
        // The exchange stores the new state and hands back the old one, so an hour is noted only
        // when the gang appears or vanishes.
        if (std::exchange(shown, gang.Delinquents->IsActive()) != gang.Delinquents->IsActive())
            changes.push_back(Clock().HourTime);
    }
    const std::vector<float> expected{7.25f, 8.5f, 13.25f, 13.5f};
    // Has to be fatal, since the loop below indexes changes by the size of expected.
    ASSERT_EQ(changes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(changes[i], expected[i], 0.09f);
    EXPECT_FALSE(gang.Panel->GetNode().IsActive());
}

TEST_F(StaffTest, DelinquentsShoveHerUnarmedAndStrikeHerArmed) {
    Stage({});
    auto& gang = SummonGang();
    PlaceHer({-51, 0, 20}, kEast);
    RunSeconds(1);
    EXPECT_FALSE(gang.Voice.Caption->Text.empty());
    Shot("gang");

    PlaceHer({-46.55f, 0, 20}, kWest);
    ASSERT_TRUE(RunUntil([&] { return Facet<ZelvireActions>(Zelvire()).Shoved; }, 1));
    ASSERT_TRUE(RunUntil([&] { return Facet<ZelvireActions>(Zelvire()).CanMove; }, 4));
    // She started at -46.55, so the shove has moved her by almost a whole unit, away from the
    // gang.
    EXPECT_LT(Facet<ZelvireMethods>(Zelvire()).Position().x, -47.5f);
    EXPECT_FALSE(Facet<ZelvireActions>(Zelvire()).Attacked);

    // At -50 the drawn knife brings only threats, even after 2.5 seconds; some two units nearer,
    // at -47.9, it brings the blow.
    PlaceHer({-50, 0, 20}, kEast);
    DrawKnife();
    RunSeconds(2.5f);
    Shot("gang_threat");
    EXPECT_FALSE(Facet<ZelvireActions>(Zelvire()).Attacked);
    PlaceHer({-47.9f, 0, 20}, kEast);
    RunSeconds(0.8f);
    Shot("gang_strike");
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).Attacked);
    EXPECT_TRUE(AwaitGameOver());
}

TEST_F(StaffTest, OneDelinquentRunsHerDownBesideABody) {
    Stage({2});
    auto& gang = SummonGang();
    // The body lies half a unit from her, so she is taken for its killer although she holds no
    // weapon.
    LayCorpse(2, {-52.5f, 0, 20});
    PlaceHer({-52, 0, 20}, kEast);
    ASSERT_TRUE(RunUntil([&] { return Facet<ZelvireActions>(Zelvire()).Attacked; }, 8));
    int runners = 0;
    for (const DelinquentScript* member : gang.Delinquents->GetAllInChildren<DelinquentScript>())
        runners += member->Run;
    EXPECT_EQ(runners, 1);
}

TEST_F(StaffTest, TenPressesOfSpaceBesideTheGangStartTheRap) {
    Stage({});
    auto& gang = SummonGang();
    const auto pressSpace = [&] {
        // Each press needs a frame with the key down and one with it up; without the second,
        // repeated presses would look like one long hold.
        InputState::Current().SetKey(Key::Space, true);
        RunFrames();
        InputState::Current().SetKey(Key::Space, false);
        RunFrames();
    };
    const std::vector<DelinquentScript*> members = gang.Delinquents->GetAllInChildren<DelinquentScript>();
    PlaceHer({-60, 0, 20}, kEast);
    pressSpace();
    // The press from afar must leave the count at zero, or the nine that follow would already
    // reach ten.
    EXPECT_EQ(members[0]->Spaces, 0) << "too far off";

    PlaceHer({-51, 0, 20}, kEast);
    for (int press = 1; press <= 9; ++press) pressSpace();
    // The ninth bleaches only those whose hair keeps the cut's own colour.
    std::set<bool> bleached;
    for (const DelinquentScript* member : members) {
        // Members without a HairRenderer change to EasterHair at the ninth press; the others keep
        // DefaultHair until the tenth.
        const bool early = !member->HairRenderer;
        bleached.insert(early);
        EXPECT_FALSE(member->Rapping);
        EXPECT_EQ(member->DefaultHair->IsActiveSelf(), !early);
        EXPECT_EQ(member->EasterHair->IsActiveSelf(), early);
    }
    // Both kinds must occur in the gang, or the loop above would have checked only one of the two
    // outcomes.
    EXPECT_EQ(bleached.size(), 2u);
    EXPECT_FALSE(gang.RapBeat->IsPlaying());
    pressSpace();
    RunSeconds(1);
    for (const DelinquentScript* member : members) {
        EXPECT_TRUE(member->Rapping && member->Bandana->IsActiveSelf() && member->EasterHair->IsActiveSelf());
        EXPECT_FALSE(member->DefaultHair->IsActiveSelf());
        EXPECT_FALSE(member->MyWeapon->IsActiveSelf() || member->Mask->IsActiveSelf());
        EXPECT_TRUE(member->CharacterAnimation->IsPlaying("gruntIdle_00"));
    }
    EXPECT_TRUE(gang.RapBeat->IsPlaying());
    ASSERT_TRUE(gang.Mirror);
    // The limit grows by one for each member: with 5 idles and 4 members it would be 4 + 4 = 8.
    EXPECT_EQ(gang.Mirror->Limit, gang.Mirror->Idles.Size() - 1 + std::ssize(members));
    Shot("gang_rap");
}

TEST_F(StaffTest, AMirrorStepsThroughItsPosesUpToItsLimit) {
    Stage({});
    MirrorScript& mirror = The<MirrorScript>();
    const int last = mirror.Idles.Size() - 1;
    ASSERT_EQ(mirror.Limit, last);
    // One unit in front of the mirror and turned by half a circle, so that she looks into it.
    PlaceHer(mirror.GetNode().TransformPoint({0, 0, 1}), mirror.GetNode().EulerAngles().y + 180);
    // In turn: a plain step, the wrap after the last pose, an earlier wrap under a lower limit,
    // and a limit beyond the table, where ID must still go back to 0 and not index past the last
    // pose.
    const struct { int Limit, From, To; } cases[] = {{last, 0, 1}, {last, last, 0}, {1, 1, 0}, {last + 3, last, 0}};
    for (const auto& step : cases) {
        mirror.Limit = step.Limit;
        mirror.ID = step.From;
        InputState::Current().Scripted.Buttons.Set(Button::A, true);
        EXPECT_TRUE(RunUntil([&] { return mirror.ID != step.From; }, 1));
        // Released as soon as ID changes, so that one hold does not step on to a further pose.
        InputState::Current().Scripted.Buttons.Set(Button::A, false);
        RunFrames(2);
        EXPECT_EQ(mirror.ID, step.To) << step.Limit << " " << step.From;
        EXPECT_EQ(Facet<ZelvireAnims>(Zelvire()).OriginalIdleAnim, mirror.Idles[step.To]);
    }
}

TEST_F(StaffTest, HeadmasterWarnsRelaxesAndShootsWhenHisPatienceEnds) {
    Stage({});
    auto& headmaster = The<HeadmasterScript>();
    // A reference, so every later check reads the caption of that moment.
    const std::string& caption = headmaster.Voice.Caption->Text;
    // Four units above the office floor used below, at nearly the same x and z: height alone must
    // keep him silent.
    PlaceHer({0, 12, -29}, 180);
    RunSeconds(0.5f);
    EXPECT_EQ(caption, "");

    PlaceHer({0.6f, 8, -27}, 180);
    RunSeconds(1);
    EXPECT_EQ(caption, "Ahh...! It's...it's you!");
    Shot("headmaster");
    PlaceHer({1, 8, -28.7f}, 180);
    RunSeconds(1.2f);
    EXPECT_TRUE(headmaster.Tazer->IsActive());
    Shot("headmaster_threat");
    // Stepping back from z -28.7 to -27 in time calms him; the same two places serve as retreat
    // and approach in the loop below.
    PlaceHer({0, 8, -27}, 180);
    RunSeconds(0.3f);
    EXPECT_EQ(caption, "Hmm...a wise decision.");

    // The approach above was the first, so these nine make ten. Movement is checked before each
    // one, which shows that the ninth has not yet used up his patience.
    for (int entry = 2; entry <= 10; ++entry) {
        EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
        PlaceHer({0, 8, -27}, 180);
        RunFrames(2);
        PlaceHer({1, 8, -28.7f}, 180);
        RunFrames(2);
    }
    EXPECT_EQ(caption, "Enough of this nonsense!");
    ASSERT_TRUE(RunUntil([&] { return Facet<ZelvireActions>(Zelvire()).Attacked; }, 5));
    RunSeconds(0.2f);
    Shot("headmaster_fires");
    EXPECT_TRUE(AwaitGameOver());
    EXPECT_TRUE(The<HeartbrokenScript>().Headmaster);
}

TEST_F(StaffTest, HeadmasterShootsAtTheSightOfAWeapon) {
    Stage({});
    // Drawn before she enters, so the weapon is already out when he first sees her.
    DrawKnife();
    PlaceHer({0, 8, -24}, 180);
    RunFrames(3);
    EXPECT_EQ(The<HeadmasterScript>().Voice.Caption->Text, "How dare you raise a weapon in my office!");
}

TEST_F(StaffTest, AFifthReportToTheCounselorExpelsTheRival) {
    Stage({kVivedaID});
    SchemeGlobals::SetSchemeStage(1, 1);
    // Four steps are already taken, so the single report made below brings the fifth and with it
    // the expulsion.
    StudentGlobals::ExpelProgress = 4;
    auto& counselor = The<CounselorScript>();
    PlaceHer(counselor.GetNode().TransformPoint({0, 0, 1.7f}), kWest);
    RunSeconds(0.5f);
    EXPECT_TRUE(counselor.Prompt->IsAddressed());

    UsePrompt(1.5f);
    Press(Button::A);
    EXPECT_TRUE(counselor.ShowWindow);
    EXPECT_EQ(counselor.LectureID, 0);
    // Leaving without a report must give her control back and keep the counselor open to another
    // talk.
    counselor.Selected = CounselorScript::kFarewell;
    Press(Button::A);
    ASSERT_TRUE(RunUntil([&] { return Facet<ZelvireActions>(Zelvire()).CanMove; }, 2));

    // At stage 2 the scheme can be reported; the report moves it to 100, so it cannot be handed in
    // twice.
    SchemeGlobals::SetSchemeStage(1, 2);
    counselor.Selected = 1;
    UsePrompt(1.5f);
    Shot("counselor");
    Press(Button::A);
    EXPECT_EQ(SchemeGlobals::GetSchemeStage(1), 100);
    Press(Button::A);
    ASSERT_TRUE(RunUntil([&] { return Facet<ZelvireActions>(Zelvire()).CanMove; }, 3));
    // A second visit after a report gets a refusal in the caption, and the window stays shut.
    UsePrompt(1.5f);
    EXPECT_FALSE(counselor.ShowWindow);
    EXPECT_TRUE(counselor.Voice.Caption->Text.starts_with("I'm sorry"));

    auto& account = The<EndOfDayScript>();
    // Set before the node wakes, so that the evening's account opens with the lecture and skips
    // what comes earlier.
    account.Phase = EndOfDayScript::kLecture;
    account.GetNode().SetActive(true);
    RunSeconds(1.5f);
    ASSERT_TRUE(counselor.Lecturing);
    EXPECT_TRUE(counselor.PromptBar->Show);
    EXPECT_EQ(counselor.PromptBar->Label[0]->Text, "Continue");
    Press(Button::A);
    EXPECT_FALSE(counselor.PromptBar->Show);
    EXPECT_EQ(counselor.PromptBar->Label[0]->Text, "");
    RunSeconds(1.2f);
    Shot("lecture");
    Press(Button::A);
    Press(Button::A);
    RunSeconds(3.5f);
    Shot("lecture_meter");
    ASSERT_TRUE(RunUntil([&] { return counselor.LectureVoice.Caption->Text.starts_with("That's it!"); }, 5));
    EXPECT_TRUE(StudentGlobals::GetStudentExpelled(kVivedaID));
    Press(Button::A);
    EXPECT_EQ(counselor.LectureVoice.Caption->Text, "No! Please! Don't do this!");
    // Taken before the last press, because the counselor goes away with the school. The Ref turns
    // empty once its node is destroyed, which is how the test sees the scene end.
    const Ref<Node> school = counselor.GetNode();
    Press(Button::A);
    EXPECT_TRUE(RunUntil([&] { return !school; }, 5));
}

TEST_F(StaffTest, TheCoupleWalksInHandInHand) {
    // Set before the school is entered, since the pair is formed on arrival and a later change
    // would miss the walk in.
    DatingGlobals::SuitorProgress = 2;
    EnterSchool();
    RunSeconds(2);
    StudentScript &rival = Student(kVivedaID), &suitor = Student(kSuitorID);
    EXPECT_TRUE(Facet<StudentTalk>(rival).HoldingHands);
    EXPECT_NEAR(Distance(Facet<StudentMethods>(rival).Position(), Facet<StudentMethods>(suitor).Position()), 0.5f,
                0.01f);
    Shot("couple", rival);
    // Whoever forgot the pair, the walk goes on with the couple.
    auto& love = The<LoveManagerScript>();
    // With both references cleared, the walk itself has to fill in Suitor again while the rival
    // keeps moving forward.
    love.Rival = love.Suitor = nullptr;
    const float z = Facet<StudentMethods>(rival).Position().z;
    RunFrames(3);
    EXPECT_GT(Facet<StudentMethods>(rival).Position().z, z);
    EXPECT_EQ(love.Suitor, Ref<StudentScript>(suitor));
    ASSERT_TRUE(Await([&] { return !Facet<StudentTalk>(rival).HoldingHands; }, 55));
    Pass(5);
    // Some time after letting go, both must have got past z -48 rather than be stuck at the
    // entrance.
    EXPECT_GT(Facet<StudentMethods>(rival).Position().z, -48);
    EXPECT_GT(Facet<StudentMethods>(suitor).Position().z, -48);
}

TEST_F(StaffTest, VivedaBlushesAtHerTypeAndConfessesToHerSuitor) {
    Stage({kRavozaID, kVivedaID, kSuitorID});
    auto& love = The<LoveManagerScript>();
    StudentScript& suitor = Stand(kSuitorID, InCorridor(2), kWest);
    love.Targets = {Facet<StudentBody>(suitor).Head};
    love.Follower = Stand(kVivedaID, InCorridor(0), kEast);
    RunFrames(2);
    EXPECT_TRUE(Facet<StudentTalk>(love.Follower).Gush);
    // Same place, other facing: only her view of the suitor's head, the one target, has changed.
    Stand(kVivedaID, InCorridor(0), kWest);
    RunFrames(2);
    EXPECT_FALSE(Facet<StudentTalk>(love.Follower).Gush);

    love.LeftNote = true;
    // Both phases are set by hand, so one LateUpdate called directly is enough to pair the two,
    // with no frame run in between.
    Facet<StudentInterruptions>(love.Follower).ConfessPhase = 5;
    Facet<StudentInterruptions>(suitor).ConfessPhase = 3;
    love.LateUpdate();
    EXPECT_TRUE(love.Suitor == Facet<Behaviour>(suitor));
    // The note stays until she is near the hill; the next LateUpdate, with her 20 units from it,
    // uses it up.
    EXPECT_TRUE(love.LeftNote);
    Facet<Behaviour>(Zelvire()).GetNode().SetPosition(love.MythHill->Position() - kForward * 20.0f);
    love.LateUpdate();
    EXPECT_FALSE(love.LeftNote);
    // The confession scene takes over: she watches, and the day waits.
    EXPECT_FALSE(Facet<ZelvireActions>(Zelvire()).CanMove);
    EXPECT_TRUE(The<ConfessionSceneScript>().IsEnabled());
    EXPECT_TRUE(love.StudentManager->Clock->StopTime);
}

TEST_F(StaffTest, StudyingWithTheSuitorRaisesHisWisdom) {
    Stage({kSuitorID});
    auto& boost = The<SuitorBoostScript>();
    PlaceHer(boost.ZelvireSpot->Position(), 0);
    RunFrames(5);
    EXPECT_FALSE(boost.Prompt->IsEnabled());
    Facet<ZelvireHands>(Zelvire()).Follower = Stand(kSuitorID, boost.SuitorSpot->Position(), 0);
    // The follower and the count of followers are held in different facets, so staging a companion
    // by hand means setting both.
    Facet<ZelvireMotion>(Zelvire()).Followers = 1;
    RunSeconds(0.5f);
    EXPECT_TRUE(boost.Prompt->IsEnabled());
    UsePrompt(1);
    RunSeconds(4);
    Shot("study");
    Press(Button::A);
    ASSERT_TRUE(RunUntil([&] { return Facet<ZelvireActions>(Zelvire()).CanMove; }, 5));
    EXPECT_EQ(DatingGlobals::GetSuitorTrait(2), 1);
}

TEST_F(StaffTest, TheFillerCrowdIsMadeOnce) {
    Stage({});
    auto& spawner = The<FakeStudentSpawnerScript>();
    for (const bool shown : {true, false, true}) {
        spawner.Spawn();
        RunFrames(2);
        EXPECT_EQ(spawner.FakeStudentParent->IsActive(), shown);
        // Later calls only hide or show the crowd: with a FloorLimit of 10 there are 30 children
        // after every call, never 60.
        EXPECT_EQ(spawner.FakeStudentParent->ChildCount(), 3 * spawner.FloorLimit);
    }
}

TEST_F(StaffTest, TheFillerCrowdChangesGaitAtEachClipsEnd) {
    Stage({});
    auto& spawner = The<FakeStudentSpawnerScript>();
    spawner.Spawn();
    RunFrames(2);
    std::vector<Ref<RandomAnimScript>> walkers;
    for (int n = 0; n < spawner.FakeStudentParent->ChildCount(); ++n) {
        walkers.push_back(spawner.FakeStudentParent->Child(n).Get<RandomAnimScript>());
    }
    std::vector<std::string> first;
    for (const Ref<RandomAnimScript>& walker : walkers) first.push_back(walker->CurrentAnim);
    int changed = 0;
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames();
        for (const Ref<RandomAnimScript>& walker : walkers) {
            // Looked up anew each frame, since CurrentAnim may have changed; the slack of 0.1
            // covers the frame in which a clip runs out.
            const ClipState& clip = (*walker->CharacterAnimation)[walker->CurrentAnim];
            ASSERT_NE(std::ranges::find(walker->AnimationNames, walker->CurrentAnim), walker->AnimationNames.end());
            ASSERT_LT(clip.Time, clip.Length() + 0.1f) << "a clip that has played out is followed by another";
        }
    }
    // One changed walker is enough, because others may be back at their first clip by the last
    // frame.
    for (std::size_t n = 0; n < walkers.size(); ++n) changed += walkers[n]->CurrentAnim != first[n];
    EXPECT_GT(changed, 0);
    PlaceHer(InCorridor(14), kWest);
    RunFrames(2);
    Shot("filler_crowd");
}

}  // namespace
}  // namespace zv
