/*
 * Checks the clip baker from its text format to the posed skeleton, and then the game's own clips.
 * Tests of the format bake a short text, add the result to an Animation and measure bones at
 * chosen times. The later tests write nothing and use the clips that the Animation already offers,
 * holding them to what walking and the game's timers need.
 */
#include <gmock/gmock.h>

#include "clips/baker.h"
#include "engine/animation/animation.h"
#include "engine/animation/clip_library.h"
#include "support/engine_test.h"

namespace zv {
namespace {

// The file name is fixed, since the expected error messages cite it.
std::vector<NamedClip> BakeText(std::string_view text) {
    clips::Source source;
    source.AddText("a.clips", text);
    return clips::BakeAll(source);
}

// A skeleton at the origin with an Animation on its root. The fields are initialised in the order
// in which they stand, and the bones and the animation both need the model.
class ClipsTest : public EngineTest {
protected:
    Node& model = GetScene().NewNode("Model");
    std::array<Node*, kBoneCount> bones = BuildSkeleton(model);
    Animation& animation = model.Add<Animation>();
    std::vector<NamedClip> baked;

    // Replaces baked, and adds each clip under the first of its names only.
    void Write(std::string_view text) {
        baked = BakeText(text);
        for (const NamedClip& clip : baked) animation.AddClip(clip.Motion, clip.Names[0]);
    }
    // Poses the whole skeleton and returns one live bone. The next call moves that bone again, so
    // a position must be read before then.
    Node& At(std::string_view clip, float time, Bone bone) {
        animation.Play(clip).Time = time;
        animation.Sample();
        return *bones[Index(bone)];
    }
};

TEST_F(ClipsTest, HandsAndFeetLandWhereTheyAreWrittenAlsoMirroredAndOnAPartner) {
    Write(R"(pose lunge hips 0 70 0 spine 20 rfoot 10 0 30
             clip reach 1
               0 hold
               1 lunge rhand at 20 100 40 raim up
             clip other 2 like reach mirrored
             clip grab 1
               partner reach 0 45 180
               lhand on Neck 5 0 8)");
    // The text is in centimetres and the engine in metres: 20 100 40 is {0.2, 1, 0.4}.
    EXPECT_LT(At("reach", 1, Bone::ItemParent).DistanceTo({0.2f, 1, 0.4f}), 0.01f);
    EXPECT_LT(Angle(At("reach", 1, Bone::ItemParent).Forward(), kUp), 2);
    // A written foot height of 0 means a foot standing on the floor, which leaves the ankle at
    // kAnkleHeight.
    EXPECT_LT(At("reach", 1, Bone::RightFoot).DistanceTo({0.1f, body::kAnkleHeight, 0.3f}), 0.005f);
    // The foot is on the floor at both keys, yet halfway between them it must have been lifted by
    // over 3 cm, as in a step.
    EXPECT_GT(At("reach", 0.5f, Bone::RightFoot).Position().y, body::kAnkleHeight + 0.03f);
    // The mirrored copy lasts 2 seconds, so its end matches second 1 of reach. The right hand's
    // target goes to the left hand, with x negated.
    EXPECT_LT(At("other", 2, Bone::LeftItemParent).DistanceTo({-0.2f, 1, 0.4f}), 0.01f);
    // The partner stands 45 cm ahead, turned by 180 degrees, so offsets from the neck change sign:
    // x is 0 - 0.05 and z is 0.45 - 0.08 = 0.37.
    EXPECT_LT(At("grab", 0, Bone::LeftItemParent).DistanceTo({-0.05f, 1.3f, 0.37f}), 0.01f);
}

TEST_F(ClipsTest, OverlaysAndPropClipsKeyOnlyWhatTheyName) {
    Write(R"(clip nod 1
               only head
               head 20
             clip slide 2
               0 move . 0 0 0
               2 move . 100 0 0 turn . 0 90 linear)");
    // The counts are exact, because one more track would mean that something the text does not
    // name is keyed too.
    EXPECT_EQ(baked[0].Motion.Tracks.size(), 2);
    EXPECT_EQ(baked[1].Motion.Tracks.size(), 2);
    At("slide", 0.5f, Bone::Hips);
    // Half a second is a quarter of the 2 seconds, and with linear motion a quarter of 100 cm is
    // 0.25 m. The turn is written at one key only, so it holds at 90 degrees throughout.
    EXPECT_NEAR(model.Position().x, 0.25f, 1e-3f);
    EXPECT_NEAR(model.EulerAngles().y, 90, 0.1f);
}

TEST(ClipText, AMistakeIsReportedWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"clip a 1\n\n  0 hipz 0 80 0", "a.clips:3: 'hipz'"},
        {"clip a 1\n  0 rhand 1 2", "a.clips:2: 'rhand' needs 3"},
        {"clip a 1\n  2 head 5", "a.clips:2: the time 2"},
        {"clip a 1\n  hips 0 0.8 0", "a.clips:2: the hips are in the floor"},
        {"clip a 1\n  rhand on Neck 0 0 0", "a.clips:2: 'on' needs"},
        {"clip a\n  head 5", "a.clips:1: expected a length"},
        {"clip a 1\nclip b a 1", "a.clips:2: 'a' is already written at a.clips:1"},
        {"clip a like b\nclip b like a", "like itself"},
        {"pose p\n  l.p", "a.clips:2: the pose 'p' uses itself"},
    };
    for (const auto& [text, message] : cases) {
        // The message only has to contain the expected part, so its remaining wording is free to
        // change.
        EXPECT_THAT([&] { BakeText(text); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

TEST_F(ClipsTest, NoWalkOrRunOfTheGameSlidesItsFeet) {
    constexpr int kSamples = 100;
    int gaits = 0;
    for (const std::string& name : animation.ClipNames()) {
        const Clip& clip = animation[name].GetClip();
        // A pace of 0 marks a clip that does not carry her along.
        if (clip.Pace == 0) continue;
        ++gaits;
        // While the ball of the foot is on the floor it must move at the clip's pace.
        // Crawling, she pulls herself along by her hands and her legs trail.
        const bool crawls = name == "f02_crawlWalk_00";
        const Bone bearer = crawls ? Bone::RightHand : Bone::RightToes;
        const float grounded = crawls ? 0.06f : 0.023f;
        // The clip is played on the spot, so a planted foot must travel backwards at the walking
        // pace. With a clip of 1 second and a pace of 1.5, that is 1.5 cm in each step of 0.01
        // seconds.
        const float step = clip.Length / kSamples;
        std::vector<float> speeds;
        for (int i = 0; i < kSamples; ++i) {
            // Both ends of the step must be near the floor for it to count, which keeps out most
            // of the lifting and landing.
            const Vec3 from = At(name, step * i, bearer).Position();
            const Vec3 to = At(name, step * (i + 1), bearer).Position();
            if (std::max(from.y, to.y) < grounded) speeds.push_back(Distance(Flat(from), Flat(to)) / step);
        }
        // Without enough grounded samples the share below would say little or nothing about the
        // clip.
        ASSERT_GT(speeds.size(), 5) << name;
        const auto in_step =
            std::ranges::count_if(speeds, [&](float speed) { return std::abs(speed / clip.Pace - 1) < 0.15f; });
        // At a pace of 1, speeds between 0.85 and 1.15 are in step. Of 40 samples at least 31 must
        // be.
        EXPECT_GT(in_step, 0.75 * speeds.size()) << name;
    }
    // Keeps the test from passing on an empty set, should the clips lose their paces.
    EXPECT_GT(gaits, 10);
}

TEST_F(ClipsTest, ClipsOutlastTheLogicThatWaitsOnThem) {
    // Each clip is paired with the seconds that game logic waits on it. A clip has to be longer
    // than its wait, not merely equal.
    const std::pair<const char*, float> waits[] = {
        {"shoeChange1_00", 8.5f},
        {"f02_shoeChange5_01", 8.5f},
        {"cleanErasers_00", 6.17f},
        {"f02_poisonDeath_00", 17.5f},
        {"kick_24", 1},
        {"bookSit_00", 1},
        {"keepNote_00", 14},
        {"f02_insertNote_00", 9},
        {"f02_idle_00", 11},
        {"f02_electrocution_00", 5.95f},
        {"f02_counterB_00", 6.67f},
        {"f02_vomit_00", 13},
        {"f02_shovelDig_00", 5.67f},
        {"f02_shovelBury_00", 4.67f},
        {"f02_carryDisposeA_00", 4.5f},
        {"f02_roofPushA_00", 4.34f},
        {"f02_heavyWeightLift_00", 2},
        {"f02_struggleWinA_00", 2.1f},
        {"f02_teacherStruggleWinA_00", 2.1f},
        {"f02_murderSuicide_00", 31.5f},
        {"f02_murderSuicide_01", 31.5f},
        {"f02_suicide_00", 7},
    };
    for (const auto& [name, seconds] : waits) EXPECT_GT(animation[name].Length(), seconds) << name;
}

// A broken student's fall is hidden by smoke, and what is left must not lie in whatever stands at her back, nor across
// the one she has killed, who lies before her.
TEST_F(ClipsTest, ABrokenStudentFallsForwardOfHerselfAndClearOfHerVictim) {
    // Arms and legs are left out: only the trunk and head have to land clear.
    constexpr Bone kTorso[] = {Bone::Hips, Bone::Spine2, Bone::Head};
    const float alone = animation["f02_suicide_00"].Length();
    // She starts at the origin facing along positive z, so a positive z lies in front of her.
    for (const Bone bone : kTorso) EXPECT_GT(At("f02_suicide_00", alone, bone).Position().z, 0) << Index(bone);

    Node& partner = GetScene().NewNode("Partner");
    const std::array<Node*, kBoneCount> victim = BuildSkeleton(partner);
    Animation& victim_animation = partner.Add<Animation>();
    // The victim gets its own skeleton and Animation, for the two clips must be posed at the same
    // time. Neither model is moved, so the distance between the bodies comes from the clips alone.
    victim_animation.AddClip(animation["murderSuicide_01"].GetClip(), "murderSuicide_01");
    victim_animation.Play("murderSuicide_01").Time = victim_animation["murderSuicide_01"].Length();
    victim_animation.Sample();
    // Each of the two is sampled at the end of their own clip, so the lengths need not agree.
    const float together = animation["f02_murderSuicide_00"].Length();
    float nearest = 1e9f;
    for (const Bone hers : kTorso) {
        const Vec3 at = At("f02_murderSuicide_00", together, hers).Position();
        for (const Bone theirs : kTorso) nearest = std::min(nearest, Distance(at, victim[Index(theirs)]->Position()));
    }
    // The closest of the nine pairs of bones decides.
    EXPECT_GT(nearest, 0.6f);
}

}  // namespace
}  // namespace zv
