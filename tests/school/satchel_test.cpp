#include "engine/animation/animation.h"
#include "engine/animation/clip_library.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "school/looks/satchel_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "support/engine_test.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

class SatchelTest : public StagedSchoolTest {};

/// How far above the top of the bag its highest point is: its straps rise 10 cm.
float AboveTheBag(const SatchelScript& satchel) {
    constexpr float kBagTop = 0.02f;
    return satchel.Model->GetMesh()->GetBounds().Max.y - kBagTop;
}

TEST_F(SatchelTest, ASeatedPupilsSatchelStandsBesideTheSeatAndGoesBackOnWhenThePupilRises) {
    EnterSchoolLate();
    SkipTo(9);
    RunSeconds(2);
    int seated = 0;
    Manager().ForEachStudent(2, [&](StudentScript& student) {
        if (Facet<StudentIdentity>(student).Teacher ||
            !Facet<StudentBody>(student).CharacterAnimation->IsPlaying(Facet<StudentClips>(student).SitAnim))
            return;
        const SatchelScript& satchel = *Facet<Behaviour>(student).GetNode().Get<SatchelScript>();
        const Vec3 at = satchel.Satchel->Position(), hips = Facet<StudentBody>(student).Hips->Position();
        // On the floor and clear of the seat, not on the back where the chair's back would pass through it.
        EXPECT_LT(at.y - Facet<StudentMethods>(student).Position().y, 0.3f)
            << Facet<StudentIdentity>(student).StudentID;
        EXPECT_GT(Length(Flat(at - hips)), 0.3f) << Facet<StudentIdentity>(student).StudentID;
        // Rigid straps would stand up from it like legs.
        EXPECT_LT(AboveTheBag(satchel), 0.01f) << Facet<StudentIdentity>(student).StudentID;
        ++seated;
    });
    EXPECT_GT(seated, 4);

    StudentScript& pupil = Student(7);
    ASSERT_TRUE(Facet<StudentBody>(pupil).CharacterAnimation->IsPlaying(Facet<StudentClips>(pupil).SitAnim));
    // Out of her routine, which would sit her down again.
    Facet<Behaviour>(pupil).SetEnabled(false);
    Facet<StudentBody>(pupil).CharacterAnimation->CrossFade(Facet<StudentClips>(pupil).IdleAnim);
    RunSeconds(0.5f);
    const SatchelScript& satchel = *Facet<Behaviour>(pupil).GetNode().Get<SatchelScript>();
    EXPECT_EQ(satchel.Satchel->Parent(), &*satchel.Back);
    EXPECT_GT(satchel.Satchel->Position().y - Facet<StudentMethods>(pupil).Position().y, 0.9f);
    EXPECT_GT(AboveTheBag(satchel), 0.08f) << "worn without its straps";
}

/// A bare wearer: a body that can sit or walk, and her satchel on her back.
class SatchelSeatTest : public EngineTest {
protected:
    Node& root = GetScene().NewNode("Pupil");
    Node& back = root.AddChild("Back");
    Node& set_down = root.AddChild("SetDown");
    Node& bag = back.AddChild("Bag");
    Animation& body = root.Add<Animation>();
    SatchelScript& satchel = root.Add<SatchelScript>();

    SatchelSeatTest() {
        for (const char* name : {"test_sit", "test_walk"}) {
            NamedClip clip{{name}, {}};
            clip.Motion.Length = 1;
            ClipLibrary::Shared().Add(std::move(clip));
        }
        satchel.Body = body;
        satchel.Satchel = bag;
        satchel.Back = back;
        satchel.SetDown = set_down;
        satchel.Model = bag.Add<MeshRenderer>();
        satchel.SeatedClips = {"test_sit"};
    }
};

// Only a seated clip that plays and outweighs the rest counts: a weight written on a stopped clip does not.
TEST_F(SatchelSeatTest, OnlyASeatedClipThatPlaysMostlyPutsTheSatchelDown) {
    const struct {
        const char* Played;
        float SitWeight;
        bool Stopped;
        bool SetDown;
    } cases[] = {{"test_sit", 1, false, true},
                 {"test_sit", 0.5f, false, false},
                 {"test_sit", 1, true, false},
                 {"test_walk", 1, false, false}};
    for (const auto& [played, sit_weight, stopped, seated] : cases) {
        body.Stop();
        body.Play(played);
        if (stopped) body.Stop("test_sit");
        body["test_sit"].Weight = sit_weight;
        RunFrames();
        EXPECT_EQ(satchel.Seated(), seated) << played << " " << sit_weight << " " << stopped;
        EXPECT_EQ(bag.Parent(), seated ? &set_down : &back) << played << " " << sit_weight << " " << stopped;
    }
}

}  // namespace
}  // namespace zv
