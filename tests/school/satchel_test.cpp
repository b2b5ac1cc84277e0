#include "engine/animation/animation.h"
#include "school/looks/satchel_script.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

class SatchelTest : public StagedSchoolTest {};

TEST_F(SatchelTest, ASeatedPupilsSatchelStandsBesideTheSeatAndGoesBackOnWhenThePupilRises) {
    EnterSchoolLate();
    SkipTo(9);
    RunSeconds(2);
    int seated = 0;
    Manager().ForEachStudent(2, [&](StudentScript& student) {
        if (student.Teacher || !student.CharacterAnimation->IsPlaying(student.SitAnim)) return;
        const SatchelScript& satchel = *student.GetNode().Get<SatchelScript>();
        const Vec3 at = satchel.Satchel->Position(), hips = student.Hips->Position();
        // On the floor and clear of the seat, not on the back where the chair's back would pass through it.
        EXPECT_LT(at.y - student.Position().y, 0.3f) << student.StudentID;
        EXPECT_GT(Length(Flat(at - hips)), 0.3f) << student.StudentID;
        ++seated;
    });
    EXPECT_GT(seated, 4);

    StudentScript& pupil = Student(7);
    ASSERT_TRUE(pupil.CharacterAnimation->IsPlaying(pupil.SitAnim));
    // Out of her routine, which would sit her down again.
    pupil.SetEnabled(false);
    pupil.CharacterAnimation->CrossFade(pupil.IdleAnim);
    RunSeconds(0.5f);
    const SatchelScript& satchel = *pupil.GetNode().Get<SatchelScript>();
    EXPECT_EQ(satchel.Satchel->Parent(), &*satchel.Back);
    EXPECT_GT(satchel.Satchel->Position().y - pupil.Position().y, 0.9f);
}

}  // namespace
}  // namespace zv
