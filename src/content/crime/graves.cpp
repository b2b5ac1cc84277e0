/*
 * Lays out the garden plots where holes can be dug, and the shovel to dig them with. The meshes
 * for the states of a plot are built once and shared by all plots, and each hole's script gets
 * references to them so that it can swap its own. They are made from rings of the same outline,
 * grown or shrunk and set at different heights, so the shapes fit one another. Pegs and string
 * belong to the place itself and not to the hole, so a change of the hole's mesh leaves them
 * alone.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/items/weapon_models.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "crime/disposal/garden_hole_script.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_ids.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_rig.h"

namespace zv {
namespace {

using namespace paint;

constexpr Vec2 kPlot{1.05f, 0.55f};
constexpr uint32_t kWetSoil = 0x4E3728, kPit = 0x17110E;
constexpr float kCullDistance = 50;

/// An oblong with round corners, `grown` beyond the plot's edge.
LoftRing Outline(float grown, float y, uint32_t color) {
    // Every ring has the same number of points in the same order, so that a loft can join them one
    // to one.
    constexpr int kPoints = 20;
    LoftRing ring{.Points = {}, .Tint = Color::Hex(color)};
    // Raising to a power below 1 pushes values towards 1 and so squares the circle. At 45 degrees
    // 0.71 becomes about 0.86, which fills out the corner. The power is taken of the absolute
    // value, as a negative base would give NaN, and the sign is put back after.
    const auto squared = [](float v) { return std::copysign(std::pow(std::abs(v), 0.45f), v); };
    for (int n = 0; n < kPoints; ++n) {
        // The half step starts the points at 9 degrees, then 27 and so on. The roughness comes
        // from the index alone, so each ring bulges at the same points and the sides don't twist.
        const float angle = (n + 0.5f) * 360 / kPoints * kDegToRad, rough = 0.02f * std::sin(n * 2.4f);
        // Heights vary by up to 16 percent with the roughness. A ring at height 0 stays at exactly
        // 0, so the foot never lifts off the ground.
        ring.Points.push_back({squared(std::sin(angle)) * (kPlot.x + grown + rough), y * (1 + 8 * rough),
                               -squared(std::cos(angle)) * (kPlot.y + grown + rough)});
    }
    return ring;
}

void Clods(MeshBuilder& b, Vec2 radii, int count) {
    for (int n = 0; n < count; ++n) {
        // Steps of 2.4 radians, about 137.5 degrees, scatter the clods round the rim without
        // visible spokes, and the same way on each run.
        const float angle = n * 2.4f;
        b.Paint(n % 3 ? kSoil : kWetSoil);
        // Sizes repeat in fours: 0.035, 0.047, 0.059 and 0.071.
        b.Sphere({std::sin(angle) * radii.x, 0.02f, std::cos(angle) * radii.y}, 0.035f + n % 4 * 0.012f, 4);
    }
}

/// Pegs and string mark the plot out, whatever has been done to it.
MeshPtr PegsMesh() {
    const Vec3 corner{kPlot.x + 0.3f, 0, kPlot.y + 0.3f};
    MeshBuilder b;
    b.MirrorX([&] { b.MirrorZ([&] { b.Paint(kPaleWood).Beam(corner, corner + kUp * 0.28f, {0.035f, 0.035f}); }); });
    // The string is drawn after the mirrored pegs, so it runs along the +z side alone.
    b.Paint(kChalk).Box({0, 0.22f, corner.z}, {2 * corner.x, 0.008f, 0.008f});
    return b.Build("PlotPegs");
}

MeshPtr MoundMesh(float height) {
    MeshBuilder b;
    // The top ring is drawn in by 0.35, which leaves 0.2 of the plot's 0.55 half depth. Drawing it
    // in by more than 0.55 would turn the ring inside out.
    b.Flat().Loft({Outline(0.1f, 0, kWetSoil), Outline(-0.1f, height * 0.7f, kSoil), Outline(-0.35f, height, kSoil)});
    Clods(b, kPlot + 0.12f, 12);
    return b.Build("Mound");
}

/// The ground can't be cut, so a raised lip around darkness stands for the pit.
MeshPtr HoleMesh() {
    MeshBuilder b;
    // From outside to inside the lip climbs to 0.14, then drops to 0.012. The bottom stays just
    // above the ground, which would otherwise cover it.
    const std::vector<LoftRing> lip{Outline(0.22f, 0, kSoil), Outline(0.06f, 0.14f, kSoil),
                                    Outline(-0.02f, 0.13f, kWetSoil), Outline(-0.14f, 0.012f, kPit)};
    b.Flat().Loft(lip, false, false);
    // The panel reaches 0.99 by 0.49 from the centre and the lip's inner ring about 0.91 by 0.41,
    // so the floor runs under the lip and leaves no gap.
    b.Paint(kPit).Panel({0, 0.012f, 0}, 2.0f * (kPlot - 0.06f), kUp);
    Clods(b, kPlot + 0.32f, 16);
    return b.Build("Hole");
}

MeshPtr PileMesh() {
    MeshBuilder b;
    b.Flat().Paint(kSoil).Lathe(kZero, {{0.55f, 0}, {0.4f, 0.22f}, {0.16f, 0.46f}, {0, 0.5f}}, 9);
    b.Paint(kWetSoil).Lathe({0.05f, 0, 0.45f}, {{0.4f, 0}, {0.22f, 0.22f}, {0, 0.3f}}, 7);
    Clods(b, {0.6f, 0.62f}, 9);
    return b.Build("Pile");
}

/// The shovel that she digs with. She holds it by its handle, not by its shaft as she does the weapon.
Node& AddWorkingShovel(Node& hand) {
    Node& shovel = hand.AddChild("FloatingShovel", {0, 0, 0.28f}, {0, 0, 90}).SetActive(false);
    shovel.Add<MeshRenderer>(WeaponMesh(kShovelID));
    Node& blade = shovel.AddChild("Blade", {0, 0, 0.68f});
    blade.AddChild("Clod").Add<MeshRenderer>(
        MeshBuilder().Flat().Paint(kWetSoil).Ellipsoid(kZero, {0.06f, 0.09f, 0.11f}, 6).Build("Clod"));
    // With a rate of 0 no soil flies until particles are asked for.
    blade.Add<ParticleSystem>(ParticleSettings{.EmissionRate = 0,
                                               .Heading = -kForward,
                                               .Spread = 50,
                                               .Speed = {1, 2.4f},
                                               .Lifetime = 0.55f,
                                               .Gravity = {0, -9, 0},
                                               .Size = {0.04f, 0.09f},
                                               .StartColor = Color::Hex(kWetSoil)});
    shovel.Add<Animation>();
    return shovel;
}

}  // namespace

void AddGraves(SchoolDay& day) {
    const MeshPtr pegs = PegsMesh(), plot = MoundMesh(0.03f), mound = MoundMesh(0.18f), pit = HoleMesh();
    const MeshPtr pile = PileMesh();
    // Adds a mesh with the common cull distance, and returns the renderer so that a hole can keep
    // its own.
    const auto show = [](Node& node, const MeshPtr& mesh) -> Renderer& {
        Renderer& renderer = node.Add<MeshRenderer>(mesh);
        renderer.CullDistance = kCullDistance;
        return renderer;
    };
    for (int id = 1; const Ref<Node>& place : day.World.Places("Grave")) {
        show(*place, pegs);
        Node& node = place->AddChild(fmt::format("GardenHole {}", id));
        auto& hole = node.Add<GardenHoleScript>();
        // The number goes up here, after the name has used it, so "GardenHole 1" has ID 1. It
        // follows the order of the places, so reordering them renumbers the holes.
        hole.ID = id++;
        hole.MyMesh = show(node, plot);
        hole.MoundMesh = mound;
        hole.HoleMesh = pit;
        // The pile's centre is at x -1.7 and its foot is 0.55 wide, so it ends near -1.15, just
        // clear of the plot's edge at -1.05.
        hole.Pile = node.AddChild("Pile", {-kPlot.x - 0.65f, 0, -0.3f}).SetActive(false);
        show(*hole.Pile, pile);
        // The bare plot is level with the ground.
        hole.MyCollider = node.Add<BoxCollider>();
        hole.MyCollider->SetEnabled(false);
        hole.Prompt = AddPrompt(node, {.A = "Dig", .Offset = {0, 0.8f, 0}, .Reach = 1.7f});
        day.Link(hole.Zelvire);
    }
    ZelvireScript& zelvire = day.The<ZelvireScript>();
    // The shovel hangs from the rig's ItemParent, so that has to be set before this runs.
    Facet<ZelvireRig>(zelvire).FloatingShovel = AddWorkingShovel(*Facet<ZelvireRig>(zelvire).ItemParent);
}

}  // namespace zv
