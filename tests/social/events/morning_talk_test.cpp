/*
 * Runs a scripted Monday conversation between Ravoza and Rinaka in the loaded school, and checks
 * whom it holds, how distance changes its sound and subtitle, and how it lets go. A test sets the
 * weekday, or marks a student dead, before entering the school, then lets time pass and reads the
 * event script's public fields. Held and Free condense a student's side of the event into one
 * answer. The endings covered are the clip running out, the classroom door, an alarm and an alarm
 * raised beside a body.
 */
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/babble.h"
#include "engine/navigation/mover.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_state.h"
#include "school/senses/alarm_disc_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_day.h"
#include "school/student/student_fate.h"
#include "school/student/student_ids.h"
#include "school/student/student_methods.h"
#include "school/student/student_senses.h"
#include "school/time/portal_script.h"
#include "social/events/rival_morning_event_manager_script.h"
#include "social/listening/spy_script.h"
#include "state/globals/date_globals.h"
#include "state/globals/student_globals.h"
#include "support/school_test.h"

namespace zv {
namespace {

constexpr std::string_view kRinakaTalk = "f02_Monday_1", kRavozaTalk = "Monday_1";

class MorningTalkTest : public SchoolTest {
protected:
    // The weekday is written before the school is entered, so it is already in place when the
    // scene's scripts start.
    void EnterOn(DayOfWeek day) {
        DateGlobals::Weekday = day;
        EnterSchool();
    }
    RivalMorningEventManagerScript& Talk() { return The<RivalMorningEventManagerScript>(); }
    StudentScript& Ravoza() { return Student(kRavozaID); }
    StudentScript& Rinaka() { return Student(kRinakaID); }
    // The offset lies along z alone and starts from the epicentre, so the argument is the exact
    // distance: PutHer(4.5f) leaves her 4.5 metres away.
    void PutHer(float metres_from_talk) {
        const Vec3 middle = Talk().Epicenter->Position();
        Facet<Behaviour>(Zelvire()).GetNode().SetPosition(middle + Vec3(0, 0, metres_from_talk));
    }
    bool& Eavesdropping() { return Facet<ZelvireState>(Zelvire()).Eavesdropping; }
    float SubtitleScale() { return Talk().EventSubtitle->GetNode().LocalScale().x; }
    /// As if she had held the classroom door's button; she stands far from it, so nothing refills it.
    void UseTheDoor() {
        The<PortalScript>().Prompt->SetFill(kPromptA, 0);
        RunFrames(2);
    }
    static bool Held(const StudentScript& student) {
        return Facet<StudentDay>(student).InEvent && !Facet<StudentDay>(student).Routine;
    }
    // This is not the opposite of Held: a student who is out of the event and back on routine but
    // cannot move is neither. The alarm test depends on that gap.
    static bool Free(const StudentScript& student) {
        return !Facet<StudentDay>(student).InEvent && Facet<StudentDay>(student).Routine &&
               Facet<StudentBody>(student).Pathfinding->CanMove;
    }
};

TEST_F(MorningTalkTest, OnAnyOtherDayNeitherIsMoved) {
    EnterOn(DayOfWeek::Tuesday);
    RunSeconds(3);
    EXPECT_FALSE(Talk().IsEnabled());
    for (StudentScript* student : {&Ravoza(), &Rinaka()}) {
        EXPECT_FALSE(Facet<StudentDay>(student).InEvent);
        EXPECT_TRUE(Facet<StudentDay>(student).Routine);
        EXPECT_GT(Distance(Facet<StudentMethods>(student).Position(), Talk().Epicenter->Position()), 3);
    }
}

TEST_F(MorningTalkTest, TheyTalkAtTheirPlacesUntilHerClipHasPlayed) {
    EnterOn(DayOfWeek::Monday);
    RunSeconds(2);
    EXPECT_EQ(Talk().Phase, 2);
    EXPECT_TRUE(Held(Ravoza()) && Held(Rinaka()));
    EXPECT_FALSE(Facet<StudentDay>(Ravoza()).Private || Facet<StudentDay>(Rinaka()).Private)
        << "the protagonist's trespassing is nothing to them here";
    EXPECT_LT(Distance(Facet<StudentMethods>(Rinaka()).Position(), Talk().Location[2]->Position()), 0.05f);
    EXPECT_FALSE(Facet<StudentBody>(Rinaka()).Prompt->IsEnabled());
    EXPECT_TRUE(Talk().Spy->Prompt->IsEnabled());
    EXPECT_TRUE(Facet<StudentBody>(Rinaka()).CharacterAnimation->IsPlaying(kRinakaTalk));

    // Each line has read out before the next, and the last before their clips end.
    const Array<float>& times = Talk().SpeechTime;
    for (int n = 0; n < times.Size(); ++n) {
        // A line's end is its start time plus the time needed to read its text, so lengthening a
        // text can break this check even when no time has changed.
        const float read_by = times[n] + ReadingTime(Talk().SpeechText[n]);
        const float next = n + 1 < times.Size()
                               ? times[n + 1]
                               : (*Facet<StudentBody>(Rinaka()).CharacterAnimation)[kRinakaTalk].Length();
        EXPECT_LT(read_by, next) << Talk().SpeechText[n];
    }
    // His clip may not outlast hers, because the event waits for her clip and would otherwise cut
    // him short.
    EXPECT_LE((*Facet<StudentBody>(Ravoza()).CharacterAnimation)[kRavozaTalk].Length(),
              (*Facet<StudentBody>(Rinaka()).CharacterAnimation)[kRinakaTalk].Length());
    EXPECT_GE(Talk().SpeechClip.Length(), times[times.Size() - 1]);

    ASSERT_TRUE(RunUntil([&] { return !Talk().IsEnabled(); }, 80));
    // SpeechPhase is the index of the next line to show, so it equals the number of lines once the
    // last one has appeared.
    EXPECT_EQ(Talk().SpeechPhase, times.Size()) << "every line was shown";
    EXPECT_TRUE(Free(Ravoza()) && Free(Rinaka()));
    EXPECT_TRUE(Facet<StudentBody>(Rinaka()).Prompt->IsEnabled());
    EXPECT_FALSE(Facet<StudentBody>(Ravoza()).Prompt->IsEnabled()) << "his stays off";
    EXPECT_FALSE(Talk().Spy->Prompt->IsEnabled());
}

// Fully heard within 4 metres, eavesdropping within 5, silent from 19; out of earshot her eavesdropping is left alone.
// The line shrinks with distance, but no further than half size while it is heard at all.
// She comes from the gate, out of earshot when the talk starts.
TEST_F(MorningTalkTest, TheTalkIsHeardFromItsMiddle) {
    EnterOn(DayOfWeek::Monday);
    RunSeconds(4);
    ASSERT_GT(Distance(Facet<Behaviour>(Zelvire()).GetNode().Position(), Talk().Epicenter->Position()), 19);
    struct Case {
        float Metres;
        bool Eavesdrops;
        float Scale, Shown;
    };
    // Volume falls as 1 - (distance - 4) / 15. At 10 metres that is 0.6 for both voice and
    // subtitle; at 12 metres the voice drops to about 0.47 while the subtitle stops at 0.5; at 25
    // metres both are 0.
    for (const Case& c : {Case{3, true, 1, 1}, Case{4.5f, true, 1 - 0.5f / 15, 1 - 0.5f / 15},
                          Case{10, false, 1 - 6.0f / 15, 1 - 6.0f / 15}, Case{12, false, 1 - 8.0f / 15, 0.5f},
                          Case{16, false, 1 - 12.0f / 15, 0.5f}, Case{25, true, 0, 0}}) {
        // Set again for every distance, so a false afterwards was written by the talk in that
        // frame, and the true at 25 metres shows that the talk left it alone.
        Eavesdropping() = true;
        PutHer(c.Metres);
        RunFrames(1);
        EXPECT_EQ(Eavesdropping(), c.Eavesdrops) << c.Metres;
        EXPECT_NEAR(SubtitleScale(), c.Shown, 0.02f) << c.Metres;
        EXPECT_NEAR(Talk().VoiceClip->Get<AudioSource>()->Volume, c.Scale, 0.02f) << c.Metres;
    }
}

TEST_F(MorningTalkTest, EnteringClassReleasesBothAtOnce) {
    EnterOn(DayOfWeek::Monday);
    RunSeconds(10);
    Talk().Spy->Prompt->SetFill(kPromptA, 0);
    // Settling in to listen takes about a second, so the spying must be given longer than that
    // before the door can interrupt it.
    RunSeconds(1.5f);
    ASSERT_EQ(Talk().Spy->Phase, SpyScript::kListening);
    UseTheDoor();
    EXPECT_FALSE(Talk().IsEnabled());
    EXPECT_TRUE(Free(Ravoza()) && Free(Rinaka()));
    EXPECT_EQ(Talk().Spy->Phase, SpyScript::kIdle) << "the spying ends with it";
    EXPECT_TRUE(Talk().EventSubtitle->Text.empty());
}

// With Rinaka away there is nothing to set up; the door still ends the event, and nobody is touched.
TEST_F(MorningTalkTest, WithRinakaAwayItWaitsAndTheDoorEndsIt) {
    // The death is recorded before the school is entered, so she is missing from the start and the
    // event stays in phase 0.
    StudentGlobals::SetStudentDead(kRinakaID, true);
    EnterOn(DayOfWeek::Monday);
    RunSeconds(3);
    EXPECT_EQ(Talk().Phase, 0);
    EXPECT_FALSE(Facet<StudentDay>(Ravoza()).InEvent);
    UseTheDoor();
    EXPECT_FALSE(Talk().IsEnabled());
    // The event never took hold of him, so ending it has no student to release and his routine was
    // not interrupted.
    EXPECT_FALSE(Talk().Ravoza);
    EXPECT_TRUE(Facet<StudentDay>(Ravoza()).Routine);
}

TEST_F(MorningTalkTest, AnAlarmEndsItQuietlyAndTheAlarmedOneStaysPut) {
    EnterOn(DayOfWeek::Monday);
    RunSeconds(5);
    // Only Ravoza is alarmed. The event must end for both, yet Free can be asked of Rinaka alone,
    // since he leaves the event without being able to move.
    Facet<StudentSenses>(Ravoza()).Alarmed = true;
    RunFrames(1);
    EXPECT_FALSE(Talk().IsEnabled());
    const Ref<AlarmDiscScript> disc = GetScene().FindFirst<AlarmDiscScript>();
    ASSERT_TRUE(disc);
    EXPECT_TRUE(disc->NoScream);
    EXPECT_FALSE(Facet<StudentDay>(Ravoza()).InEvent);
    EXPECT_FALSE(Facet<StudentBody>(Ravoza()).Pathfinding->CanMove) << "the alarm takes him over";
    EXPECT_TRUE(Free(Rinaka()));
}

TEST_F(MorningTalkTest, RinakasBodyIsLeftAsItLies) {
    EnterOn(DayOfWeek::Monday);
    RunSeconds(5);
    Facet<StudentFate>(Rinaka()).Dying = true;
    Facet<StudentMethods>(Rinaka()).BecomeRagdoll();
    // The alarm is what ends the event here. An ordinary release turns her prompt back on and lets
    // her walk, as the clip test shows, and neither may happen to a body.
    Facet<StudentSenses>(Ravoza()).Alarmed = true;
    RunFrames(2);
    EXPECT_FALSE(Talk().IsEnabled());
    EXPECT_FALSE(Facet<StudentBody>(Rinaka()).Prompt->IsEnabled());
    EXPECT_FALSE(Facet<StudentBody>(Rinaka()).Pathfinding->CanMove);
    EXPECT_TRUE(Facet<StudentBody>(Rinaka()).CharacterAnimation->AlwaysAnimate);
}

}  // namespace
}  // namespace zv
