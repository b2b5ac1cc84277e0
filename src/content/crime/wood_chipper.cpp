/*
 * Builds the wood chipper from three models (chassis, housing and lid) and connects them to
 * WoodChipperScript. AddWoodChipper nests the lid in the housing and the housing in the chassis,
 * then adds the prompts, the spot for a bucket, the blood spray and the sounds. The shared
 * constants keep the models and the working points together. At the end the script and her school
 * facet are given references to each other.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "crime/disposal/wood_chipper_script.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"

namespace zv {
namespace {

using namespace paint;

// The hopper is towards +z, the engine behind it, and the spout to the side.
constexpr float kHopperHalf = 0.62f, kHopperTop = 1.05f, kHopperFront = 1.3f;
// The pipe's mouth in the model, the bucket's place and the spray are all taken from this point,
// so they move together.
constexpr Vec3 kSpout{-1.25f, 1.15f, -0.45f};
constexpr float kCullDistance = 70;

MeshPtr ChassisMesh() {
    MeshBuilder b;
    b.FloorShadow(kZero, {1.4f, 2.6f}, 0.3f).Paint(kInk).Box({0, 0.3f, -0.65f}, {0.9f, 0.1f, 1.3f});
    b.MirrorX([&] {
        // The wheel's radius equals its height above the ground, so it just touches. The steel hub
        // is 1.5 cm longer, which makes it stand out from the tyre.
        b.Paint(kInk).Cylinder({0.5f, 0.32f, -0.75f}, {0.7f, 0.32f, -0.75f}, 0.32f, 14);
        b.Paint(kSteel).Cylinder({0.6f, 0.32f, -0.75f}, {0.715f, 0.32f, -0.75f}, 0.16f, 10);
        b.Paint(kInk).Box({0.5f, 0.04f, 0.65f}, {0.14f, 0.08f, 1.25f});
    });
    // Logs waiting their turn.
    for (const Vec3& end : {Vec3(1, 0.13f, -1.1f), Vec3(1.27f, 0.13f, -1), Vec3(1.13f, 0.36f, -1.15f)}) {
        b.Paint(kDarkWood).Cylinder(end, end + kForward * 1.2f, 0.135f, 8);
        // The pale core is thinner than the log but 5 mm longer at both ends, so it shows only as
        // the cut wood.
        b.Paint(kPaleWood).Cylinder(end - kForward * 0.005f, end + kForward * 1.205f, 0.11f, 8);
    }
    return b.Build("ChipperChassis");
}

MeshPtr HousingMesh() {
    constexpr float kWall = 0.04f, kFloor = 0.08f;
    MeshBuilder b;
    // The hopper is four separate walls with an open top, which the lid covers. Block takes two
    // opposite corners, unlike Box, which takes a centre and a size.
    b.Paint(kGold).Block({-kHopperHalf, kFloor, kHopperFront - kWall}, {kHopperHalf, kHopperTop, kHopperFront});
    b.Block({-kHopperHalf, kFloor, 0}, {kHopperHalf, kHopperTop, kWall});
    b.MirrorX([&] {
        // The side walls fit between the back and front ones, from z = 0.04 to 1.26, so the
        // corners do not overlap.
        b.Paint(kGold).Block({kHopperHalf - kWall, kFloor, kWall}, {kHopperHalf, kHopperTop, kHopperFront - kWall});
        b.Paint(kClay).Row(3, {0, 0, 0.45f}, [&] { b.Box({kHopperHalf, 0.55f, 0.2f}, {0.05f, 0.92f, 0.06f}); });
    });
    b.Paint(kInk).Box({0, kFloor, kHopperFront / 2}, {2 * kHopperHalf - 0.02f, 0.04f, kHopperFront - 0.02f});
    // The dark opening is 5 mm in front of the back wall's inner face, so that the wall does not
    // hide it.
    b.Panel({0, 0.55f, kWall + 0.005f}, {0.9f, 0.7f}, kForward);
    b.Paint(kSteel).Row(6, {0.15f, 0, 0}, [&] {
        b.Cone({-0.375f, 0.88f, 0.06f}, {-0.375f, 0.62f, 0.1f}, 0.07f, 0, 4);
    });
    for (int n = 0; n < 5; ++n) {
        // The stripes start at -0.58 and follow 0.23 apart. The last one ends at 0.57, inside the
        // front's half width of 0.62.
        const float x = n * 0.23f - 0.58f;
        b.Paint(kInk).Extrude({{x, 0.82f}, {x + 0.12f, 0.98f}, {x + 0.23f, 0.98f}, {x + 0.11f, 0.82f}}, kHopperFront,
                              kHopperFront + 0.005f);
    }
    b.Paint(kVermilion).Cylinder({0, 0.52f, kHopperFront}, {0, 0.52f, kHopperFront + 0.01f}, 0.17f, 14);
    b.Paint(kChalk).Box({0, 0.52f, kHopperFront + 0.01f}, {0.24f, 0.06f, 0.01f});

    b.Paint(kTeal).Cylinder({-0.45f, 0.8f, -0.35f}, {0.45f, 0.8f, -0.35f}, 0.44f, 14);
    b.Paint(kSteel).Cylinder({-0.48f, 0.8f, -0.35f}, {0.48f, 0.8f, -0.35f}, 0.12f, 8);
    b.Paint(kVermilion).BevelBox({0, 0.68f, -1}, {0.8f, 0.66f, 0.56f}, 0.05f);
    b.Paint(kInk).Row(4, {0, 0.1f, 0}, [&] { b.Box({0, 0.55f, -1.02f}, {0.82f, 0.035f, 0.34f}); });
    b.Paint(kSlate).Tube({{0.25f, 1, -1.1f}, {0.25f, 1.45f, -1.1f}, {0.25f, 1.55f, -1.22f}}, 0.04f);
    // The path ends exactly at the spout, and the pipe narrows from 0.17 to 0.11 on the way.
    b.Paint(kGold).Tube(
        SmoothPath(
            {{0, 1.1f, kSpout.z}, {-0.15f, 1.7f, kSpout.z}, {-0.7f, 1.9f, kSpout.z}, {-1.17f, 1.6f, kSpout.z}, kSpout}),
        {0.17f, 0.11f}, 8);
    b.Paint(kInk).Cylinder(kSpout + kUp * 0.07f, kSpout - kUp * 0.03f, 0.125f, 8);
    return b.Build("WoodChipper");
}

// The hinge is the model's origin and the lid reaches forward from it. Turning its node therefore
// swings it about the hopper's back edge, and AddPart only has to raise it to the hopper's top.
MeshPtr LidMesh() {
    MeshBuilder b;
    b.Paint(kTeal).BevelBox({0, 0.025f, kHopperFront / 2}, {2 * kHopperHalf + 0.06f, 0.05f, kHopperFront + 0.06f},
                            0.015f);
    b.Paint(kInk).Cylinder({-0.5f, 0.02f, 0}, {0.5f, 0.02f, 0}, 0.04f, 6);
    b.Tube({{-0.2f, 0.04f, 1.2f}, {-0.17f, 0.12f, 1.2f}, {0.17f, 0.12f, 1.2f}, {0.2f, 0.04f, 1.2f}}, 0.016f);
    return b.Build("ChipperLid");
}

// Adds a named child with a model. The parts share one drawing distance, so the machine does not
// vanish piece by piece.
Node& AddPart(Node& parent, std::string_view name, MeshPtr mesh, const Vec3& at = kZero) {
    Node& part = parent.AddChild(name, at);
    part.Add<MeshRenderer>(std::move(mesh)).CullDistance = kCullDistance;
    return part;
}

}  // namespace

void AddWoodChipper(SchoolDay& day) {
    Node& root = AddPart(day.World.Place("WoodChipper"), "WoodChipper", ChassisMesh());
    // One solid block for the whole machine, hopper included, so nothing can fall into the hopper
    // by physics alone.
    root.Add<BoxCollider>(Vec3(1.4f, kHopperTop, 2.6f), kUp * (kHopperTop / 2));

    auto& chipper = root.Add<WoodChipperScript>();
    chipper.Housing = AddPart(root, "Housing", HousingMesh());
    chipper.Lid = AddPart(*chipper.Housing, "Lid", LidMesh(), kUp * kHopperTop);
    // Stands 0.65 in front of the collider's face at z = 1.3, and is turned round to face the
    // hopper.
    chipper.DumpPoint = root.AddChild("ChipperDumpPoint", {0, 0, 1.95f}, {0, 180, 0});
    chipper.Prompt = AddPrompt(root.AddChild("Hopper", {0, 0, kHopperFront}),
                               {.A = "Activate", .Y = "Dump", .Offset = {0, 1.45f, 0}, .Reach = 1.8f});
    // Straight below the spout but on the ground, so that a bucket put here is under the spray.
    chipper.BucketPoint = root.AddChild("BucketPoint", {kSpout.x, 0, kSpout.z});
    chipper.BucketPrompt = AddPrompt(*chipper.BucketPoint, {.A = "Place Bucket", .Offset = {0, 0.8f, 0}});

    // Starts from the common blood jet and changes what differs here: it waits to be played,
    // points down and dies out quickly. The settings are completed before the particle system is
    // made from them.
    ParticleSettings spray = particles::Jet(particles::kBlood, 1.2f, 5);
    spray.PlayOnEnable = false;
    spray.Heading = -kUp;
    spray.Lifetime = 0.33f;
    Node& spout = root.AddChild("BloodSpray", kSpout);
    chipper.BloodSpray = spout.Add<ParticleSystem>(spray);
    chipper.SprayAudio = spout.Add<AudioSource>("chipper_spray").At(2, 12);
    chipper.SprayAudio->Loop = true;
    // This source is made without a sound of its own. The three names below are given to the
    // script instead, while the spray has a separate looping source at the spout.
    chipper.MyAudio = root.Add<AudioSource>().At(4, 30);
    chipper.OpenAudio = "chipper_open";
    chipper.CloseAudio = "chipper_close";
    chipper.ShredAudio = "chipper_shred";

    day.Link(chipper.Zelvire);
    // The link goes both ways: the line above fills in the chipper's reference to her, and this
    // one lets her school facet find the chipper.
    Facet<ZelvireSchool>(day.The<ZelvireScript>()).WoodChipper = chipper;
}

}  // namespace zv
