// The information broker's side of the school: her favours on the phone, the window she drops things from, and the
// places where she wants bugs planted.

#include "content/crime/supplies.h"
#include "content/day/features.h"
#include "content/day/scheme_props.h"
#include "content/day/school_day.h"
#include "content/items/carried.h"
#include "content/phone/favor_pages.h"
#include "content/player/prompt.h"
#include "content/props/furniture.h"
#include "content/props/paints.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "player/items/clatter_script.h"
#include "player/phone/shutter_script.h"
#include "player/prompts/prompt_script.h"
#include "school/manager/student_manager_script.h"
#include "school/props/peek_script.h"
#include "school/time/reputation_script.h"
#include "social/favors/bug_script.h"
#include "social/favors/service_effects.h"
#include "social/favors/vuvo_zovi_window_script.h"
#include "social/schemes/schemes_script.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

using namespace paint;

// The window fills the lower half of the middle window of her room, on the outside of the east wall, above the
// place where what she drops appears.
constexpr Vec3 kWindowAt{30.1f, 9.05f, 0};
// Frame and leaf are both measured from this opening, so they still fit each other if it changes.
constexpr Vec2 kOpening{1, 0.8f};
constexpr float kFrameBar = 0.08f;
constexpr float kLeafDepth = 0.04f;

// The origin is the middle of the opening's lower edge. With the present sizes w is 0.58 and top
// is 0.88: each upright covers x 0.5 to 0.58, just outside the opening, and the upper bar covers y
// 0.8 to 0.88.
MeshPtr WindowFrameMesh() {
    const float w = kOpening.x / 2 + kFrameBar, top = kOpening.y + kFrameBar;
    MeshBuilder b;
    b.Paint(kDarkWood);
    b.MirrorX([&] { b.BevelBox({w - kFrameBar / 2, top / 2, 0.07f}, {kFrameBar, top + kFrameBar, 0.14f}, 0.01f); });
    b.BevelBox({0, top - kFrameBar / 2, 0.07f}, {2 * w, kFrameBar, 0.14f}, 0.01f);
    // The sill, from which things are pushed off.
    b.Paint(kWood).BevelBox({0, -0.03f, 0.16f}, {2 * w + 0.16f, 0.06f, 0.32f}, 0.012f);
    b.Paint(kDarkWood).Beam({0, -0.06f, 0.02f}, {0, -0.2f, 0.02f}, {0.5f, 0.04f});
    // Lamplight in the room behind.
    b.Paint(0xF4C66A).Glow(0.9f).Panel({0, kOpening.y / 2, 0.005f}, kOpening, kForward).Glow(0);
    // A striped awning.
    for (int stripe = 0; stripe < 6; ++stripe) {
        // The awning is 2 * 0.58 + 0.12 = 1.28 wide, so each of the six stripes takes about 0.213.
        // Adding 0.5 gives the middle of a stripe: the first sits at about -0.533, the last at
        // 0.533, and they meet without gaps.
        const float x = -w - 0.06f + (2 * w + 0.12f) * (static_cast<float>(stripe) + 0.5f) / 6;
        b.Paint(stripe % 2 ? kPaper : kVermilion)
            .Push({x, top + 0.16f, 0.2f}, {35, 0, 0})
            .Box({}, {(2 * w + 0.12f) / 6, 0.012f, 0.46f})
            .Pop();
    }
    // This bar follows the awning's front edge. Half of its 0.46 length, tilted by 35 degrees,
    // reaches about 0.19 forward and 0.13 down from the middle, which is z 0.39 and top + 0.03. A
    // new tilt or length means new numbers here.
    b.Paint(kVermilion).Beam({-w - 0.06f, top + 0.03f, 0.39f}, {w + 0.06f, top + 0.03f, 0.39f}, {0.02f, 0.06f});
    return b.Build("Broker Window");
}

/// Hinged on its left, seen from outside; it swings outward.
MeshPtr WindowLeafMesh() {
    // The mesh runs from x 0 to the full width and not around its middle. The node's origin is
    // thus the hinge edge, and turning the node swings the leaf.
    const float z = kLeafDepth / 2;
    MeshBuilder b;
    b.Paint(kDarkWood).BevelBox({kOpening.x / 2, kOpening.y / 2, z}, {kOpening.x, kOpening.y, kLeafDepth}, 0.01f);
    b.Paint(kPaper).Panel({kOpening.x / 2, kOpening.y / 2, kLeafDepth + 0.002f}, kOpening - 0.12f, kForward);
    // Her sign: an eye.
    const Vec3 eye{kOpening.x / 2, kOpening.y / 2, kLeafDepth + 0.004f};
    // The parts of the eye are flat discs, each a millimetre in front of the one before, since at
    // equal depth they would flicker. The white is squashed to 0.55 of its height, which leaves
    // the round ink disc showing above and below it as lids.
    b.Paint(kInk).Disc(eye, 0.15f, kForward, 20);
    b.Push(eye + kForward * 0.001f, {}, {1, 0.55f, 1}).Paint(kPaper).Disc({}, 0.14f, kForward, 20).Pop();
    b.Paint(kVermilion).Disc(eye + kForward * 0.002f, 0.065f, kForward, 14);
    b.Paint(kInk).Disc(eye + kForward * 0.003f, 0.026f, kForward, 10);
    b.Paint(kGold).Sphere({kOpening.x - 0.1f, kOpening.y / 2, kLeafDepth + 0.02f}, 0.025f, 6);
    return b.Build("Broker Window Leaf");
}

// Fills Drops with templates and sizes ItemsToDrop to match. Slot 0 is null, so the goods count
// from 1: bleach, cigarettes, jerry can. Anything that picks a drop by number relies on this
// order, so new goods belong at the end.
void AddDropTemplates(SchoolDay& day, VuvoZoviWindowScript& window) {
    Scene& scene = day.GetScene();
    window.Drops = {nullptr};
    Node& bleach = scene.NewTemplate("Bleach");
    MakeBleach(bleach, true);
    window.Drops.Add(bleach);

    Node& cigarettes = NewCigarettes(scene);
    // It falls from the window to where she can reach it.
    const Bounds box = ModelBounds(cigarettes);
    // The box is measured from the model and placed at the model's own centre, as that need not be
    // the node's origin. The bounds are taken before any physics is added.
    cigarettes.Add<BoxCollider>(box.Size(), box.Center()).AsPassable();
    cigarettes.Add<Rigidbody>().AngularDrag = 0.6f;
    cigarettes.Add<ClatterScript>(AudioClip::Named("drop_soft"));
    window.Drops.Add(cigarettes);

    Node& can = scene.NewTemplate("JerryCan");
    MakeJerryCan(can, true);
    window.Drops.Add(can);
    // Sized last, when Drops is complete, so that each slot, the null one included, has its own
    // number.
    window.ItemsToDrop = Array<int>(window.Drops.Size());
}

// Height and distance from the wall are fixed, but z comes from the place where the goods appear,
// so the window stays above it if that place is moved along the wall. The z in kWindowAt is not
// read.
VuvoZoviWindowScript& AddWindow(SchoolDay& day) {
    Node& below = day.World.Place("BrokerDrop");
    Node& root = day.GetScene().NewNode("BrokerWindow", {kWindowAt.x, kWindowAt.y, below.Position().z});
    root.SetLocalYaw(90);
    root.Add<MeshRenderer>(WindowFrameMesh());
    // Half the opening's width to the side puts the leaf's origin, its hinge edge, on the edge of
    // the opening; the leaf then covers it exactly when closed.
    Node& leaf = root.AddChild("Leaf", {-kOpening.x / 2, 0, 0.02f});
    leaf.Add<MeshRenderer>(WindowLeafMesh());
    // The script sits on the leaf and not on the frame, so the node it belongs to is the one that
    // swings.
    auto& window = leaf.Add<VuvoZoviWindowScript>();
    window.DropPoint = below;
    AddDropTemplates(day, window);
    return window;
}

// Offset is in the space of the place called Near, not of the world: AddBugs turns it by that
// place's rotation, so a bug stays on the same corner of a desk that has been turned.
struct BugPlace {
    const char* Near;
    Vec3 Offset;
};

/// On desks where the staff and the council talk.
const BugPlace kBugPlaces[] = {
    {"Laptop", {0.5f, 0, 0.1f}},
    {"Headmaster", {-0.75f, props::kTableHeight, 0.45f}},
    {"Counselor", {0.75f, props::kTableHeight, 0.4f}},
};

// Every bug gets all of these lines, whichever desk it is on, so none of them names a place.
constexpr const char* kPraise[] = {"Oh, that's clear as a bell. Five shots, as promised.",
                                   "Perfect spot. I can hear every word.", "Nicely done. Nobody will ever look there."};

MeshPtr BugMesh() {
    MeshBuilder b;
    // The disc starts at y 0, so the node's origin is the underside and an offset at table height
    // sets the bug down on the table top.
    b.Paint(kInk).Cylinder(kZero, {0, 0.012f, 0}, 0.022f, 12);
    b.Paint(kSteel).Cylinder({0.008f, 0.012f, 0}, {0.014f, 0.05f, 0.004f}, 0.0015f, 4);
    b.Paint(kVermilion).Glow().Sphere({-0.008f, 0.013f, 0}, 0.005f, 6);
    return b.Build("Bug");
}

// The mesh is built once and shared by all the spots. Each spot is a node of its own in the scene,
// not a child of the furniture, so its position is worked out once, here.
void AddBugs(SchoolDay& day) {
    const MeshPtr mesh = BugMesh();
    for (const BugPlace& place : kBugPlaces) {
        const Node& near = day.World.Place(place.Near);
        Node& spot = day.GetScene().NewNode(fmt::format("BugSpot ({})", place.Near),
                                            near.Position() + near.Rotation() * place.Offset);
        auto& bug = spot.Add<BugScript>();
        bug.Prompt = AddPrompt(spot, {.A = "Plant Bug", .Offset = {0, 0.15f, 0}, .Reach = 1.6f});
        bug.MyRenderer = spot.Add<MeshRenderer>(mesh);
        bug.MyAudio = spot.Add<AudioSource>().At(1, 8);
        for (const char* line : kPraise) bug.Praise.Add(Speech(Speaker::Broker, line));
    }
}

/// The services that do more than be remembered, by number; switched on when bought.
void AddServiceEffects(SchoolDay& day, ServicesScript& services) {
    auto& good_word = day.Add<GoodWordScript>("GoodWord");
    auto& profiles = day.Add<ProfileLeakScript>("ProfileLeak");
    // Both effects are created at once but switched off, so that they exist to be linked and
    // listed without doing anything yet.
    good_word.SetEnabled(false);
    profiles.SetEnabled(false);
    day.Link(good_word.Reputation, profiles.StudentManager);
    // The position in this list is the number of the service: 1 for the good word, 2 for the
    // profiles. Null holds slot 0, and swapping the entries would give a buyer the other effect.
    services.ServiceEffects = {nullptr, good_word, profiles};
}

}  // namespace

// The favour pages come first because the later steps fill in their fields. The one window goes
// both to the drops page, which orders goods, and to PeekScript, so the two work on the same
// object.
void AddBroker(SchoolDay& day) {
    const FavorPages pages = AddFavorPages(day.The<PauseScreenScript>(), *day.The<ShutterScript>().Message);
    VuvoZoviWindowScript& window = AddWindow(day);
    pages.Drops.VuvoZoviWindow = window;
    day.The<PeekScript>().VuvoZoviWindow = window;
    AddServiceEffects(day, pages.Services);
    AddBugs(day);
    day.Link(pages.Menu.SchemesMenu, pages.Services.Schemes, pages.Drops.Schemes);
    // The lookup is put off with Later instead of being made here. The lambda takes the menu
    // itself and not `pages`, which is a local and ends with this function.
    day.Later([&day, &menu = pages.Menu] { day.The<SchemesScript>().FavorMenu = menu.GetNode(); });
}

}  // namespace zv
