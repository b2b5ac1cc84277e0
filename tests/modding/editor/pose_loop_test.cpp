/*
 * Checks that pose files are laid over a playing figure at the right moments, and that custom
 * animations ease through a series of poses. The tests write their own pose texts into the assets,
 * add a loop or animation component, run frames and measure how far a bone ends up from the
 * expected turn. A loop's mode selects which of the figure's clips it waits for: 0 idle, 1 walk, 2
 * run. The later fixture builds whole animation files and plays them on a student, where progress
 * is counted in frames.
 */
#include "modding/editor/pose_loop.h"
#include "engine/animation/animation.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/storage/assets.h"
#include "modding/editor/custom_animation.h"
#include "modding/editor/editor_names.h"
#include "modding/editor/pose_mod.h"
#include "modding/editor/transform_line.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "support/school_test.h"

namespace zv {
namespace {

/// A turn about x, in degrees.
Quat Nod(float degrees) {
    return Euler({degrees, 0, 0});
}

// Uses the engine's own TransformLine to build the text, so the tests follow the file format if
// that changes. Scale is fixed at 1.
std::string Line(std::string_view bone, const Quat& turn, Vec3 place = Vec3(0, 0.1f, 0)) {
    return TransformLine{std::string(bone), turn, Vec3(1), place}.Text();
}

// ASSERT_TRUE returns from this helper only. A failed write marks the test as failed, but the
// caller carries on.
void WritePose(std::string_view name, const std::string& text) {
    ASSERT_TRUE(Assets::Write(fmt::format("PoseMode/Poses/{}.txt", name), text));
}

class PoseLoopTest : public SchoolTest {
protected:
    void SetUp() override { EnterSchool(); }

    Node& Her() { return Facet<Behaviour>(Zelvire()).GetNode(); }
    // The name must be a bone of that figure, because the result is dereferenced at once.
    Node& Bone(Node& figure, std::string_view name) { return *qz_PoseMod::FindBone(figure, name); }
    /// How far the bone is turned from that, in degrees.
    float Off(Node& figure, std::string_view bone, const Quat& turn) {
        return Angle(Bone(figure, bone).LocalRotation(), turn);
    }
    Animation& HerAnimation() { return *Facet<ZelvireRig>(Zelvire()).CharacterAnimation; }
};

TEST_F(PoseLoopTest, AWalkPoseTakesHoldFromTheFirstFrameOfHerWalkAndNotWhileSheStands) {
    WritePose("Stoop", Line("Head", Nod(40)) + Line("LeftHand", Nod(-50)));
    qz_PoseLoop& loop = Her().Add<qz_PoseLoop>();
    loop.Pose(1, "Stoop");
    EXPECT_EQ(loop.PoseFileLines.Size(), 2);
    EXPECT_EQ(loop.zel.Get(), &Zelvire());
    EXPECT_EQ(loop.mPoseMode.Get(), &The<qz_PoseMod>());

    RunFrames(10);
    const std::string walk = Facet<ZelvireAnims>(Zelvire()).WalkAnim;
    ASSERT_FALSE(HerAnimation().IsPlaying(walk));
    EXPECT_EQ(loop.x, 0);
    EXPECT_GT(Off(Her(), "Head", Nod(40)), 5);

    // Walking is started through the on-screen stick, so her own movement code chooses the clip.
    // The stick is let go before the ASSERT, which would otherwise leave the test early with it
    // still pushed.
    Input::SetOnScreen(Axis::Vertical, 1);
    const bool walking = RunUntil([&] { return HerAnimation().IsPlaying(walk); }, 2);
    Input::SetOnScreen(Axis::Vertical, 0);
    ASSERT_TRUE(walking);
    // Still fading in from her idle, and the pose is already hers.
    EXPECT_LT(HerAnimation().State(walk).Weight, 1);
    EXPECT_EQ(loop.x, 2);
    EXPECT_LT(Off(Her(), "Head", Nod(40)), 0.5f);
    EXPECT_LT(Off(Her(), "LeftHand", Nod(-50)), 0.5f);
}

TEST_F(PoseLoopTest, LaterIdleLoopsWriteOverEarlierOnesAndOnlyOnTheBonesTheyName) {
    WritePose("First", Line("LeftHand", Nod(30)) + Line("RightHand", Nod(20)));
    // The last two lines name a bone she lacks and hold no transform at all. Neither may stop the
    // valid LeftHand line from being applied.
    WritePose("Second", Line("LeftHand", Nod(-45)) + "no/bone/here/0/0/0/1/1/1/1/0/0/0\r\nbroken\r\n");
    Her().Add<qz_PoseLoop>().Pose(0, "First");
    qz_PoseLoop& second = Her().Add<qz_PoseLoop>();
    second.Pose(0, "Second");
    // Both loops write LeftHand in the same frame, and the one added later wins: -45 degrees, not
    // 30. RightHand keeps the first loop's 20, as the second file doesn't mention it.
    RunFrames(3);
    ASSERT_TRUE(HerAnimation().IsPlaying(Facet<ZelvireAnims>(Zelvire()).IdleAnim));
    EXPECT_EQ(second.x, 1);
    EXPECT_LT(Off(Her(), "LeftHand", Nod(-45)), 0.5f);
    EXPECT_LT(Off(Her(), "RightHand", Nod(20)), 0.5f);
}

TEST_F(PoseLoopTest, TheClipIsNamedByHerFieldInEveryFrame) {
    WritePose("Stoop", Line("Head", Nod(40)));
    qz_PoseLoop& loop = Her().Add<qz_PoseLoop>();
    loop.Pose(1, "Stoop");
    RunFrames(3);
    EXPECT_EQ(loop.x, 0);
    ZelvireAnims& clips = Facet<ZelvireAnims>(Zelvire());
    // Her walk is now the clip she stands in.
    clips.WalkAnim = clips.IdleAnim;
    RunFrames();
    EXPECT_EQ(loop.x, 1);
    EXPECT_LT(Off(Her(), "Head", Nod(40)), 0.5f);
}

TEST_F(PoseLoopTest, AMissingPoseOrAStudentNoOneIsCalledFailsThePose) {
    WritePose("Stoop", Line("Head", Nod(40)));
    // Besides a name with no file, this tries one that climbs out of the poses folder and one that
    // is an absolute path.
    for (const char* name : {"Nothing", "../Settings", "/etc/passwd"}) {
        EXPECT_THROW(Her().Add<qz_PoseLoop>().Pose(0, name), Error) << name;
    }
    // The script words' way adds no loop for a file that isn't there.
    const size_t loops = Her().GetAll<qz_PoseLoop>().size();
    EXPECT_THROW(qz_PoseLoop::AddTo(Her(), 0, "Nothing"), Error);
    EXPECT_EQ(Her().GetAll<qz_PoseLoop>().size(), loops);
    EXPECT_EQ(qz_PoseLoop::AddTo(Her(), 2, "Stoop").iindex, 2);
    EXPECT_EQ(Her().GetAll<qz_PoseLoop>().size(), loops + 1);
    StudentScript& student = Student(7);
    // Students are looked up by the name of their scene object, not by their number.
    const std::string object = Facet<Behaviour>(student).GetNode().Name();
    EXPECT_THROW(Her().Add<qz_PoseLoopStudent>().Pose(0, "Stoop", "Nobody At All"), Error);
    qz_PoseLoopStudent& loop = Her().Add<qz_PoseLoopStudent>();
    loop.Pose(3, "Stoop", "f02_test_clip", object);
    EXPECT_EQ(loop.Stud.Get(), &student);
    EXPECT_EQ(loop.sAnim, "f02_test_clip");
    EXPECT_EQ(loop.iindex, 3);
}

TEST_F(PoseLoopTest, AStudentLoopPosesTheStudentWhileItsOwnClipPlays) {
    WritePose("Stoop", Line("Head", Nod(40)));
    StudentScript& student = Student(7);
    Node& figure = Facet<Behaviour>(student).GetNode();
    Animation& animation = *Facet<StudentBody>(student).CharacterAnimation;
    const StudentClips& clips = Facet<StudentClips>(student);
    RunFrames(5);
    // What the student is doing at this moment isn't fixed, so the mode is picked to fit. The
    // ASSERT after the next frame confirms that the clip hasn't changed meanwhile.
    const bool walking = animation.IsPlaying(clips.WalkAnim);
    qz_PoseLoopStudent& loop = Her().Add<qz_PoseLoopStudent>();
    // The mode of the clip it plays now, then the other.
    loop.Pose(walking ? 1 : 0, "Stoop", figure.Name());
    RunFrames();
    ASSERT_TRUE(animation.IsPlaying(walking ? clips.WalkAnim : clips.IdleAnim));
    EXPECT_EQ(loop.x, 1);
    EXPECT_LT(Off(figure, "Head", Nod(40)), 0.5f);
    // Setting the field directly is enough to change the mode for the next frame. The run clip
    // isn't playing, so the pose must no longer take hold.
    loop.iindex = 2;
    RunFrames();
    ASSERT_FALSE(animation.IsPlaying(clips.RunAnim));
    EXPECT_EQ(loop.x, 0);
}

class CustomAnimationTest : public PoseLoopTest {
protected:
    /// Poses whose heads nod by these degrees, each `frames` long.
    static std::string File(const std::vector<float>& nods, int frames) {
        std::string text = fmt::format("{}\r\n", nods.size());
        for (const float nod : nods) {
            text += fmt::format("{}\r\n", frames);
            for (std::string_view bone : editor::kBones) text += Line(bone, bone == "Head" ? Nod(nod) : kNoRotation);
        }
        return text;
    }

    qz_CustomAnimation& Start(const std::string& text, bool loop) {
        // EXPECT is used because ASSERT can't be used in a function that returns a value. Each
        // call overwrites the same Nodding file.
        EXPECT_TRUE(Assets::Write("PoseMode/CustomAnimations/Nodding.txt", text));
        qz_CustomAnimation& animation = figure->Add<qz_CustomAnimation>();
        animation.Character = *student;
        animation.Loop = loop;
        animation.StartCustomAnimation("Nodding");
        return animation;
    }

    void SetUp() override {
        // The base must run first: the student can only be fetched once the school has been
        // entered.
        PoseLoopTest::SetUp();
        student = &Student(7);
        figure = &Facet<Behaviour>(student).GetNode();
    }

    StudentScript* student = nullptr;
    Node* figure = nullptr;
};

TEST_F(CustomAnimationTest, ItEasesFromPoseToPoseAndEndsOnTheLast) {
    qz_CustomAnimation& animation = Start(File({0, 60}, 60), false);
    EXPECT_TRUE(animation.Animate);
    EXPECT_EQ(animation.Poses, 2);
    EXPECT_EQ(animation.Bones.Size(), static_cast<int>(editor::kBones.size()));
    // Bones keeps the order of kBones, in which Head has index 20.
    EXPECT_EQ(animation.Bones[20].Get(), &Bone(*figure, "Head"));

    // Halfway through the first 60 frames the head is halfway from 0 to 60 degrees, at 30. By
    // frame 75 it has reached 60 and the second pose is under way. The two poses take 120 frames,
    // so at 135 the animation has ended and switched itself off.
    RunFrames(30);
    EXPECT_LT(Off(*figure, "Head", Nod(30)), 1);
    RunFrames(45);
    EXPECT_EQ(animation.xAnim, 2);
    EXPECT_LT(Off(*figure, "Head", Nod(60)), 1);
    RunFrames(60);
    EXPECT_FALSE(animation.Animate);
    EXPECT_FALSE(animation.IsEnabled());
}

TEST_F(CustomAnimationTest, LoopingGoesBackToTheFirstPose) {
    qz_CustomAnimation& animation = Start(File({0, 40, 80}, 30), true);
    // Two poses of 30 frames leave 15 for the third, so the head is halfway from 80 back to 0, at
    // 40. Thirty frames later, at 105, the 90-frame round is over and the first pose runs again.
    RunFrames(75);
    EXPECT_EQ(animation.xAnim, 3);
    // From the last pose back towards the first.
    EXPECT_LT(Off(*figure, "Head", Nod(40)), 1);
    RunFrames(30);
    EXPECT_EQ(animation.xAnim, 1);
    EXPECT_TRUE(animation.Animate);
}

TEST_F(CustomAnimationTest, AFileShorterThanItsPosesOrOutsideItsFolderIsRefused) {
    std::string shortened = File({0, 60}, 60);
    // The first line still promises two poses, but half of the text is gone.
    shortened.resize(shortened.size() / 2);
    EXPECT_THROW(Start(shortened, false), Error);
    EXPECT_THROW(Start("many\r\n", false), Error);
    qz_CustomAnimation& outside = figure->Add<qz_CustomAnimation>();
    outside.Character = *student;
    EXPECT_THROW(outside.StartCustomAnimation("../Settings"), Error);
    EXPECT_FALSE(outside.Animate);
    qz_CustomAnimation& nobody = figure->Add<qz_CustomAnimation>();
    EXPECT_THROW(nobody.StartCustomAnimation("Nodding"), Error);
}

}  // namespace
}  // namespace zv
