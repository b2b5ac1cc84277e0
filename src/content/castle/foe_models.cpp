/*
 * Builds the meshes and dressed figures of the castle's foes, and the meshes of the props and
 * attacks, out of simple shapes. Each figure function calls BuildFigure, recolours some materials,
 * hangs extra garments on bones and returns the Figure, so that the caller can still reach its
 * bones, renderers and animation. Each prop function fills a fresh MeshBuilder and returns a bare
 * mesh; colliders, scripts and places in the world are the caller's work. The builder keeps its
 * paint and glow from one shape to the next, so the order of calls within a function matters.
 */
#include "content/castle/foe_models.h"

#include <vector>

#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

constexpr uint32_t kInk = 0x23263A, kGold = 0xE7B13F, kWine = 0x8E1F3A, kNightBlue = 0x262A4A;
constexpr uint32_t kIron = 0x3C3A48, kWax = 0xF3E6C8, kFlame = 0xFFB43C, kClay = 0xB0643A, kClayDark = 0x7A3F24;
constexpr uint32_t kWitchPurple = 0x4B2A66, kThorn = 0x2E2240, kMagic = 0x9C5CD6;
constexpr Color kAshen = Color::Hex(0xB9C7A4);
constexpr Color kPale = Color::Hex(0xE6E4EE);
constexpr float kWornCull = 40;

// Gives every material slot the same tint, and does nothing when there is no renderer, so a figure
// without a face renderer still builds.
void Tint(const Ref<SkinnedMeshRenderer>& renderer, const Color& color) {
    if (!renderer) return;
    for (int slot = 0; slot < renderer->Materials.Size(); ++slot) renderer->Materials[slot].Tint = color;
}

/// Colours the clothes through their texture, so that a flash of the tint leaves the colour alone.
void Dye(const Ref<SkinnedMeshRenderer>& renderer, const Color& color) {
    // One solid texture serves both slots. Unlike Tint, this needs a renderer with at least two
    // materials.
    const TexturePtr dye = Texture::Solid(color);
    for (const int slot : {0, 1}) renderer->Materials[slot].MainTexture = dye;
}

/// A long cloak with a standing collar, open at the front, lined in another colour.
MeshPtr CloakMesh(uint32_t outside, uint32_t lining, float length, float collar) {
    MeshBuilder b;
    b.Paint(outside).Flat();
    // The rings run from the collar's top down to the hem, with collar measured up and length down
    // from the mount. The second ring is narrower than the first, which makes the collar flare.
    // For the lord's 1.15 and 0.24 the heights are 0.24, 0.02, -0.1 and -1.15.
    const std::vector<LoftRing> rings = {
        LoftRing::Ellipse({0, collar, -0.02f}, {0.13f, 0.1f}, 14),
        LoftRing::Ellipse({0, 0.02f, -0.02f}, {0.1f, 0.08f}, 14),
        LoftRing::Ellipse({0, -0.1f, -0.05f}, {0.25f, 0.17f}, 14),
        LoftRing::Ellipse({0, -length, -0.14f}, {0.36f, 0.26f}, 14),
    };
    b.Loft(rings, false, false);
    // The lining lofts the very same rings, so a change to the cut keeps both sides together.
    b.Paint(lining).Inverted([&] { b.Loft(rings, false, false); });
    return b.Build("Cloak");
}

}  // namespace

Figure BuildZombieFigure(Node& root) {
    const Figure figure = BuildFigure(root, {.Wearer = Wearer::Boy,
                                             .Outfit = Outfit::Suit,
                                             .Hair = &BoysHairdos()[3],
                                             .HairColor = Color(0.55f, 0.55f, 0.5f),
                                             .EyeColor = Color(0.9f, 0.9f, 0.4f),
                                             .Face = FaceType::Sharp,
                                             .Footwear = Footwear::Outdoor});
    // Only the face is tinted here; the clothes take their colour from the textures that
    // AddZombies hands to the script.
    Tint(figure.FaceRenderer, kAshen);
    // A torn frock coat over the suit, hanging in tatters to the knee.
    MeshBuilder b;
    b.Paint(0x4A4538).Flat();
    b.Loft({LoftRing::Ellipse({0, 0.05f, 0}, {0.19f, 0.13f}, 12),
            LoftRing::Ellipse({0, -0.5f, -0.01f}, {0.24f, 0.17f}, 12)},
           false, false);
    // Six tatters from x -0.2 to 0.2, rooted at y -0.5, the coat's hem; move the hem and they must
    // move too. The remainders by 2 and 3 vary root depth and length, so no two match: the tips
    // hang at -0.66, -0.70 and -0.74 in turn.
    for (int rag = 0; rag < 6; ++rag) {
        const float x = -0.2f + 0.08f * static_cast<float>(rag);
        b.Cone({x, -0.5f, -0.05f - 0.02f * static_cast<float>(rag % 2)}, {x, -0.66f - 0.04f * (rag % 3), -0.08f}, 0.05f,
               0, 4);
    }
    AddWornMesh(figure[Bone::Spine1].AddChild("Coat"), b.Build("ZombieCoat"), kWornCull);
    return figure;
}

Figure BuildWitchFigure(Node& root) {
    const Figure figure = BuildFigure(root, {.Wearer = Wearer::Girl,
                                             .Outfit = Outfit::Robe,
                                             .Hair = &GirlsHairdos()[4],
                                             .HairColor = Color(0.35f, 0.8f, 0.45f),
                                             .EyeColor = Color(0.8f, 0.3f, 1),
                                             .Face = FaceType::Sharp});
    Dye(figure.MyRenderer, Color(0.72f, 0.5f, 0.95f));
    MeshBuilder hat;
    hat.Paint(kWitchPurple).Flat();
    // The tip lies off the axis by 0.04 in x and -0.08 in z, which gives the hat its crooked lean.
    hat.Cone({0, 0.1f, 0}, {0.04f, 0.42f, -0.08f}, 0.14f, 0.01f, 12);
    hat.Paint(kInk).Cylinder({0, 0.09f, 0}, {0, 0.11f, 0}, 0.27f, 16);
    // The band stands on the brim's top at 0.11. Its radius of 0.142 is just over the cone's 0.14
    // at the foot; any narrower and it would sink into the hat.
    hat.Paint(kGold).Cylinder({0, 0.11f, 0}, {0, 0.14f, 0}, 0.142f, 12);
    AddWornMesh(figure[Bone::Head].AddChild("Hat", {0, 0.1f, -0.01f}), hat.Build("WitchHat"), kWornCull);
    MeshBuilder staff;
    // The origin is the grip, with 0.9 of the shaft below it and 0.55 above, so the staff can hang
    // on the hand bone with a turn alone.
    staff.Paint(0x6B4A2E).Cylinder({0, -0.9f, 0}, {0, 0.55f, 0}, 0.02f, 6);
    staff.Paint(kMagic).Glow(0.8f).Sphere({0, 0.62f, 0}, 0.06f, 10);
    // Glow stays set until changed, so it goes back to 0 here; otherwise the dark ring would shine
    // like the orb.
    staff.Glow(0).Paint(kInk).Torus({0, 0.55f, 0}, 0.07f, 0.012f, 10, 4);
    AddWornMesh(figure[Bone::ItemParent].AddChild("Staff", {0, 0, 0}, {90, 0, 0}), staff.Build("WitchStaff"),
                kWornCull);
    return figure;
}

Figure BuildLordFigure(Node& root) {
    const Figure figure = BuildFigure(root, {.Wearer = Wearer::Boy,
                                             .Outfit = Outfit::Suit,
                                             .Hair = &GirlsHairdos()[2],
                                             .HairColor = Color(0.5f, 0.5f, 0.5f),
                                             .EyeColor = Color(1, 0.1f, 0.1f),
                                             .Face = FaceType::Sharp,
                                             .Footwear = Footwear::Outdoor});
    Tint(figure.FaceRenderer, kPale);
    Dye(figure.MyRenderer, Color(0.55f, 0.55f, 0.8f));
    // The mount lies 0.14 above the bone, so the collar ends 0.38 above it and the hem 1.01 below,
    // in the figure's own units.
    AddWornMesh(figure[Bone::Spine3].AddChild("Cloak", {0, 0.14f, 0}), CloakMesh(kNightBlue, kWine, 1.15f, 0.24f),
                kWornCull);
    MeshBuilder crown;
    crown.Paint(kGold).Flat().Cylinder({0, 0.16f, 0}, {0, 0.2f, 0}, 0.1f, 12);
    for (int point = 0; point < 6; ++point) {
        // 1.0472 is a sixth of a full turn in radians, so the six points close the circle evenly.
        // They stand on the band's top at 0.2 and lean out slightly, from 0.095 to 0.1.
        const float angle = 1.0472f * static_cast<float>(point);
        crown.Cone({0.095f * std::sin(angle), 0.2f, 0.095f * std::cos(angle)},
                   {0.1f * std::sin(angle), 0.27f, 0.1f * std::cos(angle)}, 0.025f, 0, 4);
    }
    AddWornMesh(figure[Bone::Head].AddChild("Crown"), crown.Build("LordCrown"), kWornCull);
    return figure;
}

namespace castle_props {

MeshPtr Candlestick() {
    MeshBuilder b;
    // Each pair of a profile is radius, then height; a last radius of 0 closes the top. The origin
    // is the foot, so the prop can be set straight on the ground.
    b.Paint(kIron).Lathe({}, {{0.2f, 0}, {0.2f, 0.05f}, {0.06f, 0.12f}, {0.035f, 0.2f}, {0.035f, 1.1f}, {0, 1.1f}}, 10);
    b.Paint(kGold).Lathe({0, 1.1f, 0}, {{0.03f, 0}, {0.16f, 0.06f}, {0.16f, 0.1f}, {0, 0.1f}}, 12);
    b.Paint(kWax).Cylinder({0, 1.2f, 0}, {0, 1.42f, 0}, 0.045f, 8);
    b.Paint(kFlame).Glow().Cone({0, 1.43f, 0}, {0, 1.56f, 0}, 0.03f, 0, 6);
    return b.Build("Candlestick");
}

// Repeats the foot of Candlestick up to 0.2 and cuts the stem at 0.62, so the foot doesn't jump
// when the broken one takes the whole one's place. The slanted cone is the snapped end.
MeshPtr CandlestickBase() {
    MeshBuilder b;
    b.Paint(kIron).Lathe({}, {{0.2f, 0}, {0.2f, 0.05f}, {0.06f, 0.12f}, {0.035f, 0.2f}, {0.035f, 0.62f}, {0, 0.62f}},
                         10);
    b.Paint(kIron).Cone({0, 0.62f, 0}, {0.03f, 0.7f, 0}, 0.035f, 0.01f, 5);
    return b.Build("BrokenCandlestick");
}

// The upper part of Candlestick with its heights lowered by 1.12, so that the origin lies near the
// pan: the wax from 1.2 starts at 0.08, the flame from 1.43 at 0.31. AddCandlesticks mounts it at
// 1.1, where the stem's lower end comes to 0.65, just over the stump.
MeshPtr CandleHead() {
    MeshBuilder b;
    b.Paint(kIron).Cylinder({0, -0.45f, 0}, {0, -0.02f, 0}, 0.035f, 8);
    b.Paint(kGold).Lathe({0, -0.02f, 0}, {{0.03f, 0}, {0.16f, 0.06f}, {0.16f, 0.1f}, {0, 0.1f}}, 12);
    b.Paint(kWax).Cylinder({0, 0.08f, 0}, {0, 0.3f, 0}, 0.045f, 8);
    b.Paint(kFlame).Glow().Cone({0, 0.31f, 0}, {0, 0.44f, 0}, 0.03f, 0, 6);
    return b.Build("CandleHead");
}

MeshPtr Jar() {
    MeshBuilder b;
    b.Paint(kClay).Lathe(
        {}, {{0.12f, 0}, {0.26f, 0.16f}, {0.27f, 0.32f}, {0.16f, 0.56f}, {0.11f, 0.62f}, {0.14f, 0.7f}, {0, 0.7f}}, 14);
    // The bands follow the belly's radius at their heights, so a new profile needs new radii here,
    // or they float or vanish inside the clay.
    b.Paint(kClayDark).Torus({0, 0.36f, 0}, 0.268f, 0.018f, 16, 4).Torus({0, 0.24f, 0}, 0.262f, 0.012f, 16, 4);
    b.Paint(kGold).Torus({0, 0.66f, 0}, 0.12f, 0.015f, 12, 4);
    return b.Build("Jar");
}

MeshPtr Shard() {
    MeshBuilder b;
    b.Paint(kClay).Flat().Triangle({-0.06f, 0, 0}, {0.05f, 0.02f, 0}, {0, 0.09f, 0.01f});
    // The same three corners in reverse order give the shard a darker back, so it can be seen from
    // both sides as it tumbles.
    b.Paint(kClayDark).Triangle({0, 0.09f, 0.01f}, {0.05f, 0.02f, 0}, {-0.06f, 0, 0});
    return b.Build("JarShard");
}

MeshPtr WineGlass() {
    MeshBuilder b;
    b.Paint(0xDCE8F0).Lathe(
        {},
        {{0.035f, 0}, {0.035f, 0.006f}, {0.006f, 0.015f}, {0.006f, 0.08f}, {0.04f, 0.12f}, {0.045f, 0.17f}, {0, 0.17f}},
        10);
    b.Paint(kWine).Lathe({0, 0.1f, 0}, {{0.034f, 0.02f}, {0.04f, 0.055f}, {0, 0.055f}}, 10);
    return b.Build("WineGlass");
}

MeshPtr GlassShards() {
    MeshBuilder b;
    b.Paint(0xDCE8F0).Flat();
    for (int shard = 0; shard < 7; ++shard) {
        const float angle = 0.9f * static_cast<float>(shard);
        // Odd shards lie 1.3 times as far out in x, which breaks up the ring. Everything lies in
        // the xy plane, so the puddle faces -z.
        const Vec3 at(0.18f * std::cos(angle) * (1 + 0.3f * (shard % 2)), 0.18f * std::sin(angle), 0);
        b.Triangle(at, at + Vec3(0.04f, 0.01f, 0), at + Vec3(0.01f, 0.05f, 0));
    }
    // Set 0.002 off the shards' plane, so that the two don't flicker through each other.
    b.Paint(kWine).Disc({0, 0, -0.002f}, 0.16f, {0, 0, -1}, 12);
    return b.Build("GlassShards");
}

// Spreads seven rows of thorns over any height above 0.8; below that the rows would run downwards.
// The origin is the middle of the foot.
MeshPtr ThornWall(float height) {
    MeshBuilder b;
    b.Paint(kThorn).Flat().Box({0, height / 2, 0}, {0.5f, height, 2.6f});
    b.Paint(kMagic).Glow(0.6f);
    for (int row = 0; row < 7; ++row) {
        // Dividing by 6 puts the seventh row 0.4 below the top. At a height of 5.5 the rows run
        // from 0.4 to 5.1 in steps of about 0.78.
        const float y = 0.4f + static_cast<float>(row) * (height - 0.8f) / 6;
        const float side = row % 2 == 0 ? 1.0f : -1.0f;
        b.Cone({0.25f, y, -1.05f}, {0.6f, y + 0.15f * side, -1.1f}, 0.08f, 0, 5);
        b.Cone({-0.25f, y + 0.2f, -1.05f}, {-0.6f, y + 0.05f, -1.1f}, 0.08f, 0, 5);
        // The box is 2.6 deep, so its face is at z -1.3 and the ring lies half sunk in it.
        b.Torus({0, y, -1.31f}, 0.16f, 0.03f, 10, 4);
    }
    return b.Build("ThornWall");
}

MeshPtr Orb() {
    MeshBuilder b;
    b.Paint(0x1A0E2A).Sphere({}, 0.1f, 14);
    b.Paint(kMagic).Glow(0.9f).Torus({}, 0.13f, 0.025f, 16, 5);
    b.Torus({}, 0.13f, 0.025f, 16, 5).Push({}, {90, 0, 0}).Torus({}, 0.13f, 0.02f, 16, 5).Pop();
    return b.Build("BlackOrb");
}

MeshPtr BlackHole() {
    MeshBuilder b;
    b.Paint(0x120A1E).Disc({}, 0.7f, {0, 0, -1}, 20);
    // The rim's inner edge is at 0.69, just inside the disc's 0.7, so no gap shows between them.
    b.Paint(kMagic).Glow(0.8f).Torus({}, 0.75f, 0.06f, 20, 5);
    return b.Build("BlackHole");
}

MeshPtr Fireball(float radius) {
    MeshBuilder b;
    b.Paint(0xFFE08A).Glow().Sphere({}, radius * 0.6f, 8);
    // The tail tapers along +x and scales with the radius: for 0.26 its tip is at about 0.57.
    b.Paint(kFlame).Glow(0.8f).Cone({radius * 0.4f, 0, 0}, {radius * 2.2f, 0, 0}, radius, 0, 8);
    b.Sphere({}, radius, 10);
    return b.Build("Fireball");
}

MeshPtr Lavaball() {
    MeshBuilder b;
    // The radius equals that of the collider in FireballTemplates; change both together.
    b.Paint(0x7A1E12).Sphere({}, 0.32f, 12);
    b.Paint(kFlame).Glow().Torus({}, 0.3f, 0.05f, 14, 4);
    b.Paint(0xFFD070).Glow().Sphere({0.12f, 0.16f, -0.22f}, 0.07f, 6).Sphere({-0.18f, -0.05f, -0.22f}, 0.06f, 6);
    return b.Build("Lavaball");
}

MeshPtr Beam() {
    MeshBuilder b;
    b.Paint(0xCDB8FF).Glow().Cylinder({0, 0, 0}, {0, 6, 0}, 0.55f, 16);
    return b.Build("TeleportBeam");
}

MeshPtr BeamRing() {
    MeshBuilder b;
    // The ring's inner edge is at 0.82, clear of the beam's radius of 0.55, so at equal scale it
    // goes round the beam.
    b.Paint(0xFFF0C8).Glow().Torus({0, 0.05f, 0}, 0.9f, 0.08f, 20, 5);
    return b.Build("TeleportRing");
}

}  // namespace castle_props

}  // namespace zv
