// The morning's cooking at the cooking club's counter, and the club's refrigerator that a member may cook from once.

#include "content/day/school_day.h"
#include "content/events/events.h"
#include "content/figures/props.h"
#include "content/items/carried.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_ids.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/student/student_ids.h"
#include "social/events/cooking_event_script.h"
#include "social/events/refrigerator_script.h"
#include "social/schemes/scheme_stage.h"
#include "social/schemes/schemes_script.h"
#include "social/subtitles/speaker.h"
#include "state/globals/scheme_globals.h"

namespace zv {
namespace {

using namespace paint;

constexpr uint32_t kSausageRed = 0xE0604A, kSausageCut = 0xF29A82, kGlass = 0xCFE6E4, kPickle = 0x9DBB5A;
constexpr uint32_t kPlateGlaze = 0xD6ECEA;
// One sausage for each place on the plate: the morning's cook fills all five, a member the four from the second.
constexpr int kPlatePlaces = 5;
constexpr int kPhoneReturned = 4;
constexpr float kSeenWithin = 14;

// In the club's frame: the counter top and the chopping board on it, where the plate waits, the knife's block and the
// rival's phone.
constexpr float kCounterTop = 0.94f, kBoardTop = 1;
const Vec3 kPlateWaits{0.36f, kCounterTop, 0.46f};
const Vec3 kKnifeRest{0.197f, 1.1903f, -0.33333f};
// The block leans with the blade, which points down towards the cook.
const Vec3 kKnifeInBlock{-0.2f, -0.2f, 0};
const Vec3 kPhoneAt{0.45f, kCounterTop + 0.006f, -0.75f}, kPhoneTurn{0, 20, 90};
const Vec3 kJarWaits{0.1f, 0.941f, 0.75f}, kJarWaitsTurn{0, 90, 0};

MeshPtr SausageMesh() {
    MeshBuilder b;
    b.Paint(kSausageRed).Capsule({0, 0, -0.035f}, {0, 0, 0.035f}, 0.011f, 8);
    return b.Build("Sausage");
}

/// Cut into legs at one end, which curl out once it has cooked.
MeshPtr OctodogMesh() {
    MeshBuilder b;
    b.Paint(kSausageRed).Capsule({0, 0, 0}, {0, 0.03f, 0}, 0.012f, 8);
    for (int leg = 0; leg < 6; ++leg) {
        const Vec3 out = Euler(0, leg * 60.0f, 0) * kForward;
        b.Paint(kSausageCut).Capsule({0, 0, 0}, out * 0.016f + Vec3(0, -0.012f, 0), 0.004f, 4);
    }
    b.Paint(kInk).MirrorX([&] { b.Sphere({0.005f, 0.024f, 0.011f}, 0.0018f, 4); });
    return b.Build("Octopus Sausage");
}

MeshPtr JarMesh() {
    MeshBuilder b;
    b.Paint(kGlass).Lathe(kZero, {{0.045f, 0}, {0.048f, 0.09f}, {0.04f, 0.11f}, {0.036f, 0.12f}}, 14);
    b.Paint(kPickle).Cylinder({0, 0.005f, 0}, {0, 0.07f, 0}, 0.04f, 12);
    return b.Build("Jar");
}

MeshPtr LidMesh() {
    MeshBuilder b;
    b.Paint(kVermilion).Cylinder({0, 0, 0}, {0, 0.018f, 0}, 0.04f, 14);
    return b.Build("Jar Lid");
}

MeshPtr PlateMesh() {
    MeshBuilder b;
    b.Paint(kPlateGlaze).Disc({0, 0.004f, 0}, 0.075f, kUp, 18);
    b.Paint(kChalk).Lathe(kZero, {{0.07f, 0.004f}, {0.11f, 0.012f}, {0.12f, 0.02f}}, 18);
    b.Paint(kTeal).Torus({0, 0.019f, 0}, 0.115f, 0.003f, 18, 4);
    return b.Build("Plate");
}

MeshPtr KnifeBlockMesh() {
    MeshBuilder b;
    b.Paint(kDarkWood).BevelBox({0, 0.11f, 0}, {0.09f, 0.22f, 0.13f}, 0.01f);
    b.Paint(kInk).Box({0, 0.221f, 0}, {0.012f, 0.002f, 0.05f});
    return b.Build("Knife Block");
}

/// The refrigerator's lower door swings on its left edge; "FridgeOpen" turns it.
void HangDoor(Node& fridge) {
    MeshBuilder b;
    b.Paint(kMint).BevelBox({0.4f, 0.6f, 0.02f}, {0.8f, 1.16f, 0.04f}, 0.015f);
    b.Paint(kChalk).Box({0.72f, 0.78f, 0.05f}, {0.04f, 0.26f, 0.03f});
    Node& door = fridge.AddChild("Door", {-0.4f, 0, 0.352f});
    door.Add<MeshRenderer>(b.Build("Refrigerator Door")).CullDistance = kSeenWithin;
    // What the open door shows.
    b.Paint(kChalk).Box({0, 0.6f, 0.34f}, {0.72f, 1.08f, 0.02f});
    b.Paint(kSky).Row(3, {0, 0.3f, 0}, [&] { b.Box({0, 0.3f, 0.33f}, {0.7f, 0.015f, 0.02f}); });
    b.Paint(kGold)
        .Box({-0.15f, 0.38f, 0.3f}, {0.12f, 0.14f, 0.06f})
        .Paint(kLeaf)
        .Box({0.15f, 0.68f, 0.3f}, {0.2f, 0.1f, 0.06f});
    fridge.AddChild("Shelves").Add<MeshRenderer>(b.Build("Refrigerator Shelves")).CullDistance = kSeenWithin;
    fridge.Add<Animation>();
}

Node& Piece(Node& parent, std::string_view name, MeshPtr mesh, const Vec3& at = kZero, const Vec3& turn = kZero) {
    Node& node = parent.AddChild(name, at, turn);
    node.Add<MeshRenderer>(std::move(mesh)).CullDistance = kSeenWithin;
    return node;
}

/// A loose thing of its own, not yet anywhere.
Node& Thing(SchoolDay& day, std::string_view name, MeshPtr mesh) {
    Node& node = day.GetScene().NewNode(name);
    node.Add<MeshRenderer>(std::move(mesh)).CullDistance = kSeenWithin;
    return node;
}

struct Kitchen {
    Node& Club;
    Node& Fridge;
    Node& Octodog;
    Node& Sausage;
    Node& Jar;
    Node& Lid;
    Node& Plate;
    Array<Ref<Node>> Octodogs;
    WeaponScript& Knife;
};

Kitchen LaySet(SchoolDay& day) {
    Node& club = day.World.Place("Kitchen");
    Node& fridge = day.World.Place("ClubRefrigerator");
    HangDoor(fridge);

    Node& plate = Thing(day, "OctodogPlate", PlateMesh());
    LayOnCounter(plate, club, kPlateWaits, kZero);
    Array<Ref<Node>> octodogs;
    for (int n = 0; n < kPlatePlaces; ++n) {
        const Vec3 at = n == 0 ? Vec3(0, 0.024f, 0) : Euler(0, n * 90.0f, 0) * Vec3(0, 0.024f, 0.06f);
        octodogs.Add(Piece(plate, fmt::format("Octodog {}", n), OctodogMesh(), at, {0, n * 70.0f, 0}));
    }

    Node& jar = Thing(day, "Jar", JarMesh());
    Node& lid = Thing(day, "JarLid", LidMesh());
    LayOnCounter(jar, club, kJarWaits, kJarWaitsTurn);
    lid.AttachTo(jar, {0, 0.12f, 0});

    // The knife starts the day by the wall with the club's other things; the cook puts it back in its block.
    WeaponScript& knife = *day.The<WeaponManagerScript>().Weapons[kKnifeID];
    Piece(club, "Knife Block", KnifeBlockMesh(), kKnifeRest + kKnifeInBlock, {0, 0, -45});

    Node& octodog = Thing(day, "Octodog", OctodogMesh());
    Node& sausage = Thing(day, "Sausage", SausageMesh());
    return {club, fridge, octodog, sausage, jar, lid, plate, std::move(octodogs), knife};
}

/// A plate that she can carry off and feed students from, once she has filled it.
PickUpScript& MakePlate(const Kitchen& kitchen) {
    PickUpScript& plate =
        AddCarried(kitchen.Plate, {.Label = "Octodogs", .Pose = CarryPose::BothHands, .Upright = true});
    plate.Food = kPlatePlaces - 1;
    plate.FoodPieces = kitchen.Octodogs;
    plate.SetEnabled(false);
    plate.Prompt->SetEnabled(false);
    plate.MyCollider->SetEnabled(false);
    return plate;
}

struct Line {
    const char* Text;
    const char* Clip;
};
// What the cook says and does when she finds the rival's phone lying by the stove.
constexpr Line kFindsPhone{"Huh? My phone... on the club's counter? I was sure I'd lost it yesterday.",
                           "f02_discoverPhone_00"};

Node& RivalPhoneAtCounter(SchoolDay& day, const Node& club) {
    Node& spot = day.GetScene().NewNode("CounterPhoneSpot");
    LayOnCounter(spot, club, kPhoneAt, kPhoneTurn);
    Node& phone = AddProp(spot, Prop::SmartPhone, kZero, kZero, "CounterPhone");
    // She puts it back with the snoop on it for the rival to find in the morning.
    phone.SetActive(SchemeGlobals::GetSchemeStage(kSnoopScheme) == kPhoneReturned);
    return phone;
}

}  // namespace

void AddCookingEvent(SchoolDay& day) {
    Kitchen kitchen = LaySet(day);
    PickUpScript& plate = MakePlate(kitchen);

    auto& cooking = day.Add<CookingEventScript>("CookingEvent");
    WireEvent(day, cooking);
    cooking.EventStudentID = kVivedaID;
    cooking.EventPhase = 0;
    cooking.Refrigerator = kitchen.Fridge;
    cooking.RivalPhone = RivalPhoneAtCounter(day, kitchen.Club);
    cooking.Octodog = kitchen.Octodog;
    cooking.Sausage = kitchen.Sausage;
    cooking.CookingClub = kitchen.Club;
    cooking.JarLid = kitchen.Lid;
    cooking.Knife = kitchen.Knife;
    cooking.Plate = kitchen.Plate;
    cooking.Jar = kitchen.Jar;
    cooking.Octodogs = kitchen.Octodogs;
    cooking.EventLocations = {day.World.Place("CookSpot"), day.World.Place("ServingSpot")};
    cooking.EventSpeech = {kFindsPhone.Text};
    cooking.EventClip = {Speech(Speaker::Rival, kFindsPhone.Text)};
    cooking.EventAnim = {kFindsPhone.Clip};
    day.Link(cooking.Schemes);

    auto& fridge = kitchen.Fridge.Add<RefrigeratorScript>();
    // The cooking club's benefit offers it to a member.
    fridge.SetEnabled(false);
    fridge.Prompt = AddPrompt(kitchen.Fridge, {.A = "Cook", .Offset = {0, 1.3f, 0.45f}, .Reach = 1.6f});
    fridge.Prompt->SetEnabled(false);
    fridge.CookingEvent = cooking;
    fridge.PlatePickUp = plate;
    fridge.PlatePrompt = plate.Prompt;
    fridge.PlateCollider = plate.MyCollider;
    fridge.Octodogs = kitchen.Octodogs;
    fridge.Refrigerator = kitchen.Fridge;
    fridge.Octodog = kitchen.Octodog;
    fridge.Sausage = kitchen.Sausage;
    fridge.CookingSpot = day.World.Place("CookSpot");
    fridge.CookingClub = kitchen.Club;
    fridge.JarLid = kitchen.Lid;
    fridge.Knife = kitchen.Knife;
    fridge.Jar = kitchen.Jar;
    day.Link(fridge.Zelvire);
    cooking.Snacks = fridge;
}

}  // namespace zv
