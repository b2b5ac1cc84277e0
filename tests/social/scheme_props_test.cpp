/*
 * Works the props of two schemes, a stolen phone and a copied answer sheet, and checks the scheme
 * stage together with what she carries. Stage prepares the scene, Use or FaceThePhone brings her
 * before a prompt, and Hold presses its button. As a prop is taken or returned, the stage in
 * SchemeGlobals, the flag in her inventory and the node in the scene have to change together. Two
 * further tests look at when the sheet is gone and at the alarms raised by a search.
 */
#include "engine/physics/character_controller.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "school/lockers/tall_locker_script.h"
#include "school/manager/student_manager_script.h"
#include "school/senses/alarm_disc_script.h"
#include "school/time/clock_script.h"
#include "social/schemes/exam_props.h"
#include "social/schemes/rival_phone_script.h"
#include "social/schemes/rummage_spot_script.h"
#include "social/schemes/scheme_stage.h"
#include "social/schemes/schemes_script.h"
#include "state/globals/date_globals.h"
#include "state/globals/scheme_globals.h"
#include "support/props_test.h"

namespace zv {
namespace {

class SchemePropsTest : public PropsTest {
protected:
    InventoryScript& Pockets() { return *Facet<ZelvireSchool>(Zelvire()).Inventory; }
    /// She stands before the prompt's node and holds its button.
    void Use(PromptScript& prompt, float metres, Button button = Button::A) {
        Approach(prompt.GetNode(), metres);
        // A failed assertion leaves this helper only, before the button is held; the calling test
        // goes on to its own checks.
        ASSERT_TRUE(prompt.IsAddressed()) << prompt.GetNode().Name();
        Hold(button);
    }
    /// Before the open locker, in line with the phone on its shelf.
    void FaceThePhone(const TallLockerScript& locker) {
        const Node& node = locker.GetNode();
        // The point is given in the locker's own space: level with the phone sideways, at floor
        // height and 0.9 in front. The half turn added to the locker's heading makes her look back
        // at it.
        PlaceHer(node.TransformPoint({locker.RivalPhone->GetNode().LocalPosition().x, 0, 0.9f}),
                 node.EulerAngles().y + 180);
        RunSeconds(0.8f);
    }
};

TEST_F(SchemePropsTest, ThePhoneGoesBackBeforeASnoopWithoutAdvancingTheScheme) {
    Stage({});
    // Stage 1 is the step before the theft: taking the phone leads to 2, and putting it back must
    // leave it at 2.
    SchemeGlobals::SetSchemeStage(kSnoopScheme, 1);
    TallLockerScript& locker = *The<StudentManagerScript>().CommunalLocker;
    RivalPhoneScript& phone = *locker.RivalPhone;
    // As when the rival has changed into her robe.
    phone.GetNode().SetActive(true);
    locker.Open = true;
    FaceThePhone(locker);
    ASSERT_TRUE(phone.Prompt->IsAddressed());
    Hold(Button::A);
    EXPECT_EQ(SchemeGlobals::GetSchemeStage(kSnoopScheme), 2);
    EXPECT_TRUE(phone.Stolen);
    EXPECT_TRUE(Pockets().RivalPhone);
    EXPECT_FALSE(phone.GetNode().IsActive());

    auto& spot = The<StolenPhoneSpotScript>();
    // Kept before the prompt is used, because the spot can no longer be found in the scene
    // afterwards.
    const Vec3 there = spot.GetNode().Position();
    Use(*spot.Prompt, -0.8f);
    EXPECT_EQ(SchemeGlobals::GetSchemeStage(kSnoopScheme), 2);
    EXPECT_FALSE(Pockets().RivalPhone);
    EXPECT_TRUE(phone.GetNode().IsActive());
    EXPECT_EQ(phone.GetNode().Position(), there);
    EXPECT_FALSE(GetScene().Find("StolenPhoneSpot"));
}

TEST_F(SchemePropsTest, TheCopiesArePickedUpOnceAndTheSpotThenOnlyTakesTheSheetBack) {
    Stage({});
    auto& sheet = The<AnswerSheetScript>();
    // The three props are reached through one another, from the sheet to the door gap and from
    // there to the drawers.
    DoorGapScript& gap = *sheet.DoorGap;
    RummageSpotScript& drawers = *gap.RummageSpot;
    Use(*sheet.Prompt, 0.8f);
    EXPECT_EQ(SchemeGlobals::GetSchemeStage(kExamScheme), 2);
    EXPECT_TRUE(Pockets().AnswerSheet);
    EXPECT_FALSE(drawers.Prompt->IsEnabled());

    Use(*gap.Prompt, -0.9f);
    EXPECT_EQ(SchemeGlobals::GetSchemeStage(kExamScheme), 3);
    EXPECT_FALSE(Pockets().AnswerSheet);
    // The gap offers its prompt again only once the copies are ready. She has not moved since
    // slipping the sheet in, so no new approach is needed.
    RunSeconds(4.2f);
    ASSERT_TRUE(gap.Prompt->IsAddressed());
    // Held on, the copies are picked up once, and the gap has nothing more to offer.
    Hold(Button::A, 2);
    EXPECT_EQ(SchemeGlobals::GetSchemeStage(kExamScheme), 4);
    EXPECT_TRUE(Pockets().DuplicateSheet);
    EXPECT_FALSE(gap.Prompt->IsEnabled());
    EXPECT_FALSE(gap.Papers[2]->IsActiveSelf());

    // Taking the sheet from its place left the spot nothing to give out: it takes the sheet back.
    EXPECT_EQ(drawers.Prompt->LabelText(kPromptA), "     Return Answer Sheet");
    // Called directly in place of a full search. The sheet already left her pockets at the gap, so
    // the stage moving to 5 is what marks the return.
    drawers.GetReward();
    EXPECT_EQ(SchemeGlobals::GetSchemeStage(kExamScheme), 5);
    EXPECT_FALSE(Pockets().AnswerSheet);
    EXPECT_FALSE(drawers.GetNode().IsActiveSelf());
}

TEST_F(SchemePropsTest, AnEndedSchemeStaysEndedWhenItsPhoneIsTaken) {
    Stage({});
    // Taking the phone would normally move the stage on, which here would bring a finished scheme
    // back to life.
    SchemeGlobals::SetSchemeStage(kSnoopScheme, kSchemeOver);
    TallLockerScript& locker = *The<StudentManagerScript>().CommunalLocker;
    locker.RivalPhone->GetNode().SetActive(true);
    locker.Open = true;
    FaceThePhone(locker);
    Hold(Button::A);
    ASSERT_TRUE(Pockets().RivalPhone);
    EXPECT_EQ(SchemeGlobals::GetSchemeStage(kSnoopScheme), kSchemeOver);
}

TEST_F(SchemePropsTest, OnAFridayAfterHalfPastOneTheSheetAndItsSpotAreGone) {
    Stage({});
    auto& sheet = The<AnswerSheetScript>();
    RummageSpotScript& drawers = *sheet.DoorGap->RummageSpot;
    DateGlobals::Weekday = DayOfWeek::Thursday;
    // The hour stays at 14 for both days, so the weekday alone decides. Start is called by hand
    // because the props make this choice there.
    sheet.Clock->HourTime = 14;
    sheet.Start();
    drawers.Start();
    EXPECT_TRUE(sheet.GetNode().IsActiveSelf());
    EXPECT_TRUE(drawers.GetNode().IsActiveSelf());
    DateGlobals::Weekday = DayOfWeek::Friday;
    sheet.Start();
    drawers.Start();
    EXPECT_FALSE(sheet.GetNode().IsActiveSelf());
    EXPECT_FALSE(drawers.GetNode().IsActiveSelf());
}

TEST_F(SchemePropsTest, EveryFrameOfASearchRaisesASilentAlarmAtEverySpot) {
    Stage({});
    const int spots = static_cast<int>(GetScene().FindAll<RummageSpotScript>().size());
    // Guards the comparison below, which would also hold with no spots and no discs.
    ASSERT_GE(spots, 3);
    // The flag alone stands for a search, without her being near any of the spots.
    Facet<ZelvireActions>(Zelvire()).Rummaging = true;
    RunFrames();
    const auto discs = GetScene().FindAll<AlarmDiscScript>();
    EXPECT_EQ(static_cast<int>(discs.size()), spots);
    for (const AlarmDiscScript* disc : discs) EXPECT_TRUE(disc->NoScream);
    Facet<ZelvireActions>(Zelvire()).Rummaging = false;
}

}  // namespace
}  // namespace zv
