/*
 * Puts the means of washing blood away into the school. Things that she carries go through one
 * path: a MeshBuilder makes the model, AddCarried turns the node into a pick-up, and LayAt sets it
 * down at a named place of the world. Where such a thing also has a script of its own, that script
 * borrows the pick-up's prompt rather than getting a second one. Fixtures such as the shower stool
 * and the sinks are already in the world, and gain scripts and prompts where they stand. Fields
 * for the player are handed to day.Link instead of being assigned here.
 */
#include "content/crime/puddles.h"
#include "content/crime/supplies.h"
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/items/carried.h"
#include "content/props/paints.h"
#include "crime/cleaning/blood_cleaner_script.h"
#include "crime/cleaning/mop_script.h"
#include "crime/cleaning/washing.h"
#include "crime/police/police_script.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/layers.h"
#include "state/globals/club_globals.h"

namespace zv {
namespace {

using namespace paint;

// A layer of the robot's own, so that its collisions can be switched off without touching those of
// other props.
constexpr int kRobotLayer = 15;

/// They hang along -z, and splay.
MeshPtr StrandsMesh(MeshBuilder& b, float thickness) {
    // The strands are drawn hanging down along -y. The quarter turn about x carries -y to -z,
    // which is where the shaft meets the head.
    b.At(kZero, {90, 0, 0}, [&] {
        b.Radial(11, [&] { b.Tube({{0.015f, 0, 0}, {0.06f, -0.07f, 0}, {0.11f, -0.16f, 0}}, thickness, 5); });
        b.Cone(kZero, {0, -0.165f, 0}, 0.02f, thickness + 0.05f, 7);
    });
    return b.Build("Mop Head");
}

void AddMop(SchoolDay& day, const Node& place) {
    Node& node = day.GetScene().NewNode("Mop");
    MeshBuilder b;
    b.Paint(kPaleWood).Cylinder({0, 0, -0.78f}, {0, 0, 0.5f}, 0.014f, 6);
    b.Paint(kTeal).Cylinder({0, 0, 0.42f}, {0, 0, 0.53f}, 0.018f, 6).Sphere({0, 0, -0.78f}, 0.04f, 8);
    const MeshPtr handle = b.Build("Mop");
    Node& head = node.AddChild("Head", {0, 0, -0.79f});
    head.Add<MeshRenderer>(StrandsMesh(b.Paint(kPaper), 0.02f)).CastShadows = false;

    auto& mop = node.Add<MopScript>();
    mop.Head = head;
    b.Use({.Shader = Shader::Transparent}).Paint(particles::kBlood);
    // The bloody strands have the same shape but are 0.003 thicker than the paper-coloured ones,
    // so they wrap them like a skin. With equal thickness the two surfaces would coincide and
    // flicker.
    mop.Blood = head.AddChild("Blood").Add<MeshRenderer>(StrandsMesh(b, 0.023f));
    mop.Blood->CastShadows = false;
    mop.PickUp =
        AddCarried(node, {.Label = "Mop", .A = "Sweep", .Model = handle, .Pose = CarryPose::Mop, .ForSocket = true});
    mop.PickUp->Usable = mop.PickUp->CleaningProduct = true;
    mop.Prompt = mop.PickUp->Prompt;
    mop.Sparkles = AddSparkles(head, {0, 0, -0.1f});
    mop.Swish = node.Add<AudioSource>("mop_swish").Looping().At(3, 10);
    mop.HeadCollider = head.Add<SphereCollider>(0.4f, Vec3(0, 0, -0.1f)).AsZone();
    // The head's script shares a node with the zone collider, and reaches the rest of the mop
    // through this reference.
    head.Add<MopHeadScript>().Mop = mop;
    day.Link(mop.Zelvire);
    // Turning by -90 about x points the shaft's +z end up, so the mop stands with its head at the
    // bottom.
    LayAt(node, place, {-1.1f, 0, -0.1f}, {-90, 0, 0});
}

}  // namespace

// Dresses a node that the caller owns and leaves the placing to the caller. The value of falls
// goes straight to the pick-up.
PickUpScript& MakeBleach(Node& node, bool falls) {
    MeshBuilder b;
    b.Paint(kChalk).Lathe(kZero, {{0, 0}, {0.075f, 0}, {0.075f, 0.19f}, {0.025f, 0.27f}, {0.025f, 0.29f}}, 10);
    b.Tube({{0, 0.27f, -0.02f}, {0, 0.26f, -0.085f}, {0, 0.18f, -0.075f}}, 0.012f);
    b.Paint(kNavy).Cylinder({0, 0.28f, 0}, {0, 0.315f, 0}, 0.03f, 8).Cylinder({0, 0.05f, 0}, {0, 0.15f, 0}, 0.077f);
    // The emblem sits at 0.079, just in front of the navy band at 0.077, which itself stands out
    // from the bottle's 0.075. Keep that order of radii or the label sinks into the bottle.
    b.Paint(kGold).Disc({0, 0.1f, 0.079f}, 0.035f, kForward, 4);
    PickUpScript& bleach = AddCarried(node, {.Label = "Bleach",
                                             .Model = b.Build("Bleach"),
                                             .Pose = CarryPose::Can,
                                             .Grip = Vec3(0, 0.26f, -0.06f),
                                             .Upright = true,
                                             .Falls = falls});
    bleach.Bleach = bleach.CleaningProduct = true;
    return bleach;
}

namespace {

void AddBleach(SchoolDay& day, const Node& place) {
    Node& node = day.GetScene().NewNode("Bleach");
    MakeBleach(node);
    // Mop and bleach are laid out from the same place, at x of -1.1 and -2.4, so they stand 1.3
    // apart.
    LayAt(node, place, {-2.4f, 0, 0.1f});
}

void AddRobot(SchoolDay& day) {
    MeshBuilder b;
    b.Paint(kInk).Cylinder(kZero, {0, 0.05f, 0}, 0.235f, 16);
    b.Paint(kChalk).Lathe(kZero, {{0.22f, 0.05f}, {0.22f, 0.1f}, {0.18f, 0.13f}, {0, 0.13f}}, 16);
    b.Paint(kTeal).Torus({0, 0.13f, 0}, 0.15f, 0.012f).Paint(kInk).Disc({0, 0.132f, 0}, 0.11f);
    b.Glow().Paint(kSky).MirrorX([&] { b.Sphere({0.06f, 0.085f, 0.205f}, 0.02f, 6); });
    Node& node = day.GetScene().NewNode("BloodCleaner").SetLayer(kRobotLayer);
    auto& robot = node.Add<BloodCleanerScript>();
    // The robot starts idle: its script and its mover are both disabled, and the red lens is
    // inactive.
    robot.SetEnabled(false);
    robot.PickUp = AddCarried(
        node, {.Label = "Cleaning Robot", .Model = b.Build("Robot"), .Upright = true, .Clatter = "drop_metal"});
    // The pick-up and the robot refer to each other, so both directions have to be set if either
    // is ever replaced.
    robot.PickUp->BloodCleaner = robot;
    robot.Prompt = robot.PickUp->Prompt;
    // The club is read once, while the day is being built. A change of club later in the day
    // doesn't reach the prompt through this line.
    robot.Prompt->SetEnabled(ClubGlobals::Club == ClubType::Science);
    robot.BloodParent = day.The<PoliceScript>().BloodParent;
    robot.Pathfinding = node.Add<Mover>();
    robot.Pathfinding->Radius = 0;
    robot.Pathfinding->SetEnabled(false);
    robot.Hum = node.Add<AudioSource>("robot_hum").Looping().At(1, 8);
    robot.Lens = node.AddChild("Lens").SetActive(false);
    // The same ring as the teal one on the shell, but with a tube of 0.018 instead of 0.012, so
    // once shown it swallows the teal ring whole.
    robot.Lens->Add<MeshRenderer>(b.Glow().Paint(kVermilion).Torus({0, 0.13f, 0}, 0.15f, 0.018f).Build("Lens"));
    robot.Label =
        Ui(node.AddChild("Display", {0, 0.135f, 0}, {90, 180, 0})).InWorld(kZero, 0.004f).Text("1", {}, text::kHud);
    // This holds for the two layers as a whole, so anything else put on the robot's layer would
    // pass through bodies too.
    Physics::Of(day.GetScene()).IgnoreLayerCollision(kBodyLayer, kRobotLayer);
    LayAt(node, day.World.Place("BloodCleanerDock"));
}

void AddShower(SchoolDay& day) {
    Node& stool = day.World.Place("ShowerStool");
    auto& shower = stool.Add<ShowerStoolScript>();
    shower.Prompt = AddPrompt(stool, {.A = "Bathe", .Offset = {0, 0.8f, 0}});
    shower.StoolSpot = stool.AddChild("StoolSpot");
    ParticleSettings water = particles::Jet(particles::kWater, 1.6f, 14);
    // Without this the water would run as soon as the stool appears. It now waits until it is
    // started.
    water.PlayOnEnable = false;
    water.Size = {0.015f, 0.03f};
    water.EmissionRate = 220;
    Node& rose = stool.AddChild("Water", {0, 1.97f, 0.45f}, {-150, 0, 0});
    shower.Water = rose.Add<ParticleSystem>(water);
    shower.Sound = rose.Add<AudioSource>("shower").Looping().At(3, 12);
    day.Link(shower.Zelvire);
}

}  // namespace

void AddCleaning(SchoolDay& day) {
    const Node& supplies = day.World.Place("CleaningSupplies");
    AddMop(day, supplies);
    AddBleach(day, supplies);
    AddRobot(day);
    AddShower(day);
    // The world may have several sinks or none. Each gets a script and prompt of its own, so they
    // work independently.
    for (const Ref<Node>& basin : day.World.Places("Sink")) {
        auto& sink = basin->Add<SinkScript>();
        sink.Prompt = AddPrompt(*basin, {.A = "Fill Bucket", .Offset = {0, 1.2f, 0.1f}, .Reach = 1.8f});
        day.Link(sink.Zelvire);
    }
}

}  // namespace zv
