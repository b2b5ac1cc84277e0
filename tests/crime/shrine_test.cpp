/*
 * Checks summoning at the shrine, where a dead victim comes back alive at the summon spot while
 * the shrine's victim count and the police corpse count follow. The tests lay bodies, or record a
 * death without one, then accept a row through Choose and read the counts and the manager's
 * student slot a few frames later.
 */
#include "crime/police/police_script.h"
#include "crime/shrine/pray_script.h"
#include "engine/input/input_state.h"
#include "engine/ui/label.h"
#include "player/prompts/prompt_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_methods.h"
#include "state/globals/student_globals.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

class ShrineTest : public StagedSchoolTest {
protected:
    PrayScript& Shrine() { return The<PrayScript>(); }
    /// Opens the window and accepts that row.
    void Choose(int row) {
        // A fill of zero counts as a finished hold, and a frame must run before the window shows.
        // The row is set directly, without moving through the list.
        Shrine().Prompt->SetFill(kPromptA, 0);
        RunFrames();
        ASSERT_TRUE(Shrine().Show);
        Shrine().Selected = row;
        Press(Button::A);
    }
};

TEST_F(ShrineTest, SummoningReplacesOnlyTheChosenVictimsBody) {
    Stage({PrayScript::kMaleVictim, PrayScript::kFemaleVictim});
    LayCorpse(PrayScript::kMaleVictim, InCorridor(-4));
    LayCorpse(PrayScript::kFemaleVictim, InCorridor(4));
    ASSERT_EQ(Shrine().Victims, 2);
    const int corpses = Police().Corpses;

    Choose(PrayScript::kSummon);
    RunFrames(2);
    // The other victim still lies in the corridor, and stays on the ledger.
    EXPECT_EQ(Shrine().Victims, 1);
    // Compared with the count from before the summoning, so exactly one body may leave the ledger
    // although two were laid.
    EXPECT_EQ(Police().Corpses, corpses - 1);
    const Ref<StudentScript>& summoned = Manager().Students[PrayScript::kFemaleVictim];
    ASSERT_TRUE(summoned);
    EXPECT_TRUE(Facet<StudentMethods>(summoned).Alive());
    EXPECT_LT(Distance(Facet<StudentMethods>(summoned).Position(), Shrine().SummonSpot->Position()), 1.0f);
    EXPECT_FALSE(Shrine().Show);
}

TEST_F(ShrineTest, ABodyAlreadyTakenOffTheLedgerIsNotTakenOffAgain) {
    Stage({PrayScript::kMaleVictim, PrayScript::kFemaleVictim});
    LayCorpse(PrayScript::kMaleVictim, InCorridor(-4));
    LayCorpse(PrayScript::kFemaleVictim, InCorridor(4));
    // As a disposal does, which leaves the student's object in the school.
    Police().RemoveCorpse(Facet<StudentBody>(Manager().Students[PrayScript::kFemaleVictim]).Ragdoll);
    ASSERT_EQ(Shrine().Victims, 2);
    // Taken after the removal above. If summoning took the same body off again, the later count
    // would be one lower than this.
    const int corpses = Police().Corpses;

    Choose(PrayScript::kSummon);
    RunFrames(2);
    EXPECT_EQ(Police().Corpses, corpses);
    EXPECT_EQ(Shrine().Victims, 1);
    EXPECT_TRUE(Facet<StudentMethods>(Manager().Students[PrayScript::kFemaleVictim]).Alive());
}

TEST_F(ShrineTest, ADimmedVictimRowSummonsNobodyAndKeepsTheWindowOpen) {
    // The death is recorded before staging and no corpse is laid, so there is a dead victim but no
    // body to offer.
    StudentGlobals::SetStudentDead(PrayScript::kFemaleVictim, true);
    Stage({});
    EXPECT_EQ(Shrine().VictimLabel->Alpha(), kDimmed);
    Choose(PrayScript::kSummon);
    // Gives the window one more frame in which it would close if the row had been accepted.
    RunFrames();
    EXPECT_TRUE(Shrine().Show);
    EXPECT_FALSE(Manager().Students[PrayScript::kFemaleVictim]);
}

}  // namespace
}  // namespace zv
