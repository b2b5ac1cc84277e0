/*
 * Builds the basement as one room node at the basement's floor height, so that everything placed
 * inside it can use heights from 0. AddShell gives it a single merged mesh, colliders and a bulb;
 * AddVideoCamera sets the tripod opposite the prisoner's chair and connects its script to the
 * prompt, the subtitle and the camera hub. The prisoner and the props follow.
 */
#include "content/house/house.h"
#include "content/props/equipment.h"
#include "content/props/fittings.h"
#include "content/props/furniture.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "home/house/home_video_camera_script.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

constexpr float kHalf = 3;
constexpr float kBrickPitch = 0.75f;
constexpr float kCeiling = 2.7f;

void AddShell(Node& room) {
    MeshBuilder b;
    b.Paint(0x77746F).Box({0, -0.1f, 0}, {2 * kHalf, 0.2f, 2 * kHalf});
    b.Paint(0x4A4540).Box({0, kCeiling + 0.1f, 0}, {2 * kHalf + 4, 0.2f, 2 * kHalf + 4});
    b.Paint(paint::kDarkWood).Row(5, {0, 0, 1.2f}, [&] {
        b.Box({0, kCeiling - 0.08f, -2.4f}, {2 * kHalf, 0.16f, 0.12f});
    });
    // Counted across all four walls, not restarted for each, so that the walls don't repeat one
    // pattern of shades.
    int block = 0;
    b.Radial(4, [&] {
        b.Paint(0x55534F).Box({0, kCeiling / 2, -kHalf - 0.12f}, {2 * kHalf + 0.5f, kCeiling, 0.2f});
        for (int course = 0; course < 7; ++course) {
            // Odd courses start half a pitch further on, as in a real brick bond. Even ones run
            // from -3 to 3 with nine bricks, odd ones from -2.625 to 2.625 with eight. The 0.72 by
            // 0.36 faces on a 0.75 by 0.39 grid leave joints of 0.03.
            const float first = -kHalf + (course % 2) * 0.375f;
            for (int brick = 0; first + brick * kBrickPitch < kHalf + 0.1f; ++brick) {
                const float x = first + brick * kBrickPitch;
                b.Paint(Color::Hex(0x938F88).Shaded(0.82f + 0.18f * Scatter(++block)));
                b.Panel({x, 0.19f + course * 0.39f, -kHalf - 0.01f}, {0.72f, 0.36f}, kForward);
            }
        }
    });
    b.Paint(paint::kClay).Tube({{-2.9f, 0, 2.2f}, {-2.9f, 2.3f, 2.2f}, {-2.9f, 2.4f, 2.1f}, {-2.9f, 2.4f, -3}}, 0.04f);
    b.Paint(paint::kInk).Cylinder({-0.3f, kCeiling, 0.5f}, {-0.3f, 2.25f, 0.5f}, 0.008f);
    b.Paint(paint::kLamp).Glow().Sphere({-0.3f, 2.2f, 0.5f}, 0.06f);
    room.Add<MeshRenderer>(b.Build("Basement"));

    // The top of this box is at -0.5 + 0.5 = 0, level with the visible floor. The wall boxes are
    // also a full unit thick, with their inner faces at the room's edge, apart from the east one,
    // whose face is at 1.7.
    room.Add<BoxCollider>(Vec3(7, 1, 7), Vec3(0, -0.5f, 0));
    // The east wall's collider stands in front of the camera.
    for (const Vec3& centre : {Vec3(-3.5f, 1, 0), Vec3(2.2f, 1, 0)}) room.Add<BoxCollider>(Vec3(1, 3, 7), centre);
    for (const Vec3& centre : {Vec3(0, 1, -3.5f), Vec3(0, 1, 3.5f)}) room.Add<BoxCollider>(Vec3(7, 3, 1), centre);
    auto& bulb = room.AddChild("Bulb", {-0.3f, 2.05f, 0.5f}).Add<Light>(LightType::Point);
    bulb.Tint = Color::Hex(0xFFDFA8);
    // Just enough for the farthest floor corner, about 5.2 away from the bulb.
    bulb.Range = 5.5f;
    bulb.Intensity = 0.8f;
}

void AddVideoCamera(const House& house, Node& room) {
    // Two units in front of the chair, along the way it faces; the half turn added to the yaw
    // makes the tripod look back at it.
    const Vec3 foot = kPrisonerChairAt + Euler(0, kPrisonerChairYaw, 0) * Vec3(0, 0, 2);
    Node& tripod = PlaceProp(room, props::TripodCamera(), foot, kPrisonerChairYaw + 180);
    house.Hub.Tripod = tripod;
    // Spots are given in world space, so both local points are transformed first; the room's own
    // height would otherwise be lost.
    house.AddSpot(kBasementTape, tripod.TransformPoint({0, 1.3f, 0.45f}),
                  room.TransformPoint(kPrisonerChairAt + kUp * 0.9f));

    tripod.Add<AudioSource>(Speech(Speaker::Girl, "...daddy...please...help...I'm scared...", 5));
    auto& camera = tripod.Add<HomeVideoCameraScript>();
    camera.Prompt = Ui(tripod).InWorld(kUp * 1.65f, 0.002f, true).Panel("Prompt");
    const Ui prompt = *camera.Prompt;
    camera.Circle = prompt.Sprite("Disc", {}, Vec2(84), palette::kVermilion);
    prompt.Glyph(Control::A);
    // The leading spaces keep the word clear of the button glyph.
    camera.PromptLabel = prompt.Text("     Record", {}, text::kHud.Left());
    camera.Subtitle = house.Screen.Overlay.Text("", {0, -420}, text::kSubtitle);
    camera.HomeDarkness = house.Darkness;
    camera.HomeZelvire = house.Zelvire;
    camera.HomeCamera = house.Hub;
}

}  // namespace

void AddBasement(const House& house) {
    Node& room = house.World.NewNode("Basement", {0, kBasementFloor, 0});
    AddShell(room);
    // The prisoner shows or hides the tripod, so it comes first.
    AddVideoCamera(house, room);
    AddPrisoner(house, room);
    PlaceProp(room, props::Shelves(1), {-2.75f, 0, 0.2f}, 90);
    PlaceProp(room, props::Shelves(2), {-0.3f, 0, -2.75f});
    PlaceProp(room, props::Cartons(), {-2.3f, 0, 2.3f}, 20);
    PlaceProp(room, props::Cartons(), {1.2f, 0, -2.5f}, -70);
    PlaceProp(room, props::Table(1.5f, 0.6f, paint::kDarkWood), {0.4f, 0, 2.65f});
    PlaceProp(room, props::StepLadder(), {-1.2f, 0, 2.6f}, 170);
}

}  // namespace zv
