/*
 * Plays the button game that switches off an alarm on the rival's phone, through success, a wrong
 * press and the conditions under which it may not start. The fixture lays out rival, phone and
 * protagonist by hand, and Use then starts the game through its prompt. From there a test
 * alternates AwaitAsked, which waits for a button to be asked, and Answer, which presses the right
 * or a wrong one.
 */
#include "crime/traps/pickpocket_minigame_script.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_fate.h"
#include "school/student/student_senses.h"
#include "social/events/phone_minigame_script.h"
#include "social/events/rinaka_event_shells.h"
#include "support/school_test.h"

namespace zv {
namespace {

// In the order of ButtonID, which counts from 1: an asked 1 is A and an asked 4 is Y. Answer
// relies on this order.
constexpr Button kButtons[] = {Button::A, Button::B, Button::X, Button::Y};

/// Her phone lies on the roof deck beside her, as her Thursday after class would leave it.
class PhoneAlarmTest : public SchoolTest {
protected:
    PhoneAlarmTest() {
        EnterSchool();
        Node& rival = Facet<Behaviour>(Student(kVivedaID)).GetNode();
        rival.SetPosition({0, 12, -29.2f});
        // With her script off she stays where she was put, and her own day cannot lead her away
        // during a test.
        Facet<Behaviour>(Student(kVivedaID)).SetEnabled(false);
        // Out of her hand, so that only the tampering moves it.
        Node& phone = *Facet<StudentBody>(Student(kVivedaID)).SmartPhone;
        phone.SetParent(nullptr);
        phone.SetActive(true).SetPosition(Game().GetNode().Position() + kUp * 0.02f);
        // Taken once the phone lies in place, as the mark against which later moves and the return
        // are measured.
        resting_ = phone.Position();
        Facet<Behaviour>(Zelvire()).GetNode().SetPosition({0.9f, 12, -29});
        RunFrames(2);
    }
    PhoneMinigameScript& Game() { return The<PhoneMinigameScript>(); }
    PickpocketMinigameScript& Presses() { return *Game().PickpocketMinigame; }
    Node& Phone() { return *Facet<StudentBody>(Student(kVivedaID)).SmartPhone; }
    Node& Her() { return Facet<Behaviour>(Zelvire()).GetNode(); }
    /// As if she had held the prompt's button.
    void Use() {
        Game().Prompt->SetFill(kPromptA, 0);
        RunFrames(2);
    }
    // False when no button was asked in time. A ButtonID of 0 means that nothing is being asked.
    bool AwaitAsked() {
        return RunUntil([&] { return Presses().ButtonID != 0; }, 2);
    }
    // Needs a button to be asked, since an ID of 0 would put the right answer at index -1. The
    // wrong answer is the next button round: an asked 2 gives index 1, B, when right and index 2,
    // X, when wrong, while an asked 4 wraps to index 0, A.
    void Answer(bool right) {
        const int asked = Presses().ButtonID;
        Press(kButtons[right ? asked - 1 : asked % 4]);
    }

    Vec3 resting_;
};

TEST_F(PhoneAlarmTest, FivePressesSwitchTheAlarmOffAndASecondLaterSpoilHerThursday) {
    ASSERT_TRUE(Game().Prompt->IsEnabled());
    Use();
    ASSERT_TRUE(Game().Tampering);
    EXPECT_FALSE(Her().IsActive());
    EXPECT_FALSE(Facet<ZelvireActions>(Zelvire()).CanMove);
    EXPECT_EQ(The<RinakaThursdayAfterClassEventScript>().Rival.Get(), &Student(kVivedaID)) << "taken from the school";
    RunSeconds(0.5f);
    EXPECT_EQ(Phone().Position(), resting_) << "nothing moves before the first press";

    for (int press = 1; press <= PickpocketMinigameScript::kPressesToWin; ++press) {
        ASSERT_TRUE(AwaitAsked()) << press;
        Answer(true);
        RunSeconds(0.4f);
        if (press == 1) {
            EXPECT_NEAR(Phone().Position().x, 0.4f, 0.01f) << "slid aside";
            // One hold acts once: an emptied circle now neither starts it again nor takes the phone's place anew.
            Game().Prompt->SetFill(kPromptA, 0);
            RunFrames(2);
            // The phone lies at 0.4 by now, so a second start would have stored that place and
            // later put the phone back there.
            EXPECT_EQ(Game().OriginalPosition, resting_);
        }
    }
    const Renderer& screen = *Phone().GetInChildren<Renderer>(Search::All);
    EXPECT_EQ(screen.Materials[1].MainTexture, Game().AlarmOff);
    EXPECT_TRUE(Game().GetNode().IsActive());
    EXPECT_FALSE(The<RinakaThursdayAfterClassEventScript>().Sabotaged) << "not before it is put back";
    // The result is not immediate: the spoiled event, the returned phone and her regained control
    // are checked only after this wait.
    RunSeconds(1.2f);
    EXPECT_TRUE(The<RinakaThursdayAfterClassEventScript>().Sabotaged);
    EXPECT_LT(Distance(Phone().Position(), resting_), 0.01f);
    EXPECT_TRUE(Her().IsActive());
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
    EXPECT_FALSE(Game().GetNode().IsActive()) << "once a day";
}

TEST_F(PhoneAlarmTest, AWrongPressPutsHerAtTheRivalsBackInPlainSight) {
    Use();
    ASSERT_TRUE(AwaitAsked());
    Answer(true);
    ASSERT_TRUE(AwaitAsked());
    Answer(false);
    RunFrames(1);
    EXPECT_FALSE(Game().Tampering);
    EXPECT_FALSE(The<RinakaThursdayAfterClassEventScript>().Sabotaged);
    EXPECT_TRUE(Her().IsActive());
    // The rival stands at z -29.2, so this is 0.7 away from her on the same x.
    EXPECT_EQ(Her().Position(), Vec3(0, 12, -28.5f));
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).Pickpocketing);
    const StudentSenses& senses = Facet<StudentSenses>(Student(kVivedaID));
    EXPECT_TRUE(senses.ZelvireVisible);
    EXPECT_EQ(senses.Alarm, 200);
    EXPECT_NEAR(Phone().Position().x, 0.4f, 0.01f) << "it stays as far as it got";
    EXPECT_FALSE(Game().GetNode().IsActive());
}

TEST_F(PhoneAlarmTest, WithoutTheRivalAndHerPhoneThereNothingStarts) {
    // The loop restores the phone and the rival's node but not her death, so the dead rival has to
    // remain the last case.
    const struct {
        const char* What;
        std::function<void()> Take;
    } cases[] = {
        {"phone put away", [&] { Phone().SetActive(false); }},
        {"phone elsewhere", [&] { Phone().SetPosition(resting_ + Vec3(3, 0, 0)); }},
        {"rival gone", [&] { Facet<Behaviour>(Student(kVivedaID)).GetNode().SetActive(false); }},
        {"rival dead", [&] { Facet<StudentFate>(Student(kVivedaID)).DeathType = DeathType::Poison; }},
    };
    for (const auto& c : cases) {
        Phone().SetActive(true).SetPosition(resting_);
        Facet<Behaviour>(Student(kVivedaID)).GetNode().SetActive(true);
        // What Use emptied while it was off; a player could not have held it.
        Game().Prompt->SetFill(kPromptA, 1);
        RunFrames(2);
        // Shows that the prompt was on offer just before, so that what Take removes is the cause
        // of its going off.
        ASSERT_TRUE(Game().Prompt->IsEnabled()) << c.What;
        c.Take();
        RunFrames(2);
        EXPECT_FALSE(Game().Prompt->IsEnabled()) << c.What;
        // The circle is emptied although the prompt is off, which must not start the game either.
        Use();
        EXPECT_FALSE(Game().Tampering) << c.What;
        EXPECT_TRUE(Her().IsActive()) << c.What;
    }
}

}  // namespace
}  // namespace zv
