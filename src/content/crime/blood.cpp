/*
 * Makes the blood that lies on the ground: pools under bodies, footprints, splashes and the areas
 * where none may form. AddBlood connects one pool template to the spawner that AddBodyTo has
 * already put on each student figure, then gives the player a sole under each foot. A sole carries
 * two scripts, one for prints and one for splashes, which share the same foot heights. NewPuddle,
 * NewSplash and AddSparkles also serve the buckets, so changes to them affect water and gas too.
 */
#include "content/crime/puddles.h"
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "crime/blood/blood_effects.h"
#include "crime/blood/blood_pool_script.h"
#include "crime/blood/footprint_spawner_script.h"
#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/layers.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"

namespace zv {
namespace {

/// Heights of her ankle.
constexpr FootFall kFootFall{.DownThreshold = 0.095f, .UpThreshold = 0.11f};

/// A lobed blot about a metre across, with a few drops around it.
MeshPtr PuddleMesh(const Color& color) {
    constexpr int kSides = 40;
    // The radius swings around 0.52 by at most 0.085, so it stays between 0.435 and 0.605. Both
    // waves fit a whole number of times into the circle, which makes rim(40) meet rim(0) and
    // closes the outline without a seam.
    const auto rim = [](int n) {
        const float angle = glm::radians(360.0f) * n / kSides;
        const float radius = 0.52f + 0.05f * std::sin(3 * angle) + 0.035f * std::sin(5 * angle + 1);
        return Vec3(std::sin(angle), std::cos(angle), 0) * radius;
    };
    MeshBuilder b;
    b.Use({.Shader = Shader::Decal}).Paint(color);
    for (int n = 0; n < kSides; ++n) b.Triangle(kZero, rim(n), rim(n + 1));
    // The drops lie a fifth beyond the rim, and n % 4 varies their size: 3 gives a radius of 0.05,
    // 14 gives 0.04, and 17 and 29 give 0.03.
    for (const int n : {3, 14, 17, 29}) b.Disc(rim(n) * 1.2f, 0.02f + 0.01f * (n % 4), -kForward, 8);
    return b.Build("Puddle");
}

/// `side` is 1 for the right foot and -1 for the left.
Node& NewFootprint(Scene& scene, bool bare, float side) {
    MeshBuilder b;
    b.Use({.Shader = Shader::Decal}).Paint(particles::kBlood);
    // The disc has a diameter of 1 before scaling, so width and length are the full measures of
    // the oval. Multiplying x by the side mirrors the left foot.
    const auto oval = [&](float x, float z, float width, float length) {
        b.Push({x * side, 0, z}, {}, {width, 1, length}).Disc(kZero, 0.5f, kUp, 10).Pop();
    };
    if (bare) {
        oval(0, -0.02f, 0.055f, 0.07f);
        oval(0.018f, 0.04f, 0.03f, 0.1f);
        oval(0, 0.1f, 0.08f, 0.065f);
        // The toes run outwards from the big one, at x = -0.028 to 0.035 for the right foot, each
        // 0.007 further back than the last.
        for (int toe = 0; toe < 4; ++toe) oval(toe * 0.021f - 0.028f, 0.155f - toe * 0.007f, 0.018f, 0.026f);
    } else {
        // The heel and sole of a shoe are centred on x = 0, so the shod prints of both feet have
        // the same shape.
        b.Panel({0, 0, -0.02f}, {0.06f, 0.055f}, kUp);
        oval(0, 0.1f, 0.085f, 0.15f);
    }
    Node& print = scene.NewTemplate("BloodyFootprint").SetTag("Puddle").SetLayer(kBloodLayer);
    print.Add<MeshRenderer>(b.Build("Footprint")).CastShadows = false;
    print.Add<BoxCollider>(Vec3(0.1f, 0.02f, 0.22f), Vec3(0, 0, 0.06f)).AsTrigger();
    return print;
}

// The place must have a collider. Its bounds are read once, while the day is being built, so the
// area does not follow a place that moves later.
Bounds AreaOf(const SchoolDay& day, std::string_view place) {
    return day.World.Place(place).Get<Collider>()->WorldBounds();
}

FootprintSpawnerScript& AddSole(SchoolDay& day, Node& foot, float side, const BloodlessGround& bloodless) {
    auto& zelvire = day.The<ZelvireScript>();
    Node& sole = foot.AddChild("Sole").SetLayer(kBloodLayer);
    sole.Add<SphereCollider>(0.12f).AsZone();
    auto& prints = sole.Add<FootprintSpawnerScript>();
    prints.Zelvire = zelvire;
    prints.BloodyFootprint = NewFootprint(day.GetScene(), false, side);
    prints.BareFootprint = NewFootprint(day.GetScene(), true, side);
    prints.BloodParent = day.The<PoliceScript>().BloodParent;
    prints.Bloodless = bloodless;
    // The soles have their own copy of the bloodless ground, so the pool's stairs are closed to
    // footprints and not to the pools that bodies leave.
    prints.Bloodless.Areas.push_back(AreaOf(day, "PoolStairs"));

    ParticleSettings drops = particles::Splash(particles::kBlood);
    drops.Burst = 10;
    drops.Speed = {0.8f, 1.5f};
    auto& splashes = sole.Add<SplashSpawnerScript>();
    splashes.Zelvire = Facet<Behaviour>(zelvire).GetNode();
    splashes.BloodSplash = NewSplash(day.GetScene(), drops);
    // Both scripts get the same thresholds, so a print and a splash judge the fall of the foot
    // alike.
    splashes.Fall = prints.Fall = kFootFall;
    return prints;
}

}  // namespace

// The name decides what the puddle is: exactly "BloodPool" makes it blood, with a trigger, and
// another name makes it a plain liquid, with a zone. It starts at the least pool size. The mesh
// stands in the XY plane, which is why the collider is thin along z.
Node& NewPuddle(Scene& scene, std::string_view name, const Color& color) {
    Node& pool = scene.NewTemplate(name).SetTag("Puddle").SetLocalScale(kLeastPoolSize);
    pool.Add<MeshRenderer>(PuddleMesh(color)).CastShadows = false;
    Collider& trigger = pool.Add<BoxCollider>(Vec3(0.85f, 0.85f, 0.08f));
    const bool blood = pool.Add<BloodPoolScript>().Blood = name == "BloodPool";
    // Only blood is there for eyes and lenses to find.
    blood ? trigger.AsTrigger() : trigger.AsZone();
    return pool.SetLayer(kBloodLayer);
}

Node& NewSplash(Scene& scene, const ParticleSettings& drops) {
    Node& splash = scene.NewTemplate("Splash");
    splash.Add<ParticleDeathScript>().Particles = splash.Add<ParticleSystem>(drops);
    return splash;
}

ParticleSystem& AddSparkles(Node& parent, const Vec3& position) {
    auto& sparkles = parent.AddChild("Sparkles", position).Add<ParticleSystem>(particles::Sparkles());
    sparkles.PlayOnEnable = false;
    return sparkles;
}

void AddBlood(SchoolDay& day) {
    BloodlessGround bloodless;
    for (const char* place : {"GardenArea", "NEStairs", "NWStairs", "SEStairs", "SWStairs"})
        bloodless.Areas.push_back(AreaOf(day, place));

    Node& pool = NewPuddle(day.GetScene(), "BloodPool", particles::kBlood);
    const StudentManagerScript& manager = day.The<StudentManagerScript>();
    for (const Ref<Node>& figure : {manager.StudentChan, manager.StudentKun}) {
        StudentScript& student = *figure->Get<StudentScript>();
        Facet<StudentBody>(student).BloodSprayCollider->Add<BloodSprayColliderScript>();
        BloodPoolSpawnerScript& spawner = *Facet<StudentBody>(student).Ragdoll->BloodPoolSpawner;
        spawner.BloodPool = pool;
        spawner.BloodParent = day.The<PoliceScript>().BloodParent;
        // AddBodyTo hangs the spawner directly under the hips, so its parent is the hip bone. A
        // node put in between would break this.
        spawner.Hips = spawner.GetNode().Parent();
        spawner.MyCollider = Facet<StudentBody>(student).Ragdoll->BloodSpawnerCollider;
        spawner.Bloodless = bloodless;
    }

    auto& zelvire = day.The<ZelvireScript>();
    Facet<ZelvireRig>(zelvire).RightFootprintSpawner = AddSole(day, *Facet<ZelvireRig>(zelvire).Foot[0], 1, bloodless);
    Facet<ZelvireRig>(zelvire).LeftFootprintSpawner = AddSole(day, *Facet<ZelvireRig>(zelvire).Foot[1], -1, bloodless);
}

}  // namespace zv
