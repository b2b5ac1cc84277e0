/*
 * Furnishes her bedroom and connects what she can do there to the camera hub. AddBedroom lays the
 * shell, the props and the lights, and sets up the computer and the corkboard; AddBed and AddExits
 * are separate steps that work on the house's world directly. Each activity pairs a floor trigger
 * with a camera spot under the same key. AddExits also reaches down to the basement, whose door
 * shares the bedroom door's mesh and menu, and it needs the walking target to exist already.
 */
#include "content/house/house.h"
#include "content/props/equipment.h"
#include "content/props/fittings.h"
#include "content/props/furniture.h"
#include "content/props/outdoors.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/volumes.h"
#include "state/globals/home_globals.h"

namespace zv {
namespace {

constexpr float kHalf = 2.5f;
constexpr float kCeiling = 2.6f;
constexpr float kWall = 0.15f;
constexpr uint32_t kWallpaper = 0xF3DCD8;

/// A stretch of wall along x at z 0, whose room side faces +z.
void WallPiece(MeshBuilder& b, float left, float right, float bottom = 0, float top = kCeiling) {
    constexpr float kDado = 0.8f;
    b.Paint(kWallpaper).Block({left, bottom, -kWall}, {right, top, 0});
    // A piece that doesn't reach the floor, such as the one above a window, gets wallpaper only.
    // The panelling and skirting below belong at floor level.
    if (bottom > 0) return;
    b.Paint(0xC9DDD3).Block({left, 0, 0}, {right, kDado, 0.01f});
    b.Paint(paint::kChalk)
        .Block({left, kDado, 0}, {right, kDado + 0.04f, 0.025f})
        .Block({left, 0, 0}, {right, 0.1f, 0.025f});
}

// Leaves the opening by building four pieces around it: left, right, below the sill and above the
// lintel. With the middle at 0.85 the gap runs from 0.15 to 1.55. The middle must stay at least
// 0.7 from either end of the wall, or a side piece would turn inside out.
void WindowWall(MeshBuilder& b, float middle) {
    constexpr float kSill = 1, kLintel = 2.15f, kWidth = 1.4f;
    const float left = middle - kWidth / 2, right = middle + kWidth / 2;
    WallPiece(b, -kHalf, left);
    WallPiece(b, right, kHalf);
    WallPiece(b, left, right, 0, kSill);
    WallPiece(b, left, right, kLintel);
    b.Paint(paint::kChalk)
        .Box({middle, kSill, 0}, {kWidth + 0.1f, 0.05f, 0.2f})
        .Box({middle, kLintel, -0.05f}, {kWidth, 0.06f, 0.14f});
    for (const float x : {left, middle, right})
        b.Box({x, (kSill + kLintel) / 2, -0.05f}, {0.05f, kLintel - kSill, 0.12f});
    b.Paint(paint::kWood).Cylinder({left - 0.3f, 2.28f, 0.07f}, {right + 0.3f, 2.28f, 0.07f}, 0.015f);
    for (const float x : {left - 0.1f, right + 0.1f}) {
        b.At({x, 2.27f, 0.04f}, [&] { b.Append(*props::Drape(paint::kBlossom, 0.4f, 1.35f).Model); });
    }
}

void AddWall(Node& room, const char* name, float yaw, std::optional<float> window = {}) {
    MeshBuilder b;
    // The test is whether a window was given, not its value, so a window at 0, in the middle of
    // the wall, still counts.
    window ? WindowWall(b, *window) : WallPiece(b, -kHalf, kHalf);
    // Each wall is modelled facing +z and then turned about the room's centre, so a window's
    // position is measured along the turned wall. At yaw 90 local x becomes -z, which puts the
    // west window at z -0.85; at 270 it becomes +z, which puts the east one at z -1.35.
    Node& wall = room.AddChild(name, Euler(0, yaw, 0) * Vec3(0, 0, -kHalf), {0, yaw, 0});
    wall.Add<MeshRenderer>(b.Build(name));
    // One box covers the whole wall, window opening included, with its front face on the wall's
    // surface and its depth behind it.
    wall.Add<BoxCollider>(Vec3(2 * kHalf, kCeiling, 0.5f), Vec3(0, kCeiling / 2, -0.25f));
}

void AddShell(Node& room) {
    MeshBuilder b;
    for (int plank = 0; plank < 20; ++plank) {
        // Twenty planks of 0.25 cover the full width of 5; a change to kHalf needs a new count.
        const float x = -kHalf + plank * 0.25f;
        b.Paint(Color::Hex(paint::kPaleWood).Shaded(0.88f + 0.12f * Scatter(plank)))
            .Block({x, -0.1f, -kHalf}, {x + 0.25f, 0, kHalf});
    }
    b.Paint(paint::kChalk).Box({0, kCeiling + 0.1f, 0}, {2 * (kHalf + kWall), 0.2f, 2 * (kHalf + kWall)});
    b.Paint(paint::kPaper).Glow(0.8f).Ellipsoid({0, kCeiling, -0.4f}, {0.32f, 0.12f, 0.32f}, 16);
    room.Add<MeshRenderer>(b.Build("Bedroom"));
    room.Add<BoxCollider>(Vec3(6, 1, 6), Vec3(0, -0.5f, 0));
    room.Add<IndoorVolume>(Bounds::Around({0, kCeiling / 2, 0}, Vec3(2 * kHalf, kCeiling, 2 * kHalf) + 0.1f));
    AddWall(room, "SouthWall", 0);
    AddWall(room, "WestWall", 90, 0.85f);
    AddWall(room, "NorthWall", 180);
    AddWall(room, "EastWall", 270, -1.35f);
    // She keeps a step away from the camera's wall.
    room.Add<BoxCollider>(Vec3(2 * kHalf, 2, 1), Vec3(0, 1, 2));

    // Their feet are at -3 because the bedroom is upstairs. Negating z keeps the remainder from
    // going below zero: z -5 gives variant 2 and z -9 gives variant 0. Without shadows, the trees
    // cannot darken the room through the windows.
    for (const Vec3& foot : {Vec3(-9, -3, -3), Vec3(-8, -3, -9), Vec3(8, -3, -5), Vec3(9, -3, -11)}) {
        PlaceProp(room, props::CherryTree(static_cast<int>(-foot.z) % 3), foot).Get<Renderer>()->CastShadows = false;
    }
}

void AddDesk(const House& house, Node& room) {
    PlaceProp(room, props::Table(1.3f, 0.6f, paint::kChalk), {-2.18f, 0, -0.75f}, 90);
    Node& computer = PlaceProp(room, props::Computer(0), {-2.22f, props::kTableHeight, -0.75f}, 90);
    PlaceProp(room, props::DeskLamp(), {-2.3f, props::kTableHeight, -1.25f}, 70);
    PlaceProp(room, props::BookPile(1), {-2.25f, props::kTableHeight, -0.25f}, 100);
    PlaceProp(room, props::Stool(paint::kBlossom), {-2, 0, -0.75f});
    // Hung on the room, not on the computer, so the offset of 0.4 along x points into the room
    // whatever the computer's yaw.
    house.Hub.ComputerScreen = room.AddChild("ComputerScreen", computer.Position() + Vec3(0.4f, 0.3f, 0));
    auto& glow = house.Hub.ComputerScreen->Add<Light>(LightType::Point);
    glow.Tint = palette::kSky;
    glow.Range = 1.3f;
    glow.Intensity = 0.5f;
    house.AddTrigger(kComputer, {-1.55f, 0, -0.7f}, {0.4f, 0.5f}, "Computer", {-2.1f, 1.6f, -0.75f});
    house.AddSpot(kComputer, {-1.4f, 1.2f, -0.75f}, {-2.3f, 1.05f, -0.75f});
    AddComputer(house, computer);
}

void AddCorkboard(const House& house, Node& room) {
    const Vec3 middle(-0.25f, 1.5f, -kHalf);
    MeshBuilder b;
    b.Paint(paint::kWood)
        .BevelBox(kZero, {1.5f, 0.95f, 0.04f}, 0.01f)
        .Paint(0xD3A673)
        .Box(kZero, {1.42f, 0.87f, 0.05f});
    for (int i = 0; i < 4; ++i)
        b.Paint(paint::Assorted(i)).Sphere({0.62f - 0.05f * i, -0.37f + 0.02f * (i % 2), 0.03f}, 0.012f, 6);
    Node& board = room.AddChild("Corkboard", middle);
    board.Add<MeshRenderer>(b.Build("Corkboard"));
    // The trigger comes before the photos because AddPinnedPhotos needs its label.
    Label& label =
        house.AddTrigger(kCorkboard, {middle.x, 0, -2.1f}, {0.7f, 0.6f}, "Corkboard", middle + Vec3(0, 0.68f, 0.2f));
    AddPinnedPhotos(house, board, label);
    house.AddSpot(kCorkboard, middle + kForward, middle);
}

// At night the room is lit by its lamp alone, and its corners fall into a cool dark.
constexpr Color kNightAmbient{0.09f, 0.1f, 0.17f};
constexpr float kLampRange = 4.5f, kLampIntensity = 1.3f;

void AddLights(const House& house, Node& room) {
    // The hub receives the daylight, the ceiling light and the moon whatever the hour; night
    // changes only the sky and the ambient light below. HomeGlobals::Night is read once, while the
    // room is being built, so it has to be set before then.
    HomeCameraScript& hub = house.Hub;
    hub.DayLight = house.World.NewNode("DayLight", kZero, {28, 78, 0}).Add<Light>();
    hub.DayLight->ShadowRange = 14;
    hub.CeilingLight = room.AddChild("CeilingLight", {0, 2.1f, -0.2f});
    auto& lamp = hub.CeilingLight->Add<Light>(LightType::Point);
    lamp.Tint = Color::Hex(0xFFD9A0);
    lamp.Range = kLampRange;
    lamp.Intensity = kLampIntensity;

    MeshBuilder moon;
    hub.NightLight = room.AddChild("NightLight");
    hub.NightLight->Add<MeshRenderer>(moon.Glow().Paint(paint::kLamp).Sphere({-40, 5, -34}, 2, 16).Build("Moon"))
        .CastShadows = false;
    if (HomeGlobals::Night) {
        Environment::Of(house.World).Skybox = Sky::Night();
        Environment::Of(house.World).AmbientLight = kNightAmbient;
    }
}

}  // namespace

void AddBedroom(const House& house) {
    Node& room = house.World.NewNode("Bedroom");
    AddShell(room);
    AddDesk(house, room);
    AddCorkboard(house, room);
    AddLights(house, room);
    PlaceProp(room, props::Rug(2.4f, 2, paint::kBlossom), {0, 0, -0.3f});
    PlaceProp(room, props::PottedPlant(), {2.2f, 0, -1.5f});
    PlaceProp(room, props::WallClock(0.16f), {-1.75f, 2.35f, -kHalf});
    PlaceProp(room, props::Painting(1, 0.7f), {kHalf, 1.85f, 0.7f}, -90);
    PlaceProp(room, props::Bunting(2.2f), {0.2f, 2.45f, -kHalf + 0.04f});
    PlaceProp(room, props::Sofa(2, paint::kMint), {-1.6f, 0, 2.05f}, 180);
    PlaceProp(room, props::Painting(2, 0.8f), {-kHalf, 1.6f, 1.9f}, 90);
}

void AddBed(const House& house) {
    Node& bed = PlaceProp(house.World.NewNode("Bed"), props::Bed(paint::kBlossom), {1.45f, 0, 1.7f}, -90);
    // The strip ends at z 1.18, short of the invisible barrier at 1.5 that keeps her off the bed
    // itself, so she can reach it on foot.
    house.AddTrigger(kBed, {0.9f, 0, 1.08f}, {1, 0.2f}, "Go to Sleep", {1.2f, 0.9f, 1.2f});
    house.AddSpot(kBed, {-0.7f, 1.7f, -0.6f}, {1.3f, 0.6f, 1.6f});
    const Ui window = *house.AddActivity<HomeSleepScript>(kBed, bed).HomeWindow;
    window.Window("Bed", {0, -290}, {760, 190});
    window.Text("Sleep until morning?", {0, -305}, text::kHeading);
    window.Hints({{Control::A, "Sleep"}, {Control::B, "Back"}}, {0, -488});
}

void AddExits(const House& house) {
    MeshBuilder b;
    b.Paint(paint::kChalk)
        .Box({0, 1.03f, 0}, {1.04f, 2.1f, 0.06f})
        .Paint(paint::kWood)
        .BevelBox({0, 1, 0.02f}, {0.9f, 2, 0.06f}, 0.01f);
    // Two panels, the second 0.9 above the first, centred at heights 0.55 and 1.45 on a door 2
    // high.
    b.Paint(paint::kPaleWood).Row(2, {0, 0.9f, 0}, [&] {
        b.BevelBox({0, 0.55f, 0.04f}, {0.62f, 0.7f, 0.04f}, 0.015f);
    });
    b.Paint(paint::kGold).Sphere({0.37f, 1, 0.09f}, 0.035f);
    const MeshPtr door = b.Build("Door");
    Node& front = house.World.NewNode("BedroomDoor", {-1.75f, 0, -kHalf});
    front.Add<MeshRenderer>(door);
    // In world space, so the basement's floor height is added by hand here and in the triggers and
    // spots below. The tint darkens this door alone, though both use one mesh.
    house.World.NewNode("BasementDoor", {-3, kBasementFloor, -2}, {0, 90, 0})
        .Add<MeshRenderer>(door)
        .SetTint(kWhite.Shaded(0.7f));

    house.AddTrigger(kFrontExit, {-1.7f, 0, -2.2f}, {1.3f, 0.6f}, "Leave", {-1.7f, 1.95f, -2.3f});
    house.AddTrigger(kBasementExit, {-2.7f, kBasementFloor, -2}, {0.6f, 1.2f}, "Leave",
                     {-2.8f, kBasementFloor + 1.95f, -2});
    // The zero is only a starting value: AttachTo below gives this spot its real place.
    house.AddSpot(kFrontExit, kZero, {-1.75f, 1.1f, -kHalf});
    house.AddSpot(kBasementExit, {-0.4f, kBasementFloor + 1.6f, -0.6f}, {-3, kBasementFloor + 1.1f, -2});

    // The zoom carries the spot from which the door is seen.
    Node& corner = house.World.NewNode("ZoomFrame", {1.2f, 0, -1.6f}).SetLocalScale({0.6f, 0.8f, 0.5f});
    house.Hub.Destinations[kFrontExit]->AttachTo(corner, {-2.271312f, 2, 3.5f});
    Node& focus = *house.Hub.Targets[kWalkingAtHome];
    focus.Add<AudioSource>("home_drone").Loop = true;
    focus.Add<HomeZoomScript>().ZelvireDestination = house.Hub.Destinations[kFrontExit];

    auto& exit = house.AddActivity<HomeExitScript>(kFrontExit, front);
    // Both exits share one window, one script and one opener. These copies must follow
    // AddActivity, which sets up the front exit's entries.
    house.Hub.HomeWindows[kBasementExit] = exit.HomeWindow;
    house.Hub.Openers[kBasementExit] = house.Hub.Openers[kFrontExit];
    const Ui window = *exit.HomeWindow;
    const Ui list =
        Ui(window.Anchored(Edge::Right).Window("Where to?", {-360, -40}, {560, 340})).Group("Entries", {0, 60});
    // Scales the rows together with their text: a step of 50 becomes 77.5 and the width of 310
    // becomes 480.5, still within the window's 560.
    list->SetLocalScale(1.55f);
    const Menu menu = list.List({"Go to School", "Go to Town", "Basement"},
                                {.Step = 50, .Width = 310, .Style = text::kEntry.Sized(27)});
    window.Hints({{Control::A, "Go"}, {Control::B, "Back"}, {Control::UpDown, "Choose"}}, {0, -488});
    exit.Highlight = menu.Cursor;
    exit.Labels = menu.Labels;
    house.Darkness.HomeExit = exit;
    // The darkness gets this label as well as the script, so that it can reword the entry. The
    // list above must keep that entry at index kOtherFloor.
    house.Darkness.BasementLabel = menu.Labels[HomeExitScript::kOtherFloor];
}

}  // namespace zv
