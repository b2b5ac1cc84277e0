/*
 * Gives the player her ways of making fire: matches to strike and throw, and a blowtorch. Two
 * kinds of node are made here, those that lie in the scene from the start and templates, the match
 * and the arc's pellet, which are kept by reference in the scripts that use them. AddFire looks
 * the player up once and passes her down, so she must already be in the day when it runs. The
 * blowtorch is built apart from its placing, so that it can be made on other nodes as well.
 */
#include "content/crime/small_things.h"
#include "content/crime/supplies.h"
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/items/carried.h"
#include "content/props/paints.h"
#include "crime/traps/matchbox_script.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/behaviour.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/props/short_lived_script.h"

namespace zv {
namespace {

using namespace paint;

// Makes a template, not a match lying in the scene. The matchbox script holds it as its Match.
Node& NewMatch(Scene& scene) {
    MeshBuilder b;
    b.Paint(kPaleWood).Box(kZero, {0.006f, 0.006f, 0.07f}).Paint(kVermilion).Glow().Sphere({0, 0, 0.035f}, 0.007f, 5);
    Node& root = WithModel(scene.NewTemplate("Match"), b.Build("Match"));
    auto& match = root.Add<MatchScript>();
    match.MyCollider = root.Add<SphereCollider>(0.03f).AsPassable().AsTrigger();
    match.MyRigidbody = root.Add<Rigidbody>(true);
    // Gravity is off and turning is frozen, so the body neither falls nor spins by itself.
    match.MyRigidbody->UseGravity = false;
    match.MyRigidbody->SetConstraints(Freeze::Rotation);

    // The stick is 0.07 long and centred on the origin, so its tip is at 0.035. The vermilion head
    // and the flame share that point.
    Node& flame = root.AddChild("Flame", {0, 0, 0.035f});
    ParticleSettings fire = particles::Fire();
    // The general fire is cut down to a match's: it starts from a single point, and at 60 a second
    // with lives of 0.25 seconds about 15 particles are alive at once.
    fire.Area = kZero;
    fire.Size = {0.035f, 0.06f};
    fire.Speed = 0.05f;
    fire.Lifetime = 0.25f;
    fire.EmissionRate = 60;
    flame.Add<ParticleSystem>(fire);
    // The flame's zone reaches 0.2, far beyond the 0.03 of the match itself. It sits on the
    // flame's node together with the trigger script, apart from the match's own collider.
    flame.Add<SphereCollider>(0.2f).AsZone();
    flame.Add<MatchTriggerScript>();
    return root;
}

Node& AddArc(ZelvireScript& zelvire) {
    // The pellet has a body, so that it can move, and a trail that tapers from 0.04 to 0.01 behind
    // it. It lives for 1.5 seconds, which keeps old pellets from piling up.
    Node& pellet = Facet<Behaviour>(zelvire).GetScene().NewTemplate("ArcTrail");
    pellet.Add<Rigidbody>();
    pellet.Add<SphereCollider>(0.2f).AsZone();
    pellet.Add<ShortLivedScript>().Seconds = 1.5f;
    auto& trail = pellet.Add<TrailRenderer>();
    trail.StartWidth = 0.04f;
    trail.EndWidth = 0.01f;
    trail.Tint = palette::kGold;
    pellet.Add<ArcTrailScript>().Trail = trail;

    // Where the match leaves her fingers.
    Node& arc =
        Facet<Behaviour>(zelvire).GetNode().AddChild("Arc", {0.18f, 1.26f, 0.52f}, {-15, -3, 0}).SetActive(false);
    // The arc's node starts inactive, and the rig keeps the reference by which it can be shown.
    arc.Add<ArcScript>().ArcTrail = pellet;
    return arc;
}

void AddMatchbox(SchoolDay& day, ZelvireScript& zelvire) {
    MeshBuilder b;
    // The paper tray is as long as the sleeve but pushed 0.012 along z. The sleeve ends at 0.05
    // and the tray at 0.062, so the box looks slightly open.
    b.Paint(kVermilion).Box(kZero, {0.065f, 0.03f, 0.1f}).Paint(kPaper).Box({0, 0, 0.012f}, {0.058f, 0.024f, 0.1f});
    b.Paint(kGold).Disc({0, 0.016f, 0}, 0.022f).Paint(kDarkWood).Box(kZero, {0.067f, 0.018f, 0.085f});
    Node& root = day.GetScene().NewNode("Matchbox");
    PickUpScript& thing = AddCarried(
        root, {.Label = "Matches", .A = "Strike Match", .Model = b.Build("Matchbox"), .Pose = CarryPose::LeftGrip});
    thing.Usable = true;
    // The button has its label, "Strike Match", but starts hidden.
    thing.Prompt->HideButton[kPromptA] = true;
    LayAt(root, day.World.Place("PoisonShelf"), {-0.45f, 0, 0.1f}, {0, 25, 0});
    auto& box = root.Add<MatchboxScript>();
    box.Zelvire = zelvire;
    box.PickUp = thing;
    box.Prompt = thing.Prompt;
    box.Match = NewMatch(day.GetScene());
}

void AddBlowtorch(SchoolDay& day, ZelvireScript& zelvire) {
    Node& root = day.GetScene().NewNode("Blowtorch");
    MakeBlowtorch(root, zelvire);
    // Takes the third workbench, so the world needs at least three of them, and their order
    // decides which one holds the torch.
    LayAt(root, *day.World.Places("Workbench")[2], {-0.5f, 0, 0.25f});
}

}  // namespace

// Turns the given node into a blowtorch but doesn't place it. The node becomes a pick-up first,
// then gets the torch's own script.
BlowtorchScript& MakeBlowtorch(Node& root, ZelvireScript& zelvire) {
    MeshBuilder b;
    b.Paint(kNavy).Capsule({0, 0.035f, 0}, {0, 0.17f, 0}, 0.035f).Cylinder(kZero, kUp * 0.04f, 0.037f, 8);
    b.Paint(kPaper).Cylinder(kUp * 0.07f, kUp * 0.12f, 0.036f, 8);
    b.Paint(kGold).Tube({{0, 0.19f, 0}, {0, 0.25f, 0.01f}, {0, 0.27f, 0.06f}, {0, 0.27f, 0.12f}}, 0.009f);
    b.Paint(kSteel).Cone({0, 0.27f, 0.11f}, {0, 0.27f, 0.16f}, 0.012f, 0.017f, 6);
    b.Paint(kVermilion).Cylinder({0, 0.22f, -0.01f}, {0, 0.22f, -0.035f}, 0.016f, 6);
    AddCarried(root, {.Label = "Blowtorch",
                      .Model = b.Build("Blowtorch"),
                      .Pose = CarryPose::Grip,
                      .Grip = Vec3(0, 0.11f, 0),
                      .Upright = true,
                      .Clatter = "drop_metal"})
        .Blowtorch = true;

    auto& torch = root.Add<BlowtorchScript>();
    // The flame is built after the solid model because Use changes the material for what follows.
    // Two additive cones overlap, a wide one 0.3 long and a pale one 0.12 long, so the core near
    // the nozzle looks brightest.
    b.Use({.Shader = Shader::Additive}).Paint(kWater).Cone(kZero, kForward * 0.3f, 0.026f, 0, 6);
    b.Paint(kChalk).Cone(kZero, kForward * 0.12f, 0.014f, 0, 6);
    // The nozzle's cone ends at z 0.16, height 0.27, and the flame begins exactly there.
    torch.Flame = WithModel(root.AddChild("Flame", {0, 0.27f, 0.16f}), b.Build("TorchFlame"));
    torch.MyAudio = root.Add<AudioSource>("blowtorch").At(2, 12);
    torch.Zelvire = zelvire;
    return torch;
}

void AddFire(SchoolDay& day) {
    auto& zelvire = day.The<ZelvireScript>();
    Facet<ZelvireRig>(zelvire).Arc = AddArc(zelvire);
    AddMatchbox(day, zelvire);
    AddBlowtorch(day, zelvire);
}

}  // namespace zv
