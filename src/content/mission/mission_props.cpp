/*
 * Builds the props that a mission can call on: security cameras, metal detector gates, and a safe
 * with its documents and key. Each kind has mesh functions that model it around a local origin,
 * and an Add function that sets the mesh in the scene with colliders, prompts and its script.
 * AddMissionProps first stores a parent node for each kind in the referee, because the Add
 * functions hang their pieces on it. Sizes shared by mesh and colliders are constants, so that
 * what is seen and what is touched stay matched.
 */
#include "content/day/school_day.h"
#include "content/mission/mission_parts.h"
#include "content/player/prompt.h"
#include "content/props/furniture.h"
#include "content/props/paints.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "modes/mission/metal_detector_script.h"
#include "modes/mission/mission_mode_script.h"
#include "modes/mission/safe_script.h"
#include "modes/mission/security_camera_script.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"

namespace zv {
namespace {

using namespace paint;

/// Where each camera hangs under a ceiling, and the way it looks between its sweeps.
struct CameraMount {
    // The foot of the ceiling plate, not the lens: the head hangs 0.3 below this point.
    Vec3 At;
    // In degrees about the vertical; at 0 the lens looks along +z.
    float Yaw;
};
constexpr CameraMount kCameras[] = {
    {{0, 3.1f, 20}, 90},        // the ground floor's north corridor
    {{-12, 3.1f, 20}, 270},     // its west end
    {{4.5f, 3.6f, -30.5f}, 0},  // over the porch, facing the avenue
};
/// The volume that a camera sees: ahead of and below its lens.
constexpr Vec3 kSightSize{3, 3.2f, 9}, kSightCentre{0, -1.7f, 5};

// The half width is measured to the middle of a post. Posts 0.12 thick at x = -0.42 and 0.42 leave
// a passage of 0.72 between their inner faces.
constexpr float kGateHalfWidth = 0.42f, kGateHeight = 2.15f, kGateDepth = 0.5f;
constexpr float kSafeWidth = 0.8f, kSafeHeight = 1, kSafeDepth = 0.7f;
/// The door's yaw when shut; it swings out to 0.
constexpr float kSafeDoorShut = 90;

// The rod ends at -0.28, just above the head's pivot at -0.3, so the head can turn without the
// bracket.
MeshPtr CameraBracketMesh() {
    MeshBuilder b;
    b.Paint(kSlate).BevelBox({0, 0.04f, 0}, {0.22f, 0.08f, 0.22f}, 0.02f);
    b.Paint(kSteel).Cylinder({0, 0, 0}, {0, -0.28f, 0}, 0.03f, 8);
    return b.Build("CameraBracket");
}

// The lens points along +z, the direction in which the sight volume extends; turning one without
// the other would make the camera see where it does not look.
MeshPtr CameraHeadMesh() {
    MeshBuilder b;
    b.Paint(kChalk).BevelBox({0, 0, 0.05f}, {0.16f, 0.15f, 0.34f}, 0.03f);
    b.Paint(kSlate).BevelBox({0, 0.09f, 0.08f}, {0.2f, 0.03f, 0.4f}, 0.01f);
    b.Paint(kInk).Cylinder({0, -0.01f, 0.2f}, {0, -0.01f, 0.25f}, 0.055f, 12);
    b.Paint(kSky).Cylinder({0, -0.01f, 0.25f}, {0, -0.01f, 0.255f}, 0.04f, 12);
    b.Paint(kVermilion).Sphere({0.05f, 0.045f, 0.22f}, 0.014f, 6);
    return b.Build("CameraHead");
}

void AddCamera(SchoolDay& day, MissionModeScript& referee, const CameraMount& mount) {
    Node& base = referee.SecurityCameraGroup->AddChild("SecurityCamera", mount.At, {0, mount.Yaw, 0});
    base.Add<MeshRenderer>(CameraBracketMesh());
    // The base carries the yaw and the head a 20 degree tilt of its own. The sight is the head's
    // child, so the volume follows when the head turns.
    Node& head = base.AddChild("Head", {0, -0.3f, 0}, {20, 0, 0});
    head.Add<MeshRenderer>(CameraHeadMesh());
    Node& sight = head.AddChild("Sight");
    // In the head's own space the zone runs from z = 0.5 to 9.5 and from y = -3.3 to -0.1, so it
    // starts a little ahead of the lens.
    sight.Add<BoxCollider>(kSightSize, kSightCentre).AsZone();
    auto& camera = sight.Add<SecurityCameraScript>();
    camera.MissionMode = referee;
    day.Link(camera.Zelvire);
}

MeshPtr GateMesh() {
    MeshBuilder b;
    b.FloorShadow({0, 0, 0}, {2 * kGateHalfWidth + 0.3f, kGateDepth + 0.2f}, 0.3f);
    b.MirrorX([&] {
        b.Paint(kSlate).BevelBox({kGateHalfWidth, kGateHeight / 2, 0}, {0.12f, kGateHeight, kGateDepth}, 0.03f);
        // Set at 0.359, a millimetre clear of the post's inner face at 0.36, so that the two
        // surfaces do not flicker through each other.
        b.Paint(kTeal).Panel({kGateHalfWidth - 0.061f, 1.2f, 0}, {kGateDepth - 0.1f, 1.3f}, -kRight);
    });
    b.Paint(kSlate).BevelBox({0, kGateHeight, 0}, {2 * kGateHalfWidth + 0.12f, 0.18f, kGateDepth}, 0.03f);
    // The lamp that blinks for metal, and the panel whose screws let it be switched off.
    b.Paint(kVermilion).Sphere({0, kGateHeight + 0.12f, 0}, 0.07f, 8);
    b.Paint(kSteel).Panel({0, kGateHeight, -kGateDepth / 2 - 0.002f}, {0.3f, 0.1f}, -kForward);
    for (const float x : {-0.12f, 0.12f}) b.Paint(kInk).Sphere({x, kGateHeight, -kGateDepth / 2 - 0.01f}, 0.012f, 4);
    return b.Build("MetalDetector");
}

void AddGate(SchoolDay& day, MissionModeScript& referee, const Node& place) {
    Node& gate = referee.MetalDetectorGroup->AddChild("MetalDetector");
    gate.PlaceAt(place);
    gate.Add<MeshRenderer>(GateMesh());
    // Two separate boxes, one for each post, keep the way through open; a single box around the
    // gate would block it.
    for (const float side : {-1.0f, 1.0f})
        gate.Add<BoxCollider>(Vec3(0.12f, kGateHeight, kGateDepth), Vec3(side * kGateHalfWidth, kGateHeight / 2, 0));
    auto& detector = gate.Add<MetalDetectorScript>();
    // The zone is 0.84 - 0.14 = 0.7 wide, which leaves 0.01 to each post, and reaches from the
    // floor to 1.9, below the lintel.
    detector.MyCollider = gate.Add<BoxCollider>(Vec3(2 * kGateHalfWidth - 0.14f, 1.9f, 0.3f), kUp * 0.95f).AsZone();
    detector.Prompt = AddPrompt(gate, {.A = "Switch Off", .Offset = {0, 1.7f, 0}, .Reach = 1.5f});
    // The prompt is made together with the gate but starts disabled, so other code has to enable
    // it before it can be used.
    detector.Prompt->DisableAtStart = true;
    detector.MyAudio = gate.Add<AudioSource>("detector_off").At(1, 12);
    detector.MissionMode = referee;
    day.Link(detector.Zelvire);
}

MeshPtr SafeMesh() {
    constexpr float kWall = 0.06f, kHalfWidth = kSafeWidth / 2, kHalfDepth = kSafeDepth / 2;
    MeshBuilder b;
    b.FloorShadow({0, 0, 0}, {kSafeWidth + 0.1f, kSafeDepth + 0.1f}, 0.35f);
    // A hollow steel box, open at the front where the door closes on it.
    b.Paint(kSlate);
    b.Block({-kHalfWidth, 0, -kHalfDepth}, {kHalfWidth, kWall, kHalfDepth});
    b.Block({-kHalfWidth, kSafeHeight - kWall, -kHalfDepth}, {kHalfWidth, kSafeHeight, kHalfDepth});
    b.Block({-kHalfWidth, 0, -kHalfDepth}, {kHalfWidth, kSafeHeight, kWall - kHalfDepth});
    b.MirrorX([&] { b.Block({kHalfWidth - kWall, 0, -kHalfDepth}, {kHalfWidth, kSafeHeight, kHalfDepth}); });
    // The dark lining stands a millimetre in front of the back wall and fills the inner opening,
    // 0.68 by 0.88.
    b.Paint(kInk).Panel({0, kSafeHeight / 2, kWall - kHalfDepth + 0.001f},
                        {kSafeWidth - 2 * kWall, kSafeHeight - 2 * kWall}, kForward);
    // The shelf's top is at 0.45 + 0.01 = 0.46, the height at which AddSafe lays the documents;
    // move both together.
    b.Paint(kSteel).Box({0, 0.45f, 0}, {kSafeWidth - 2 * kWall, 0.02f, kSafeDepth - kWall});
    b.Paint(kGold).Row(2, {kSafeWidth - 0.2f, 0, 0}, [&] {
        b.Box({-(kSafeWidth - 0.2f) / 2, 0.03f, 0.2f}, {0.08f, 0.06f, 0.08f});
    });
    return b.Build("Safe");
}

/// Its hinge is its origin; it reaches towards +x across the safe's mouth when shut.
MeshPtr SafeDoorMesh() {
    // The leaf is 0.7 by 0.9. Hinged 0.05 in from the side, it covers x = -0.35 to 0.35 and leaves
    // an even margin on the safe's front.
    constexpr float kWide = kSafeWidth - 0.1f, kTall = kSafeHeight - 0.1f, kMiddle = kWide / 2;
    MeshBuilder b;
    b.Paint(kSlate).BevelBox({kMiddle, 0, 0.04f}, {kWide, kTall, 0.08f}, 0.02f);
    b.Paint(kSteel).Cylinder({kMiddle, 0.1f, 0.08f}, {kMiddle, 0.1f, 0.11f}, 0.11f, 16);
    b.Paint(kGold).Cylinder({kMiddle, 0.1f, 0.11f}, {kMiddle, 0.1f, 0.14f}, 0.035f, 8);
    b.Paint(kInk).Box({kMiddle, 0.19f, 0.115f}, {0.012f, 0.03f, 0.01f});
    const float x = kWide - 0.12f;
    b.Paint(kSteel).Tube({{x, -0.15f, 0.08f}, {x, -0.15f, 0.16f}, {x, -0.3f, 0.16f}, {x, -0.3f, 0.08f}}, 0.015f);
    return b.Build("SafeDoor");
}

MeshPtr DocumentsMesh() {
    MeshBuilder b;
    b.Paint(kPaper).Box({0, 0.02f, 0}, {0.3f, 0.04f, 0.22f});
    b.Paint(kVermilion).Box({0, 0.045f, 0}, {0.31f, 0.01f, 0.05f});
    b.Paint(kNavy).Box({0.02f, 0.065f, 0.01f}, {0.26f, 0.03f, 0.2f});
    return b.Build("SecretDocuments");
}

MeshPtr KeyMesh() {
    MeshBuilder b;
    b.Paint(kGold).Torus({0, 0.01f, 0}, 0.025f, 0.008f, 12, 4);
    b.Box({0.07f, 0.01f, 0}, {0.09f, 0.01f, 0.012f});
    b.Box({0.1f, 0.01f, 0.012f}, {0.012f, 0.01f, 0.018f});
    b.Paint(kVermilion).Box({-0.055f, 0.01f, 0}, {0.05f, 0.012f, 0.03f});
    return b.Build("SafeKey");
}

// Needs referee.Safe to be set already, since the mesh, colliders, door, papers and key all go on
// or under that node.
void AddSafe(SchoolDay& day, MissionModeScript& referee) {
    Node& root = *referee.Safe;
    root.Add<MeshRenderer>(SafeMesh());
    // Solid below the shelf and at the lid, so that she sees the documents through the open front.
    root.Add<BoxCollider>(Vec3(kSafeWidth, 0.44f, kSafeDepth), kUp * 0.22f);
    // The lid's box spans 0.94 to 1 and the lower one ends at 0.44, which leaves the space between
    // them free of solid colliders.
    root.Add<BoxCollider>(Vec3(kSafeWidth, 0.06f, kSafeDepth), kUp * (kSafeHeight - 0.03f));
    auto& safe = root.Add<SafeScript>();
    safe.MissionMode = referee;

    const Vec3 hinge{0.05f - kSafeWidth / 2, kSafeHeight / 2, kSafeDepth / 2};
    // The parent's -90 and the leaf's 90 cancel out when shut, so the door lies straight across
    // the mouth. As the leaf's yaw falls to 0, the parent's turn remains and the door stands open.
    safe.Door = root.AddChild("SafeDoor", hinge, {0, -kSafeDoorShut, 0}).AddChild("Leaf", kZero, {0, kSafeDoorShut, 0});
    safe.Door->Add<MeshRenderer>(SafeDoorMesh());
    // Must match the yaw the leaf is built with, or the script's angle and the door would disagree
    // from the start.
    safe.Rotation = kSafeDoorShut;
    safe.SafePrompt = AddPrompt(root, {.A = "Unlock Safe", .Offset = {0, 1.2f, 0.4f}, .Reach = 1.4f});

    Node& papers = root.AddChild("Documents", {0, 0.46f, 0.12f});
    papers.Add<MeshRenderer>(DocumentsMesh());
    // Covers the papers themselves and is passed to their prompt as its sight target, in place of
    // the safe's body.
    Collider& sight = papers.Add<BoxCollider>(Vec3(0.32f, 0.1f, 0.24f), kUp * 0.05f);
    safe.ContentsPrompt =
        AddPrompt(papers, {.A = "Take Documents", .Offset = {0, 0.3f, 0}, .Reach = 1.4f, .Sight = sight});

    // The key waits on the infirmary's counter, where a nurse would leave it.
    const SchoolRoom& infirmary = day.World.Room("Infirmary");
    Node& key = infirmary.Root->AddChild("MissionSafeKey", {-0.6f, props::kCounterHeight, 3.55f}, {0, 30, 0});
    // The order matters: the key is placed in the infirmary's coordinates first and only then
    // moved under the safe's node, so that it belongs to the safe's group. Made under the safe
    // from the start, the same numbers would be measured from there.
    key.SetParent(referee.Safe);
    key.Add<MeshRenderer>(KeyMesh());
    safe.Key = key;
    safe.KeyPrompt = AddPrompt(key, {.A = "Take Key", .Offset = {0, 0.25f, 0}, .Reach = 1.3f});
    safe.Inventory = Facet<ZelvireSchool>(day.The<ZelvireScript>()).Inventory;
}

}  // namespace

void AddMissionProps(SchoolDay& day, MissionModeScript& referee) {
    Scene& scene = day.GetScene();
    referee.SecurityCameraGroup = scene.NewNode("SecurityCameras");
    for (const CameraMount& mount : kCameras) AddCamera(day, referee, mount);
    referee.MetalDetectorGroup = scene.NewNode("MetalDetectors");
    // One gate is built for each marked place, so the school's layout decides how many there are;
    // with no such place the group stays empty.
    for (const Ref<Node>& place : day.World.Places("MetalDetector")) AddGate(day, referee, *place);
    // As a child of the marked place, the safe takes its position and turn from there.
    referee.Safe = day.World.Place("Safe").AddChild("MissionSafe");
    AddSafe(day, referee);
}

}  // namespace zv
