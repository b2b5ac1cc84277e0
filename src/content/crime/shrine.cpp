/*
 * Builds the shrine where she prays: its model, its collider, the two prompts, the menu window,
 * and the spots where victims and weapons appear. AddShrine hangs everything in the yard from one
 * node and hands the pieces to PrayScript, which holds the references. AddWindow makes the menu,
 * whose rows are tied to PrayScript's constants. The weapons themselves are fetched in a deferred
 * step, and share their numbering from 1 with the spots made here.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "content/ui/ui.h"
#include "crime/police/police_script.h"
#include "crime/shrine/pray_script.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/manager/student_manager_script.h"

namespace zv {
namespace {

using namespace paint;

// Heights above the ground that the model's parts are measured from. The collider uses the ridge
// and the weapon spots use the base's top, so changing one moves more than the looks.
constexpr float kBaseTop = 0.3f, kEaves = 1.55f, kRidge = 2.25f;
constexpr float kCullDistance = 80;
constexpr int kShrineWeapons = 4;

void AddRoof(MeshBuilder& b) {
    constexpr float kHalfSpan = 1.15f, kDepth = 2.0f, kThickness = 0.07f;
    // With a rise of 0.7 over a half span of 1.15 the slope is about 31 degrees, and the slab
    // about 1.43 long with its 0.08 of overhang. One slab is set midway between eaves and ridge,
    // and the mirror makes the other.
    const float slope = glm::degrees(std::atan2(kRidge - kEaves, kHalfSpan));
    const float length = std::hypot(kHalfSpan, kRidge - kEaves) + 0.08f;
    b.MirrorX([&] {
        b.Push({kHalfSpan / 2, (kRidge + kEaves) / 2, -0.1f}, {0, 0, -slope});
        b.Paint(kSlate).BevelBox({}, {length, kThickness, kDepth}, 0.02f);
        // The ribs sit in the middle of seven equal strips, hence the start of half a strip
        // (length / 14) in from the edge.
        b.Paint(kInk).Row(7, {length / 7, 0, 0}, [&] {
            b.Box({-length / 2 + length / 14, kThickness / 2 + 0.01f, 0}, {0.03f, 0.02f, kDepth});
        });
        b.Pop();
    });
    // The ridge pole runs from -1.12 to 0.92, while the slabs run from -1.1 to 0.9, so it shows 2
    // cm at both ends.
    b.Paint(kInk).Cylinder({0, kRidge + 0.02f, -1.12f}, {0, kRidge + 0.02f, 0.92f}, 0.06f, 8);
    // The gable's board, and the crossed rafters above it.
    b.Paint(kDarkWood).Extrude({{-0.95f, kEaves + 0.05f}, {0.95f, kEaves + 0.05f}, {0, kRidge - 0.05f}}, 0.62f, 0.66f);
    b.Paint(kVermilion).MirrorX([&] {
        b.Beam({0, kRidge - 0.1f, 0.7f}, {0.32f, kRidge + 0.28f, 0.7f}, {0.05f, 0.05f});
    });
}

MeshPtr ShrineMesh() {
    MeshBuilder b;
    b.FloorShadow(kZero, {2.6f, 2.2f}, 0.3f);
    b.Paint(kStone).BevelBox({0, kBaseTop / 2, 0}, {2.2f, kBaseTop, 1.8f}, 0.05f);
    b.Paint(Color::Hex(kStone).Shaded(0.85f)).Box({0, 0.07f, 1.05f}, {1.2f, 0.14f, 0.3f});
    // The sanctuary, its doors and its posts.
    b.Paint(kPaleWood).Box({0, kBaseTop + 0.6f, -0.25f}, {1.2f, 1.2f, 0.9f});
    b.Paint(kVermilion).MirrorX([&] {
        // A door leaf spans x from 0.01 to 0.57, which leaves a gap of 2 cm between the pair. The
        // thin ink strip drawn further down fills it.
        b.Box({0.29f, kBaseTop + 0.55f, 0.205f}, {0.56f, 0.95f, 0.02f});
        b.Cylinder({0.72f, kBaseTop, 0.6f}, {0.72f, kEaves, 0.6f}, 0.06f, 8);
        b.Cylinder({0.72f, kBaseTop, -0.75f}, {0.72f, kEaves, -0.75f}, 0.06f, 8);
    });
    b.Paint(kInk).Row(5, {0, 0.17f, 0}, [&] { b.Box({0, kBaseTop + 0.2f, 0.22f}, {1.1f, 0.015f, 0.01f}); });
    b.Box({0, kBaseTop + 0.55f, 0.22f}, {0.02f, 0.95f, 0.01f});
    b.Paint(kGold).MirrorX([&] { b.Sphere({0.06f, kBaseTop + 0.55f, 0.24f}, 0.025f, 6); });
    b.Paint(kDarkWood).Box({0, kBaseTop + 1.22f, -0.1f}, {1.6f, 0.08f, 1.55f});
    // AddRoof changes the current paint, so whatever is drawn after it must choose its own.
    AddRoof(b);

    // The offering box, with its slats.
    b.Paint(kDarkWood).BevelBox({0, kBaseTop + 0.17f, 0.72f}, {0.7f, 0.34f, 0.34f}, 0.02f);
    // The box's top is 0.34 above the base and the slats are a centimetre thick, so a centre at
    // 0.345 rests them exactly on it.
    b.Paint(kInk).Row(5, {0.12f, 0, 0}, [&] { b.Box({-0.24f, kBaseTop + 0.345f, 0.72f}, {0.05f, 0.01f, 0.3f}); });
    // The bell and its rope.
    b.Paint(kGold).Sphere({0, kEaves - 0.12f, 0.62f}, 0.09f, 10);
    b.Paint(kInk).Cylinder({0, kEaves - 0.2f, 0.62f}, {0, kEaves - 0.23f, 0.62f}, 0.05f, 8);
    b.Paint(kVermilion).Tube({{0, kEaves - 0.2f, 0.62f}, {0.02f, 1.0f, 0.66f}, {0, 0.7f, 0.68f}}, {0.03f, 0.025f}, 6);
    b.Paint(kChalk).Sphere({0, 0.66f, 0.68f}, 0.05f, 6);
    // Paper streamers hang from a straw rope across the front.
    b.Paint(kPaleWood).Tube({{-0.72f, kEaves - 0.1f, 0.62f}, {0, kEaves - 0.22f, 0.64f}, {0.72f, kEaves - 0.1f, 0.62f}},
                            0.035f);
    b.Paint(kChalk).Row(4, {0.36f, 0, 0}, [&] {
        // x is the first streamer's place, and the row shifts the others to -0.18, 0.18 and 0.54.
        const float x = -0.54f;
        b.Extrude({{x - 0.05f, kEaves - 0.2f},
                   {x + 0.05f, kEaves - 0.2f},
                   {x - 0.02f, kEaves - 0.32f},
                   {x + 0.06f, kEaves - 0.4f},
                   {x - 0.04f, kEaves - 0.4f},
                   {x - 0.1f, kEaves - 0.3f}},
                  0.645f, 0.655f);
    });
    // Wishes on wooden plaques along the side.
    b.Paint(kInk).Cylinder({-1.02f, 0.2f, -0.6f}, {-1.02f, 1.1f, -0.6f}, 0.025f, 6);
    b.Cylinder({-1.02f, 0.2f, 0.4f}, {-1.02f, 1.1f, 0.4f}, 0.025f, 6);
    b.Cylinder({-1.02f, 1.05f, -0.6f}, {-1.02f, 1.05f, 0.4f}, 0.02f, 6);
    // The plaques hang at z = -0.45, -0.2, 0.05 and 0.3, between the posts at -0.6 and 0.4. The
    // outline is drawn facing z and turned a quarter, so that it faces out from the shrine's side.
    for (int plaque = 0; plaque < 4; ++plaque) {
        b.Push({-1.04f, 0, -0.45f + 0.25f * static_cast<float>(plaque)}, {0, -90, 0});
        b.Paint(kWood).Extrude({{-0.09f, 0.8f}, {0.09f, 0.8f}, {0.09f, 0.93f}, {0, 0.98f}, {-0.09f, 0.93f}}, -0.01f,
                               0.01f);
        b.Pop();
    }
    return b.Build("Shrine");
}

/// A little turtle with a bow, who comes to keep a faithful visitor company.
MeshPtr TurtleMesh() {
    MeshBuilder b;
    b.FloorShadow(kZero, {0.5f, 0.6f}, 0.3f);
    b.Paint(kLeaf).Ellipsoid({0, 0.12f, 0}, {0.2f, 0.12f, 0.25f}, 14);
    b.Paint(Color::Hex(kLeaf).Shaded(0.7f)).Row(3, {0, 0, 0.14f}, [&] { b.Disc({0, 0.24f, -0.14f}, 0.06f, kUp, 6); });
    b.Paint(kGold).Ellipsoid({0, 0.06f, 0}, {0.21f, 0.04f, 0.26f}, 14);
    b.Paint(kMint).Sphere({0, 0.12f, 0.3f}, 0.08f, 10);
    b.MirrorX([&] {
        b.Paint(kMint).Ellipsoid({0.16f, 0.04f, 0.15f}, {0.06f, 0.04f, 0.08f}, 8);
        b.Ellipsoid({0.16f, 0.04f, -0.15f}, {0.06f, 0.04f, 0.08f}, 8);
        b.Paint(kInk).Sphere({0.035f, 0.15f, 0.37f}, 0.012f, 6);
        // Half of the bow: it widens outwards from the middle, the mirror adds the other half, and
        // the red knot below hides where they meet.
        b.Paint(kBlossom).Cone({0, 0.2f, 0.27f}, {0.07f, 0.22f, 0.27f}, 0.03f, 0.045f, 6);
    });
    b.Paint(kVermilion).Sphere({0, 0.2f, 0.27f}, 0.02f, 6);
    return b.Build("Turtle");
}

/// The players' editor borrows this window and takes its first six labels for rows 1 to 5 and 7, so the gap row has
/// no label and the title comes after the rows.
void AddWindow(PrayScript& shrine, const Ui& windows) {
    constexpr Vec2 kSize{560, 480};
    constexpr float kTop = 150, kStep = 50;
    const Ui window = windows.Window("", {420, 70}, kSize);
    shrine.PrayWindow = window.GetNode();
    const Ui rows = window.Group("Rows", {0, -15});
    const MenuLayout layout{.Top = kTop, .Step = kStep, .Width = 460, .Style = text::kEntry.Sized(34)};
    // The labels are looked up below by PrayScript's constants, so these strings must stay in the
    // same order as those constants.
    const Menu menu =
        rows.List({"Disable Sanity Anims", "Lose 50 Sanity", "Summon Victim", "Gather Weapons", "Purify"}, layout);
    // Leave is placed by its constant rather than by the list. Six steps below the first row gives
    // 150 - 50 * 6 = -150, and the row at -100 stays empty. Its x is copied from the first label
    // to keep the column straight.
    const float leave_at = kTop - kStep * static_cast<float>(PrayScript::kLeave - PrayScript::kSanityAnims);
    rows.Text("Leave", {menu.Labels[PrayScript::kSanityAnims]->GetNode().LocalPosition().x, leave_at}, layout.Style);
    window.Ribbon("Shrine", {0, kSize.y / 2 - 4});
    shrine.Highlight = menu.Cursor;
    shrine.SanityLabel = menu.Labels[PrayScript::kSanityAnims];
    shrine.VictimLabel = menu.Labels[PrayScript::kSummon];
    window->SetActive(false);
}

}  // namespace

// Sets up the shrine under its place in the world. The scripts it needs are linked at once, but
// the weapons wait for the deferred step at the end.
void AddShrine(SchoolDay& day) {
    // The players' editor finds the shrine by this name.
    Node& root = day.World.Place("Shrine").AddChild("AquariumMesh");
    root.Add<MeshRenderer>(ShrineMesh()).CullDistance = kCullDistance;
    // The collider is raised by half its height so that it stands on the ground. Its front is at z
    // = 0.9, so the step before the shrine is not solid.
    root.Add<BoxCollider>(Vec3(2.2f, kRidge, 1.8f), kUp * (kRidge / 2));

    auto& shrine = root.Add<PrayScript>();
    shrine.Student = root.AddChild("ShrineFocus", {0, 0, 0.3f});
    shrine.Prompt =
        AddPrompt(root.AddChild("Altar", {0, 0, 1.6f}), {.A = "Pray", .Offset = {0, 1.2f, 0}, .Reach = 1.8f});
    shrine.GenderPrompt = AddPrompt(root.AddChild("Plaques", {-1.25f, 0, -0.1f}),
                                    {.A = "     Female Victim", .Offset = {0, 1.2f, 0}, .Reach = 1.2f});
    // In front of the altar prompt and turned round, so that whoever appears here faces the
    // shrine.
    shrine.SummonSpot = root.AddChild("SummonSpot", {0, 0, 2.4f}, {0, 180, 0});
    // An empty entry at 0 makes the spots count from 1, as the weapons do: spot 1 belongs to
    // weapon 1.
    shrine.WeaponSpot.Add(nullptr);
    for (int i = 0; i < kShrineWeapons; ++i) {
        // The four spots are at x = -0.75, -0.25, 0.25 and 0.75, 3 cm above the base. Changing
        // kShrineWeapons without changing this spacing would move the row off centre.
        const float x = -0.75f + 0.5f * static_cast<float>(i);
        shrine.WeaponSpot.Add(
            root.AddChild(fmt::format("WeaponSpot{}", i + 1), {x, kBaseTop + 0.03f, 0.55f}, {0, 90, 90}));
    }
    Node& turtle = root.AddChild("FemaleTurtle", {-1.5f, 0, 0.9f}, {0, 30, 0});
    turtle.Add<MeshRenderer>(TurtleMesh()).CullDistance = kCullDistance;
    turtle.SetActive(false);
    shrine.FemaleTurtle = turtle;

    Interface& screen = InterfaceOf(day.GetScene());
    shrine.InputManager = screen.InputManager;
    shrine.PromptBar = screen.PromptBar;
    AddWindow(shrine, screen.Windows);
    day.Link(shrine.StudentManager, shrine.WeaponManager, shrine.Zelvire, shrine.Police);
    // Deferred so that the manager's weapon list is read after the day has been put together, not
    // while it is still being built.
    day.Later([&day, &shrine] {
        const auto& weapons = day.The<WeaponManagerScript>().Weapons;
        shrine.Weapon.Add(nullptr);
        // Stops at the shorter of the two limits. With a list of size 3 only weapons 1 and 2 are
        // added, so Weapon can end up shorter than WeaponSpot.
        for (int id = 1; id <= kShrineWeapons && id < weapons.Size(); ++id) shrine.Weapon.Add(weapons[id]);
    });
}

}  // namespace zv
