/*
 * Runs navigation, character movement, a ragdoll on a joint, cameras and the interface together in
 * one yard, and checks the outcome by positions and pixels. The fixture builds the colliders
 * first, then paints a mesh from their bounds and bakes the navigation mesh from the finished
 * scene. The test sends four climbers after a moving target while a girl drags a limp body,
 * compares pictures with and without an inset camera, and then lets the climbers arrive.
 */
#include "content/figures/student_figure.h"
#include "content/ui/interface.h"
#include "engine/animation/animation.h"
#include "engine/input/input_state.h"
#include "engine/navigation/mover.h"
#include "engine/navigation/nav_bake.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "player/camera/orbit_camera.h"
#include "player/prompts/prompt_bar_script.h"
#include "support/picture_test.h"
#include "support/yard.h"

namespace zv {
namespace {

constexpr int kBodyLayer = 11;
constexpr int kDraggerLayer = 13;

/// All of the engine in one scene. Set ZELVIRE_SHOTS to see it.
class SandboxTest : public PictureTest {
protected:
    SandboxTest() {
        Scene& scene = GetScene();
        yard::Block(scene, {-20, -1, -20}, {20, 0, 30});
        yard::Steps(scene, {2, 0, 2}, 2.5f);
        yard::Block(scene, {-6, 3.8f, 8}, {6, 4, 12});
        yard::WallWithDoor(scene, -6, 0.7f, {-2, 0, 8.1f});
        MeshBuilder shapes;
        // The visible mesh is made from the colliders' own bounds, so it can't drift from what
        // bodies collide with. The ground's top is at y 0 and turns leaf; a box starting before z
        // 8 turns wood; the upper slab starts at exactly 8 and turns paper.
        for (const BoxCollider* box : scene.FindAll<BoxCollider>()) {
            const Bounds bounds = box->WorldBounds();
            shapes.Paint(bounds.Max.y == 0 ? palette::kLeaf : bounds.Min.z < 8 ? palette::kWood : palette::kPaper);
            shapes.Block(bounds.Min, bounds.Max);
        }
        scene.NewNode("Yard").Add<MeshRenderer>(shapes.Build());
        scene.NewNode("Sun", kZero, {45, 35, 0}).Add<Light>();
        Navigation::Of(scene).Load(BakeNavMesh(scene));
        // Without this the girl and the body she holds close would push each other away.
        Physics::Of(scene).IgnoreLayerCollision(kBodyLayer, kDraggerLayer);
    }

    Figure Person(Vec3 position, int hairdo, int layer = 0) {
        const Color hair[] = {{0.5f, 0.5f, 0.5f}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1}};
        return BuildFigure(GetScene().NewNode("Person", position).SetLayer(layer),
                           {.Hair = &GirlsHairdos()[hairdo], .HairColor = hair[hairdo % 4]});
    }
};

TEST_F(SandboxTest, PeopleClimbToAMovingTargetWhileABodyIsDraggedOnScreen) {
    Node& target = GetScene().NewNode("Target", {4, 4, 10});
    std::vector<Node*> climbers;
    for (int i = 0; i < 4; ++i) {
        const Figure climber = Person(Vec3(1 + i, 0, 1 - i), 2 + i);
        climber.Root->Add<Mover>().Target = target;
        climber.CharacterAnimation->Stride("f02_walk_00", 1);
        climbers.push_back(climber.Root.Get());
    }

    const Figure girl = Person({-2, 0, 2}, 1, kDraggerLayer);
    auto& legs = girl.Root->SetEulerAngles({0, 180, 0}).Add<CharacterController>();
    girl.CharacterAnimation->Stride("f02_dragWalk_01", 1);
    const Figure victim = Person({-2, 0, 3}, 6, kBodyLayer);
    const RagdollRig body = AddRagdoll(victim);
    victim.CharacterAnimation->Stop();
    body.SetLimp(true);
    // After her half turn she faces negative z, so the local -0.35 puts the grip behind her at z
    // 2.35, towards the body at z 3.
    auto& grip = girl.Root->AddChild("Grip", {0, 0.6f, -0.35f}).Add<SpringJoint>();

    auto& orbit = AddCamera(kZero, {8, 35, 0}).GetNode().Add<OrbitCamera>();
    orbit.Pivot = girl.Root->AddChild("Pivot", kUp);
    orbit.Distance = orbit.MaxDistance = 3;
    auto& inset = GetScene().NewNode("Inset", {-1, 3.5f, 3}, {20, 75, 0}).Add<Camera>();
    inset.Viewport = {0.36f, 0.7f, 0.28f, 0.28f};
    inset.Depth = 1;
    Interface& screen = InterfaceOf(GetScene());
    InputState::Current().SetFinger(0, {0.5f, 0.5f}, true);

    RunSeconds(2);
    screen.PromptBar.Open({.A = "Lift", .B = "Drop"});
    grip.Connect(*body.LimbBodies[2], body.LimbAnchors[2]);
    for (int frame = 0; frame < 180; ++frame) {
        // She moves 1/60 along negative z each frame, 3 units in 180 frames, while the target
        // slides from x 4 to -2.
        legs.Move(kGravity * 0.1f - kForward / 60.0f);
        target.Translate(-kRight / 30.0f);
        RunFrames();
    }
    const Image picture = Picture("sandbox");
    EXPECT_LT(body.Limbs[2]->DistanceTo(grip.GetNode()), 0.3f);
    // Between 1.9 and 3.3 the climber is still on its way from the ground to the target at height
    // 4.
    EXPECT_NEAR(climbers[0]->Position().y, 2.6f, 0.7f);
    EXPECT_TRUE(GetScene().Find("TouchA"));
    // The compared point lies in the inset's viewport, 0.36 to 0.64 across and 0.7 to 0.98 up, so
    // its colour must change.
    inset.SetEnabled(false);
    EXPECT_FALSE(Resembles(ColorAt(Picture(), 0.55f, 0.75f), ColorAt(picture, 0.55f, 0.75f)));

    RunSeconds(15);
    for (const Node* climber : climbers) EXPECT_EQ(climber->Position(), target.Position());
}

}  // namespace
}  // namespace zv
