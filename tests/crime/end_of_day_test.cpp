#include "crime/bodies/ragdoll_script.h"
#include "crime/police/end_of_day_script.h"
#include "engine/input/input_state.h"
#include "engine/render/projector.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/weapons/weapon_script.h"
#include "state/globals/home_globals.h"
#include "state/globals/player_globals.h"
#include "state/globals/school_globals.h"
#include "state/globals/student_globals.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

constexpr int kVictim = 2, kOther = 3;

class EndOfDay : public StagedSchoolTest {
protected:
    /// Ends the day and turns every page until she is home. Returns all that the account said.
    std::string HearAccount() {
        std::string account, last;
        Police().BeginFadingOut();
        const Ref<EndOfDayScript> day = Police().EndOfDay;
        for (int frame = 0; day && frame < 3000; ++frame) {
            Time::SetScale(10);
            InputState::Current().Scripted.Buttons.Set(Button::A, frame % 2 == 0);
            if (day->Label->Text != last) account += (last = day->Label->Text) + "\n";
            RunFrames(1);
        }
        InputState::Current().Scripted.Buttons.Set(Button::A, false);
        EXPECT_TRUE(HomeGlobals::Night) << account;
        return account;
    }
    static void ExpectTold(const std::string& account, std::string_view words) {
        EXPECT_NE(account.find(words), std::string::npos) << words << " is not in:\n" << account;
    }
};

TEST_F(EndOfDay, APushFromTheRoofBringsTheFenceAndCountsOnce) {
    // Yesterday's victim.
    StudentGlobals::SetStudentDying(kOther, true);
    StudentGlobals::SetStudentDead(kOther, true);
    Stage({kVictim});
    const Vec3 edge = GetScene().Find("RooftopSpot Place")->Position();
    StudentScript& victim = Stand(kVictim, edge, kWest);
    victim.OfferPush();
    PlaceHer(edge + kRight * 0.9f, kWest);
    ASSERT_TRUE(RunUntil([&] { return victim.Prompt->SetFill(kPromptA, 0), Zelvire().RoofPush; }, 1));
    Pass(2.5f);
    Shot("roof_push", victim, {2.5f, 1.5f, -1.5f});
    ASSERT_TRUE(Await([&] { return Zelvire().CanMove; }, 8));
    Pass(3);
    EXPECT_LT(victim.Ragdoll->Position().y, 2.5f);

    const std::string account = HearAccount();
    ExpectTold(account, "appears to have fallen to their death");
    ExpectTold(account, "erects a fence");
    EXPECT_TRUE(StudentGlobals::GetStudentDead(kVictim));
    EXPECT_EQ(PlayerGlobals::Kills, 1);

    Stage({});
    EXPECT_TRUE(GetScene().Find("RoofFence"));
    PlaceHer(edge + kRight * 3.0f, kWest + 30);
    Shot("roof_fence");
}

TEST_F(EndOfDay, ThePoliceNameOnlyBodiesThatAreLeftAndArrestTheOwnerOfThePrints) {
    constexpr int kFramed = 4;
    Stage({kVictim, kOther});
    LayCorpse(kVictim, InCorridor(-10));
    LayCorpse(kOther, {0, 0, -84});
    const std::string left = Student(kOther).Name;
    Police().RemoveCorpse(Student(kVictim).Ragdoll);
    WeaponScript& bat = *Zelvire().WeaponManager->Weapons[kBatID];
    bat.Blood->SetEnabled(true);
    bat.FingerprintID = kFramed;

    const std::string account = HearAccount();
    ExpectTold(account, "The police discover the corpse of " + left + ".");
    ExpectTold(account, "that is stained with blood.");
    ExpectTold(account, "they have arrested the perpetrator");
    EXPECT_TRUE(StudentGlobals::GetStudentArrested(kFramed));
}

}  // namespace
}  // namespace zv
