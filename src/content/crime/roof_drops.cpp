/*
 * Builds the dumpster with its lid, handle and two garbage bags, then sets up the roof edges from
 * which a body can be dropped. AddRoofDrops is the way in. AddDumpster makes one root node, and
 * the tub, lid, handle and fall checker hang from it, so they travel together. The lid script ties
 * them up: the handle and the fall checker both point back to it, and it holds the z of the spot
 * under the roof. The roof part reads its areas from the world and gives them a script and a
 * prompt.
 */
#include "content/crime/small_things.h"
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/items/carried.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "crime/disposal/dumpster_handle_script.h"
#include "crime/disposal/dumpster_lid_script.h"
#include "crime/disposal/rooftop_script.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"

namespace zv {
namespace {

using namespace paint;

// The dumpster runs along z, with the wall on its +x side.
constexpr Vec3 kTub{1.4f, 1.2f, 2.1f};
// kTubFloor is the height of the floor's upper face: the slab is centred at 0.24 and 0.12 thick,
// so it spans 0.18 to 0.30.
constexpr float kTubFloor = 0.3f, kWall = 0.08f;
constexpr float kSeenWithin = 70;
constexpr uint32_t kGreen = 0x3F7D58, kSack = 0x394055;

// The point given is the one the sack rests on. Its body is centred 0.21 above that with a
// half-height of 0.22, so it sinks about a centimetre into the ground.
void Sack(MeshBuilder& b, const Vec3& at) {
    b.Paint(kSack).Flat().Ellipsoid(at + kUp * 0.21f, {0.23f, 0.22f, 0.21f}, 7);
    b.Cone(at + kUp * 0.4f, at + kUp * 0.54f, 0.02f, 0.07f, 5)
        .Paint(kGold)
        .Torus(at + kUp * 0.44f, 0.035f, 0.012f, 6, 4);
}

void AddTub(Node& root) {
    MeshBuilder b;
    // Draws a box and adds a collider of the same size and place, so what is seen and what is
    // solid cannot drift apart. Four walls and a floor made this way leave the tub hollow, which
    // one big collider would not.
    const auto slab = [&](const Vec3& centre, const Vec3& size) {
        b.Box(centre, size);
        root.Add<BoxCollider>(size, centre);
    };
    // The walls stop 0.16 above the ground to leave room for the wheels: 1.2 - 0.16 gives a height
    // of 1.04, centred at 0.68.
    const float height = kTub.y - 0.16f, middle = kTub.y - height / 2;
    b.FloorShadow(kZero, {kTub.x, kTub.z}).Paint(kGreen);
    for (const float side : {-1.0f, 1.0f}) {
        slab({side * (kTub.x - kWall) / 2, middle, 0}, {kWall, height, kTub.z});
        // The end walls are a centimetre shorter across, so their ends stop 5 mm inside the long
        // walls' outer faces instead of lying flush with them.
        slab({0, middle, side * (kTub.z - kWall) / 2}, {kTub.x - 0.01f, height, kWall});
    }
    b.Paint(kInk);
    slab({0, kTubFloor - 0.06f, 0}, {kTub.x - 0.1f, 0.12f, kTub.z - 0.1f});
    b.MirrorX([&] {
        b.Paint(Color::Hex(kGreen).Shaded(0.8f)).Box({kTub.x / 2, kTub.y - 0.06f, 0}, {0.08f, 0.1f, kTub.z + 0.06f});
        b.Row(4, {0, 0, 0.6f}, [&] { b.Box({kTub.x / 2, middle, -0.9f}, {0.05f, height - 0.02f, 0.08f}); });
        b.Paint(kInk).MirrorZ([&] { b.Cylinder({0.52f, 0.1f, 0.85f}, {0.6f, 0.1f, 0.85f}, 0.1f); });
    });
    b.Paint(kGold).Box({-kTub.x / 2, 0.75f, 0}, {0.02f, 0.3f, 0.4f});
    // The push bar stands out 0.12 from the -z end. AddDumpster puts the handle's node at the same
    // distance, so the two must change together.
    const float end = -kTub.z / 2;
    b.Paint(kSteel).Tube(
        {{-0.35f, 1.02f, end}, {-0.35f, 1.02f, end - 0.12f}, {0.35f, 1.02f, end - 0.12f}, {0.35f, 1.02f, end}}, 0.02f);
    WithModel(root, b.Build("Dumpster"), kSeenWithin);
}

DumpsterLidScript& AddLid(Node& root) {
    auto& lid = root.Add<DumpsterLidScript>();
    MeshBuilder b;
    // The lid is modelled with its hinge line at the origin and its flap towards +z. The mount's
    // turn of -90 degrees lays that flap across the tub, and leaves the hinge node below it with
    // no rotation of its own to begin with.
    b.Paint(kSlate).BevelBox({0, 0.03f, kTub.x / 2}, {kTub.z + 0.06f, 0.06f, kTub.x + 0.06f}, 0.02f);
    b.Row(5, {0.4f, 0, 0}, [&] { b.Box({-0.8f, 0.07f, kTub.x / 2}, {0.08f, 0.03f, kTub.x - 0.2f}); });
    // Hinged on the wall's side, so that it opens towards the yard.
    lid.Hinge = WithModel(root.AddChild("Mount", {kTub.x / 2, kTub.y, 0}, {0, -90, 0}).AddChild("Hinge"),
                          b.Build("DumpsterLid"), kSeenWithin);

    // Heights here are relative to a node 0.5 above the ground. The soil's top comes to 0.35, just
    // covering the tub's floor at 0.30, and the eight sacks are sunk into it.
    b.Paint(kSoil).Box({0, -0.2f, 0}, {kTub.x - 0.18f, 0.1f, kTub.z - 0.18f});
    b.MirrorX([&] { b.Row(4, {0, 0, 0.47f}, [&] { Sack(b, {0.3f, -0.36f, -0.7f}); }); });
    b.Paint(kPaper).Row(3, {0.05f, 0, 0.5f}, [&] { b.Sphere({-0.05f, -0.08f, -0.48f}, 0.1f, 5); });
    lid.GarbageDebris = WithModel(root.AddChild("Garbage", {0, 0.5f, 0}), b.Build("Garbage")).SetActive(false);

    lid.Prompt = AddPrompt(root.AddChild("Front", {-kTub.x / 2 - 0.1f, 0, 0}),
                           {.A = "Open", .Y = "Dump Garbage", .Offset = {0, 1.4f, 0}, .Reach = 1.2f});
    lid.MyAudio = root.Add<AudioSource>().At(6, 30);

    // The zone is 7 high and centred 6 above the ground, so it covers heights from 2.5 to 9.5,
    // over the open tub. As a child of the root it follows the dumpster when that is moved.
    lid.FallChecker = root.AddChild("FallChecker", {0, 6, 0});
    auto& checker = lid.FallChecker->Add<FallCheckerScript>();
    checker.MyCollider = lid.FallChecker->Add<BoxCollider>(Vec3(4, 7, 3)).AsZone();
    checker.Dumpster = lid;
    return lid;
}

void AddDumpster(SchoolDay& day) {
    Scene& scene = day.GetScene();
    const Vec3 parked = day.World.Place("Dumpster").Position();
    Node& root = scene.NewNode("Dumpster", parked);
    AddTub(root);
    DumpsterLidScript& lid = AddLid(root);
    // Only z is kept, because the dumpster is moved along its length. The chalk marks below join
    // this z to the parked x and y.
    lid.DisposalSpot = day.World.Place("RooftopSpot").Position().z;

    Node& grip = root.AddChild("DumpsterHandle", {0, 0, -kTub.z / 2 - 0.12f});
    auto& handle = grip.Add<DumpsterHandleScript>();
    handle.DumpsterLid = lid;
    handle.Prompt = AddPrompt(grip, {.Y = "Push / Pull", .Offset = {0, 1.25f, 0}, .Reach = 1.2f});
    // She stands 0.48 behind the bar, at z = -1.65 from the dumpster's centre.
    handle.GrabSpot = grip.AddChild("GrabSpot", {0, 0, -0.48f});
    handle.Wheels = grip.Add<AudioSource>("dumpster_roll").At(3, 20);
    handle.Wheels->Loop = true;
    handle.PromptBar = InterfaceOf(scene).PromptBar;
    handle.PullLimit = 20;
    handle.PushLimit = 27;
    handle.Direction = -1;
    const Ui notice = day.Hud().Group("DumpsterInPlace", {0, 250});
    notice.DarkCard({}, {760, 90});
    notice.Text("It stands right under the roof's edge.", {0, 4}, text::kLight);
    handle.Panel = notice.GetNode();
    day.Link(lid.Zelvire, handle.Zelvire);

    // Chalk marks show where that is.
    MeshBuilder b;
    b.Use({.Shader = Shader::Decal}).Paint(kGold);
    // The strips lie at 1.11 from the middle, just clear of the tub's ends at 1.05, so they stay
    // visible once it is in place.
    b.MirrorZ([&] { b.Panel({-0.2f, 0.012f, kTub.z / 2 + 0.06f}, {kTub.x + 0.7f, 0.08f}, kUp); });
    WithModel(scene.NewNode("DumpsterBay", {parked.x, parked.y, lid.DisposalSpot}), b.Build("DumpsterBay"));

    // The builder is used again for the bag. This has to follow the Build above, or the sack would
    // become part of the chalk marks' mesh. Both bags then share one mesh.
    Sack(b, kZero);
    const MeshPtr sack = b.Build("GarbageBag");
    for (const Vec3& at : {Vec3(-34, 0, 28.4f), Vec3(-34.5f, 0, 28.9f)}) {
        AddCarried(scene.NewNode("GarbageBag", at), {.Label = "Garbage Bag",
                                                     .Model = sack,
                                                     .Pose = CarryPose::Bucket,
                                                     .Grip = Vec3(0, 0.46f, 0),
                                                     .Upright = true})
            .Garbage = true;
    }
}

}  // namespace

void AddRoofDrops(SchoolDay& day) {
    AddDumpster(day);
    auto& roof = day.Add<RooftopScript>("Rooftop");
    roof.Railing = day.World.Place("RoofRailing");
    roof.Fence = day.World.Place("RoofFence");
    // A drop area must bring its own collider and a child named "DropSpot" from the world. Only
    // the script and the prompt's node are made here.
    for (const Ref<Node>& area : day.World.Places("RoofDropArea")) {
        roof.DumpPoints.Add(area);
        auto& edge = area->Add<RooftopCorpseDisposalScript>();
        edge.Zelvire = day.The<ZelvireScript>();
        edge.MyCollider = area->Get<Collider>();
        edge.DropSpot = area->Find("DropSpot");
        edge.Prompt = AddPrompt(area->AddChild("DropPrompt"), {.A = "Drop Off Roof", .Reach = 2});
    }
}

}  // namespace zv
