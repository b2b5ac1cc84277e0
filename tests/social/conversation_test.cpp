/*
 * Drives talks between Zelvire and the students through the dialogue wheel, with scripted input in
 * a running school. The fixture makes student 3 a friend and skips to half past seven. A test
 * usually opens a talk with TalkTo, then either picks wheel segments with Choose or jumps straight
 * to the student's reply with HandOver, and ExpectItEnds waits until both sides are free. Wheel,
 * clock and input state carry over from step to step within a test, so earlier talks affect later
 * ones.
 */
#include "engine/input/input_state.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/widgets.h"
#include "player/camera/orbit_camera.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/looks/cosmetic_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_senses.h"
#include "school/student/student_talk.h"
#include "school/student/student_witness.h"
#include "school/time/clock_script.h"
#include "school/time/reputation_script.h"
#include "social/clubs/club_window_script.h"
#include "social/love/appearance_window_script.h"
#include "social/subtitles/subtitle_lines.h"
#include "social/subtitles/subtitle_script.h"
#include "social/talk/dialogue_wheel_script.h"
#include "social/tasks/task_window_script.h"
#include "state/globals/club_globals.h"
#include "state/globals/player_globals.h"
#include "state/globals/student_globals.h"
#include "support/school_test.h"

namespace zv {
namespace {

constexpr int kFriend = 3;

class ConversationTest : public SchoolTest {
protected:
    ConversationTest() {
        // Stored before EnterSchool, so the friendship is already in place when the school loads.
        PlayerGlobals::SetStudentFriend(kFriend, true);
        EnterSchool();
        SkipTo(7.5f);
    }

    DialogueWheelScript& Wheel() { return The<DialogueWheelScript>(); }

    /// Steps up behind the student and holds the talk button.
    void TalkTo(int id) {
        const Node& student = Facet<Behaviour>(Student(id)).GetNode();
        // Stands 0.8 behind the student along the student's forward axis and takes the same
        // rotation, so she faces the student's back; the camera is turned to the same yaw below.
        Facet<Behaviour>(Zelvire()).GetNode().SetPose(student.Position() - student.Forward() * 0.8f,
                                                      student.Rotation());
        Facet<ZelvireScreen>(Zelvire()).OrbitCamera->SetAngles(student.EulerAngles().y, 10);
        RunSeconds(1);
        InputState::Current().Scripted.Buttons.Set(Button::A, true);
        // The button is held until the student is really talking, not for a fixed number of
        // frames, because the prompt needs time to fill.
        ASSERT_TRUE(RunUntil([&] { return Facet<StudentTalk>(Student(id)).Talking; }, 1));
        InputState::Current().Scripted.Buttons.Set(Button::A, false);
        // Lets the release be noticed, so that a following Press of the same button counts as a
        // new one.
        RunFrames(2);
    }

    // Aims with the stick and confirms with A while it is still tilted. (0, 1) is straight up, (1,
    // 1) upper right and (0, -1) straight down. Afterwards all axes are cleared, including any
    // that Hold had set.
    void Choose(float horizontal, float vertical) {
        auto& axes = InputState::Current().Scripted.Axes;
        axes[static_cast<size_t>(Axis::Horizontal)] = horizontal;
        axes[static_cast<size_t>(Axis::Vertical)] = vertical;
        Press(Button::A);
        axes = {};
    }

    // Unlike Choose, this leaves the axis at its value until it is overwritten, so a test must set
    // it back to 0 itself.
    void Hold(Axis axis, float value) { InputState::Current().Scripted.Axes[static_cast<size_t>(axis)] = value; }

    // Both sides have to be free: she can move again and the student has stopped talking. One
    // without the other keeps it waiting.
    void ExpectItEnds(int id, float seconds = 9) {
        EXPECT_TRUE(RunUntil(
            [&] { return Facet<ZelvireActions>(Zelvire()).CanMove && !Facet<StudentTalk>(Student(id)).Talking; },
            seconds));
    }

    /// As if she had just said her line.
    void HandOver(int id, StudentInteractionType interaction, float seconds) {
        // Hides the wheel and writes the interaction and its timer directly, which skips the
        // choice and goes on to the student's reaction.
        Wheel().Show = false;
        Facet<StudentTalk>(Student(id)).Interaction = interaction;
        Facet<StudentTalk>(Student(id)).TalkTimer = seconds;
    }
};

TEST_F(ConversationTest, AComplimentCountsOnceHoweverTimeStandsStill) {
    TalkTo(2);
    // Up is the apology; the wheel staying open shows that the choice was refused.
    Choose(0, 1);
    EXPECT_TRUE(Wheel().Show) << "there is nothing to apologise for";
    Choose(1, 1);
    ASSERT_TRUE(RunUntil([&] { return Facet<StudentTalk>(Student(2)).Complimented; }, 4));
    Facet<StudentTalk>(Student(2)).TalkTimer = 3;
    // At time scale 0 the timer does not move, so five frames see the same TalkTimer. A reaction
    // tied to that value alone would be counted again in each of them; PendingRep of 1 below shows
    // it is not.
    Time::SetScale(0);
    RunFrames(5);
    Time::SetScale(1);
    ExpectItEnds(2);
    EXPECT_EQ(The<ReputationScript>().PendingRep, 1);
    EXPECT_TRUE(Facet<StudentDay>(Student(2)).Routine);

    TalkTo(2);
    // The compliment has been used in the first talk, and Favors is shut because student 2 is not
    // a friend here.
    EXPECT_FALSE(Wheel().Interaction.IsOpen(static_cast<int>(MainOption::Compliment)));
    EXPECT_FALSE(Wheel().Interaction.IsOpen(static_cast<int>(MainOption::Favors)));
}

TEST_F(ConversationTest, GossipHurtsItsVictimMoreFromAFriend) {
    Wheel().Victim = kVivedaID;
    // The victim's reputation adds up over both talks: the first speaker takes it from 0 to -1,
    // the friend from -1 to -3, so the friend's gossip costs 2 where the other's costs 1.
    for (const auto& [id, standing] : {std::pair(2, -1), {kFriend, -3}}) {
        TalkTo(id);
        HandOver(id, StudentInteractionType::Gossiping, 3);
        ExpectItEnds(id);
        EXPECT_EQ(StudentGlobals::GetStudentReputation(kVivedaID), standing);
    }
    EXPECT_EQ(The<ReputationScript>().PendingRep, -4);
}

TEST_F(ConversationTest, AFriendFollowsOnlyWhileThereIsTime) {
    // With the block at 8.3 h, asking at 8.05 leaves 15 minutes and is refused, while asking at
    // 7.6 leaves 42 and is accepted. The refusal comes first, since a friend who had accepted
    // would already be following.
    Facet<StudentDay>(Student(kFriend)).ScheduleBlocks[kMorningBlock].Time = 8.3f;
    for (const auto& [hour, follows] : {std::pair(8.05f, false), {7.6f, true}}) {
        Clock().SetTime(hour * kMinutesPerHour);
        TalkTo(kFriend);
        // Upper left opens the favours ring; the second choice is then made in that ring, where up
        // asks the friend to follow.
        Choose(-1, 1);
        Choose(0, 1);
        ExpectItEnds(kFriend);
        EXPECT_EQ(Facet<StudentTalk>(Student(kFriend)).Following, follows);
    }
    EXPECT_EQ(Facet<ZelvireMotion>(Zelvire()).Followers, 1);
    Facet<Behaviour>(Zelvire()).GetNode().SetPosition({0, 0, -12});
    EXPECT_TRUE(RunUntil(
        [&] {
            // Being close is not enough, as the distance could be met before she has gone
            // anywhere; z below -9 proves that the friend walked most of the way to -12.
            return Facet<StudentSenses>(Student(kFriend)).DistanceToPlayer < 1.5f &&
                   Facet<StudentMethods>(Student(kFriend)).Position().z < -9;
        },
        15));
}

TEST_F(ConversationTest, NobodyIsSentToDistractSomeoneAbsent) {
    const SubtitleLines lines = SubtitleLines::Load();
    // Student 91 is not at school and 20 is, so the first request is refused and the second sends
    // the friend off.
    for (const auto& [victim, goes] : {std::pair(91, false), {20, true}}) {
        Wheel().Victim = victim;
        TalkTo(kFriend);
        HandOver(kFriend, StudentInteractionType::DistractingTarget, 3);
        RunFrames(1);
        const std::string said = Facet<ZelvireSchool>(Zelvire()).Subtitle->Label->Text;
        // The count is 1 if the spoken text is among the refusal lines and 0 if not, so comparing
        // it with !goes covers both cases.
        EXPECT_EQ(std::ranges::count(lines.All(SubtitleType::StudentDistractRefuse), said, &SubtitleLine::Text), !goes)
            << said;
        ExpectItEnds(kFriend);
        EXPECT_EQ(Facet<StudentTalk>(Student(kFriend)).Distracting, goes);
    }
    // Being sent is only the start; the friend still has to walk there, hence the long limit.
    EXPECT_TRUE(RunUntil([&] { return Facet<StudentDay>(Student(20)).Distracted; }, 60));
}

TEST_F(ConversationTest, TheRestingPointerOutweighsTheStickUnlessTheStickAimsLater) {
    TalkTo(2);
    // One frame of mouse movement to the upper right, then none: the pointer stays where it was
    // left and keeps aiming at segment 2.
    Hold(Axis::MouseX, 11);
    Hold(Axis::MouseY, 11);
    RunFrames(1);
    Hold(Axis::MouseX, 0);
    Hold(Axis::MouseY, 0);
    // Up comes before upper right, and down after it.
    for (const auto& [vertical, aimed] : {std::pair(0.0f, 2), {1.0f, 2}, {-1.0f, 4}}) {
        Hold(Axis::Vertical, vertical);
        RunFrames(2);
        // Of the two aimed segments the one with the higher number wins. Stick up is segment 1 and
        // loses to the pointer's 2; stick down is 4 and beats it; a centred stick aims at nothing.
        EXPECT_EQ(Wheel().Selected, aimed) << vertical;
    }
    Hold(Axis::Vertical, 0);
}

TEST_F(ConversationTest, TheFavoursRingIsAimedWhileTheMainRingShows) {
    TalkTo(2);
    Hold(Axis::Vertical, 1);
    // Segments change size gradually, so a second is allowed for them to settle before they are
    // measured.
    RunSeconds(1);
    Hold(Axis::Vertical, 0);
    ASSERT_FALSE(Wheel().AskingFavor);
    const int aimed = Wheel().Selected;
    // Both rings are checked though only the main one is showing. In each, the aimed segment must
    // lie above 1.2 and up to 1.3, the others above 0 and up to 1. Segments are numbered from 1.
    for (const WheelRing* ring : {&Wheel().Interaction, &Wheel().Favors}) {
        for (int segment = 1; segment <= ring->Count(); ++segment) {
            EXPECT_GT(ring->Segment[segment]->LocalScale().x, segment == aimed ? 1.2f : 0.0f) << segment;
            EXPECT_LE(ring->Segment[segment]->LocalScale().x, segment == aimed ? 1.3f : 1.0f) << segment;
        }
    }
}

TEST_F(ConversationTest, GoingBackFromTheFavoursIsNeverRefused) {
    PlayerGlobals::SetStudentFriend(2, true);
    TalkTo(2);
    Choose(-1, 1);
    ASSERT_TRUE(Wheel().AskingFavor);
    // Covered only after the talk has begun, because the start of a talk clears this cover.
    Wheel().Favors.Cover(FavorOption::Back);
    Choose(0, -1);
    EXPECT_FALSE(Wheel().AskingFavor);
    EXPECT_TRUE(Wheel().Show);
}

TEST_F(ConversationTest, ATalkBeginsWithEveryCoverThatNoRuleSetsCleared) {
    DialogueWheelScript& wheel = Wheel();
    // The covers are set before TalkTo, so an option found open afterwards can only have been
    // cleared by the start of the talk.
    wheel.Interaction.Cover(MainOption::Goodbye);
    wheel.Club.Cover(ClubOption::Goodbye);
    wheel.Favors.Cover(FavorOption::Back);
    wheel.Favors.Cover(FavorOption::Distract);
    wheel.Love.Cover(LoveOption::Back);
    TalkTo(2);
    EXPECT_TRUE(wheel.Interaction.IsOpen(static_cast<int>(MainOption::Goodbye)));
    EXPECT_TRUE(wheel.Club.IsOpen(static_cast<int>(ClubOption::Goodbye)));
    EXPECT_TRUE(wheel.Favors.IsOpen(static_cast<int>(FavorOption::Back)));
    EXPECT_TRUE(wheel.Favors.IsOpen(static_cast<int>(FavorOption::Distract)));
    EXPECT_TRUE(wheel.Love.IsOpen(static_cast<int>(LoveOption::Back)));
}

TEST_F(ConversationTest, AStudentKeptWaitingWalksOff) {
    TalkTo(2);
    // Together the two waits bracket the student's patience: still there after 9.5 s, gone within
    // 3 s more.
    RunSeconds(9.5f);
    EXPECT_TRUE(Wheel().Show);
    ExpectItEnds(2, 3);
    EXPECT_FALSE(Facet<ZelvireSchool>(Zelvire()).Subtitle->Label->Text.empty());
}

TEST_F(ConversationTest, AStudentWaitsWhileHisNewLookIsChosen) {
    TalkTo(2);
    Wheel().AppearanceWindow->Show = true;
    // The fill is compared exactly after 12 s, so the wait must be paused, not just slowed. Once
    // the window closes it runs on, and the student still leaves unprompted.
    const float impatience = Wheel().Impatience->Fill();
    RunSeconds(12);
    EXPECT_TRUE(Facet<StudentTalk>(Student(2)).Talking);
    EXPECT_EQ(Wheel().Impatience->Fill(), impatience);
    Wheel().AppearanceWindow->Show = false;
    ExpectItEnds(2, 12);
}

TEST_F(ConversationTest, ALeadersIntroductionLeadsBackToTheClubsRing) {
    SkipTo(16.5f);
    TalkTo(kOccultLeaderID);
    ASSERT_TRUE(Wheel().ClubLeader);
    Choose(0, 1);
    EXPECT_FALSE(Wheel().Show);
    // The wheel is hidden while the leader speaks and comes back by itself, with no further input;
    // the limit leaves room for several lines.
    ASSERT_TRUE(RunUntil([&] { return Wheel().Show; }, 40));
    EXPECT_EQ(Facet<StudentTalk>(Student(kOccultLeaderID)).ClubPhase, 3);
    Choose(0, -1);
    ExpectItEnds(kOccultLeaderID);
}

TEST_F(ConversationTest, AClubInWhichSomeoneFearsHerWillNotHaveHerAndThrowsHerOut) {
    constexpr int kMember = 28;
    SkipTo(16.5f);
    // A grudge held by one ordinary member is enough to make the leader refuse her.
    Facet<StudentWitness>(Student(kMember)).Grudge = true;
    TalkTo(kOccultLeaderID);
    ASSERT_TRUE(Wheel().ClubLeader);
    Choose(1, 1);
    EXPECT_EQ(Facet<StudentTalk>(Student(kOccultLeaderID)).ClubPhase, 6);
    EXPECT_EQ(Facet<ZelvireSchool>(Zelvire()).Subtitle->Label->Text,
              "One of us has seen something in you. Something worse than what we summon.");
    ExpectItEnds(kOccultLeaderID, 12);
    EXPECT_EQ(ClubGlobals::Club, ClubType::None);

    // Had she been a member already, the leader would show her the door.
    ClubGlobals::Club = ClubType::Occult;
    // Time for the finished talk to settle before the same leader is spoken to again. The member's
    // grudge is still set, which is what turns this talk into an expulsion.
    RunSeconds(1.5f);
    TalkTo(kOccultLeaderID);
    // No choice is made on the wheel here: the talk opens directly with the expulsion.
    EXPECT_EQ(Facet<StudentTalk>(Student(kOccultLeaderID)).Interaction, StudentInteractionType::ClubKick);
    ExpectItEnds(kOccultLeaderID, 12);
    EXPECT_EQ(ClubGlobals::Club, ClubType::None);
}

TEST_F(ConversationTest, AStandInLeaderGreetsHerForTheClubAndStaysPut) {
    for (const auto& [name, greeting] : {std::pair{"SportsClubLeader", "Hey! You look like a runner!"},
                                         {"PhotographyClubLeader", "Hold still. No, the light's gone. Hello."}}) {
        SCOPED_TRACE(name);
        // These leaders are found by node name, not by student ID, so TalkTo cannot be used and
        // its steps are repeated here.
        Node& leader = *GetScene().Find(name);
        StudentScript& student = *leader.Get<StudentScript>();
        const Vec3 post = leader.Position();
        const Quat facing = leader.Rotation();
        // She stands in front of the leader this time, so her rotation and the camera's yaw are
        // both turned by 180 degrees to face it.
        Facet<Behaviour>(Zelvire()).GetNode().SetPose(post + leader.Forward() * 0.8f, facing * Euler(0, 180, 0));
        Facet<ZelvireScreen>(Zelvire()).OrbitCamera->SetAngles(leader.EulerAngles().y + 180, 10);
        RunSeconds(1);
        InputState::Current().Scripted.Buttons.Set(Button::A, true);
        ASSERT_TRUE(RunUntil([&] { return Facet<StudentTalk>(student).Talking; }, 1));
        InputState::Current().Scripted.Buttons.Set(Button::A, false);
        RunFrames(2);
        EXPECT_TRUE(Wheel().Show && Wheel().ClubLeader);
        EXPECT_EQ(Facet<ZelvireSchool>(Zelvire()).Subtitle->Label->Text, greeting);
        EXPECT_FALSE(Wheel().Club.IsOpen(static_cast<int>(ClubOption::Daro))) << "it has no introduction to give";

        Choose(0, -1);
        EXPECT_TRUE(RunUntil(
            [&] { return Facet<ZelvireActions>(Zelvire()).CanMove && !Facet<StudentTalk>(student).Talking; }, 9));
        RunSeconds(1.5f);
        EXPECT_FALSE(Facet<Behaviour>(student).IsEnabled());
        EXPECT_LT(Distance(leader.Position(), post), 0.01f);
        EXPECT_LT(Angle(leader.Rotation(), facing), 1) << "it turns back to its post";
        EXPECT_TRUE(Facet<StudentBody>(student).Prompt->IsEnabled());
        EXPECT_TRUE(Facet<StudentBody>(student)
                        .Cosmetic->ClubAccessories[static_cast<int>(Facet<StudentIdentity>(student).Club)]
                        ->IsActiveSelf());
    }
}

TEST_F(ConversationTest, AStandInLeaderSaysNothingWhileSheWaitsBesideIt) {
    Label& subtitle = *The<SubtitleScript>().EventSubtitle;
    for (const char* name : {"SportsClubLeader", "PhotographyClubLeader"}) {
        SCOPED_TRACE(name);
        const Node& leader = *GetScene().Find(name);
        Facet<Behaviour>(Zelvire()).GetNode().SetPose(leader.Position() + leader.Forward() * 1.5f, leader.Rotation());
        // Longer than a broken mind waits between its mutters.
        for (int second = 0; second < 7; ++second) {
            // Checked once a second instead of only at the end, so a line that appears and fades
            // in between is more likely to be caught, and the message tells when.
            RunSeconds(1);
            EXPECT_EQ(subtitle.Text, "") << "at " << second << " s";
        }
    }
}

TEST_F(ConversationTest, EveryExchangeEndsTheConversation) {
    for (int kind = 1; kind <= static_cast<int>(StudentInteractionType::Gift); ++kind) {
        const auto interaction = static_cast<StudentInteractionType>(kind);
        // The introduction leads back to the club ring instead of ending the talk, so it would
        // never satisfy this test.
        if (interaction == StudentInteractionType::ClubDaro) continue;
        SCOPED_TRACE(kind);
        StudentScript& student = Student(kSuitorID);
        // No talk was opened through the prompt, so the flags on both sides and her target are set
        // by hand. They are set anew on each pass because the previous exchange has ended them.
        Facet<StudentTalk>(student).Talking = Facet<ZelvireActions>(Zelvire()).Talking = true;
        Facet<ZelvireHands>(Zelvire()).TargetStudent = student;
        Facet<StudentTalk>(student).TaskPhase = Facet<StudentTalk>(student).ClubPhase = 1;
        Facet<StudentIdentity>(student).Club = ClubType::Occult;
        HandOver(kSuitorID, interaction, 3);
        // A task or a club waits for her answer in its window, which she declines.
        const Node& club_window = *The<ClubWindowScript>().Window;
        const Node& task_window = *The<TaskWindowScript>().Window;
        const auto asking = [&] { return club_window.IsActive() || task_window.IsActive(); };
        // Two outcomes stop the wait: a window asks for her answer, or the talk ends without one.
        // Only the first needs the B press below.
        ASSERT_TRUE(RunUntil([&] { return asking() || !Facet<StudentTalk>(student).Talking; }, 40));
        if (asking()) {
            RunSeconds(0.6f);
            Press(Button::B);
        }
        EXPECT_TRUE(RunUntil([&] { return !Facet<StudentTalk>(student).Talking; }, 40));
    }
}

}  // namespace
}  // namespace zv
