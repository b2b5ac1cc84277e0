/*
 * Makes the buckets, the liquids that leave them, the jerry can and the places where a bucket can
 * be emptied. AddBuckets first builds a pair of templates for water, blood and gas, one poured and
 * one thrown, and then gives the same six to both buckets. A liquid in turn refers to a splash and
 * a puddle, so emptying a bucket leads from falling liquid to a pool on the ground. The police
 * script must exist before this, because it supplies the parent for the pools. The splash camera
 * is added before the pour spots that link to it.
 */
#include "content/crime/puddles.h"
#include "content/crime/supplies.h"
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/items/carried.h"
#include "content/props/paints.h"
#include "crime/cleaning/bucket_script.h"
#include "crime/cleaning/pouring.h"
#include "crime/police/police_script.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/props/short_lived_script.h"

namespace zv {
namespace {

using namespace paint;

constexpr float kRim = 0.26f, kHandleTop = 0.4f;
constexpr float kPourTime = 1.2f;

/// The templates of one liquid.
struct Liquid {
    Node& Poured;
    Node& Thrown;
};

Liquid NewLiquid(SchoolDay& day, const Color& color, bool blood, bool gas) {
    Scene& scene = day.GetScene();
    // The name matters here: NewPuddle takes "BloodPool" as the sign of real blood, while water
    // and gas both become a plain "Puddle".
    Node& pool = NewPuddle(scene, blood ? "BloodPool" : "Puddle", color);
    Node& splash = NewSplash(scene, particles::Splash(color));
    // The two versions share their splash and pool. The written return type keeps the result a
    // reference to the scene's node rather than a copy of it.
    const auto body = [&](bool thrown) -> Node& {
        Node& node = scene.NewTemplate(thrown ? "Spill" : "Pour");
        node.Add<SphereCollider>(0.5f).AsZone();
        node.Add<Rigidbody>();
        ParticleSettings drops = particles::Jet(color, 0.8f, 180);
        drops.EmissionRate = 350;
        drops.Size = {0.05f, 0.11f};
        node.Add<ParticleSystem>(drops);
        // Thrown liquid has a timer of 0.8 seconds. A poured one gets none here, so its end
        // depends on the liquid script.
        if (thrown) node.Add<ShortLivedScript>().Seconds = 0.8f;
        auto& liquid = node.Add<LiquidColliderScript>();
        liquid.Splash = splash;
        liquid.Pool = pool;
        liquid.BloodParent = day.The<PoliceScript>().BloodParent;
        liquid.Bucket = thrown;
        liquid.Blood = blood;
        liquid.Gas = gas;
        return node;
    };
    return {body(false), body(true)};
}

MeshPtr BucketMesh() {
    MeshBuilder b;
    // The profile runs up the outside, over the rim and down the inside, which gives the wall a
    // thickness of 0.005 at the rim and the floor one of 0.008. A line up the outside alone would
    // leave the bucket without an inner face.
    b.Paint(kSteel).Lathe(kZero, {{0, 0}, {0.122f, 0}, {0.155f, kRim}, {0.15f, kRim}, {0.118f, 0.008f}, {0, 0.008f}},
                          14);
    b.Paint(kTeal).Torus({0, kRim, 0}, 0.154f, 0.009f, 14, 4);
    // Half of the handle is drawn, and its mirror image meets it at the top, where the wooden grip
    // covers the joint.
    b.Paint(kSlate).MirrorZ([&] {
        b.Tube(SmoothPath({{0, kRim, 0.155f}, {0, 0.36f, 0.11f}, {0, kHandleTop, 0}}), 0.005f, 4);
    });
    b.Paint(kWood).Cylinder({0, kHandleTop, -0.045f}, {0, kHandleTop, 0.045f}, 0.013f, 6);
    return b.Build("Bucket");
}

/// Round at the uneven scale that the bucket gives it.
Renderer& AddSurface(Node& bucket, std::string_view name, const Color& color) {
    MeshBuilder b;
    b.Use({.Shader = Shader::Transparent})
        .Paint(color)
        .Push(kZero, {}, {1, 1, 0.285f / 0.17f})
        .Disc(kZero, 0.5f, kUp, 14)
        .Pop();
    auto& surface = bucket.AddChild(name).Add<MeshRenderer>(b.Build("Surface"));
    surface.CastShadows = false;
    return surface;
}

BucketScript& AddBucket(SchoolDay& day, float aside) {
    Node& node = day.GetScene().NewNode("Bucket");
    auto& bucket = node.Add<BucketScript>();
    bucket.PickUp = AddCarried(node, {.A = "Pour Bleach",
                                      .Model = BucketMesh(),
                                      .Pose = CarryPose::Bucket,
                                      .Grip = Vec3(0, kHandleTop, 0),
                                      .Upright = true,
                                      .Clatter = "drop_metal"});
    LayAt(node, day.World.Place("CleaningSupplies"), {aside, 0, 0}, {0, 70, 0});
    // The pickup and the bucket refer to each other, and the bucket uses the pickup's prompt
    // rather than one of its own, so a change to that prompt is seen by both.
    bucket.PickUp->Bucket = bucket;
    bucket.PickUp->CleaningProduct = true;
    bucket.Prompt = bucket.PickUp->Prompt;
    bucket.Water = AddSurface(node, "Water", Color::Hex(0x1FA5E0));
    bucket.Gas = AddSurface(node, "Gas", Color::Hex(0xFFC400));
    bucket.Blood = AddSurface(node, "Blood", particles::kBlood);
    bucket.Sparkles = AddSparkles(node, kUp * kRim);

    ParticleSettings stream = particles::Jet(particles::kWater, 1.5f);
    // The stream runs once for 0.6 seconds when it is played and does not start with the bucket's
    // node.
    stream.PlayOnEnable = stream.Loop = false;
    stream.Duration = 0.6f;
    bucket.PourEffect = node.AddChild("PourEffect", kUp * kRim).Add<ParticleSystem>(stream);
    // The seats stand in a ring of radius 0.065 at a height of 0.2. Steps of 72 degrees close the
    // ring at five, so a different number of dumbbells needs a different angle.
    for (int n = 0; n < kMostDumbbells; ++n)
        bucket.Positions.Add(node.AddChild("Seat", Euler(0, n * 72.0f, 0) * Vec3(0, 0.2f, 0.065f)));
    day.Link(bucket.Zelvire);
    return bucket;
}

}  // namespace

PickUpScript& MakeJerryCan(Node& node, bool falls) {
    MeshBuilder b;
    b.Paint(kVermilion).BevelBox({0, 0.17f, 0}, {0.13f, 0.34f, 0.28f}, 0.025f);
    b.Tube({{0, 0.33f, -0.1f}, {0, 0.39f, -0.08f}, {0, 0.39f, 0.03f}, {0, 0.33f, 0.05f}}, 0.012f);
    b.Paint(kInk).Cylinder({0, 0.32f, 0.09f}, {0, 0.39f, 0.13f}, 0.025f, 8);
    // A disc with four sides is a diamond. It lies at 0.067, just outside the can's half width of
    // 0.065, so that it does not flicker against the side, and the mirror puts one on each face.
    b.Paint(kGold).MirrorX([&] { b.Disc({0.067f, 0.17f, 0}, 0.07f, kRight, 4); });
    PickUpScript& can = AddCarried(node, {.Label = "Jerry Can",
                                          .Model = b.Build("Jerry Can"),
                                          .Pose = CarryPose::Can,
                                          .Grip = Vec3(0, 0.39f, 0),
                                          .Upright = true,
                                          .Falls = falls,
                                          .Clatter = "drop_metal"});
    can.JerryCan = can.Suspicious = true;
    return can;
}

namespace {

void AddJerryCan(SchoolDay& day) {
    Node& node = day.GetScene().NewNode("JerryCan");
    MakeJerryCan(node);
    LayAt(node, day.World.Place("ShedBench"), {0.5f, 0, 0}, {0, 80, 0});
}

// The node of the place itself becomes the pour spot. Both the script and its prompt start
// disabled, so no spot offers itself before it is enabled.
void AddPourSpot(SchoolDay& day, std::string_view place, const char* height, float distance) {
    Node& node = day.World.Place(place);
    auto& spot = node.Add<BucketPourScript>();
    spot.Prompt = AddPrompt(node, {.A = "Pour", .Offset = {0, 1.2f, 0}});
    spot.PourHeight = height;
    spot.PourDistance = distance;
    spot.PourTime = kPourTime;
    spot.Prompt->SetEnabled(false);
    spot.SetEnabled(false);
    day.Link(spot.Zelvire, spot.SplashCamera);
}

void AddSplashCamera(SchoolDay& day) {
    auto& zelvire = day.The<ZelvireScript>();
    auto& inset = day.Add<SplashCameraScript>("SplashCamera");
    inset.MyCamera = inset.GetNode().Add<Camera>();
    // The viewport has no width or height at first, so nothing of the inset shows until it is
    // given a size, even if the camera is enabled.
    inset.MyCamera->Viewport = {0, 0.219f, 0, 0};
    // The higher depth draws the inset over the main view and leaves one depth free between them.
    // Depth and mask are read from the main camera here, so that camera must be set up first.
    inset.MyCamera->Depth = Facet<ZelvireScreen>(zelvire).MainCamera->Depth + 2;
    inset.MyCamera->CullingMask = Facet<ZelvireScreen>(zelvire).MainCamera->CullingMask;
    inset.MyCamera->SetEnabled(false);
    Facet<ZelvireScreen>(zelvire).SplashCamera = inset;
}

}  // namespace

void AddBuckets(SchoolDay& day) {
    const Liquid water = NewLiquid(day, Color::Hex(kWater, 0.55f), false, false);
    // Blood and gas are separate flags, and water is the liquid with neither. The order of the
    // arguments is blood, then gas.
    const Liquid blood = NewLiquid(day, particles::kBlood, true, false);
    const Liquid gas = NewLiquid(day, Color::Hex(kGold, 0.6f), false, true);
    for (const float aside : {0.35f, -0.35f}) {
        BucketScript& bucket = AddBucket(day, aside);
        bucket.WaterCollider = water.Poured;
        bucket.BloodCollider = blood.Poured;
        bucket.GasCollider = gas.Poured;
        bucket.SpillEffect = water.Thrown;
        bucket.BloodSpillEffect = blood.Thrown;
        bucket.GasSpillEffect = gas.Thrown;
    }
    AddJerryCan(day);
    AddSplashCamera(day);
    AddPourSpot(day, "LowPourSpot", "Low", 1);
    AddPourSpot(day, "StallPourSpot", "High", 0.5f);
}

}  // namespace zv
