/*
 * Pins down how scene nodes live and move: delayed destruction, copying, lookup by name,
 * reparenting, the cost of moving a parent, and angle conventions. Each test builds a small
 * hierarchy and reads it back, running frames only where the result depends on them. Holder
 * supplies references and counters, so that copying and lookup have something to act on.
 */
#include <gmock/gmock.h>

#include "engine/scene/pose_work.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using testing::ElementsAre;

// Has one reference for each case a copy must sort out: to a node outside the copied tree, to
// nodes inside it, and to a component on a child. The Transient counters are not carried over: a
// copy counts its own creation and start from zero.
class Holder : public Behaviour {
public:
    Ref<Node> Outside;
    Array<Ref<Node>> Inside;
    Ref<Holder> Sibling;
    int Value = 0;
    Transient<int> Creations, Starts;

    void OnCreate() override { ++*Creations; }
    void Start() override { ++*Starts; }
};

using NodeTest = EngineTest;

TEST_F(NodeTest, DestructionWaitsForTheFramesEndOrItsDelay) {
    Node& parent = GetScene().NewNode("parent");
    const Ref<Node> child = parent.AddChild("child");
    const Ref<Holder> on_child = child->Add<Holder>();
    const Ref<Holder> first = parent.Add<Holder>();
    const Ref<Holder> second = parent.Add<Holder>();
    on_child->DestroyComponent();
    child->Destroy();
    // Destroying a node twice, after its component was destroyed as well, must do no harm.
    child->Destroy();
    first->DestroyComponent(0.5f);
    // Destruction is only booked so far; the references stay valid until the frame ends.
    EXPECT_TRUE(child && on_child);

    RunFrames();
    // A new node may be put where the destroyed one was. The old references must still read as
    // empty instead of finding the newcomer.
    GetScene().NewNode("takes the freed slot");
    EXPECT_FALSE(child || on_child);
    EXPECT_THROW(child->Name(), Error);
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_TRUE(first);

    RunSeconds(0.5f);
    EXPECT_FALSE(first);
    EXPECT_THAT(GetScene().FindAll<Behaviour>(), ElementsAre(second.Get()));
}

TEST_F(NodeTest, ACopyKeepsValuesAndPointsIntoItself) {
    Node& outside = GetScene().NewNode("outside");
    Node& original = GetScene().NewNode("original");
    Holder& holder = original.Add<Holder>();
    holder.Outside = outside;
    holder.Inside = {original, original.AddChild("limb").SetActive(false)};
    holder.Sibling = original.Child(0).Add<Holder>();
    RunFrames();
    holder.Value = 42;

    // Under the original itself, which must not make the copy endless.
    Node& copy = Instantiate(original, {1, 2, 3}, kNoRotation, original);
    const Holder& copied = *copy.Get<Holder>();
    EXPECT_EQ(copy.Name(), "original(Clone)");
    EXPECT_EQ(copy.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(copied.Value, 42);
    // References out of the tree stay as they are, while those into it are turned to the matching
    // node of the copy.
    EXPECT_EQ(copied.Outside.Get(), &outside);
    EXPECT_EQ(copied.Inside[0].Get(), &copy);
    EXPECT_EQ(copied.Inside[1].Get(), &copy.Child(0));
    EXPECT_EQ(&copied.Sibling->GetNode(), &copy.Child(0));
    EXPECT_FALSE(copy.Child(0).IsActive());
    EXPECT_EQ(holder.Inside[0].Get(), &original);
    EXPECT_EQ(*copied.Creations, 1);
    // OnCreate has already run within Instantiate, but Start waits for the next frame.
    EXPECT_EQ(*copied.Starts, 0);
    RunFrames();
    EXPECT_EQ(*copied.Starts, 1);
}

TEST_F(NodeTest, FindingSeesOnlyActivePublicNodesAndRenamesAtOnce) {
    GetScene().NewTemplate("twin");
    GetScene().NewNode("twin").SetPrivate().Add<Holder>();
    Node& first = GetScene().NewNode("shelf").AddChild("twin");
    Node& second = GetScene().NewNode("twin");
    first.Add<Holder>();
    EXPECT_EQ(GetScene().Find("twin").Get(), &first);
    EXPECT_EQ(GetScene().Find("shelf/twin").Get(), &first);

    // Deactivating the shelf hides the twin below it, so the search moves on to the second one,
    // and the only Holders left are found by Search::All alone.
    first.Root().SetActive(false);
    EXPECT_EQ(GetScene().Find("twin").Get(), &second);
    EXPECT_FALSE(GetScene().FindFirst<Holder>());
    EXPECT_TRUE(GetScene().FindFirst<Holder>(Search::All));
    second.SetName("single");
    EXPECT_FALSE(GetScene().Find("twin"));
    EXPECT_TRUE(GetScene().Find("single"));
}

TEST_F(NodeTest, ReparentingKeepsTheWorldPoseAndSurvivesOddScales) {
    Node& parent = GetScene().NewNode("parent", {1, 2, 3}, {10, 90, 30}).SetLocalScale(-2);
    Node& child = GetScene().NewNode("child", {4, 5, 6}, {0, 45, 0});
    ASSERT_TRUE(child.SetParent(parent));
    EXPECT_LT(child.DistanceTo({4, 5, 6}), 1e-4);
    EXPECT_LT(Angle(child.Rotation(), Euler(0, 45, 0)), 1e-3);
    // The parent's scale is -2, so the child's local scale has to become -0.5 for its world scale
    // to stay at one.
    EXPECT_EQ(child.WorldScale(), kOne);
    // A node can't go under its own child; the call reports false.
    EXPECT_FALSE(parent.SetParent(child));

    // A zero scale and a zero quaternion can't be inverted. The child, wherever it is told to go,
    // then lies at the parent's origin, and detaching it must give that point and not NaN.
    parent.SetLocalScale(0).SetRotation(Quat(0, 0, 0, 0));
    child.SetPosition({7, 8, 9}).SetParent(nullptr);
    EXPECT_EQ(child.Position(), Vec3(1, 2, 3));
}

// Logic moves a person's node every frame and reads it back, while what hangs on it goes unread: each move must cost a
// look at that node alone, and still reach a child that was read in between.
TEST_F(NodeTest, AMoveLooksAtTheChildrenOnlyWhenOneWasReadSinceTheLast) {
    constexpr int kChildren = 50, kMoves = 20;
    Node& person = GetScene().NewNode("person");
    for (int i = 0; i < kChildren; ++i) person.AddChild("part", {0, 0, float(i)}).AddChild("tip", {0, 1, 0});
    const auto visits_of = [&](float x) {
        const uint64_t before = PoseWorkDone().Visits;
        person.SetPosition({x, 0, 0});
        return PoseWorkDone().Visits - before;
    };
    // Reading each tip brings the whole tree up to date, so the next move has to visit the person,
    // 50 parts and 50 tips: 101 nodes.
    for (const Node* child : person.Children()) child->Child(0).Position();
    EXPECT_EQ(visits_of(1), 1u + 2 * kChildren);

    uint64_t visits = 0;
    for (int move = 0; move < kMoves; ++move) {
        // Only the person is read between moves, so each of the 20 moves costs one visit.
        person.Position();
        visits += visits_of(float(move));
    }
    EXPECT_EQ(visits, kMoves);

    for (int move = 0; move < kMoves; ++move) {
        // Steps of 7 through 50 children give a different tip each time: 0, 7, 14 and so on. One
        // read tip may cost a look at the parts, but not at all the other tips.
        const Node& tip = person.Child(move * 7 % kChildren).Child(0);
        const Vec3 before = tip.Position();
        EXPECT_LE(visits_of(before.x + 1), 3u + kChildren);
        EXPECT_EQ(tip.Position(), before + kRight);
    }
}

TEST_F(NodeTest, AnglesAreLeftHandedAndReadBackAsWritten) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-6);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-6);
    // The roll is applied before the yaw: up first tips over to the left, and the yaw then turns
    // left to forward.
    EXPECT_LT(Distance(Euler(0, 90, 90) * kUp, kForward), 1e-6);
    EXPECT_LT(Distance(ToEuler(Euler(-20, 200, 45)), {340, 200, 45}), 1e-3);

    Node& child = GetScene().NewNode("parent", kZero, {0, 33, 0}).AddChild("child");
    // Local angles come back exactly as written, apart from -90 being read as 270.
    EXPECT_EQ(child.SetLocalEulerAngles({100.1f, -90, 0.3f}).LocalEulerAngles(), Vec3(100.1f, 270, 0.3f));
    EXPECT_EQ(child.SetEulerAngles({0, 12.3f, 0}).EulerAngles(), Vec3(0, 12.3f, 0));
    child.Parent()->Rotate({0, 10, 0});
    EXPECT_NEAR(child.EulerAngles().y, 22.3f, 1e-3);
}

}  // namespace
}  // namespace zv
