/*
 * Turns the doorways of the school plan into doors. For each one AddDoor makes a root node, hangs
 * the frame, leaves, opener zone and name plate beneath it, and files a SchoolDoor record in the
 * world's list. The leaves depend on that record's Swinging flag, so it is filled in before
 * HangLeaves runs. An archway gets a frame and nothing more.
 */
#include "content/props/paints.h"
#include "content/school/builders.h"
#include "engine/core/grid.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/volumes.h"

namespace zv::school {
namespace {

using namespace paint;

constexpr float kSeenWithin = 60;
constexpr float kLeafThickness = 0.05f;
constexpr int kPlatesOnSheet = 16;

SetPiece Frame(Vec2 size, uint32_t paint) {
    // Deeper than the wall by 0.06, so the frame stands out 0.03 on either face.
    constexpr float kDepth = 2 * kHalfWall + 0.06f;
    MeshBuilder b;
    b.Paint(paint).Box({0, size.y + 0.04f, 0}, {size.x + 0.24f, 0.12f, kDepth + 0.02f});
    // The posts reach 0.02 into the opening, which covers the gap round the leaves.
    b.MirrorX([&] { b.Box({size.x / 2 + 0.04f, size.y / 2, 0}, {0.12f, size.y, kDepth}); });
    return Finish(b, "Frame").Within(120);
}

/// A leaf round its own middle, with its handle towards -x.
void ShapeLeaf(MeshBuilder& b, const Doorway& doorway, Vec2 size) {
    const bool is_grand = doorway.Room->Kind == RoomKind::Headmaster;
    // Plain doors get a darker inset where the others have a pale upper panel.
    const bool is_plain = doorway.Kind == DoorKind::Stall || doorway.Kind == DoorKind::Swinging || is_grand;
    const bool slides = doorway.Kind == DoorKind::Sliding || doorway.Kind == DoorKind::DoubleSliding;
    // The order of the tests counts: a sliding door to the headmaster's room is dark wood, not the
    // sliding colour.
    const uint32_t paint = doorway.Kind == DoorKind::Stall ? kBlossom
                           : is_grand                      ? kDarkWood
                           : slides                        ? 0xD6A873
                                                           : kTeal;
    b.Paint(paint).Box({0, size.y / 2, 0}, {size.x - 0.01f, size.y, kLeafThickness});
    b.MirrorZ([&] {
        // Lifts the panels 0.004 off the leaf, as surfaces in the same plane would flicker.
        const float face = kLeafThickness / 2 + 0.004f;
        const Color inset = Color::Hex(paint).Shaded(0.86f);
        b.Paint(inset).Panel({0, 0.52f, face}, {size.x - 0.3f, 0.66f}, kForward);
        b.Paint(is_plain ? inset : Color::Hex(0xD5EBF0))
            .Panel({0, size.y - 0.6f, face}, {size.x - 0.3f, 0.76f}, kForward);
        b.Paint(slides ? kInk : kGold).Panel({0.08f - size.x / 2, 1.03f, face}, {0.05f, 0.2f}, kForward);
    });
}

void HangLeaves(SchoolDoor& door, const Doorway& doorway) {
    const int count = doorway.Kind == DoorKind::DoubleSliding || doorway.Kind == DoorKind::DoubleSwinging ? 2 : 1;
    const Vec2 size{doorway.Size.x / count, doorway.Size.y};
    for (int i = 0; i < count; ++i) {
        const float side = i == 0 ? 1 : -1;
        const float middle = side * (doorway.Size.x - size.x) / 2;
        // A swinging leaf has its origin at the hinge, on the outer edge, so turning the node
        // opens it. A sliding one has it in the middle. In a double doorway 1.8 wide, the first
        // leaf starts at 0.9 if it swings and at 0.45 if it slides.
        const float origin = door.Swinging ? side * doorway.Size.x / 2 : middle;
        MeshBuilder b;
        // Scaling x by -1 mirrors the second leaf, so that the two handles meet in the middle.
        ShapeLeaf(b.Push({middle - origin, 0, 0}, {}, {side, 1, 1}), doorway, size);
        Node& leaf = PlaceProp(*door.Root, Finish(b.Pop(), "Leaf").Within(120), {origin, 0, 0});
        // Measured from the leaf's origin, so the collider and occluder travel with the leaf.
        const Bounds box = Bounds::Around({middle - origin, size.y / 2, 0}, {size, kLeafThickness});
        leaf.Add<BoxCollider>(box.Size(), box.Center()).AsPassable();
        leaf.Add<Occluder>(box);
        door.Leaves.Add(leaf);
        // Swinging doors leave both position lists empty; for sliding ones the lists match Leaves
        // index by index.
        if (door.Swinging) continue;
        door.ClosedPositions.Add(origin);
        // Leaves 0.08 of the leaf in the opening: one 0.9 wide goes from 0.45 to 1.27.
        door.OpenPositions.Add(origin + side * (size.x - 0.08f));
    }
}

/// Plates lie on sheets of four by four, down each column in turn.
Renderer& HangPlate(Node& door, int plate, float above, bool has_flag) {
    constexpr Vec2 kSize{1.4f, 0.35f};
    const Vec3 centre{0, above + 0.38f, -kHalfWall - 0.015f};
    // Plates count from 1, and 0 must be kept out by the caller. Plate 22 gives n = 5 on sheet 2:
    // second column, second from the top.
    const int n = (plate - 1) % kPlatesOnSheet;
    Material sheet = Material::Textured("school/plates" + std::to_string(1 + (plate - 1) / kPlatesOnSheet));
    sheet.TextureScale = {0.25f, 0.25f};
    sheet.TextureOffset = {0.25f * RowOf(n, 4), 0.75f - 0.25f * (n % 4)};
    MeshBuilder b;
    b.Use(sheet).Glow(0.3f).Panel(centre, kSize);
    // A second one stands out from the wall, to be read along the corridor.
    const Vec3 flag{0, above + 0.85f, -kHalfWall - kSize.x / 2};
    // Two panels back to back, so the text reads the right way round from both directions.
    if (has_flag) b.Panel(flag, kSize, kRight).Panel(flag, kSize, -kRight);
    return *PlaceProp(door, Finish(b, "Sign").Within(kSeenWithin), kZero).Get<Renderer>();
}

}  // namespace

Node& AddDoor(Site& site, const Doorway& doorway) {
    const RoomPlan& room = *doorway.Room;
    const bool is_stall = doorway.Kind == DoorKind::Stall;
    Node& root = site.Root().AddChild(is_stall ? "Stall Door" : std::string(room.Name) + " Door");
    root.SetPosition(doorway.Position).SetEulerAngles({0, YawOf(doorway.Facing), 0});
    if (!is_stall) PlaceProp(root, Frame(doorway.Size, doorway.Kind == DoorKind::Archway ? kTeal : kDarkWood), kZero);
    // Returns before a record is made, so archways never enter the world's list of doors.
    if (doorway.Kind == DoorKind::Archway) return root;

    SchoolDoor door{.Root = root,
                    .RoomName = std::string(room.Kind == RoomKind::Stairs ? "Rooftop" : room.Name),
                    .Facing = std::string(NameOf(doorway.Facing)),
                    .RoomID = room.RoomId(),
                    .Club = room.Club,
                    .Swinging = doorway.Kind != DoorKind::Sliding && doorway.Kind != DoorKind::DoubleSliding,
                    .Locked = room.Kind == RoomKind::Shed || room.Kind == RoomKind::Newspaper,
                    .HidingSpot = room.Kind == RoomKind::Closet,
                    .Room = &room};
    HangLeaves(door, doorway);
    const float reach = is_stall ? 0.6f : 1.3f;
    // Centred 1 up and 2 high, the zone starts at the floor. It reaches 1.3 out on both sides of
    // the doorway, or 0.6 at a stall.
    door.Opener = root.AddChild("Opener", kUp).Add<BoxCollider>(Vec3(doorway.Size.x, 2, 2 * reach)).AsZone();
    if (room.Plate != 0 && !is_stall) door.Sign = HangPlate(root, room.Plate, doorway.Size.y, !room.IsOutbuilding());
    // The record is moved from here, so nothing may read it afterwards; the root node is a
    // separate reference and can still be returned.
    site.World().Doors.push_back(std::move(door));
    return root;
}

void BuildDoors(Site site) {
    for (const Doorway& doorway : Doorways()) AddDoor(site, doorway);
}

}  // namespace zv::school
