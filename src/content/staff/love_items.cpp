/*
 * Sets out three things for the love story: a headset beside a computer, a rose bush to pick from
 * and a spot to leave a gift. AddLoveItems calls three builders that do not depend on each other,
 * and each pairs a script with a prompt. The bush is already in the world, so it gains only these
 * two, while the other nodes and their meshes are made here.
 */
#include "social/love/love_items.h"
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "player/prompts/prompt_script.h"

namespace zv {
namespace {

using namespace paint;

/// Beside the computer on the gaming club's first members' desk, and beside the myth tree.
const Vec3 kHeadsetBeside{0.42f, 0, 0.05f};
const Vec3 kGiftBeside{-1.25f, 0, 0.15f};

MeshPtr HeadsetMesh() {
    MeshBuilder b;
    // Lying on its side: the band arches over the cups.
    std::vector<Vec3> band;
    // Nine points trace a half circle from one cup to the other: n = 0 gives (0.085, 0.035), n = 4
    // the top at (0, 0.11), and n = 8 gives (-0.085, 0.035).
    for (int n = 0; n <= 8; ++n) {
        const float angle = kPi * n / 8;
        band.push_back({0.085f * std::cos(angle), 0.035f + 0.075f * std::sin(angle), 0});
    }
    b.Paint(kInk).Tube(band, 0.008f, 5);
    // One cup is described and mirrored into the other. Its centre height equals its radius,
    // 0.035, so both cups rest on y = 0.
    b.MirrorX([&] {
        b.Paint(kVermilion).Cylinder({0.075f, 0.035f, -0.012f}, {0.075f, 0.035f, 0.03f}, 0.035f, 12);
        b.Paint(kInk).Cylinder({0.075f, 0.035f, -0.018f}, {0.075f, 0.035f, -0.012f}, 0.03f, 12);
    });
    // Drawn outside the mirrored block, so that the microphone's arm is on one side only.
    b.Paint(kSteel).Tube({{-0.075f, 0.02f, 0.03f}, {-0.05f, 0.01f, 0.08f}, {-0.01f, 0.008f, 0.1f}}, 0.003f, 4);
    b.Paint(kInk).Sphere({-0.008f, 0.008f, 0.1f}, 0.008f, 6);
    return b.Build("Headset");
}

MeshPtr GiftBoxMesh() {
    MeshBuilder b;
    b.Paint(kBlossom).BevelBox({0, 0.09f, 0}, {0.24f, 0.18f, 0.2f}, 0.008f);
    // Each band is 0.005 larger than the box where it wraps round, so it stands 0.0025 proud and
    // does not flicker against the box's faces.
    b.Paint(kVermilion).Box({0, 0.09f, 0}, {0.05f, 0.185f, 0.205f}).Box({0, 0.09f, 0}, {0.245f, 0.185f, 0.05f});
    b.MirrorX([&] { b.Ellipsoid({0.035f, 0.2f, 0}, {0.04f, 0.025f, 0.015f}, 8); });
    return b.Build("GiftBox");
}

void AddHeadset(SchoolDay& day) {
    const Node& desk = day.World.Place("MemberComputer");
    // The offset is turned with the desk, so the headset stays on the same side of the computer
    // whichever way the desk faces.
    Node& node = day.GetScene().NewNode("Headset", desk.Position() + desk.Rotation() * kHeadsetBeside);
    node.SetRotation(desk.Rotation());
    node.Add<MeshRenderer>(HeadsetMesh());
    node.Add<HeadsetScript>().Prompt = AddPrompt(node, {.A = "Take Headset", .Offset = {0, 0.2f, 0}, .Reach = 1.6f});
}

void AddRoseBush(SchoolDay& day) {
    Node& bush = day.World.Place("RoseBush");
    bush.Add<RoseBushScript>().Prompt = AddPrompt(bush, {.A = "Pick Rose", .Offset = {0, 1.2f, 0}, .Reach = 1.8f});
}

void AddGiftSpot(SchoolDay& day) {
    const Node& hill = day.World.Place("MythHill");
    // Unlike the headset's, this offset runs along the world's axes, so turning the hill would not
    // move the spot.
    Node& spot = day.GetScene().NewNode("GiftSpot", hill.Position() + kGiftBeside);
    auto& gift = spot.Add<LeaveGiftScript>();
    gift.Prompt = AddPrompt(spot, {.A = "Leave Gift", .Offset = {0, 0.5f, 0}, .Reach = 1.6f});
    // The box is made now but hidden. Its prompt is on the spot, not on the box, so hiding the box
    // leaves the prompt alone.
    gift.Box = spot.AddChild("GiftBox").SetActive(false);
    gift.Box->SetLocalYaw(20);
    gift.Box->Add<MeshRenderer>(GiftBoxMesh());
}

}  // namespace

void AddLoveItems(SchoolDay& day) {
    AddHeadset(day);
    AddRoseBush(day);
    AddGiftSpot(day);
}

}  // namespace zv
