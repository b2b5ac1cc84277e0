/*
 * Casts rays and lines through a scene's colliders and checks what they meet, how far off and with
 * which normal. The fixture's helpers awaken the scene and cast along kForward without a limit, so
 * a test sees its changes with no frames run in between. Later tests set a floor line that reuses
 * gathered structure against a fresh one, ask the collider set whether the structure within a box
 * has stayed as it was since a revision, and count how often a figure is posed for a cast.
 */
#include "engine/physics/collider_set.h"
#include "engine/physics/physics.h"
#include "engine/physics/structure_nearby.h"
#include "support/engine_test.h"
#include "support/yard.h"

namespace zv {
namespace {

class CastsTest : public EngineTest {
protected:
    Node& At(Vec3 position, Vec3 euler = kZero) { return GetScene().NewNode("Target", position, euler); }

    std::optional<CastHit> Look(Vec3 from = kZero, LayerMask mask = kAllLayers, const Node* ignore = nullptr) {
        GetScene().Awaken();
        return Physics::Of(GetScene()).Raycast(from, kForward, kUnlimited, mask, ignore);
    }

    // Null when the ray meets nothing, so a test can compare the result with a collider's address
    // or expect it to be false.
    Collider* Seen(Vec3 from = kZero, LayerMask mask = kAllLayers, const Node* ignore = nullptr) {
        const auto hit = Look(from, mask, ignore);
        return hit ? hit->HitCollider : nullptr;
    }
};

TEST_F(CastsTest, MeetsEachShapeAtItsScaledSurface) {
    // The quarter turn lays the box's local x, scaled to 4, along the ray, so the near face is at
    // 10 - 2 = 8. The mirrored z must upset neither the distance nor the normal.
    At({0, 0, 10}, {0, 90, 0}).SetLocalScale({4, 1, -1}).Add<BoxCollider>();
    // A sphere stays round under an uneven scale and takes the largest axis: 0.5 * 3 = 1.5, so it
    // is met at 8.5.
    At({10, 0, 10}).SetLocalScale({1, 3, 1}).Add<SphereCollider>(0.5f);
    At({20, 0, 10}).Add<CapsuleCollider>(0.5f, 3.0f, kZero, CapsuleAxis::Z);
    At({30, 0, 10}).SetLocalScale({6, 0.1f, 6}).Add<CylinderCollider>();
    // The triangle lies at z 1 in its own space, and the scale of 2 carries it beyond the node, to
    // 10 + 2 = 12.
    At({40, 0, 10})
        .SetLocalScale(2)
        .Add<MeshCollider>(std::vector<Vec3>{{-1, -1, 1}, {1, -1, 1}, {0, 1, 1}}, std::vector<int>{0, 1, 2});
    // A box scaled to nothing must not be met, even by a ray that passes a centimetre from its
    // middle.
    At({50, 0, 10}).SetLocalScale(0).Add<BoxCollider>();

    const std::pair<float, float> cases[] = {{0, 8}, {10, 8.5f}, {20, 8.5f}, {30, 7}, {40, 12}};
    for (const auto& [x, distance] : cases) {
        const auto hit = Look({x, 0, 0});
        ASSERT_TRUE(hit) << x;
        EXPECT_NEAR(hit->Distance, distance, 1e-4f) << x;
        EXPECT_LT(Distance(hit->Normal, -kForward), 1e-3f) << x;
    }
    EXPECT_FALSE(Look({30, 0.06f, 0})) << "a wide disc stays flat";
    EXPECT_FALSE(Look({50.01f, 0, 0}));
    // The box's face is at 8, so a line that ends at 7.9 falls short of it. The next line has no
    // length and therefore no direction, and must report no hit.
    EXPECT_FALSE(Physics::Of(GetScene()).Linecast(kZero, {0, 0, 7.9f}));
    EXPECT_FALSE(Physics::Of(GetScene()).Linecast(kZero, kZero));
}

TEST_F(CastsTest, HitsTriggersButNotZonesMaskedLayersOrWhatItStartsIn) {
    // The ray starts inside this sphere, which is why the sphere is not reported. The zone at 2 is
    // passed over too, which leaves the trigger at 4 as the first hit.
    At(kZero).Add<SphereCollider>();
    At({0, 0, 2}).Add<BoxCollider>().AsZone();
    Collider& trigger = At({0, 0, 4}).SetLayer(9).Add<BoxCollider>().AsTrigger();
    Collider& wall = At({0, 0, 6}).Add<BoxCollider>();

    EXPECT_EQ(Seen(), &trigger);
    // The mask leaves out layer 9, so the ray goes through the trigger to the wall behind it.
    EXPECT_EQ(Seen(kZero, MaskOf(0, 11)), &wall);
    EXPECT_EQ(Seen(kZero, kAllLayers, &trigger.GetNode()), &wall);
    trigger.GetNode().SetLayer(11);
    EXPECT_EQ(Seen(kZero, MaskOf(0, 11)), &trigger);
}

TEST_F(CastsTest, SeesChangesAtOnce) {
    Node& parent = At({0, 0, 5});
    BoxCollider& box = parent.AddChild("Child").Add<BoxCollider>();
    EXPECT_EQ(Seen(), &box);
    // The box hangs on the child, so moving the parent takes it off the ray. At 7 wide around x 3
    // it then reaches from -0.5 to 6.5 and is met again.
    parent.SetX(3);
    EXPECT_FALSE(Seen());
    box.SetSize({7, 1, 1});
    EXPECT_EQ(Seen(), &box);
    Node& copy = Instantiate(parent, {0, 0, 2});
    EXPECT_EQ(Look()->HitNode, &copy.Child(0));
    // The copy is hidden through its parent node and the original through its own component;
    // either must be enough to take a collider out of the cast.
    copy.SetActive(false);
    box.SetEnabled(false);
    EXPECT_FALSE(Seen());
}

// A walker's floor line reuses what it gathered nearby; whatever happens to the structure, it must find the floor
// that a fresh search finds.
TEST_F(CastsTest, AFloorLineThroughGatheredStructureFindsWhatAFreshOneFinds) {
    struct Scenery {
        Collider& Floor;
        BoxCollider& Step;
        Collider& Rug;
        Collider& Chair;
    } scenery{At({0, -0.5f, 0}).SetLocalScale({20, 1, 20}).Add<BoxCollider>(),
              At({3, 0.05f, 0.3f}).Add<BoxCollider>(Vec3(0.4f, 0.1f, 0.4f)),
              At({0.1f, 0.01f, 0.3f}).Add<BoxCollider>(Vec3(0.2f, 0.02f, 0.2f)),
              At({6, 0.2f, 0}).Add<BoxCollider>(Vec3(0.4f))};
    // The changes pile up: each is made on top of those before it, and none is undone.
    const std::pair<const char*, void (*)(Scenery&)> changes[] = {
        {"nothing", [](Scenery&) {}},
        {"a chair is pushed about far away", [](Scenery& at) { at.Chair.GetNode().SetX(5); }},
        {"the far chair goes", [](Scenery& at) { at.Chair.SetEnabled(false); }},
        {"the step moves in under the line", [](Scenery& at) { at.Step.GetNode().SetX(0.3f); }},
        {"the step grows",
         [](Scenery& at) {
             // Growing around its centre at y 0.05 lifts the top from 0.1 to 0.2, still below the
             // line's start at 0.35.
             at.Step.SetSize({0.4f, 0.3f, 0.4f});
         }},
        {"the rug goes", [](Scenery& at) { at.Rug.SetEnabled(false); }},
        {"the step becomes passable", [](Scenery& at) { at.Step.AsPassable(); }},
        {"the floor rises", [](Scenery& at) { at.Floor.GetNode().SetY(-0.45f); }},
    };
    Physics& physics = Physics::Of(GetScene());
    // Kept outside the loop so that it enters each round with what it gathered before the change.
    // One made anew in each round would have nothing stale to be caught with.
    StructureNearby nearby;
    for (const auto& [change, make] : changes) {
        make(scenery);
        GetScene().Awaken();
        // The rug spans x 0 to 0.2, so these fall on both its edges, in its middle and beyond it.
        // The step, once moved, spans 0.1 to 0.5 and covers 0.45 as well.
        for (const float x : {0.0f, 0.1f, 0.2f, 0.45f}) {
            const Vec3 from(x, 0.35f, 0.3f), to(x, -0.6f, 0.3f);
            const auto fresh = physics.LinecastStructure(from, to);
            const auto reused = physics.LinecastStructure(from, to, nearby);
            ASSERT_TRUE(fresh && reused) << change << " at " << x;
            // Compared exactly, since reuse may save work but must not alter the answer in the
            // least.
            EXPECT_EQ(reused->Point, fresh->Point) << change << " at " << x;
            EXPECT_EQ(reused->HitCollider, fresh->HitCollider) << change << " at " << x;
        }
    }
}

TEST_F(CastsTest, StructureIsKeptWithinABoxUntilAChangeReachesIt) {
    Node& chair = At({6, 0.2f, 0});
    chair.Add<BoxCollider>(Vec3(0.4f));
    const Bounds here = Bounds::Around({0, 0, 0}, Vec3(1));
    ColliderSet& colliders = Physics::Of(GetScene()).Colliders();
    // Brings the collider set up to date before reading the revision, so that the number takes in
    // the move just made.
    const auto settled = [&] {
        GetScene().Awaken();
        colliders.Update();
        return colliders.StructureRevision();
    };
    const std::uint64_t start = settled();
    chair.SetX(4);
    settled();
    EXPECT_TRUE(colliders.StructureKeptWithin(start, here)) << "a move far away";
    chair.SetX(0.6f);
    const std::uint64_t near = settled();
    EXPECT_FALSE(colliders.StructureKeptWithin(start, here)) << "a move into the box";
    chair.SetX(4);
    settled();
    // The chair now stands clear of the box, but it was inside at the revision asked about, so
    // leaving counts as a change just as entering does.
    EXPECT_FALSE(colliders.StructureKeptWithin(near, here)) << "a move out of the box";
    const std::uint64_t away = settled();
    // The chair goes between z 5 and 6 and never nears the box. After so many changes the set must
    // still answer false, which costs a caller a new search but cannot leave it with old
    // structure.
    for (int i = 0; i < 100; ++i) {
        chair.SetZ(5.0f + static_cast<float>(i % 2));
        settled();
    }
    EXPECT_FALSE(colliders.StructureKeptWithin(away, here)) << "too many changes to tell";
    EXPECT_FALSE(colliders.StructureKeptWithin(0, here)) << "nothing gathered yet";
}

TEST_F(CastsTest, PosesAFigureOnlyForACastThatComesNear) {
    struct Nod : PoseSource {
        void ApplyPose() override {
            ++Count;
            // Lowers the head from 1.5 to 1.2. With a radius of 0.1 the face is met at height 1.2
            // only if the pose was applied before the ray was tested against it.
            Head->SetLocalY(1.2f);
        }
        Node* Head = nullptr;
        int Count = 0;
    } nod;
    Node& figure = At({0, 0, 5});
    nod.Head = &figure.AddChild("Head", {0, 1.5f, 0});
    Collider& face = nod.Head->SetLayer(16).Add<SphereCollider>(0.1f).AsCastOnly(figure);
    nod.Head->SetPoseSource(&nod);
    nod.MarkStale(figure);

    figure.SetX(20);
    RunFrames(3);
    // This ray passes 3 m to the side, and the next one passes close but with a mask that leaves
    // out the face's layer 16. Neither may cause a pose, so the count stays 0.
    EXPECT_FALSE(Seen({17, 1.2f, 0}));
    EXPECT_FALSE(Seen({20, 1.2f, 0}, MaskOf(0)));
    EXPECT_EQ(nod.Count, 0);
    EXPECT_EQ(Seen({20, 1.2f, 0}), &face);
    EXPECT_EQ(nod.Count, 1);
    // The source is a local of this test, so the head lets go of it before it goes out of scope.
    nod.Head->SetPoseSource(nullptr);

    Node& copy = Instantiate(figure, {40, 0, 5});
    // The copied collider must name the copy's own head, not the node it was copied from.
    EXPECT_EQ(Look({40, 1.2f, 0})->HitNode, &copy.Child(0));
}

}  // namespace
}  // namespace zv
