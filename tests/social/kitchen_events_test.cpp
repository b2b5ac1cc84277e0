#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_state.h"
#include "school/student/student_body.h"
#include "school/student/student_day.h"
#include "school/student/student_fate.h"
#include "school/student/student_ids.h"
#include "school/student/student_methods.h"
#include "school/student/student_senses.h"
#include "school/student/student_witness.h"
#include "school/time/clock_script.h"
#include "school/time/portal_script.h"
#include "social/events/cooking_event_script.h"
#include "social/events/moving_event_script.h"
#include "social/events/refrigerator_script.h"
#include "social/schemes/scheme_stage.h"
#include "state/globals/date_globals.h"
#include "state/globals/scheme_globals.h"
#include "support/props_test.h"

namespace zv {
namespace {

class KitchenEventsTest : public PropsTest {
protected:
    CookingEventScript& Cooking() { return The<CookingEventScript>(); }
    RefrigeratorScript& Fridge() { return The<RefrigeratorScript>(); }
    MovingEventScript& Moving() { return The<MovingEventScript>(); }

    /// The clock runs from that hour, with the morning's cook armed again: a staged school opens too late for her.
    void RunFrom(float hour) {
        Clock().SetTime(hour * kMinutesPerHour);
        Clock().StopTime = false;
        Cooking().EventCheck = true;
    }
    /// Viveda waits at the counter.
    void StageCook(float hour) {
        Stage({kVivedaID});
        Stand(kVivedaID, Cooking().EventLocations[0]->Position(), 90);
        RunFrom(hour);
    }
    bool Taken(const StudentEventScript& event) {
        return RunUntil([&] { return event.EventActive; }, 1);
    }
};

// The phone that went back with a snooping photograph moves the scheme on; one returned without, or a scheme already
// told of, stays where it was. She says her line and pockets the phone either way.
TEST_F(KitchenEventsTest, TheCookFindsThePhoneButOnlyAReturnedSnoopMovesTheScheme) {
    for (const auto& [before, after] : {std::pair{4, 5}, {2, 2}, {100, 100}}) {
        SchemeGlobals::SetSchemeStage(kSnoopScheme, before);
        StageCook(7.05f);
        Cooking().RivalPhone->SetActive(true);
        ASSERT_TRUE(Taken(Cooking())) << before;
        ASSERT_TRUE(RunUntil([&] { return Cooking().EventPhase == -1; }, 2)) << before;
        EXPECT_EQ(Cooking().EventSubtitle->Text, Cooking().EventSpeech[0]);
        ASSERT_TRUE(RunUntil([&] { return Cooking().EventPhase >= 1; }, 6)) << before;
        EXPECT_EQ(SchemeGlobals::GetSchemeStage(kSnoopScheme), after) << before;
        EXPECT_FALSE(Cooking().RivalPhone->IsActiveSelf()) << before;
        EXPECT_TRUE(Cooking().EventSubtitle->Text.empty()) << before;
    }
}

// One hold of the refrigerator's prompt is one cooking: the morning's cook is disarmed, the knife takes her prints,
// and four sausages wait on the plate for her to carry off. Then it is shut for the day.
TEST_F(KitchenEventsTest, AMemberCooksOnceFromTheRefrigeratorAndTheMorningsCookStaysAway) {
    StageCook(6.9f);
    Fridge().SetEnabled(true);
    Fridge().Prompt->SetEnabled(true);
    Fridge().Prompt->SetFill(kPromptA, 0);
    RunFrames(2);
    EXPECT_EQ(Fridge().Prompt->Fill(kPromptA), 1);
    EXPECT_FALSE(Cooking().EventCheck);
    ASSERT_TRUE(Facet<ZelvireActions>(Zelvire()).Cooking);
    EXPECT_FALSE(Facet<ZelvireActions>(Zelvire()).CanMove);
    ASSERT_TRUE(Await([&] { return Fridge().EventPhase >= 6; }, 12));
    EXPECT_EQ(Fridge().Knife->FingerprintID, 100);
    ASSERT_TRUE(Await([&] { return !Fridge().IsEnabled(); }, 30));

    EXPECT_TRUE(Fridge().Empty);
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
    EXPECT_FALSE(Facet<ZelvireActions>(Zelvire()).Cooking);
    EXPECT_FALSE(Fridge().Prompt->IsEnabled());
    EXPECT_TRUE(Fridge().PlatePickUp->IsEnabled() && Fridge().PlatePrompt->IsEnabled());
    EXPECT_EQ(Fridge().Knife->GetNode().Parent(), nullptr);
    EXPECT_TRUE(Fridge().Knife->MyCollider->IsEnabled());
    EXPECT_FALSE(Fridge().Octodogs[0]->IsActiveSelf());
    for (int n = 1; n < Fridge().Octodogs.Size(); ++n) EXPECT_TRUE(Fridge().Octodogs[n]->IsActiveSelf()) << n;
    Pass(10);
    EXPECT_FALSE(Cooking().EventActive);
}

// Once the morning's cook has been taken, the refrigerator is off for the day; her prints are on the knife, and she
// cuts one sausage for each place on the plate before she serves it.
TEST_F(KitchenEventsTest, TheMorningsCookSwitchesTheRefrigeratorOffAndFillsThePlate) {
    StageCook(7.05f);
    Fridge().SetEnabled(true);
    Fridge().Prompt->SetEnabled(true);
    ASSERT_TRUE(Taken(Cooking()));
    EXPECT_FALSE(Fridge().IsEnabled());
    EXPECT_FALSE(Fridge().Prompt->IsEnabled());
    ASSERT_TRUE(Await([&] { return Cooking().EventPhase >= 6; }, 12));
    EXPECT_EQ(Cooking().Knife->FingerprintID, kVivedaID);
    ASSERT_TRUE(Await([&] { return !Cooking().EventActive; }, 90));
    EXPECT_EQ(Cooking().Loop, Cooking().Octodogs.Size() - 1);
    for (const Ref<Node>& octodog : Cooking().Octodogs) EXPECT_TRUE(octodog->IsActiveSelf());
    EXPECT_FALSE(Facet<StudentDay>(Student(kVivedaID)).InEvent);
    EXPECT_FALSE(Facet<StudentDay>(Student(kVivedaID)).CookingEvent);
}

// The bell catches her after she has put the knife back in its block: it is left free to be picked up.
TEST_F(KitchenEventsTest, TheBellAfterTheKnifeIsPutBackLeavesItFree) {
    StageCook(7.05f);
    ASSERT_TRUE(Taken(Cooking()));
    ASSERT_TRUE(Await([&] { return Cooking().EventPhase == kKnifeBackStep + 2; }, 90));
    Clock().SetTime(7.55f * kMinutesPerHour);
    RunFrames(2);
    ASSERT_FALSE(Cooking().EventActive);
    EXPECT_EQ(Cooking().Knife->GetNode().Parent(), nullptr);
    EXPECT_TRUE(Cooking().Knife->MyCollider->IsEnabled());
}

// A body at the counter, or on the way to the bench, is never taken into either event.
TEST_F(KitchenEventsTest, NeitherEventTakesABody) {
    DateGlobals::Weekday = DayOfWeek::Wednesday;
    Stage({kVivedaID});
    LayCorpse(kVivedaID, Cooking().EventLocations[0]->Position());
    RunFrom(7.05f);
    Pass(2);
    EXPECT_FALSE(Cooking().EventActive);
    EXPECT_TRUE(Cooking().EventCheck);
    RunFrom(13.01f);
    Pass(2);
    EXPECT_FALSE(Moving().EventActive);
    EXPECT_TRUE(Moving().EventCheck);
}

// Only poison that she carries as the box is left on the bench opens the window; an alarm holds Viveda where she is
// until it passes.
TEST_F(KitchenEventsTest, PoisonFoundTooLateIsNoUseAndAnAlarmOnlyHoldsHer) {
    DateGlobals::Weekday = DayOfWeek::Wednesday;
    Stage({kVivedaID});
    StudentScript& viveda = Stand(kVivedaID, Moving().EventLocation[0]->Position(), 0);
    RunFrom(13.06f);
    ASSERT_TRUE(Await([&] { return Moving().EventPhase == 4; }, 60));
    EXPECT_FALSE(Facet<StudentBody>(viveda).Bento->Parent());
    Facet<ZelvireState>(Zelvire()).PossessPoison = true;
    Facet<StudentSenses>(viveda).Alarmed = true;
    Pass(10);
    EXPECT_EQ(Moving().EventPhase, 4);
    EXPECT_TRUE(Moving().EventActive);
    EXPECT_TRUE(Moving().Prompt->HideButton[kPromptA]);
    Facet<StudentSenses>(viveda).Alarmed = false;
    EXPECT_TRUE(Await([&] { return Moving().EventPhase == 6; }, 20));
}

// Once Ravoza has seen a body she keeps her lunch in her hands and goes straight to eat: the bench is never offered.
TEST_F(KitchenEventsTest, AfterRavozaHasSeenABodyTheBoxNeverLeavesHerHands) {
    DateGlobals::Weekday = DayOfWeek::Wednesday;
    Stage({kVivedaID});
    Facet<StudentWitness>(Student(kRavozaID)).WitnessedCorpse = true;
    Facet<ZelvireState>(Zelvire()).PossessPoison = true;
    StudentScript& viveda = Stand(kVivedaID, Moving().EventLocation[0]->Position(), 0);
    RunFrom(13.06f);
    ASSERT_TRUE(Await([&] { return Moving().EventPhase >= 2; }, 60));
    EXPECT_GE(Moving().EventPhase, 7);
    ASSERT_TRUE(Await([&] { return Moving().EventPhase == 8; }, 2));
    const Node* holder = Facet<StudentBody>(viveda).Bento->Parent();
    EXPECT_TRUE(holder && holder->IsWithin(*Facet<StudentBody>(viveda).LeftItemParent));
    EXPECT_TRUE(Moving().Prompt->HideButton[kPromptA]);
}

// The poisoned meal leaves a body that is dead, of poison, marked so for the police, and no line over it.
TEST_F(KitchenEventsTest, ThePoisonedLunchKillsHerOfPoison) {
    DateGlobals::Weekday = DayOfWeek::Wednesday;
    Stage({kVivedaID});
    StudentScript& viveda = Stand(kVivedaID, Moving().EventLocation[4]->Position(), 0);
    Clock().SetTime(13.01f * kMinutesPerHour);
    Clock().StopTime = false;
    ASSERT_TRUE(Taken(Moving()));
    Facet<StudentMethods>(viveda).HeadFor(Moving().EventLocation[4]);
    Moving().EventPhase = 8;
    Moving().Prompt->SetFill(kPromptA, 0);
    RunFrames(2);
    ASSERT_TRUE(Moving().Poisoned);
    EXPECT_TRUE(Moving().Portal->InEvent);
    ASSERT_TRUE(Await([&] { return !Moving().EventActive; }, 25));

    EXPECT_FALSE(Facet<StudentMethods>(viveda).Alive());
    EXPECT_EQ(Facet<StudentFate>(viveda).DeathType, DeathType::Poison);
    EXPECT_TRUE(Facet<StudentBody>(viveda).Ragdoll->Poisoned);
    EXPECT_TRUE(Police().PoisonScene);
    EXPECT_FALSE(Moving().Portal->InEvent);
    EXPECT_TRUE(Moving().EventSubtitle->Text.empty());
}

}  // namespace
}  // namespace zv
