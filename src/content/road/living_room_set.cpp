/*
 * Builds the living room from code: a shell of floor, ceiling and four walls, then the furniture,
 * then the lights. AddLivingRoom makes one room node and the helpers hang meshes and props under
 * it, while the sun and the ambient colour belong to the scene. A wall is modelled along x with
 * its room side facing +z, and AddWall turns it and pushes it out to its place, so Wallpaper and
 * WindowedWall need not know which wall they make.
 */
#include "content/road/living_room_set.h"

#include <optional>

#include "content/props/equipment.h"
#include "content/props/fittings.h"
#include "content/props/furniture.h"
#include "content/props/outdoors.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace zv {
namespace {

using namespace paint;

constexpr float kHalfWidth = 3, kHalfDepth = 2.5f;
constexpr float kCeiling = 2.6f;
constexpr float kWall = 0.15f;
constexpr uint32_t kWallpaper = 0xEFE2C6;
constexpr uint32_t kWainscot = 0xB9C9A4;

/// A stretch of wall along x at z 0 whose room side faces +z, with a dado rail and skirting.
void Wallpaper(MeshBuilder& b, float left, float right, float bottom = 0, float top = kCeiling) {
    constexpr float kDado = 0.9f;
    b.Paint(kWallpaper).Block({left, bottom, -kWall}, {right, top, 0});
    // Faint stripes, so the paper reads as paper.
    constexpr float kStripePitch = 0.3f;
    // On a wall from -3 to 3 the stripes start at -2.85, -2.55 and so on up to 2.85, twenty in
    // all.
    for (int stripe = 0; left + 0.15f + stripe * kStripePitch < right; ++stripe) {
        const float x = left + 0.15f + stripe * kStripePitch;
        // The wainscot covers the wall below the dado, so the stripes start no lower than that.
        // Standing 4 mm out keeps them from sharing a plane with the paper.
        b.Paint(Color::Hex(kWallpaper).Shaded(0.95f)).Block({x, std::max(bottom, kDado), 0}, {x + 0.08f, top, 0.004f});
    }
    // A stretch that starts above the floor, such as the one over a window, gets no wainscot, rail
    // or skirting.
    if (bottom > 0) return;
    b.Paint(kWainscot).Block({left, 0, 0}, {right, kDado, 0.01f});
    b.Paint(kDarkWood)
        .Block({left, kDado, 0}, {right, kDado + 0.04f, 0.03f})
        .Block({left, 0, 0}, {right, 0.12f, 0.03f});
}

void WindowedWall(MeshBuilder& b, float half, float middle) {
    // The sill has to stay above 0.94, the top of the dado rail, or the rail below the window
    // would rise into the opening.
    constexpr float kSill = 0.95f, kLintel = 2.1f, kWidth = 1.5f;
    const float left = middle - kWidth / 2, right = middle + kWidth / 2;
    Wallpaper(b, -half, left);
    Wallpaper(b, right, half);
    Wallpaper(b, left, right, 0, kSill);
    Wallpaper(b, left, right, kLintel);
    b.Paint(kSky).Glow(0.6f).Block({left, kSill, -kWall}, {right, kLintel, -kWall + 0.01f});
    // The builder keeps its glow until told otherwise, so the light of the sky is put out before
    // the frame is added.
    b.Glow(0)
        .Paint(kChalk)
        .Box({middle, kSill, 0}, {kWidth + 0.12f, 0.05f, 0.22f})
        .Box({middle, kLintel, -0.05f}, {kWidth, 0.06f, 0.14f});
    for (const float x : {left, middle, right})
        b.Box({x, (kSill + kLintel) / 2, -0.05f}, {0.05f, kLintel - kSill, 0.1f});
    b.Paint(kWood).Cylinder({left - 0.35f, 2.25f, 0.08f}, {right + 0.35f, 2.25f, 0.08f}, 0.015f);
    for (const float x : {left - 0.15f, right + 0.15f})
        b.At({x, 2.24f, 0.05f}, [&] { b.Append(*props::Drape(kTeal, 0.45f, 1.45f).Model); });
}

void AddWall(Node& room, const char* name, float yaw, float half, float distance, std::optional<float> window = {}) {
    MeshBuilder b;
    window ? WindowedWall(b, half, *window) : Wallpaper(b, -half, half);
    // Yaw 180 turns the offset (0, 0, -2.5) into (0, 0, 2.5) and points the papered side at -z,
    // into the room. At yaw 90 the wall's own +x becomes the room's -z, so a window with its
    // middle at 0.4 ends up at z -0.4.
    room.AddChild(name, Euler(0, yaw, 0) * Vec3(0, 0, -distance), {0, yaw, 0}).Add<MeshRenderer>(b.Build(name));
}

void AddShell(Node& room) {
    MeshBuilder b;
    // 24 boards of 0.25 m make up the 6 m of width, so the count has to follow kHalfWidth.
    for (int board = 0; board < 24; ++board) {
        const float x = -kHalfWidth + board * 0.25f;
        b.Paint(Color::Hex(kWood).Shaded(0.86f + 0.14f * Scatter(board + 3)))
            .Block({x, -0.1f, -kHalfDepth}, {x + 0.25f, 0, kHalfDepth});
    }
    b.Paint(kChalk).Box({0, kCeiling + 0.1f, 0}, {2 * (kHalfWidth + kWall), 0.2f, 2 * (kHalfDepth + kWall)});
    b.Paint(kPaper).Glow(0.8f).Ellipsoid({0, kCeiling, 0.3f}, {0.4f, 0.1f, 0.4f}, 16);
    room.Add<MeshRenderer>(b.Build("LivingRoom"));
    // The slab is 1 m thick and centred at -0.5, which puts its top level with the floor; it
    // reaches half a metre past the room on each side.
    room.Add<BoxCollider>(Vec3(7, 1, 6), Vec3(0, -0.5f, 0));
    AddWall(room, "NorthWall", 180, kHalfWidth, kHalfDepth);
    AddWall(room, "SouthWall", 0, kHalfWidth, kHalfDepth);
    AddWall(room, "WestWall", 90, kHalfDepth, kHalfWidth, 0.4f);
    AddWall(room, "EastWall", 270, kHalfDepth, kHalfWidth);
}

/// The low table before the sofa, with tea for two on it.
void AddTeaTable(Node& room) {
    // Serves as the table's height and as the level on which the tea set and the books stand, so
    // they move together.
    constexpr float kLowTable = 0.4f;
    PlaceProp(room, props::Table(1.1f, 0.6f, kPaleWood, kLowTable), {0, 0, 1.05f});
    PlaceProp(room, props::TeaSet(), {0.1f, kLowTable, 1.05f}, 20);
    PlaceProp(room, props::BookPile(2), {-0.38f, kLowTable, 1.1f}, -15);
}

void AddFurnishings(Node& room) {
    PlaceProp(room, props::Rug(3.2f, 2.2f, kVermilion, kGold), {0, 0, 1.2f});
    PlaceProp(room, props::Sofa(3, kTeal), {0, 0, kLivingRoomSofaZ}, 180);
    for (const float x : {-0.95f, 0.95f}) {
        // The angles set afterwards replace the 180 given here: the cushion at x -0.95 gets a yaw
        // of 165.75 and the one at 0.95 gets 194.25, so the two lean in opposite ways.
        PlaceProp(room, props::Cushion(x < 0 ? kBlossom : kGold), {x, 0.62f, kLivingRoomSofaZ + 0.2f}, 180)
            .SetLocalEulerAngles({-70, 180 + 15 * x, 0});
    }
    AddTeaTable(room);
    PlaceProp(room, props::Painting(3, 1.1f), {0, 1.75f, kHalfDepth}, 180);
    PlaceProp(room, props::Bookcase(1.6f, kDarkWood), {kHalfWidth - 0.2f, 0, 0.9f}, -90);
    PlaceProp(room, props::PottedPlant(), {-kHalfWidth + 0.4f, 0, 2.1f});
    PlaceProp(room, props::PottedPlant(), {kHalfWidth - 0.4f, 0, 2.15f});
    PlaceProp(room, props::FlowerVase(kBlossom), {kHalfWidth - 0.25f, 1.6f, 0.5f});
    PlaceProp(room, props::WallClock(0.2f), {-1.9f, 1.9f, kHalfDepth}, 180);
    // Stood on the floor and enlarged 1.7 times, the desk lamp serves as a standing lamp.
    PlaceProp(room, props::DeskLamp(), {1.35f, 0, 2.05f}, 200).SetLocalScale(1.7f);
    PlaceProp(room, props::Counter(1.6f, 0.45f, kDarkWood, kPaleWood, 0.55f), {0, 0, -kHalfDepth + 0.3f});
    PlaceProp(room, props::Painting(0, 0.7f), {-kHalfWidth, 1.6f, -1.2f}, 90);
}

void AddLights(Scene& scene, Node& room) {
    Environment::Of(scene).AmbientLight = Color{0.34f, 0.32f, 0.38f};
    auto& sun = scene.NewNode("AfternoonSun", kZero, {35, 120, 0}).Add<Light>();
    sun.Tint = Color::Hex(0xFFE2B0);
    sun.Intensity = 0.7f;
    sun.ShadowRange = 10;
    auto& lamp = room.AddChild("CeilingLight", {0, 2.2f, 0.6f}).Add<Light>(LightType::Point);
    lamp.Tint = Color::Hex(0xFFD9A0);
    // The farthest corners of the floor are about 4.8 m from the lamp, so a range of 5.5 reaches
    // the whole room.
    lamp.Range = 5.5f;
    lamp.Intensity = 1.1f;
}

}  // namespace

void AddLivingRoom(Scene& scene) {
    Node& room = scene.NewNode("LivingRoom");
    AddShell(room);
    AddFurnishings(room);
    AddLights(scene, room);
}

}  // namespace zv
