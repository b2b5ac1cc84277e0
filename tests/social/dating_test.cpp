#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/widgets.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/student/student_basics.h"
#include "school/student/student_talk.h"
#include "school/time/clock_script.h"
#include "social/dating/dating_minigame_script.h"
#include "state/globals/dating_globals.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

using Date = DatingMinigameScript;

class DatingTest : public StagedSchoolTest {
protected:
    /// A school day with only the two, and a date begun through its prompt and run up to the conversation.
    Date& BeginDate(bool rose = false) {
        Stage({kVivedaID, kSuitorID});
        Facet<StudentTalk>(Student(kSuitorID)).Rose = rose;
        Date& date = The<Date>();
        date.Testing = true;
        RunFrames(2);
        date.Prompt->SetFill(kPromptA, 0);
        EXPECT_TRUE(RunUntil([&] { return date.Phase == Date::kConversation; }, 20));
        return date;
    }
    void Tap(Axis axis, float value) {
        InputState::Current().Scripted.Axes[static_cast<size_t>(axis)] = value;
        RunFrames();
        InputState::Current().Scripted.Axes[static_cast<size_t>(axis)] = 0;
        RunFrames();
    }
    void Choose(Date& date, int option) {
        while (date.Selected != option) Tap(Axis::DpadY, date.Selected < option ? -1.0f : 1.0f);
        Press(Button::A);
        RunFrames(2);
    }
    void SayGoodbye(Date& date) {
        Choose(date, Date::kGoodbye);
        RunSeconds(1.2f);
        Press(Button::A);
        EXPECT_TRUE(RunUntil([&] { return !date.GetNode().IsActive(); }, 6));
    }
};

TEST_F(DatingTest, OneHoldOfThePromptStartsOneDate) {
    Stage({kVivedaID, kSuitorID});
    Date& date = The<Date>();
    date.Testing = true;
    RunFrames(2);
    date.Prompt->SetFill(kPromptA, 0);
    RunSeconds(2);
    ASSERT_TRUE(date.Matchmaking);
    EXPECT_EQ(date.Prompt->Fill(kPromptA), 1);
    const Node& camera = Facet<ZelvireScreen>(Zelvire()).MainCamera->GetNode();
    const Vec3 drifted = camera.Position();
    const float timer = date.Timer;
    // A circle left empty, as by a button still held, begins nothing again.
    date.Prompt->SetFill(kPromptA, 0);
    RunFrames(2);
    EXPECT_GT(date.Timer, timer);
    EXPECT_LT(Distance(camera.Position(), drifted), 0.1f);
}

TEST_F(DatingTest, AnswersTakeTheLevelBeforeTheClampAndTheAffectionIsStoredForTheNextDate) {
    DatingGlobals::SuitorTrait.Set(kWisdomTrait, 1);
    Date& date = BeginDate(true);
    EXPECT_EQ(date.AffectionLevel, 0);
    EXPECT_EQ(date.DialogueLabel->Text, date.Greetings[0]);
    EXPECT_EQ(date.Multiplier, 1);
    EXPECT_TRUE(The<ClockScript>().StopTime);

    // The second compliment displeases her: none stays none, but reads as the first level until it is taken again.
    Choose(date, Date::kCompliment);
    Tap(Axis::DpadX, 1);
    Press(Button::A);
    RunFrames(2);
    EXPECT_EQ(date.Affection, 0);
    EXPECT_EQ(date.AffectionLevel, 1);
    EXPECT_FLOAT_EQ(date.Labels[Date::kCompliment]->Alpha(), kDimmed);
    // A spent option is refused.
    Press(Button::A);
    RunFrames(2);
    EXPECT_FALSE(date.Complimenting);

    // The rose, at the first level's line, and the cursor on it from the start.
    Choose(date, Date::kGift);
    for (int gift = 1; gift < date.GiftBGs.Size(); ++gift) {
        EXPECT_EQ(date.GiftBGs[gift]->Tint == kWhite, gift == date.GiftSelected) << gift;
    }
    Press(Button::A);
    RunFrames(2);
    EXPECT_EQ(date.DialogueLabel->Text, date.GiveGifts[1]);
    EXPECT_EQ(date.Affection, 1);

    // Wisdom pays once, and no answer passes full affection.
    date.Affection = 99.5f;
    Choose(date, Date::kShowOff);
    Tap(Axis::DpadY, -1);
    Press(Button::A);
    RunFrames(2);
    EXPECT_EQ(date.Affection, 100);
    EXPECT_EQ(date.AffectionLevel, 5);
    EXPECT_EQ(DatingGlobals::TraitDemonstrated.Get(kWisdomTrait), 1);
    EXPECT_EQ(DatingGlobals::Affection, 0) << "stored only when the date ends";

    SayGoodbye(date);
    EXPECT_EQ(DatingGlobals::Affection, 100);
    EXPECT_FALSE(The<ClockScript>().StopTime);
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
    EXPECT_TRUE(Facet<Behaviour>(Student(kVivedaID)).IsEnabled());

    // The next day's date opens where this one ended, and remembers what was said.
    Date& next = BeginDate();
    EXPECT_EQ(next.AffectionLevel, 5);
    EXPECT_EQ(next.DialogueLabel->Text, next.Greetings[5]);
    EXPECT_FLOAT_EQ(next.ComplimentLabels[2]->Alpha(), kDimmed);
    Choose(next, Date::kShowOff);
    Tap(Axis::DpadY, -1);
    Press(Button::A);
    RunFrames(2);
    EXPECT_EQ(next.DialogueLabel->Text, "Uh...you already told me about that...");
    EXPECT_EQ(next.Affection, 100);
    // Without a rose the gift is refused.
    Choose(next, Date::kGift);
    Press(Button::A);
    RunFrames(2);
    EXPECT_TRUE(next.GivingGift);
}

}  // namespace
}  // namespace zv
