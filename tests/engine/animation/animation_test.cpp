/*
 * Tests how clips are timed, blended and layered, and how a figure that is posed only when read
 * still gives the right places. A small puppet of three nested nodes plays made-up clips that move
 * only x, so the expected values can be worked out by hand from frames at sixty a second. Later
 * tests count moves and pose work rather than only positions, since a lazy pose can be right and
 * still cost too much or fail to tell its watchers. The last test leaves the engine aside and
 * checks the clip file format.
 */
#include "engine/animation/animation.h"

#include <functional>

#include "engine/animation/clip_library.h"
#include "engine/scene/pose_work.h"
#include "support/engine_test.h"

namespace zv {
namespace {

/// One second in which each named node's x goes from one value to another.
NamedClip Slide(std::string name, std::vector<std::string> nodes, float from, float to) {
    NamedClip clip{{std::move(name)}, {}};
    clip.Motion.Length = 1;
    // One sample for each end of the second. With equal values the clip holds a constant pose,
    // which makes blends easy to read.
    const Vec4 samples[] = {{from, 0, 0, 0}, {to, 0, 0, 0}};
    for (const std::string& node : nodes) clip.Motion.AddTrack(node, Channel::Position, samples);
    return clip;
}

class AnimationTest : public EngineTest {
protected:
    // These are initialised in the order written, and each one needs those before it, so they must
    // not be reordered.
    Node& root = GetScene().NewNode("Puppet");
    Node& stick = root.AddChild("Stick");
    Node& flag = stick.AddChild("Flag");
    Animation& animation = root.Add<Animation>();

    // The order of these clips is the one that ClipNames gives back later. test_flag has no track
    // for the stick, which lets a test tell the nodes that a clip moves from those it leaves
    // alone.
    AnimationTest() {
        ClipLibrary::Shared().Add(Slide("test_ramp", {"Stick", "Flag"}, 0, 1));
        ClipLibrary::Shared().Add(Slide("test_ten", {"Stick", "Flag"}, 10, 10));
        ClipLibrary::Shared().Add(Slide("test_flag", {"Flag"}, 20, 20));
        RunFrames();
    }
};

TEST_F(AnimationTest, TimeCountsOnAndTheWrapModeDecidesWhatIsShown) {
    const struct {
        WrapMode Wrap;
        float Speed;
        float Shown;
    } cases[] = {{WrapMode::Once, 1, 1},
                 {WrapMode::Loop, 1, 0.25f},
                 {WrapMode::PingPong, 1, 0.75f},
                 {WrapMode::Loop, -1, 0.75f},
                 {WrapMode::Once, 0, 0}};
    for (const auto& [wrap, speed, shown] : cases) {
        // Rewinds the clip, so each case starts from zero. The 75 frames are then 1.25 seconds:
        // Once stays at the end, Loop wraps to 0.25, PingPong comes back to 0.75, and running
        // backwards wraps -1.25 to 0.75.
        animation.Stop();
        ClipState& state = animation.Play("test_ramp");
        state.Wrap = wrap;
        state.Speed = speed;
        RunFrames(75);
        // Time itself is neither wrapped nor clamped; only the pose shown is.
        EXPECT_NEAR(state.Time, 1.25f * speed, 1e-3f);
        EXPECT_NEAR(stick.LocalPosition().x, shown, 1e-3f);
        EXPECT_TRUE(animation.IsPlaying("test_ramp"));
    }
}

TEST_F(AnimationTest, ARepeatedCrossFadeNeitherRestartsNorSlowsAndRewindsTheOldClip) {
    animation.Play("test_ten");
    // Starting the ramp at its end holds its x at 1 throughout the fade, so only the weights
    // change what is shown.
    animation["test_ramp"].Time = 1;
    for (int frame = 0; frame < 20; ++frame) {
        animation.CrossFade("test_ramp");
        RunFrames();
        // Nine frames have run and the fade is halfway: half of 10 and half of 1 make 5.5. A fade
        // begun anew by every call would not have come this far.
        if (frame == 8) {
            EXPECT_NEAR(stick.LocalPosition().x, 5.5f, 1e-3f);
        }
    }
    EXPECT_NEAR(animation["test_ramp"].Time, 1 + 20 / 60.0f, 1e-3f);
    EXPECT_FALSE(animation.IsPlaying("test_ten"));
    EXPECT_EQ(animation["test_ten"].Time, 0);
    EXPECT_EQ(stick.LocalPosition().x, 1);
}

// Asking after the playing clips sees exactly the clips that IsPlaying names, however they came to play or stop.
TEST_F(AnimationTest, WhatPlaysIsWhatIsPlayingSays) {
    // The changes build on each other, so their order matters: each starts from the clips that the
    // one before left playing.
    const struct {
        const char* Change;
        std::function<void()> Make;
    } changes[] = {
        {"played", [&] { animation.Play("test_ramp"); }},
        {"blended in beside it", [&] { animation.Blend("test_flag", 0.2f, 0); }},
        {"the first faded out", [&] { animation.CrossFade("test_ten", 0.1f); }},
        {"finished as a one-shot", [&] { RunFrames(90); }},
        {"one stopped by name", [&] { animation.Stop("test_flag"); }},
        {"all stopped", [&] { animation.Stop(); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        // Twelve frames are 0.2 seconds, enough for the fade of 0.1 to finish before the clips are
        // compared.
        RunFrames(12);
        for (const char* clip : {"test_ramp", "test_ten", "test_flag"}) {
            const ClipState* state = &animation[clip];
            // States are told apart by address, so AnyPlaying must hand out the very object that
            // the lookup by name returns.
            EXPECT_EQ(animation.AnyPlaying([&](const ClipState& playing) { return &playing == state; }),
                      animation.IsPlaying(clip))
                << clip << " once " << change;
        }
    }
    EXPECT_FALSE(animation.AnyPlaying([](const ClipState&) { return true; }));
}

TEST_F(AnimationTest, AnUpperLayerCoversOnlyItsOwnNodesByItsWeight) {
    ClipState& overlay = animation.Overlay("test_flag", 12);
    animation.CrossFade("test_ten");
    // The clips have no scale track, so a scale set by hand must come through the blending
    // untouched.
    flag.SetLocalScale(3);
    RunSeconds(1);
    EXPECT_TRUE(overlay.IsPlaying());
    // The overlay is playing but has no weight yet, so the layer below shows through in full.
    EXPECT_EQ(flag.LocalPosition().x, 10);

    overlay.Weight = 0.25f;
    RunFrames();
    // A quarter of the way from the 10 below to the overlay's 20 is 12.5, while the stick, which
    // the overlay has no track for, stays at 10.
    EXPECT_FLOAT_EQ(flag.LocalPosition().x, 12.5f);
    EXPECT_EQ(stick.LocalPosition().x, 10);
    EXPECT_EQ(flag.LocalScale().x, 3);

    animation.Stop();
    // Once everything has stopped, nothing may write over a position set by hand.
    stick.SetLocalX(-1);
    RunFrames();
    EXPECT_FALSE(overlay.IsPlaying());
    EXPECT_EQ(stick.LocalPosition().x, -1);
}

TEST_F(AnimationTest, ALazyPoseIsTheOneOfTheLastAnimationStage) {
    animation.AlwaysAnimate = false;
    animation.Play("test_ramp");
    RunFrames(30);
    EXPECT_TRUE(stick.GetPoseSource()->IsStale());
    animation.Stop();
    RunFrames(5);
    // The clip stood at 0.5 after thirty frames, and stick and flag each add that much, which
    // makes 1. Stopping and letting five frames go by must not lose a pose that nobody had read
    // yet.
    EXPECT_NEAR(flag.Position().x, 1, 1e-3f);
}

/// Where the local transforms put a node, worked out afresh from the top.
Vec3 Recomputed(const Node& node) {
    // Walks up to the top and multiplies each parent in from the left, using no stored world
    // matrix. Reading the local values brings a lazy pose up to date as a side effect.
    Mat4 world(1);
    for (const Node* at = &node; at; at = at->Parent())
        world = Compose(at->LocalPosition(), at->LocalRotation(), at->LocalScale()) * world;
    return Vec3(world[3]);
}

// Moving or posing a figure only counts on its clock; every node below must still read its new place when asked,
// however long it went unread, whatever hangs below a bone, and whether the figure hangs on another.
TEST_F(AnimationTest, AWorldPositionReadAtAnyTimeSeesTheLatestPoseAndMove) {
    Node& tip = flag.AddChild("Tip", {0, 1, 0});
    Node& rider = GetScene().NewNode("Rider");
    Node& arm = rider.AddChild("Stick");
    Node& hand = arm.AddChild("Flag");
    Animation& rider_animation = rider.Add<Animation>();
    rider_animation.Play("test_ten");
    // The rider's bones carry the same names as the puppet's, so the same clips fit it, and it now
    // hangs from a bone that is itself posed lazily.
    rider.SetParent(flag, Keep::LocalPose);
    Node& held = GetScene().NewNode("Held");
    for (Animation* each : {&animation, &rider_animation}) each->AlwaysAnimate = false;
    animation.Play("test_ramp");
    // No clip turns the stick, so this quarter turn stays and the places below it depend on
    // rotation as well as on sums of x.
    stick.SetLocalRotation(Euler({0, 90, 0}));
    RunFrames();
    // Held still, the rider moves only with the figure it hangs on.
    rider_animation.Stop();

    const Node* watched[] = {&stick, &flag, &tip, &rider, &arm, &hand, &held};
    for (int frame = 0; frame < 40; ++frame) {
        root.SetPosition({frame * 0.1f, 0, 0});
        if (frame == 20) held.SetParent(hand, Keep::LocalPose);
        if (frame == 30) rider.SetParent(Ref<Node>(), Keep::LocalPose);
        RunFrames();
        // Read first: working out the expected place poses the figure, which would hide a stale matrix.
        const Node& read = *watched[frame * 3 % std::size(watched)];
        const Vec3 seen = read.Position();
        EXPECT_NEAR(Distance(seen, Recomputed(read)), 0, 1e-5f) << read.Name() << " in frame " << frame;
    }
}

/// Counts what it hears of its node's moves.
class MoveCounter : public Component {
public:
    int Moves = 0;
    // OnMoved is heard only while the component is signed up, so counting starts with its
    // creation.
    void OnCreate() override { WatchMoves(); }
    void OnMoved() override { ++Moves; }
    void StopCounting() { StopWatchingMoves(); }
};

TEST_F(AnimationTest, WhatWatchesABoneHearsOfEveryNewPose) {
    animation.AlwaysAnimate = false;
    animation.Play("test_ramp");
    RunFrames();
    auto& counter = flag.AddChild("Blade").Add<MoveCounter>();
    RunFrames();
    for (int frame = 0; frame < 5; ++frame) {
        const int before = counter.Moves;
        // Reading the place brings it up to date before the next frame. The watcher must then be
        // told again, not just the first time that the place goes stale.
        counter.GetNode().Position();
        RunFrames();
        EXPECT_GT(counter.Moves, before) << "in frame " << frame;
    }
}

TEST_F(AnimationTest, WhatWatchesABoneGoesOnHearingOfEveryPoseWhileOthersLeaveTheFigure) {
    animation.AlwaysAnimate = false;
    animation.Play("test_ramp");
    auto& counter = flag.AddChild("Blade").Add<MoveCounter>();
    // The three ways of leaving differ: this node has no watcher of its own, the next is destroyed
    // together with its watcher, and the counter then moves to another bone while still watching.
    Node& dropped = stick.AddChild("Dropped");
    Node& doomed = stick.AddChild("Doomed");
    doomed.Add<MoveCounter>();
    RunFrames();
    const struct {
        const char* Leaving;
        std::function<void()> Leave;
    } departures[] = {
        {"a node let go of", [&] { dropped.SetParent(Ref<Node>()); }},
        {"a destroyed watcher", [&] { doomed.Destroy(); }},
        {"the watcher itself, to another bone", [&] { counter.GetNode().SetParent(stick); }},
    };
    for (const auto& [leaving, leave] : departures) {
        leave();
        // Lets the departure settle, so that a move caused by it is not taken for one caused by a
        // new pose.
        RunFrames();
        for (int frame = 0; frame < 3; ++frame) {
            const int before = counter.Moves;
            counter.GetNode().Position();
            RunFrames();
            EXPECT_GT(counter.Moves, before) << "after " << leaving << ", in frame " << frame;
        }
    }
}

TEST_F(AnimationTest, AFigureWhoseWatcherStopsIsStillSeenInEachNewPose) {
    animation.AlwaysAnimate = false;
    animation.Play("test_ramp");
    auto& counter = flag.AddChild("Blade").Add<MoveCounter>();
    RunFrames();
    counter.StopCounting();
    const int heard = counter.Moves;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames(5);
        // The root stands at the origin and the blade has no offset, so its x is the sum of the
        // two bones above it.
        EXPECT_FLOAT_EQ(counter.GetNode().Position().x, stick.LocalPosition().x + flag.LocalPosition().x);
        // Rules out a pose stuck at the start, where both sides of the check before this would be
        // zero and agree.
        EXPECT_GT(counter.GetNode().Position().x, 0);
    }
    EXPECT_EQ(counter.Moves, heard);
}

// A picture poses each figure that it shows and reads every bone. The frames after it must have no more to do than
// if nothing had been drawn: a figure that walks and plays a clip is still posed only when read, and its moves and
// poses are counts on its clock, not walks of its bones.
TEST_F(AnimationTest, DrawingAFigureLeavesTheFramesAfterItNoMoreWork) {
    constexpr int kBones = 64, kFrames = 20;
    Node* bone = &flag;
    // Each bone hangs from the last, so a single long chain grows below the flag and any walk of
    // it would show up clearly in the counts.
    for (int i = 0; i < kBones; ++i) bone = &bone->AddChild("Bone" + std::to_string(i), {0, 0.05f, 0});
    animation.AlwaysAnimate = false;
    animation.Play("test_ramp");
    RunFrames();
    for (const bool drawn : {false, true}) {
        PoseWork frames, pictures;
        // Adds only the work done inside the call, so the frames and the pictures are counted
        // apart although they take turns.
        const auto count = [](PoseWork& into, auto&& work) {
            const PoseWork before = PoseWorkDone();
            work();
            into += PoseWorkDone() - before;
        };
        for (int frame = 0; frame < kFrames; ++frame) {
            count(frames, [&] {
                root.SetPosition({frame * 0.1f, 0, 0});
                RunFrames();
            });
            if (drawn)
                count(pictures, [&] {
                    // Stands for a picture by reading the matrix of every bone.
                    for (const Node* node : root.Descendants()) node->WorldMatrix();
                });
        }
        const char* const how = drawn ? "drawn" : "undrawn";
        EXPECT_EQ(frames.Posings, 0u) << how;
        // Two counts a frame, one for the move and one for the pose, come to 40 over the twenty
        // frames. Marking each of the 64 added bones would take at least 1280.
        EXPECT_LE(frames.Invalidations, kFrames * 2u) << how;
        // One posing serves a whole picture, however many bones are read from it.
        EXPECT_EQ(pictures.Posings, drawn ? kFrames : 0u) << how;
        EXPECT_LE(pictures.Invalidations, kFrames * 2u) << how;
    }
}

TEST_F(AnimationTest, ACopyGoesOnFromTheSameStateWithItsOwnNodes) {
    animation.AddClip(animation["test_ramp"].GetClip(), "alias");
    animation.Play("alias");
    RunFrames(15);
    Node& copy = Instantiate(root);
    // Stopping the original in place shows that the copy keeps its own time: it goes on from 0.25
    // to 0.75 over the next thirty frames while this one stays at 0.25.
    animation["alias"].Speed = 0;
    RunFrames(15);
    EXPECT_NEAR(stick.LocalPosition().x, 0.25f, 1e-3f);
    // The copy must not lean on the original's nodes, so it plays its last fifteen frames without
    // them.
    root.Destroy();
    RunFrames(15);
    EXPECT_NEAR(copy.Child(0).LocalPosition().x, 0.75f, 1e-3f);
    EXPECT_EQ(copy.Get<Animation>()->ClipNames(),
              (std::vector<std::string>{"test_ramp", "test_ten", "test_flag", "alias"}));
}

// Callers keep their clip names in strings that they look up by every step, and sometimes rewrite.
TEST_F(AnimationTest, AStringAskedWithAgainFindsTheClipItNowNames) {
    std::string walk = "test_ramp";
    animation.Play(walk).Speed = 2;
    // The string object stays the same and only its text changes, so a lookup that remembered the
    // object alone would still find the old clip.
    walk = "test_flag";
    EXPECT_EQ(animation[walk].Name(), "test_flag");
    EXPECT_EQ(animation[walk].Speed, 1);
    walk = "test_ramp";
    EXPECT_EQ(animation[walk].Speed, 2);

    Node& copy = Instantiate(root);
    Animation& copied = *copy.Get<Animation>();
    root.Destroy();
    RunFrames();
    // The same string was last used on the original, which is gone by now. It has to find the
    // copy's own state, as the second lookup confirms.
    copied[walk].Speed = 3;
    EXPECT_EQ(copied.State(walk).Speed, 3);
    EXPECT_FALSE(copied.IsPlaying("test_flag"));
}

// More strings than the recent lookups hold, asked with in turn and rewritten between the rounds, still find what
// they name.
TEST_F(AnimationTest, ManyStringsAskedWithInTurnEachFindTheClipTheyName) {
    const char* const clips[] = {"test_ramp", "test_ten", "test_flag"};
    std::vector<std::string> asked(24);
    for (int round = 0; round < 3; ++round) {
        // Shifts every string on by one clip each round: the first names test_ramp, then test_ten,
        // then test_flag.
        for (std::size_t i = 0; i < asked.size(); ++i) asked[i] = clips[(i + round) % 3];
        for (const std::string& name : asked) EXPECT_EQ(animation[name].Name(), name) << "in round " << round;
    }
}

TEST_F(AnimationTest, AnUnknownNameThrows) {
    // Has is the way to ask about a name that may be missing, since the other calls throw on it.
    EXPECT_FALSE(animation.Has("nonsense"));
    EXPECT_THROW(animation.CrossFade("nonsense"), Error);
    EXPECT_THROW(animation.IsPlaying("nonsense"), Error);
}

TEST(ClipFile, EveryTruncationIsRefused) {
    const NamedClip clips[] = {Slide("a", {"Stick", "Flag"}, 2, 3)};
    const std::string bytes = EncodeClips(clips);
    // The whole file must decode first, or the refusals below would prove nothing.
    EXPECT_EQ(DecodeClips(bytes).at(0).Motion.Samples, clips[0].Motion.Samples);
    // Tries every shorter length, from no bytes at all to one byte short of the end.
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_THROW(DecodeClips(bytes.substr(0, size)), Error);
}

}  // namespace
}  // namespace zv
