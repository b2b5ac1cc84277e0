#include "content/castle/castle_set.h"

#include "content/castle/castle_level.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace zv {

using namespace castle;

namespace {

// A paper theatre at night: flat cut stone in cool violets, moonlit glass, wine drapes and gold leaf.
constexpr uint32_t kStone = 0x5C5677, kStoneDark = 0x463F60, kMortar = 0x2E2A45, kInk = 0x23263A;
constexpr uint32_t kFlag = 0x4E4868, kFlagDark = 0x3E3856, kMoonGlass = 0x9FD0D8, kGlassDeep = 0x4F7FA0;
constexpr uint32_t kWine = 0x7A2840, kWineDark = 0x561A2E, kGold = 0xE7B13F, kCandle = 0xFFD58A, kMoon = 0xF6EFE0;
constexpr uint32_t kSpire = 0x2C2848;

/// The level's stone lies on this layer, which the whip passes through.
constexpr int kStoneLayer = 13;

constexpr float kFront = -1.5f, kBack = 2.5f;
constexpr float kBay = 6;
constexpr float kWallTop = 14;

/// Solid stone: a collider on the stone layer.
void Solid(Node& set, const char* name, const Vec3& centre, const Vec3& size) {
    Node& node = set.AddChild(name, centre).SetLayer(kStoneLayer);
    node.Add<BoxCollider>(size);
}

/// One bay of the back wall, `kBay` wide and `height` tall from its foot, with a lancet window.
MeshPtr WallBay(float height) {
    MeshBuilder b;
    const float half = kBay / 2;
    b.Paint(kStone).Block({-half, 0, 0}, {half, height, 0.4f});
    // Courses of cut stone, staggered.
    b.Paint(kMortar);
    for (float y = 0.7f; y < height; y += 0.7f) b.Box({0, y, -0.005f}, {kBay, 0.03f, 0.01f});
    for (float y = 0; y < height - 0.7f; y += 0.7f) {
        const float shift = std::fmod(y / 0.7f, 2.0f) < 1 ? 0.0f : 0.6f;
        for (float x = -half + shift; x < half; x += 1.2f) b.Box({x, y + 0.35f, -0.005f}, {0.03f, 0.7f, 0.01f});
    }
    // The window: a deep frame, moonlit glass with its leading, and a pointed head.
    constexpr float kSill = 1.4f, kWidth = 1.5f, kTall = 3.6f;
    const float head = kSill + kTall;
    b.Paint(kStoneDark).Box({0, kSill + kTall / 2, -0.05f}, {kWidth + 0.4f, kTall + 0.2f, 0.1f});
    b.Paint(kStoneDark)
        .Polygon({{-kWidth / 2 - 0.2f, head + 0.1f, -0.06f},
                  {0, head + 1.3f, -0.06f},
                  {kWidth / 2 + 0.2f, head + 0.1f, -0.06f}});
    b.Gradient(Color::Hex(kGlassDeep), Color::Hex(kMoonGlass), [&] {
        b.Glow(0.9f).Box({0, kSill + kTall / 2, -0.1f}, {kWidth, kTall, 0.02f});
        b.Polygon({{-kWidth / 2, head, -0.11f}, {0, head + 1.05f, -0.11f}, {kWidth / 2, head, -0.11f}});
    });
    b.Glow(0).Paint(kInk);
    b.Box({0, kSill + kTall / 2 + 0.3f, -0.13f}, {0.05f, kTall + 0.6f, 0.02f});
    for (float y = kSill + 0.9f; y < head; y += 0.9f) b.Box({0, y, -0.13f}, {kWidth, 0.04f, 0.02f});
    b.Paint(kGold).Box({0, kSill - 0.06f, -0.15f}, {kWidth + 0.6f, 0.12f, 0.14f});
    return b.Build("CastleWallBay");
}

/// A pillar before the wall, with a gilt capital and base.
MeshPtr Pillar(float height) {
    MeshBuilder b;
    b.Paint(kStoneDark).Box({0, 0.15f, 0}, {0.8f, 0.3f, 0.8f});
    b.Paint(kStone).Cylinder({0, 0.3f, 0}, {0, height - 0.4f, 0}, 0.28f, 8);
    b.Paint(kGold).Box({0, 0.32f, 0}, {0.66f, 0.06f, 0.66f}).Box({0, height - 0.42f, 0}, {0.7f, 0.08f, 0.7f});
    b.Paint(kStoneDark).Cone({0, height - 0.4f, 0}, {0, height, 0}, 0.32f, 0.5f, 8);
    return b.Build("CastlePillar");
}

/// A hanging wine banner with a gold crescent, its foot cut in a swallowtail.
MeshPtr Banner() {
    MeshBuilder b;
    constexpr float kWidth = 1.1f, kLong = 2.8f;
    b.Paint(kGold).Cylinder({-kWidth / 2 - 0.1f, 0, -0.05f}, {kWidth / 2 + 0.1f, 0, -0.05f}, 0.04f, 6);
    b.Gradient(Color::Hex(kWineDark), Color::Hex(kWine), [&] {
        b.Polygon({{-kWidth / 2, 0, 0},
                   {kWidth / 2, 0, 0},
                   {kWidth / 2, -kLong, 0},
                   {0, -kLong + 0.45f, 0},
                   {-kWidth / 2, -kLong, 0}});
    });
    b.Paint(kGold).Glow(0.2f);
    b.Disc({0, -1.1f, -0.02f}, 0.3f, {0, 0, -1}, 16);
    b.Paint(kWine).Disc({0.1f, -1.02f, -0.03f}, 0.25f, {0, 0, -1}, 16);
    b.Paint(kGold).Box({0, -0.25f, -0.02f}, {kWidth, 0.06f, 0.01f}).Box({0, -2.05f, -0.02f}, {kWidth, 0.04f, 0.01f});
    return b.Build("CastleBanner");
}

/// An iron sconce with a lit candle.
MeshPtr Sconce() {
    MeshBuilder b;
    b.Paint(kInk).Box({0, 0, 0.1f}, {0.12f, 0.3f, 0.05f}).Beam({0, -0.05f, 0.08f}, {0, 0.05f, -0.2f}, {0.04f, 0.04f});
    b.Paint(kInk).Cylinder({0, 0.05f, -0.22f}, {0, 0.1f, -0.22f}, 0.1f, 8);
    b.Paint(kMoon).Cylinder({0, 0.1f, -0.22f}, {0, 0.32f, -0.22f}, 0.04f, 6);
    b.Paint(kCandle).Glow().Ellipsoid({0, 0.4f, -0.22f}, {0.04f, 0.08f, 0.04f}, 8);
    return b.Build("CastleSconce");
}

/// A strip of flagstones `length` long from x 0 toward +x, its top at y 0.
MeshPtr FloorStrip(float length, float thickness) {
    MeshBuilder b;
    b.Paint(kStoneDark).Block({0, -thickness, kFront}, {length, 0, kBack});
    for (int row = 0; row < 4; ++row) {
        for (float x = 0; x < length - 0.01f; x += 1) {
            const bool dark = (static_cast<int>(x) + row) % 2 == 0;
            const float z = kFront + row;
            b.Paint(dark ? kFlagDark : kFlag).Block({x + 0.02f, -0.02f, z + 0.02f}, {x + 0.98f, 0.001f, z + 0.98f});
        }
    }
    // The stage's front edge: cut stone under a wine valance and a gilt rule.
    b.Paint(kMortar).Block({0, -thickness, kFront - 0.02f}, {length, -0.3f, kFront});
    b.Paint(kWine).Block({0, -0.3f, kFront - 0.03f}, {length, -0.06f, kFront});
    b.Paint(kGold).Block({0, -0.06f, kFront - 0.04f}, {length, 0.02f, kFront});
    return b.Build("CastleFloor");
}

void AddFloor(Node& set, float left, float right, float top, float thickness) {
    const float length = right - left;
    Node& node = set.AddChild("Floor", {left, top, 0});
    node.Add<MeshRenderer>(FloorStrip(length, thickness));
    Solid(set, "FloorStone", {(left + right) / 2, top - thickness / 2, 0.5f * (kFront + kBack)},
          {length, thickness, kBack - kFront + 1});
}

/// The back wall from `left` to `right`, standing on `foot`, with pillars, banners and sconces.
void AddHall(Node& set, float left, float right, float foot, bool lit) {
    const float height = kWallTop - foot;
    const MeshPtr bay = WallBay(height), pillar = Pillar(height * 0.75f), banner = Banner(), sconce = Sconce();
    int index = 0;
    for (float x = right - kBay / 2; x > left; x -= kBay, ++index) {
        set.AddChild("WallBay", {x, foot, kBack}).Add<MeshRenderer>(bay).CastShadows = false;
        const float edge = x + kBay / 2;
        set.AddChild("Pillar", {edge, foot, kBack - 0.5f}).Add<MeshRenderer>(pillar);
        if (index % 2 == 1) set.AddChild("Banner", {x, foot + 6.2f, kBack - 0.15f}).Add<MeshRenderer>(banner);
        if (index % 2 == 0) {
            set.AddChild("Sconce", {edge, foot + 2.6f, kBack - 0.85f}).Add<MeshRenderer>(sconce);
            if (lit) {
                auto& light = set.AddChild("Candlelight", {edge, foot + 3, kBack - 1.4f}).Add<Light>(LightType::Point);
                light.Tint = Color::Hex(kCandle);
                light.Range = 6;
                light.Intensity = 1.2f;
            }
        }
    }
}

/// Paper flats before the stage: a scalloped wine valance along the top of the view and, now and then, the dark
/// cut-out of a pillar that she passes behind.
MeshPtr Valance() {
    MeshBuilder b;
    constexpr float kScallop = 1, kDrop = 0.55f;
    b.Paint(kGold).Block({-kBay / 2, kDrop + 0.3f, -0.01f}, {kBay / 2, kDrop + 0.38f, 0});
    for (float x = -kBay / 2; x < kBay / 2 - 0.01f; x += kScallop) {
        b.Gradient(Color::Hex(kWineDark), Color::Hex(kWine), [&] {
            b.Polygon({{x, kDrop + 0.3f, 0},
                       {x + kScallop, kDrop + 0.3f, 0},
                       {x + kScallop, 0.25f, 0},
                       {x + kScallop / 2, 0, 0},
                       {x, 0.25f, 0}});
        });
        b.Paint(kGold).Sphere({x + kScallop / 2, -0.03f, -0.02f}, 0.05f, 6);
    }
    return b.Build("CastleValance");
}

MeshPtr ForegroundPillar() {
    // Slim: so near the camera it is magnified, and a wider one hides her and the foes whole.
    constexpr float kHalfWidth = 0.1f;
    MeshBuilder b;
    b.Paint(kInk).Block({-kHalfWidth, -2, 0}, {kHalfWidth, 6, 0.1f});
    b.Paint(kWineDark).Block({-kHalfWidth - 0.06f, 2.6f, -0.01f}, {kHalfWidth + 0.06f, 2.75f, 0.1f});
    b.Paint(kGold).Block({-kHalfWidth - 0.02f, 2.75f, -0.02f}, {kHalfWidth + 0.02f, 2.8f, 0.1f});
    return b.Build("CastleForegroundPillar");
}

void AddForeground(Node& set, float left, float right, float foot) {
    constexpr float kFlatZ = -2.3f, kValanceY = 3.15f, kPillarEvery = 16;
    const MeshPtr valance = Valance(), pillar = ForegroundPillar();
    for (float x = right - kBay / 2; x - kBay / 2 > left - 0.01f; x -= kBay) {
        set.AddChild("Valance", {x, foot + kValanceY, kFlatZ}).Add<MeshRenderer>(valance).CastShadows = false;
    }
    for (float x = right - kPillarEvery / 2; x > left; x -= kPillarEvery) {
        set.AddChild("ForegroundPillar", {x, foot, kFlatZ}).Add<MeshRenderer>(pillar).CastShadows = false;
    }
}

/// The climb: five ledges of cut stone, each a jump higher, then the upper floor on its foundation.
void AddClimb(Node& set) {
    for (int ledge = 1; ledge < kLedgeCount; ++ledge) {
        const float right = kClimbStartX - (ledge - 1) * kLedgeWidth;
        AddFloor(set, right - kLedgeWidth, right, kGroundY + ledge * kLedgeRise, ledge * kLedgeRise);
    }
    const float upper_right = kUpperStartX + kLedgeWidth;
    AddFloor(set, kArenaLeftX, upper_right, kUpperY, kUpperY);
}

/// The east gate behind her at the start: a shut door of iron-bound wood in stone that runs on past the widest view,
/// down to the floor's foot.
void AddEastGate(Node& set) {
    constexpr float kStoneBeyond = 12, kGroundFloorDepth = 1;
    MeshBuilder b;
    b.Paint(kStoneDark).Block({0, -kGroundFloorDepth, kFront - 0.5f}, {kStoneBeyond, kWallTop, kBack + 0.5f});
    b.Paint(0x5B3A2E).Block({-0.05f, 0, -0.9f}, {0, 4.2f, 1.9f});
    b.Paint(kInk);
    for (float y = 0.6f; y < 4.2f; y += 1.1f) b.Block({-0.08f, y, -0.9f}, {-0.04f, y + 0.12f, 1.9f});
    b.Paint(kGold).Sphere({-0.1f, 2, 0.5f}, 0.1f, 8);
    Node& gate = set.AddChild("EastGate", {kEastEndX, 0, 0});
    gate.Add<MeshRenderer>(b.Build("CastleEastGate"));
    Solid(set, "EastGateStone", {kEastEndX + 0.75f, kWallTop / 2, 0.5f}, {1.5f, kWallTop, 6});
}

/// The arena's back: a rose window over the lord's balcony, and the west wall that shuts it.
void AddArena(Node& set) {
    MeshBuilder b;
    const Vec3 rose(kArenaMiddleX, 12, kBack + 2.4f);
    b.Paint(kStoneDark).Block({kArenaLeftX - 1, kUpperY, kBack + 2.5f}, {kArenaRightX + 0.5f, kWallTop + 3, kBack + 3});
    b.Paint(kGold).Disc(rose + Vec3(0, 0, -0.05f), 2.3f, {0, 0, -1}, 24);
    b.Paint(kWineDark).Glow(0.4f).Disc(rose + Vec3(0, 0, -0.08f), 2.1f, {0, 0, -1}, 24);
    for (int petal = 0; petal < 8; ++petal) {
        const float angle = petal * 45 * kDegToRad;
        const Vec3 at = rose + Vec3(std::cos(angle) * 1.3f, std::sin(angle) * 1.3f, -0.1f);
        b.Paint(petal % 2 ? kWine : kGlassDeep).Glow(0.6f).Disc(at, 0.55f, {0, 0, -1}, 12);
    }
    b.Paint(kCandle).Glow(0.7f).Disc(rose + Vec3(0, 0, -0.12f), 0.5f, {0, 0, -1}, 16);
    // The balcony: a ledge behind the plane on two corbels, with a balustrade.
    const Vec3 balcony = kBalconySpot;
    b.Glow(0).Paint(kStone).Block({balcony.x - 2.2f, balcony.y - 0.35f, balcony.z - 1.2f},
                                  {balcony.x + 2.2f, balcony.y, kBack + 2.5f});
    b.Paint(kGold).Block({balcony.x - 2.25f, balcony.y - 0.4f, balcony.z - 1.25f},
                         {balcony.x + 2.25f, balcony.y - 0.3f, balcony.z - 1.15f});
    for (float x = balcony.x - 2; x <= balcony.x + 2.01f; x += 0.4f) {
        b.Paint(kStoneDark)
            .Cylinder({x, balcony.y, balcony.z - 1.1f}, {x, balcony.y + 0.8f, balcony.z - 1.1f}, 0.07f, 6);
    }
    b.Paint(kStone).Block({balcony.x - 2.2f, balcony.y + 0.8f, balcony.z - 1.2f},
                          {balcony.x + 2.2f, balcony.y + 0.95f, balcony.z - 1});
    for (const float side : {-1.6f, 1.6f}) {
        b.Paint(kStoneDark)
            .Cone({balcony.x + side, balcony.y - 0.35f, balcony.z - 0.6f},
                  {balcony.x + side, balcony.y - 1.6f, kBack + 2.3f}, 0.35f, 0.05f, 6);
    }
    // Drapes either side of the rose.
    for (const float side : {-3.6f, 3.6f}) {
        b.Gradient(Color::Hex(kWineDark), Color::Hex(kWine), [&] {
            b.Polygon({{kArenaMiddleX + side - 0.9f, kWallTop + 1, kBack + 2.3f},
                       {kArenaMiddleX + side + 0.9f, kWallTop + 1, kBack + 2.3f},
                       {kArenaMiddleX + side + 0.5f, kUpperY, kBack + 2.3f},
                       {kArenaMiddleX + side - 0.5f, kUpperY, kBack + 2.3f}});
        });
    }
    Node& arena = set.AddChild("Arena");
    arena.Add<MeshRenderer>(b.Build("CastleArena")).CastShadows = false;

    MeshBuilder west;
    west.Paint(kStoneDark).Block({-1.5f, 0, kFront - 0.5f}, {0, kWallTop + 3, kBack + 3});
    west.Paint(kGold).Block({0, 0.1f, kFront}, {0.05f, 0.2f, kBack + 3});
    set.AddChild("WestWall", {kArenaLeftX, kUpperY, 0}).Add<MeshRenderer>(west.Build("CastleWestWall"));
    Solid(set, "WestWallStone", {kArenaLeftX - 0.75f, kUpperY + 5, 0.5f}, {1.5f, 10, 6});
    auto& glow = set.AddChild("RoseLight", {kArenaMiddleX, 10, 1}).Add<Light>(LightType::Point);
    glow.Tint = Color::Hex(0xE05A6A);
    glow.Range = 9;
    glow.Intensity = 0.9f;
}

/// A moon and the castle's far spires, seen through the windows and over the walls.
void AddNight(Scene& scene, Node& set) {
    Sky sky = Sky::Night();
    sky.Zenith = Color::Hex(0x1B1838);
    sky.Horizon = Color::Hex(0x54406E);
    sky.Ground = Color::Hex(0x1B1838);
    sky.CloudCover = 0.3f;
    Environment::Of(scene).Skybox = sky;
    Environment::Of(scene).AmbientLight = Color(0.3f, 0.28f, 0.42f);

    MeshBuilder far;
    far.Paint(kMoon).Glow().Disc({10, 22, 60}, 5, {0, 0, -1}, 32);
    far.Paint(0xD9CFB8)
        .Glow()
        .Disc({11.5f, 23, 59.9f}, 1.1f, {0, 0, -1}, 12)
        .Disc({8, 20.5f, 59.9f}, 0.7f, {0, 0, -1}, 12);
    for (int spire = 0; spire < 16; ++spire) {
        const float x = 60 - spire * 7.5f + 2 * std::sin(spire * 1.7f);
        const float tall = 10 + 6 * std::abs(std::sin(spire * 2.3f));
        far.Paint(kSpire).Block({x - 1.2f, -5, 30}, {x + 1.2f, tall, 31});
        far.Cone({x, tall, 30.5f}, {x, tall + 4, 30.5f}, 1.5f, 0, 6);
        far.Paint(kCandle).Glow(0.8f).Box({x, tall - 2.5f, 29.9f}, {0.35f, 0.6f, 0.05f});
        far.Glow(0);
    }
    set.AddChild("Night").Add<MeshRenderer>(far.Build("CastleNight")).CastShadows = false;

    auto& moonlight = scene.NewNode("Moonlight", kZero, {40, -30, 0}).Add<Light>();
    moonlight.Tint = Color::Hex(0xB9C6F0);
    moonlight.Intensity = 0.75f;
    moonlight.ShadowRange = 25;
}

}  // namespace

void AddPortcullis(Node& node) {
    MeshBuilder b;
    b.Paint(kInk);
    for (float z = kFront; z <= kBack + 0.01f; z += 0.5f) b.Box({0, 2.5f, z}, {0.1f, 5, 0.08f});
    for (float y = 0.5f; y < 5; y += 0.9f) b.Box({0, y, 0.5f * (kFront + kBack)}, {0.14f, 0.08f, kBack - kFront});
    b.Paint(kGold);
    for (float z = kFront; z <= kBack + 0.01f; z += 0.5f) b.Cone({0, -0.1f, z}, {0, 0.2f, z}, 0, 0.08f, 4);
    node.SetLayer(kStoneLayer);
    node.Add<MeshRenderer>(b.Build("CastlePortcullis"));
    node.Add<BoxCollider>(Vec3(0.4f, 5, kBack - kFront), Vec3(0, 2.5f, 0.5f * (kFront + kBack)));
}

void AddCastleSet(Scene& scene) {
    Node& set = scene.NewNode("Castle");
    AddNight(scene, set);
    AddFloor(set, kClimbStartX, kEastEndX, kGroundY, 1);
    AddClimb(set);
    AddHall(set, kClimbStartX - 12, kEastEndX, kGroundY, true);
    AddHall(set, kArenaRightX, kUpperStartX + kLedgeWidth, kUpperY, true);
    AddForeground(set, kClimbStartX, kEastEndX - 2, kGroundY);
    AddForeground(set, kArenaRightX + 2, kUpperStartX, kUpperY);
    AddEastGate(set);
    AddArena(set);
}

}  // namespace zv
