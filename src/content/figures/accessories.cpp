/*
 * Models the small things figures wear and hangs them on their bones. Each model function draws
 * into a mesh builder, mostly at the place the thing has on the standing figure, and the tables
 * pair such functions with a name and a bone. An entry's position in its table is its number, so
 * order matters. AddAccessory turns an entry into a mesh in its bone's own space and adds it below
 * that bone's node, so it follows the bone; AddAccessories does so for a whole table and hides the
 * results.
 */
#include "content/figures/accessories.h"

#include "content/figures/figure.h"
#include "content/figures/head.h"
#include "content/figures/memo.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

using namespace palette;
constexpr float kAccessoryDistance = 25;
// Depth of the glasses on the face's middle line; the lenses curve back from here and the bridge
// lies at it.
constexpr float kLensZ = 0.112f;
const Color kSilver = Color::Hex(0xC9CEDA);
const Color kPlum = Color::Hex(0x4A3768);

// Half has the same squared outline as Square; the two differ only in Glasses, which leaves out
// the upper rim.
enum class Lens { Round, Square, Half };

// Ten points, 36 degrees apart, start at the outer edge and run over the top first: 0 to 4 are the
// upper side, 5 the inner edge, 6 to 9 the lower side. Glasses relies on this order. The square
// root pushes points towards the corners: at 36 degrees (0.81, 0.59) becomes (0.85, 0.61) after
// scaling, while a true circle stays as it is. The growth is added to both half-axes, in metres.
std::vector<Vec2> LensOutline(Lens lens, float grow = 0) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 10; ++i) {
        Vec2 point(std::cos(2 * kPi * i / 10), std::sin(2 * kPi * i / 10));
        if (lens != Lens::Round) point = glm::sign(point) * glm::sqrt(glm::abs(point)) * Vec2(0.95f, 0.8f);
        outline.push_back(Vec2(0.047f, 1.459f) + point * (Vec2(0.032f, 0.03f) + grow));
    }
    return outline;
}

// Bends the flat outline round the face: the depth falls with the square of the distance from the
// middle, so the outer edge at x = 0.079 lies at about 0.098, 14 mm behind the bridge.
Vec3 OnLens(Vec2 at) {
    return {at, kLensZ - at.x * at.x * 2.2f};
}

// Draws one side and mirrors it. The rim is a strip between the lens outline and the same outline
// grown by the rim's width; without a glass colour the lens stays open.
void Glasses(MeshBuilder& b, Lens lens, Color frame, float rim = 0.003f, std::optional<Color> glass = {}) {
    b.MirrorX([&] {
        std::vector<Vec3> inner, outer;
        for (const Vec2& point : LensOutline(lens)) inner.push_back(OnLens(point));
        for (const Vec2& point : LensOutline(lens, rim)) outer.push_back(OnLens(point));
        // The pane pairs upper points with lower ones: 0 with 9, 1 with 8, down to 4 with 5. This
        // has to come before the outlines are closed, since a repeated first point would shift the
        // reversed half by one.
        if (glass)
            Strip(b.Paint(*glass).Glow(0.7f), {inner.begin(), inner.begin() + 5}, {inner.rbegin(), inner.rbegin() + 5});
        // Repeating the first point closes the loop, giving eleven points, so that the rim has no
        // gap between 9 and 0.
        inner.push_back(inner[0]);
        outer.push_back(outer[0]);
        // From point 5 on, the strip runs 5 to 9 and the closing copy of 0, which is the lower rim
        // alone.
        const int first = lens == Lens::Half ? 5 : 0;
        Strip(b.Paint(frame).Glow(0), {inner.begin() + first, inner.end()}, {outer.begin() + first, outer.end()});
        // The arm starts at the lens's outer edge, 0.047 + 0.032 = 0.079, and runs back past the
        // side of the head.
        b.Tube({OnLens({0.079f, 1.463f}), {0.106f, 1.468f, 0.07f}, {0.108f, 1.468f, -0.01f}}, 0.0022f, 3);
    });
    b.Box({0, 1.464f, kLensZ}, {0.032f, 0.003f, 0.002f});
}

/// An arch over the head from ear to ear.
void Arch(MeshBuilder& b, float z, float radius) {
    // Sets no colour, so callers paint the builder before passing it in. Both ends sit 2 cm
    // further back than the crown.
    b.Tube(SmoothPath({{-0.126f, 1.47f, z - 0.02f},
                       {-0.113f, 1.595f, z},
                       {0, 1.656f, z},
                       {0.113f, 1.595f, z},
                       {0.126f, 1.47f, z - 0.02f}},
                      2),
           radius, 4);
}

void BrowBand(MeshBuilder& b, Color color) {
    b.Paint(color).Loft({LoftRing::Ellipse({0, 1.525f, -0.006f}, {0.141f, 0.146f}),
                         LoftRing::Ellipse({0, 1.555f, -0.006f}, {0.137f, 0.142f})});
    // The two tails of the knot at the back of the head, each widening and then tapering to a
    // point.
    b.MirrorX([&] {
        b.Tube({{0, 1.54f, -0.142f}, {0.025f, 1.5f, -0.165f}, {0.035f, 1.44f, -0.16f}}, {0.009f, 0.016f, 0}, 4);
    });
}

void Flower(MeshBuilder& b, Color petal) {
    b.At({0.105f, 1.575f, 0.068f}, {62, 56, 0}, [&] {
        b.Paint(petal).Radial(5, [&] { b.Ellipsoid({0, 0, 0.02f}, {0.015f, 0.006f, 0.02f}, 5); });
        b.Paint(kGold).Sphere({0, 0.005f, 0}, 0.01f, 5);
    });
}

// The centre must have x = 0, because the mirror would otherwise draw two bows. Each loop is
// centred 0.55 of the size from the middle and reaches as far to either side, so both meet under
// the knot whatever the size.
void Bow(MeshBuilder& b, Vec3 at, float size, Color color) {
    b.Paint(color).MirrorX([&] {
        b.At(at, {0, 0, 18}, [&] { b.Ellipsoid({size * 0.55f, 0, 0}, Vec3(0.55f, 0.36f, 0.16f) * size, 6); });
    });
    b.Paint(color.Shaded(0.8f)).Sphere(at, size * 0.2f, 5);
}

void Beret(MeshBuilder& b, Color color) {
    b.Paint(color).At({0.015f, 1.6f, -0.025f}, {-12, 0, -14}, [&] {
        b.Lathe({}, {{0.105f, -0.01f}, {0.145f, 0.02f}, {0.11f, 0.055f}, {0, 0.07f}})
            .Cone({0, 0.068f, 0}, {0, 0.09f, 0}, 0.006f, 0.004f, 4);
    });
}

void Cap(MeshBuilder& b, Color color) {
    b.Paint(color).Lathe({0, 1.555f, -0.008f}, {{0.145f, 0}, {0.128f, 0.055f}, {0.075f, 0.1f}, {0, 0.112f}});
    // The peak is a flat ellipsoid from z = 0.045 to 0.215; its rear part disappears inside the
    // crown, whose front is at 0.137, so no seam shows.
    b.Paint(color.Shaded(0.75f)).Ellipsoid({0, 1.562f, 0.13f}, {0.09f, 0.008f, 0.085f}, 8);
}

void Headphones(MeshBuilder& b, Color color) {
    Arch(b.Paint(kInk), 0.005f, 0.009f);
    b.Paint(color).MirrorX([&] { b.Cone({0.11f, 1.455f, -0.008f}, {0.15f, 1.455f, -0.008f}, 0.042f, 0.032f, 8); });
}

void Plaster(MeshBuilder& b) {
    // The place comes from the skull's own surface, so it follows a change to the head's shape.
    // The 2 mm forward keep the plaster from sinking into the cheek, and the pad is thicker than
    // the strip so that it shows through.
    b.At(Skull().Surface(0.055f, 1.415f) + Vec3(0, 0, 0.002f), {8, 30, 20}, [&] {
        b.Paint(kPaper).Box({}, {0.032f, 0.012f, 0.003f}).Paint(kBlossom).Box({}, {0.011f, 0.009f, 0.004f});
    });
}

// The side is a sign, 1 or -1, that flips both place and turn. The strap crosses the forehead to
// the other side, so nothing here is mirrored.
void Eyepatch(MeshBuilder& b, float side = 1) {
    b.Paint(kInk).At({side * 0.047f, 1.461f, 0.099f}, {0, side * 14, 0}, [&] {
        b.BevelBox({}, {0.06f, 0.054f, 0.008f}, 0.003f);
    });
    b.Tube({{side * 0.107f, 1.455f, 0.02f},
            {side * 0.085f, 1.46f, 0.085f},
            {0, 1.49f, 0.102f},
            {side * -0.08f, 1.53f, 0.075f}},
           0.0018f, 3);
}

void Hairpins(MeshBuilder& b) {
    b.At({-0.078f, 1.535f, 0.106f}, {-12, -38, 0}, [&] {
        for (const float roll : {-28.0f, 28.0f})
            b.Paint(kGold).At({}, {0, 0, roll}, [&] { b.Box({}, {0.046f, 0.006f, 0.005f}); });
    });
}

void Scarf(MeshBuilder& b) {
    b.Paint(kGold)
        .Torus({0, 1.315f, -0.004f}, 0.06f, 0.026f, 9, 5)
        .Paint(kGold.Shaded(0.85f))
        .Beam({0.04f, 1.3f, 0.07f}, {0.055f, 1.13f, 0.112f}, {0.05f, 0.014f});
}

// The cords end 4 mm either side of the middle at the given height, where callers place what hangs
// there. Pendant passes 1.17 and its stone reaches up to 1.174, which hides the ends.
void Lanyard(MeshBuilder& b, Color cord, float y) {
    b.Paint(cord).MirrorX([&] {
        b.Tube({{0.048f, 1.312f, 0.01f}, {0.05f, 1.275f, 0.075f}, {0.03f, 1.21f, 0.103f}, {0.004f, y, 0.11f}}, 0.003f,
               3);
    });
}

void Whistle(MeshBuilder& b) {
    Lanyard(b, kVermilion, 1.14f);
    b.Paint(kSilver)
        .Cylinder({-0.009f, 1.12f, 0.115f}, {0.009f, 1.12f, 0.115f}, 0.013f, 6)
        .Box({0, 1.1f, 0.123f}, {0.016f, 0.03f, 0.008f});
}

void NurseCap(MeshBuilder& b) {
    b.At({0, 1.66f, 0.035f}, {-18, 0, 0}, [&] {
        b.Paint(kWhite).Extrude({{-0.07f, -0.035f}, {-0.085f, 0.025f}, {0, 0.04f}, {0.085f, 0.025f}, {0.07f, -0.035f}},
                                -0.05f, 0.035f);
        // Both bars of the cross are centred 1 mm in front of the cap's face at 0.035, so they
        // stand out from it.
        b.Paint(kLeaf)
            .Box({0, 0.005f, 0.036f}, {0.034f, 0.011f, 0.003f})
            .Box({0, 0.005f, 0.036f}, {0.011f, 0.034f, 0.003f});
    });
}

void Studs(MeshBuilder& b) {
    b.Paint(kSilver).MirrorX([&] {
        b.At({0.111f, 1.418f, 0}, {0, 0, 90}, [&] { b.Torus({}, 0.011f, 0.003f, 6, 3); });
    });
}

// Drawn around the origin instead of in place on a figure. AddAccessory recognises it by this
// function's address, so an entry that wrapped it in a lambda would be moved as if it were
// modelled on the body.
void Ring(MeshBuilder& b) {
    b.Paint(kGold).At({}, {0, 0, 90}, [&] { b.Torus({}, 0.011f, 0.003f, 8, 3); });
    b.Paint(kVermilion).Glow(0.6f).Sphere({0, 0.014f, 0}, 0.006f, 4);
}

void ChefsHat(MeshBuilder& b) {
    b.Paint(kWhite).Lathe({0, 1.61f, -0.02f},
                          {{0.07f, 0}, {0.07f, 0.055f}, {0.092f, 0.072f}, {0.08f, 0.1f}, {0, 0.11f}}, 10);
}

void Mask(MeshBuilder& b) {
    b.At({-0.12f, 1.585f, 0.045f}, {-25, -68, 0}, [&] {
        b.Paint(kPaper).Ellipsoid({}, {0.042f, 0.054f, 0.018f}, 8);
        b.Paint(kInk).MirrorX([&] { b.Box({0.016f, 0.012f, 0.016f}, {0.016f, 0.006f, 0.004f}); });
        b.Paint(kVermilion).Box({0, -0.022f, 0.016f}, {0.026f, 0.007f, 0.004f});
    });
}

void Pendant(MeshBuilder& b, Color cord, Color stone) {
    Lanyard(b, cord, 1.17f);
    b.Paint(stone).Glow(0.5f).Ellipsoid({0, 1.15f, 0.112f}, {0.017f, 0.024f, 0.008f}, 4);
}

void Note(MeshBuilder& b) {
    b.At({-0.085f, 1.545f, 0.098f}, {-15, -42, 0}, [&] {
        b.Paint(kVermilion)
            .Ellipsoid({-0.008f, -0.016f, 0}, {0.012f, 0.009f, 0.005f}, 6)
            .Box({0.002f, 0.004f, 0}, {0.004f, 0.04f, 0.004f})
            .Box({0.01f, 0.02f, 0}, {0.016f, 0.008f, 0.004f});
    });
}

void NeckCamera(MeshBuilder& b) {
    Lanyard(b, kInk, 1.14f);
    b.Paint(kInk)
        .Box({0, 1.11f, 0.125f}, {0.1f, 0.06f, 0.04f})
        .Paint(kSilver)
        .Cylinder({0, 1.11f, 0.14f}, {0, 1.11f, 0.17f}, 0.022f, 8);
}

void Goggles(MeshBuilder& b, Color color) {
    b.Paint(kInk).Loft({LoftRing::Ellipse({0, 1.568f, -0.006f}, {0.133f, 0.137f}),
                        LoftRing::Ellipse({0, 1.584f, -0.006f}, {0.127f, 0.131f})});
    // The lenses are pushed up onto the forehead, about 12 cm above those of the glasses.
    b.Paint(color).MirrorX([&] { b.Cylinder({0.036f, 1.578f, 0.1f}, {0.042f, 1.592f, 0.132f}, 0.028f, 8); });
}

// clang-format off
constexpr Accessory kGirls[] = {
    {"None"},
    {"Hairpins", Hairpins},
    {"Headband", [](MeshBuilder& b) { Arch(b.Paint(kVermilion), 0.03f, 0.011f); }},
    {"Ring", Ring, Bone::LeftHandMiddle1},
    {"RoundGlasses", [](MeshBuilder& b) { Glasses(b, Lens::Round, kWood.Shaded(0.7f)); }},
    {"Flower", [](MeshBuilder& b) { Flower(b, kPaper); }},
    {"Scrunchie", [](MeshBuilder& b) { b.At(RestOf(Bone::LeftHand).Position + Vec3(0.012f, 0.014f, 0), {0, 0, -40}, [&] { b.Torus({}, 0.034f, 0.013f, 8, 4); }); }, Bone::LeftForeArmRoll},
    {"BigBow", [](MeshBuilder& b) { Bow(b, {0, 1.655f, -0.03f}, 0.095f, kPaper); }},
    {"Beret", [](MeshBuilder& b) { Beret(b, kGold); }},
    {"Eyepatch", [](MeshBuilder& b) { Eyepatch(b); }},
    {"Plaster", Plaster},
    {"Headphones", [](MeshBuilder& b) { Headphones(b, kBlossom); }},
    {"SquareGlasses", [](MeshBuilder& b) { Glasses(b, Lens::Square, kVermilion); }},
};

// An entry that names no bone hangs on the head. The lambdas capture nothing, as they must to
// become plain function pointers, so colours and sizes are fixed inside them.
constexpr Accessory kBoys[] = {
    {"None"},
    {"Bandana", [](MeshBuilder& b) { BrowBand(b, kVermilion); }},
    {"ShinyGlasses", [](MeshBuilder& b) { Glasses(b, Lens::Round, kInk, 0.003f, Color::Hex(0xE4F2FA)); }},
    {"Piercings", Studs},
    {"Cap", [](MeshBuilder& b) { Cap(b, kVermilion); }},
    {"Headphones", [](MeshBuilder& b) { Headphones(b, kGold); }},
    {"Plaster", Plaster},
    {"Scarf", Scarf, Bone::Spine3},
    {"Glasses", [](MeshBuilder& b) { Glasses(b, Lens::Square, kInk); }},
};

constexpr Accessory kStaff[] = {
    {"None"},
    {"Glasses1", [](MeshBuilder& b) { Glasses(b, Lens::Half, kVermilion); }},
    {"Glasses2", [](MeshBuilder& b) { Glasses(b, Lens::Square, kInk); }},
    {"Glasses3", [](MeshBuilder& b) { Glasses(b, Lens::Round, kGold, 0.002f); }},
    {"Glasses4", [](MeshBuilder& b) { Glasses(b, Lens::Square, kPlum, 0.005f); }},
    {"Glasses5", [](MeshBuilder& b) { Glasses(b, Lens::Half, kInk); }},
    {"Glasses6", [](MeshBuilder& b) { Glasses(b, Lens::Round, kTeal, 0.004f); }},
    {"Whistle", Whistle, Bone::Spine3},
    {"NurseCap", NurseCap},
};

// Copies entries by their number, so reordering the staff's or boys' table changes what is offered
// here. The staff's number 2 is left out; the boys' number 8 draws the same square ink frame.
constexpr Accessory kEyewear[] = {
    {"None"}, kStaff[1], kStaff[3], kStaff[4], kStaff[5], kStaff[6], kBoys[8],
    {"Sunglasses", [](MeshBuilder& b) { Glasses(b, Lens::Square, kGold, 0.002f, kInk); }},
};

// Has no empty first entry, unlike the other tables: 0 is the necklace and 1 the bangle.
constexpr Accessory kJewellery[] = {
    {"Necklace", [](MeshBuilder& b) { Pendant(b, kGold, kGold); }, Bone::Spine3},
    {"Bangle", [](MeshBuilder& b) { b.Paint(kGold).At(RestOf(Bone::RightHand).Position, {0, 0, 40}, [&] { b.Torus({}, 0.033f, 0.007f, 8, 3); }); }, Bone::RightForeArmRoll},
};

constexpr Accessory kClubs[] = {
    {"None"},
    {"ChefsHat", ChefsHat},
    {"DramaMask", Mask},
    {"Amulet", [](MeshBuilder& b) { Pendant(b, kInk, Color::Hex(0xA06BE0)); }, Bone::Spine3},
    {"PaintersBeret", [](MeshBuilder& b) { Beret(b, kVermilion); }},
    {"NoteClip", Note},
    {"Headband", [](MeshBuilder& b) { BrowBand(b, kPaper); }},
    {"ClubCamera", NeckCamera, Bone::Spine3},
    {"LabGoggles", [](MeshBuilder& b) { Goggles(b, kSky); }},
    {"SportsCap", [](MeshBuilder& b) { Cap(b, kTeal); }},
    {"GardenFlower", [](MeshBuilder& b) { Flower(b, kBlossom); }},
    {"GamingHeadset", [](MeshBuilder& b) { Headphones(b, kLeaf); }},
};
// clang-format on

}  // namespace

// This span and those below view constant tables that last as long as the program, so callers may
// keep them.
std::span<const Accessory> GirlsAccessories() {
    return kGirls;
}
std::span<const Accessory> BoysAccessories() {
    return kBoys;
}
std::span<const Accessory> StaffAccessories() {
    return kStaff;
}
std::span<const Accessory> EyewearAccessories() {
    return kEyewear;
}
std::span<const Accessory> Jewellery() {
    return kJewellery;
}
std::span<const Accessory> ClubAccessories() {
    return kClubs;
}

Ref<Node> AddAccessory(const Figure& figure, const Accessory& accessory) {
    if (!accessory.Model) return {};
    const bool ring = accessory.Model == Ring;
    const auto build = [&]() -> MeshPtr {
        MeshBuilder b;
        // Models are drawn in the standing figure's space, while the node lives in the bone's. The
        // inverse rest matrix takes the one to the other: for an unturned bone resting at height
        // 1.4, a point at 1.46 becomes 0.06. The ring is already around its own middle and needs
        // no move.
        b.Push(ring ? Mat4(1) : glm::inverse(RestMatrix(accessory.Bone)));
        // The material is set here for all models, which therefore only choose paint and glow.
        accessory.Model(b.Use({.Shader = Shader::ToonOutline}));
        return b.Pop().Build(std::string(accessory.Name));
    };
    // Moves the ring 12 mm along the finger bone's own x axis; everything else already has its
    // place in the mesh.
    Node& node = figure[accessory.Bone].AddChild(accessory.Name, ring ? Vec3(-0.012f, 0, 0) : kZero);
    // The model function and the bone go along as the key, since they decide the geometry. A model
    // must therefore draw the same thing on every call.
    AddWornMesh(node, Memo(build, accessory.Model, accessory.Bone), kAccessoryDistance);
    return node;
}

// The result keeps the table's numbering: an entry without a model still adds an empty reference,
// so node 3 belongs to accessory 3.
Array<Ref<Node>> AddAccessories(const Figure& figure, std::span<const Accessory> accessories) {
    Array<Ref<Node>> nodes;
    for (const Accessory& accessory : accessories) {
        nodes.Add(AddAccessory(figure, accessory));
        // Empty references have no node to hide, hence the check.
        if (nodes.Last()) nodes.Last()->SetActive(false);
    }
    return nodes;
}

}  // namespace zv
