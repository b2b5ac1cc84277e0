#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/lockers/tall_locker_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_clothes.h"
#include "school/student/student_ids.h"
#include "school/student/student_script.h"
#include "social/events/rinaka_pool_event_script.h"
#include "state/globals/date_globals.h"
#include "support/school_test.h"

namespace zv {
namespace {

class PoolEventTest : public SchoolTest {
protected:
    PoolEventTest() {
        DateGlobals::Weekday = DayOfWeek::Thursday;
        EnterSchool();
    }

    RinakaPoolEventScript& Pool() { return The<RinakaPoolEventScript>(); }
    TallLockerScript& Locker() { return *Manager().CommunalLocker; }
};

// Broken off at the locker or in the middle of the drop, her lunch leaves nothing held: not the locker that only she
// was using, not the protagonist's control, not a drop to offer.
TEST_F(PoolEventTest, EndingAtAnyMomentLetsGoOfTheLockerAndOfHer) {
    struct Case {
        int Phase;
        int LockerUser;
        bool Murdering;
    };
    for (const Case& c :
         {Case{RinakaPoolEventScript::kChanging, kRinakaID, false},
          Case{RinakaPoolEventScript::kChangingBack, kRinakaID, false},
          Case{RinakaPoolEventScript::kChanging, 2, false}, Case{RinakaPoolEventScript::kDozing, 0, true}}) {
        RinakaPoolEventScript& pool = Pool();
        pool.SetEnabled(true);
        pool.Rival = Student(kRinakaID);
        pool.Phase = c.Phase;
        Locker().Student = c.LockerUser ? Ref<StudentScript>(Student(c.LockerUser)) : nullptr;
        Facet<StudentClothes>(Student(kRinakaID)).Schoolwear = SchoolwearType::Swimsuit;
        pool.Murdering = c.Murdering;
        pool.Prompt->SetEnabled(c.Phase == RinakaPoolEventScript::kDozing);
        Facet<ZelvireActions>(Zelvire()).CanMove = !c.Murdering;

        pool.EndEvent();
        EXPECT_FALSE(pool.IsEnabled());
        EXPECT_EQ(Locker().Student == Ref<StudentScript>(Student(2)), c.LockerUser == 2) << c.Phase;
        EXPECT_FALSE(Locker().Student == Ref<StudentScript>(Student(kRinakaID))) << c.Phase;
        EXPECT_FALSE(pool.Murdering);
        EXPECT_FALSE(pool.Prompt->IsEnabled()) << c.Phase;
        EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove) << c.Phase;
        EXPECT_EQ(Facet<StudentClothes>(Student(kRinakaID)).Schoolwear, SchoolwearType::Uniform);
    }
}

// Killed before lunch, her body is left where it fell.
TEST_F(PoolEventTest, ABodyIsNeverTakenToThePool) {
    StudentScript& rinaka = Student(kRinakaID);
    rinaka.BecomeRagdoll();
    SkipTo(13.05f);
    const Vec3 fell_at = rinaka.Position();
    RunSeconds(3);
    EXPECT_EQ(Pool().Phase, 0);
    EXPECT_FALSE(rinaka.InEvent);
    EXPECT_LT(Distance(rinaka.Position(), fell_at), 0.5f);
}

}  // namespace
}  // namespace zv
