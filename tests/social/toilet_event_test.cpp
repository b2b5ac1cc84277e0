/*
 * Follows one student's visit to the toilets from setting off to the return to her day, and checks
 * at each step what the stall door, the prompts and the bucket allow. The fixture stages the
 * school and arms the event for the present moment; AwaitStep then carries a test to the step it
 * wants to disturb. Drowning, a splash, a murder seen, the end of the half hour, darkness and an
 * alarm are tried in turn. However a visit ends, the stall must be left open, which
 * ExpectStallOpen checks.
 */
#include "crime/cleaning/pouring.h"
#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/label.h"
#include "player/camera/orbit_camera.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/doors/door_script.h"
#include "school/props/light_switch_script.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_fate.h"
#include "school/student/student_ids.h"
#include "school/student/student_methods.h"
#include "school/student/student_school.h"
#include "school/student/student_senses.h"
#include "school/student/student_witness.h"
#include "school/student/suspicion.h"
#include "school/time/clock_script.h"
#include "social/events/toilet_event_script.h"
#include "state/globals/date_globals.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

using Step = ToiletEventScript::EventStep;

/// Viveda alone at school on a Thursday, a few steps from the girls' toilets, sent there now instead of at seven.
class ToiletEvent : public StagedSchoolTest {
protected:
    ToiletEvent() { StageOn(DayOfWeek::Thursday); }

    /// The school opens at eight, past the event's half hour, so it is armed afresh for now.
    void StageOn(DayOfWeek day) {
        // Staging happens on a Sunday, a day that no test uses for the visit. The wanted weekday
        // and EventTime must both be in place before Start is called, because that call arms the
        // event.
        DateGlobals::Weekday = DayOfWeek::Sunday;
        Stage({kVivedaID});
        Stand(kVivedaID, {24.5f, 0, -29.5f}, kEast);
        DateGlobals::Weekday = day;
        Event().EventTime = Clock().HourTime;
        Event().Start();
        Clock().StopTime = false;
    }

    ToiletEventScript& Event() { return The<ToiletEventScript>(); }
    StudentScript& Viveda() { return Student(kVivedaID); }
    bool Walking() { return Facet<StudentBody>(Viveda()).Pathfinding->CanMove; }
    // The phase alone does not show that she has arrived, since she may still be walking to the
    // place it stands for. Waiting for the walk to end as well lets tests act on her where she
    // stands.
    bool AwaitStep(int step) {
        return Await([&] { return Event().EventActive && Event().EventPhase == step && !Walking(); }, 60);
    }
    // Holds after a finished visit, a drowning and an interrupted visit alike: the door can be
    // used again, and neither the bucket nor the drowning prompt is left on offer.
    void ExpectStallOpen() {
        EXPECT_FALSE(Event().StallDoor->Locked);
        EXPECT_TRUE(Event().StallDoor->Prompt->IsEnabled());
        EXPECT_FALSE(Event().BucketPour->IsEnabled());
        EXPECT_FALSE(Event().BucketPour->Prompt->IsEnabled());
        EXPECT_FALSE(Event().Prompt->IsEnabled());
    }
    // Besides clearing the event's marks, the release must point her at the destination of her
    // current phase, or she would stay bound for the toilets.
    void ExpectBackToHerDay() {
        const StudentDay& day = Facet<StudentDay>(Viveda());
        EXPECT_FALSE(day.InEvent);
        EXPECT_FALSE(day.ToiletEvent);
        EXPECT_EQ(day.CurrentDestination, day.Destinations[day.Phase]);
        EXPECT_TRUE(Facet<StudentBody>(Viveda()).Prompt->IsEnabled());
    }
};

TEST_F(ToiletEvent, SheSitsBehindTheLockedDoorFlushesWashesAndGoesBack) {
    ASSERT_TRUE(Await([&] { return Event().EventActive; }, 5));
    EXPECT_EQ(Facet<StudentDay>(Viveda()).ToiletEvent, &Event());
    EXPECT_EQ(Facet<StudentSchool>(Viveda()).LightSwitch, Event().LightSwitch);
    RunSeconds(0.5f);
    ASSERT_TRUE(Walking());
    EXPECT_TRUE(Event().Prompt->IsEnabled());
    EXPECT_TRUE(Event().Prompt->HideButton[kPromptA]) << "no drowning on her way there";

    ASSERT_TRUE(AwaitStep(Step::kAtBowl));
    // AwaitStep can return on the very frame she arrives, so one more frame lets the event set its
    // prompts for the new step.
    RunFrames(1);
    EXPECT_FALSE(Event().Prompt->HideButton[kPromptA]);
    EXPECT_FALSE(Event().StallDoor->Prompt->IsEnabled());
    EXPECT_FALSE(Facet<StudentBody>(Viveda()).Prompt->IsEnabled());
    EXPECT_FALSE(Event().IsInStall());

    ASSERT_TRUE(AwaitStep(Step::kSits));
    RunFrames(1);
    EXPECT_TRUE(Event().StallDoor->Locked);
    EXPECT_FALSE(Event().Toilet->IsEnabled());
    // The two ways to harm her change over here: at the bowl it is the drowning prompt, behind the
    // locked door just the bucket.
    EXPECT_TRUE(Event().BucketPour->IsEnabled());
    EXPECT_FALSE(Event().Prompt->IsEnabled());
    EXPECT_TRUE(Event().IsInStall());
    EXPECT_TRUE(Facet<StudentBody>(Viveda()).CharacterAnimation->IsPlaying("f02_stallSit_00"));

    ASSERT_TRUE(AwaitStep(Step::kFlushes));
    EXPECT_TRUE(Event().VoiceClip) << "the cistern";
    EXPECT_TRUE(Event().IsInStall());

    // Waits for the phase without waiting for her arrival, so the door is checked from the moment
    // she leaves the stall.
    ASSERT_TRUE(Await([&] { return Event().EventPhase == Step::kWashesHands; }, 10));
    EXPECT_FALSE(Event().StallDoor->Locked);
    EXPECT_FALSE(Event().IsInStall());

    // At the game's own pace from here, so that the toilet's second can be counted in frames.
    ASSERT_TRUE(RunUntil([&] { return Event().Status() == EventStatus::Over; }, 30));
    ExpectStallOpen();
    ExpectBackToHerDay();
    // The toilet takes a second to come back, so that she is clear of it.
    int frames = 0;
    // The bound of 120 frames ends the loop if the toilet stays off, and the check below then
    // fails with 120 instead of hanging. At 60 frames to the second, one second is 60, give or
    // take the frame on which the release fell.
    while (!Event().Toilet->IsEnabled() && frames < 120) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 1) << "a second of frames after the release";
}

TEST_F(ToiletEvent, AtTheBowlSheCanBeDrownedAndTheStallOpensAfterHerDeath) {
    ASSERT_TRUE(AwaitStep(Step::kAtBowl));
    RunFrames(1);
    Event().Prompt->SetFill(kPromptA, 0);
    RunFrames(1);
    EXPECT_EQ(Event().EventPhase, Step::kDrowning);
    EXPECT_FALSE(Event().Prompt->IsEnabled());
    EXPECT_TRUE(Facet<StudentFate>(Viveda()).Drowned);
    // The two clips are a pair, A for the attacker and B for the victim, and both have to be set
    // for the struggle to match.
    EXPECT_EQ(Facet<StudentClips>(Viveda()).DrownAnim, "f02_toiletDrownB_00");
    EXPECT_TRUE(Facet<ZelvireState>(Zelvire()).Drown);
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).Attacking);
    EXPECT_EQ(Facet<ZelvireAnims>(Zelvire()).DrownAnim, "f02_toiletDrownA_00");
    EXPECT_EQ(Event().EventSubtitle->Text, "Wh-what are you doing?! Let go of me!");
    // Her camera waits outside, by the open door, rather than follow her into the stall.
    EXPECT_FALSE(Facet<ZelvireScreen>(Zelvire()).OrbitCamera->IsEnabled());
    EXPECT_EQ(Facet<ZelvireScreen>(Zelvire()).MainCamera->GetNode().Position(), Event().DrowningView->Position());

    RunSeconds(3.2f);
    EXPECT_TRUE(Event().Splashes->IsPlaying());
    EXPECT_TRUE(Event().EventSubtitle->Text.empty());
    ASSERT_TRUE(RunUntil([&] { return Event().Status() == EventStatus::Over; }, 7));
    EXPECT_TRUE(Event().EventOver);
    EXPECT_FALSE(Event().Splashes->IsPlaying());
    ExpectStallOpen();

    // The event may be over before she counts as dead, so her death gets a wait of its own.
    ASSERT_TRUE(RunUntil([&] { return !Facet<StudentMethods>(Viveda()).Alive(); }, 5));
    EXPECT_EQ(Facet<StudentFate>(Viveda()).DeathType, DeathType::Drowning);
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
    RunFrames(1);
    EXPECT_TRUE(Facet<ZelvireScreen>(Zelvire()).OrbitCamera->IsEnabled());
}

// Only her end, a splash or a murder seen sends her out of the stall; an alarm does not.
TEST_F(ToiletEvent, WhatEndsHerVisit) {
    // Each row names something that happens while she sits and whether it ends the visit. The last
    // moves EventTime back by 0.51 hours: the half hour then ended 0.01 hours before she was sent,
    // so it is over however little of it had passed.
    const struct {
        const char* Case;
        std::function<void(ToiletEventScript&, StudentScript&)> Happen;
        bool Ends;
    } cases[] = {
        {"alarmed", [](auto&, StudentScript& s) { Facet<StudentSenses>(s).Alarmed = true; }, false},
        {"splashed", [](auto&, StudentScript& s) { Facet<StudentMethods>(s).GetWet(); }, true},
        {"a murder seen", [](auto&, StudentScript& s) { Facet<StudentWitness>(s).WitnessedMurder = true; }, true},
        {"the half hour over", [](ToiletEventScript& e, auto&) { e.EventTime -= 0.51f; }, true},
    };
    for (const auto& c : cases) {
        // The constructor has already staged the first row. Later rows need a fresh school,
        // because the row before leaves her alarmed, wet or a witness.
        if (&c != &cases[0]) StageOn(DayOfWeek::Thursday);
        ASSERT_TRUE(AwaitStep(Step::kSits)) << c.Case;
        c.Happen(Event(), Viveda());
        RunFrames(2);
        EXPECT_EQ(Event().Status() == EventStatus::Over, c.Ends) << c.Case;
        // An alarm leaves her seated behind the locked door, so the checks for an open stall do
        // not apply.
        if (!c.Ends) continue;
        ExpectStallOpen();
        EXPECT_FALSE(Facet<StudentDay>(Viveda()).InEvent) << c.Case;
        EXPECT_FALSE(Facet<StudentDay>(Viveda()).ToiletEvent) << c.Case;
    }
}

TEST_F(ToiletEvent, TheDarkFrightensHerOnlyWhileSheSitsInTheStall) {
    LightSwitchScript& light_switch = *Event().LightSwitch;
    // One flick reverses the light, so they come in pairs here: off for the check, then on again
    // before the next one.
    const auto flick = [&] {
        light_switch.Prompt->SetFill(kPromptA, 0);
        RunFrames(1);
    };
    ASSERT_TRUE(AwaitStep(Step::kAtBowl));
    flick();
    EXPECT_FALSE(Event().VoiceClip) << "at the bowl";
    flick();

    ASSERT_TRUE(AwaitStep(Step::kSits));
    // The reaction may differ from round to round, so the subtitle is compared with the text at
    // whichever ReactionID was picked, from 1 to 3.
    for (int round = 0; round < 4; ++round) {
        flick();
        ASSERT_FALSE(light_switch.BathroomLight->IsActiveSelf());
        EXPECT_GE(light_switch.ReactionID, 1);
        EXPECT_LE(light_switch.ReactionID, 3);
        EXPECT_EQ(Event().EventSubtitle->Text, light_switch.ReactionTexts[light_switch.ReactionID]);
        EXPECT_TRUE(Event().VoiceClip);
        flick();
    }
    RunSeconds(3.2f);
    EXPECT_TRUE(Event().EventSubtitle->Text.empty());
}

// Seeing something alarming ends a visit set on a Monday, but not Thursday's.
TEST_F(ToiletEvent, WhatSheSeesEndsOnlyAMondayVisit) {
    for (const DayOfWeek day : {DayOfWeek::Monday, DayOfWeek::Thursday}) {
        StageOn(day);
        // StageOn has armed the event for its usual day. Once EventDay changes, Start has to run
        // again for the Monday visit to be taken up.
        Event().EventDay = day;
        Event().Start();
        ASSERT_TRUE(Await([&] { return Event().EventActive; }, 5));
        Facet<StudentSenses>(Viveda()).ZelvireVisible = true;
        BecomeAlarmed(Viveda());
        // No frame runs between the alarm and this check, so BecomeAlarmed itself has to end the
        // Monday visit.
        EXPECT_EQ(Event().EventActive, day != DayOfWeek::Monday) << static_cast<int>(day);
        EXPECT_EQ(Facet<StudentDay>(Viveda()).InEvent, day != DayOfWeek::Monday) << static_cast<int>(day);
    }
}

TEST_F(ToiletEvent, OnAnotherDayItNeverTakesHer) {
    // EventTime is still set to the present, as for a Thursday, so the weekday is what keeps the
    // event idle.
    StageOn(DayOfWeek::Wednesday);
    Pass(5);
    EXPECT_EQ(Event().Status(), EventStatus::Idle);
    EXPECT_FALSE(Facet<StudentDay>(Viveda()).InEvent);
}

}  // namespace
}  // namespace zv
