/*
 * Provides places to hide in and to hide things in: curtained wardrobes for the player, a bin, and
 * a cello case that can be worn. Each is a model with a collider, a prompt and marker nodes that
 * tell its script where things go. The wardrobes stand alone, while the bin and the case are
 * single objects that the student manager keeps. They are stored there before their player fields
 * are linked, because the linking reaches them through the manager.
 */
#include "content/crime/small_things.h"
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "crime/hiding/container_script.h"
#include "crime/hiding/hiding_spot_script.h"
#include "crime/hiding/trash_can_script.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_builder.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/manager/student_manager_script.h"

namespace zv {
namespace {

using namespace paint;

// Width, height and depth, used for both the model and the collider so that the two agree.
constexpr Vec3 kWardrobe{0.9f, 1.95f, 0.7f};
// The cello case's origin is where it hangs on her back, and this far above its foot.
constexpr float kCaseFoot = 0.5f, kCaseDepth = 0.16f, kLidDepth = 0.08f, kCaseHalfWidth = 0.25f;

/// A cupboard for work coats, with a curtain that stops short of the floor. Its front is +z.
MeshPtr WardrobeMesh() {
    const Vec3 half = kWardrobe / 2.0f;
    MeshBuilder b;
    b.FloorShadow(kZero, {kWardrobe.x, kWardrobe.z}).Paint(kWood);
    b.MirrorX([&] { b.Box({half.x, half.y, 0}, {0.04f, kWardrobe.y, kWardrobe.z}); });
    b.Paint(kDarkWood).Box({0, half.y, -half.z}, {kWardrobe.x, kWardrobe.y, 0.03f});
    b.BevelBox({0, kWardrobe.y, 0}, {kWardrobe.x + 0.1f, 0.06f, kWardrobe.z + 0.08f}, 0.015f);
    b.Paint(kSteel).Cylinder({-half.x, 1.86f, half.z - 0.03f}, {half.x, 1.86f, half.z - 0.03f}, 0.012f, 6);
    // Eight folds on each side, 0.053 apart and 0.05 wide, alternate in depth and shade to look
    // like hanging cloth. They run from 0.35 to 1.85 in height, just below the rod at 1.86. The
    // last one reaches x 0.434, about the inner face of the side wall.
    for (int fold = 0; fold < 8; ++fold) {
        const float x = 0.005f + 0.053f * static_cast<float>(fold + 1);
        b.Paint(Color::Hex(kTeal).Shaded(fold % 2 ? 1 : 0.85f));
        b.MirrorX([&] { b.Box({x - 0.02f, 1.1f, half.z - (fold % 2 ? 0.02f : 0.045f)}, {0.05f, 1.5f, 0.03f}); });
    }
    return b.Build("Wardrobe");
}

void AddWardrobes(SchoolDay& day) {
    const MeshPtr mesh = WardrobeMesh();
    for (const Ref<Node>& floor : day.World.Places("ClosetFloor")) {
        Node& root = WithModel(floor->AddChild("HidingSpot"), mesh, 15);
        auto& spot = root.Add<HidingSpotScript>();
        // The origin is on the floor, so the box is raised by half its height, 0.975.
        spot.Cover = root.Add<BoxCollider>(kWardrobe, kUp * kWardrobe.y / 2.0f).AsPassable();
        spot.Spot = root;
        // The front is at 0.35, so she comes out 0.55 ahead of it and not inside the cupboard.
        spot.Exit = root.AddChild("Exit", {0, 0, 0.9f});
        // The prompt has its own node 0.1 in front of the curtain, so it is offered from the open
        // side and not from the middle of the cupboard.
        spot.Prompt =
            AddPrompt(root.AddChild("Curtain", {0, 0, 0.45f}), {.A = "Hide", .Offset = {0, 1.2f, 0}, .Reach = 1});
        spot.AnimName = "f02_hideStand_00";
        spot.PromptBar = InterfaceOf(day.GetScene()).PromptBar;
    }
}

TrashCanScript& AddTrashCan(SchoolDay& day) {
    MeshBuilder b;
    b.FloorShadow(kZero, {0.5f, 0.5f}).Paint(kSteel);
    // The profile climbs the outside, crosses the rim and comes back down inside, which gives the
    // wall a visible thickness. The dark disc at 0.71 closes the opening just above the profile's
    // end at 0.7.
    b.Lathe({}, {{0.21f, 0}, {0.26f, 0.76f}, {0.28f, 0.76f}, {0.28f, 0.8f}, {0.24f, 0.8f}, {0.24f, 0.7f}});
    b.Paint(kInk).Disc({0, 0.71f, 0}, 0.245f);
    b.Paint(kSlate).Radial(12, [&] { b.Beam({0, 0.08f, 0.215f}, {0, 0.66f, 0.253f}, {0.02f, 0.012f}); });
    b.Paint(kPaper).Flat().Sphere({0.1f, 0.73f, 0.05f}, 0.07f, 5).Sphere({-0.09f, 0.72f, -0.08f}, 0.06f, 5);

    Node& root = WithModel(day.GetScene().NewNode("TrashCan"), b.Build("TrashCan"), 40);
    // The list is kept in a variable because the search below returns an iterator into it.
    const auto bins = day.World.Places("Bin");
    // Picks the bin nearest to a fixed point. The first star follows the iterator and the second
    // the reference. There must be at least one bin, as an empty list has no element to follow.
    const Node& beside =
        **std::ranges::min_element(bins, {}, [](const Ref<Node>& bin) { return bin->DistanceTo(Vec3(17, 0, 22)); });
    // The offset is in the bin's own axes, so the can stays at the same side of it whichever way
    // the bin faces.
    root.SetPosition(beside.TransformPoint({-0.6f, 0, 0.08f}));
    root.Add<CylinderCollider>(0.26f, 0.8f, kUp * 0.4f);
    auto& can = root.Add<TrashCanScript>();
    can.TrashPosition = root.AddChild("TrashPosition", {0, 0.4f, 0}).SetLocalScale(0.65f);
    can.Prompt = AddPrompt(root, {.A = "Insert", .Offset = {0, 1.05f, 0}, .Reach = 1.3f});
    return can;
}

std::vector<Vec2> CelloOutline(float scale) {
    // The right half alone, from foot to top. Its lowest point, -0.5, is the kCaseFoot that the
    // case is raised by.
    constexpr Vec2 kSide[] = {{0.1f, -0.5f}, {0.21f, -0.43f}, {0.25f, -0.28f}, {0.22f, -0.12f}, {0.18f, -0.03f},
                              {0.2f, 0.1f},  {0.16f, 0.22f},  {0.07f, 0.3f},   {0.065f, 0.62f}, {0.04f, 0.68f}};
    std::vector<Vec2> outline;
    // Width takes the full scale and height half of the change. At 0.88 the half width goes from
    // 0.25 to 0.22, but the foot just from -0.5 to -0.47.
    for (const Vec2& point : kSide) outline.push_back(point * Vec2(scale, (1 + scale) / 2));
    // The left half is the right one mirrored and walked backwards, so the outline goes round
    // without crossing itself. The index starts from the ten points already there, and the result
    // has twenty.
    for (size_t i = outline.size(); i-- > 0;) outline.push_back(outline[i] * Vec2(-1, 1));
    return outline;
}

ContainerScript& AddCelloCase(SchoolDay& day) {
    const Node& place = day.World.Place("InstrumentCase");
    Node& root =
        day.GetScene().NewNode("CelloCase", place.Position() + kUp * kCaseFoot, place.EulerAngles() + Vec3(0, 180, 0));
    MeshBuilder b;
    b.Paint(kPlum).Extrude(CelloOutline(1), -kCaseDepth, 0);
    // The lining stands 0.004 in front of the case's face, or the two colours would fight for the
    // same surface.
    b.Paint(0x8E2434).Extrude(CelloOutline(0.88f), -kCaseDepth - 0.004f, -0.1f);
    b.Paint(kInk).MirrorX([&] { b.Box({0.09f, -0.08f, 0.005f}, {0.035f, 0.5f, 0.012f}); });
    WithModel(root, b.Build("CelloCase"));

    auto& box = root.Add<ContainerScript>();
    // The lid turns about its own z, so its mount stands that on end.
    box.Lid = root.AddChild("Mount", {kCaseHalfWidth, 0, -kCaseDepth}, {90, 0, 0}).AddChild("Lid");
    // The lid reuses the full outline, so it covers the case exactly when closed.
    b.Paint(kPlum).Extrude(CelloOutline(1), -kLidDepth, -0.006f);
    b.Paint(kGold).Row(2, {0, 0.38f, 0}, [&] { b.Box({-0.215f, -0.3f, -0.01f}, {0.075f, 0.05f, 0.05f}); });
    b.Paint(kBlossom).Disc({0.06f, -0.28f, -kLidDepth - 0.002f}, 0.06f, -kForward);
    Node& shell = WithModel(root.AddChild("Shell", {0, 0, -kCaseDepth}), b.Build("CelloCaseLid"));
    // The shell is first placed in the case's coordinates, in front of its face, and then given to
    // the lid so that it swings with it about the edge at x 0.25.
    shell.SetParent(box.Lid);

    box.WeaponSpot = root.AddChild("WeaponSpot", {0, -0.28f, -0.185f}, {-90, 0, 0}).SetLocalScale(0.7f);
    // Six spots, so the case has room for six parts. They lie at -0.17, just in front of the
    // lining at -0.164, and are scaled to 0.45 to fit.
    constexpr Vec2 kPartSpots[] = {{0, 0.14f}, {0, -0.25f}, {-0.1f, 0}, {0.1f, 0}, {-0.13f, -0.25f}, {0.13f, -0.25f}};
    for (const Vec2& at : kPartSpots)
        box.BodyPartPositions.Add(root.AddChild("PartSpot", Vec3(at, -0.17f)).SetLocalScale(0.45f));

    // The box follows the outline from -0.5 to 0.68 in height, and its depth of 0.24 is that of
    // the case and the lid together.
    box.MyCollider = root.Add<BoxCollider>(Vec3(0.5f, 1.18f, 0.24f), Vec3(0, 0.09f, -0.12f)).AsPassable();
    box.MyRigidbody = root.Add<Rigidbody>(true);
    // Height is the one thing left free, so the case can drop straight down but can't slide or
    // topple.
    box.MyRigidbody->SetConstraints(Freeze::Rotation | Freeze::PositionX | Freeze::PositionZ);
    box.Prompt =
        AddPrompt(root, {.A = "Open", .B = "Insert", .Y = "Wear", .Offset = {0, 0.6f, 0}, .Sight = box.MyCollider});
    box.SpriteName = "SlotCase";
    // It is the light music club's, and comes out for its members.
    box.SetEnabled(false);
    // The prompt is switched off as well as the script, so both have to be enabled when the case
    // comes into use.
    box.Prompt->SetEnabled(false);
    return box;
}

}  // namespace

void AddHidingPlaces(SchoolDay& day) {
    AddWardrobes(day);
    auto& manager = day.The<StudentManagerScript>();
    manager.TrashCan = AddTrashCan(day);
    manager.Container = AddCelloCase(day);
    day.Link(manager.TrashCan->Zelvire, manager.Container->Zelvire);
}

}  // namespace zv
