/*
 * Builds a cabinet with two doors, candles and a warm light, and fills it with keepsakes that can
 * be looked at one by one. AddShrine walks the table once: for each row it works out a place on
 * the shelves, lets the row's function model the thing, and gives the script a spot, a target, a
 * name and a story. These four arrays run in parallel, and the place follows from the index, so
 * the table's order decides what stands where. The window's card gets empty labels for name and
 * story.
 */
#include "content/house/house.h"
#include "content/props/paints.h"
#include "content/props/set_piece.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "home/house/home_ravoza_shrine_script.h"

namespace zv {
namespace {

using namespace paint;

struct Keepsake {
    // Serves as the node's name, the mesh's name and the text given to the script.
    const char* Name;
    const char* Story;
    // A plain function pointer, so the lambdas in the table cannot capture anything. Each models
    // its thing around an origin on the shelf's surface, with y 0 as the height it stands on.
    void (*Model)(MeshBuilder&);
};

/// From the top shelf down, and from left to right.
const Keepsake kKeepsakes[] = {
    {"His portrait", "Drawn from memory. The forty-first attempt; the smile is almost right.",
     [](MeshBuilder& b) {
         b.Paint(kGold).BevelBox({0, 0.14f, -0.06f}, {0.22f, 0.27f, 0.02f}, 0.006f);
         // The frame's front is at z -0.05; the drawing lies 0.002 before it, so that the gold
         // does not show through.
         b.Use(Material::Textured("home/sketch")).Paint(0xFFFFFF).Panel({0, 0.14f, -0.048f}, {0.19f, 0.24f}, kForward);
     }},
    {"The handkerchief", "He lent it to me on the day I fell. I have been meaning to give it back.",
     [](MeshBuilder& b) {
         b.Paint(kSky).BevelBox({0, 0.012f, 0}, {0.22f, 0.024f, 0.16f}, 0.008f);
         b.Paint(kChalk).At({0, 0.03f, 0}, {0, 25, 0}, [&] { b.BevelBox(kZero, {0.14f, 0.012f, 0.12f}, 0.004f); });
         b.Paint(kNavy).Torus({0.02f, 0.037f, 0.02f}, 0.014f, 0.002f);
     }},
    {"Pencil stub", "He wore it down to this, thinking. I wonder what about.",
     [](MeshBuilder& b) {
         b.Paint(kGold).Cylinder({-0.05f, 0.012f, 0}, {0.03f, 0.012f, 0.02f}, 0.012f, 6);
         b.Paint(kPaleWood).Cone({0.03f, 0.012f, 0.02f}, {0.065f, 0.012f, 0.029f}, 0.012f, 0, 6);
     }},
    {"Eraser", "It rolled under a desk in the library. It has undone all of his mistakes.",
     [](MeshBuilder& b) {
         b.Paint(kChalk)
             .BevelBox({0, 0.016f, 0}, {0.09f, 0.03f, 0.045f}, 0.008f)
             .Paint(kNavy)
             .Box({0.015f, 0.016f, 0}, {0.05f, 0.032f, 0.047f});
     }},
    {"Blazer button", "It was hanging by one thread. I only waited.",
     [](MeshBuilder& b) {
         b.Paint(kPlum)
             .BevelBox({0, 0.015f, 0}, {0.1f, 0.03f, 0.1f}, 0.012f)
             .Paint(kGold)
             .Ellipsoid({0, 0.035f, 0}, {0.022f, 0.009f, 0.022f});
     }},
    {"Juice carton", "Apple. He has one every day at lunch, and always folds the corners flat.",
     [](MeshBuilder& b) {
         b.Paint(kLeaf)
             .BevelBox({0, 0.055f, 0}, {0.06f, 0.11f, 0.04f}, 0.003f)
             .Paint(kVermilion)
             .Disc({0, 0.055f, 0.021f}, 0.02f, kForward);
         b.Paint(kChalk).Tube({{0.015f, 0.11f, 0}, {0.015f, 0.14f, 0}, {0.04f, 0.15f, 0}}, 0.003f);
     }},
    {"Library slip", "I borrowed the book straight after him. Our names are touching.",
     [](MeshBuilder& b) {
         // The slip is 0.13 high and turns about its middle at 0.065, so its lower edge stays
         // close to the shelf when it leans back.
         b.At({0, 0.065f, 0}, {-15, 0, 0}, [&] {
             b.Paint(kPaper).Box(kZero, {0.09f, 0.13f, 0.002f});
             // Five lines of writing, from y 0.04 down to -0.04 in steps of 0.02, so they are
             // centred on the slip.
             b.Paint(kNavy).Row(5, {0, -0.02f, 0}, [&] { b.Box({0, 0.04f, 0.002f}, {0.065f, 0.003f, 0.001f}); });
         });
     }},
    {"Paper boat", "He folded it out of a maths test and left it on the fountain.",
     [](MeshBuilder& b) {
         b.Paint(kChalk).Extrude({{-0.04f, 0}, {-0.075f, 0.04f}, {0.075f, 0.04f}, {0.04f, 0}}, -0.018f, 0.018f);
         b.Paint(kPaper).Extrude({{-0.035f, 0.04f}, {0, 0.095f}, {0.035f, 0.04f}}, -0.006f, 0.006f);
     }},
    {"Pressed blossom", "It landed on his shoulder and stayed there for eleven seconds.",
     [](MeshBuilder& b) {
         b.At({0, 0.055f, 0}, {70, 0, 0}, [&] {
             b.Paint(kTeal).Box(kZero, {0.11f, 0.004f, 0.11f}).Paint(kGold).Sphere({0, 0.004f, 0}, 0.007f, 6);
             b.Paint(kBlossom).Radial(5, [&] { b.Ellipsoid({0, 0.003f, 0.022f}, {0.012f, 0.002f, 0.018f}, 8); });
         });
     }},
    {"Shuttlecock", "From sports day. He missed it completely, and laughed.",
     [](MeshBuilder& b) {
         b.Paint(kChalk).Cone(kZero, {0, 0.07f, 0}, 0.036f, 0.013f).Paint(kVermilion).Sphere({0, 0.077f, 0}, 0.015f, 8);
     }},
    {"My letter", "Nine pages. I will give it to him when there is nobody else left to write.",
     [](MeshBuilder& b) {
         b.At({0, 0.048f, 0}, {-20, 0, 0}, [&] {
             b.Paint(kBlossom)
                 .Box(kZero, {0.14f, 0.095f, 0.008f})
                 .Paint(kVermilion)
                 .Disc({0, 0, 0.006f}, 0.013f, kForward);
         });
     }},
};

// Heights of the shelves' upper surfaces, from the top down. PlaceOf, the boards and the candles
// all read them, so a shelf moves together with what stands on it.
constexpr float kShelves[] = {1.55f, 1.25f, 0.97f, 0.69f, 0.41f};

// The first kSingleRows shelves hold one thing each, in the middle; the rest are filled row by
// row, kColumns to a shelf. With 2 and 3 for these, index 6 is cell 4, which gives x 0 and
// kShelves[3], 0.69. The last index has to fall within the five shelves, as nothing checks it.
Vec3 PlaceOf(int index) {
    using Shrine = HomeRavozaShrineScript;
    if (index < Shrine::kSingleRows) return {0, kShelves[index], 0.03f};
    const int cell = index - Shrine::kSingleRows;
    // x falls from 0.3 because the viewer looks along -z, and the table runs from left to right.
    return {0.3f - 0.3f * (cell % Shrine::kColumns), kShelves[Shrine::kSingleRows + cell / Shrine::kColumns], 0.05f};
}

MeshPtr CabinetMesh() {
    MeshBuilder b;
    b.FloorShadow(kZero, {1, 0.4f});
    b.Paint(0x8E2F3A).Box({0, 0.98f, -0.18f}, {0.96f, 1.9f, 0.02f});
    b.Paint(kWood).MirrorX([&] { b.Box({0.49f, 0.98f, 0}, {0.03f, 1.96f, 0.4f}); });
    // Still painted in the wood of the sides. The base ends at 0.39, where the lowest board, from
    // 0.386 to 0.41, closes it.
    b.Box({0, 0.195f, 0}, {0.96f, 0.39f, 0.4f}).BevelBox({0, 1.97f, 0}, {1.08f, 0.05f, 0.46f}, 0.01f);
    // The board is 0.024 thick and its centre lies half of that below y, so its top is exactly at
    // y.
    for (const float y : kShelves) b.Paint(kDarkWood).Box({0, y - 0.012f, 0}, {0.96f, 0.024f, 0.36f});
    b.MirrorX([&] {
        // The upper two shelves have their thing in the middle, which leaves room for a candle at
        // either side.
        for (const float y : {kShelves[0], kShelves[1]}) {
            // The flame below turns the glow on, and the builder keeps it. Without this reset the
            // wax of the next candle would glow too.
            b.Glow(0).Paint(kChalk).Cylinder({0.3f, y, 0}, {0.3f, y + 0.09f, 0}, 0.018f);
            b.Glow().Paint(kGold).Ellipsoid({0.3f, y + 0.11f, 0}, {0.008f, 0.018f, 0.008f}, 6);
        }
    });
    return b.Build("Shrine");
}

// Side is 1 or -1. The node's origin is on the hinge at the cabinet's outer edge and the panel
// reaches inwards from it, so turning the node swings the door. For side 1 the panel spans x
// 0.0025 to 0.4975, which leaves a gap of 0.005 between the closed doors.
Node& AddDoor(Node& cabinet, float side) {
    MeshBuilder b;
    b.Paint(kPaleWood).BevelBox({-side * 0.25f, 0, 0}, {0.495f, 1.54f, 0.025f}, 0.006f);
    b.Paint(kBlossom).BevelBox({-side * 0.25f, 0, 0.008f}, {0.34f, 1.3f, 0.02f}, 0.006f);
    b.Paint(kGold).Sphere({-side * 0.46f, 0, 0.025f}, 0.016f, 8);
    // At 1.17 the door, 1.54 high, reaches from 0.4 to 1.94 and fits between the base and the top
    // board. Its z keeps it just in front of the sides.
    Node& door = cabinet.AddChild("ShrineDoor", {side * 0.5f, 1.17f, 0.215f});
    door.Add<MeshRenderer>(b.Build("ShrineDoor")).CastShadows = false;
    return door;
}

}  // namespace

void AddShrine(const House& house) {
    Node& cabinet = house.World.NewNode("Shrine", {1.45f, 0, -2.28f});
    cabinet.Add<MeshRenderer>(CabinetMesh());
    // Centred 1 above the floor, so that the box, 2 high, stands on it.
    cabinet.Add<BoxCollider>(Vec3(1, 2, 0.45f), kUp);
    house.AddTrigger(kShrine, {1.35f, 0, -1.7f}, {0.7f, 0.5f}, "Ravoza Shrine", {1.45f, 2.15f, -2.1f});
    house.AddSpot(kShrine, {1.45f, 1.2f, -1}, cabinet.Position() + kUp);
    house.Hub.RavozaLight = cabinet.AddChild("RavozaLight", {0, 1.2f, 0.55f});
    auto& candles = house.Hub.RavozaLight->Add<Light>(LightType::Point);
    candles.Tint = Color::Hex(0xFFB98A);
    candles.Range = 1.6f;
    candles.Intensity = 0.6f;

    auto& shrine = house.AddActivity<HomeRavozaShrineScript>(kShrine, cabinet);
    // The trigger lies between the camera's spot and the cabinet, so she would block the view.
    house.Hub.Openers[kShrine] = [&her = house.Zelvire] { her.GetNode().SetActive(false); };
    shrine.RightDoor = AddDoor(cabinet, 1);
    shrine.LeftDoor = AddDoor(cabinet, -1);
    for (const Keepsake& keepsake : kKeepsakes) {
        // Names is filled last in the loop, so until then its size is this keepsake's index.
        // Adding the name earlier would make the portrait test below fail for the first one.
        const Vec3 place = PlaceOf(shrine.Names.Size());
        const bool portrait = shrine.Names.IsEmpty();
        MeshBuilder b;
        keepsake.Model(b);
        cabinet.AddChild(keepsake.Name, place).Add<MeshRenderer>(b.Build(keepsake.Name));
        // The portrait is the largest thing here, so its spot is further away, 0.45 instead of
        // 0.34. With its place at (0, 1.55, 0.03), the spot is (0, 1.69, 0.48) and the target (0,
        // 1.64, 0.03).
        shrine.Destinations.Add(
            cabinet.AddChild("Spot", place + (portrait ? Vec3(0, 0.14f, 0.45f) : Vec3(0, 0.17f, 0.34f))));
        shrine.Targets.Add(cabinet.AddChild("Target", place + kUp * (portrait ? 0.09f : 0.02f)));
        shrine.Names.Add(keepsake.Name);
        shrine.Descs.Add(keepsake.Story);
    }

    const Ui window = *shrine.HomeWindow;
    const Ui card = window.Card({0, -350}, {1120, 140});
    shrine.NameLabel = card.Ribbon("", {0, 84}, 560);
    shrine.DescLabel = card.Text("", {0, -14}, text::kBody.Wrapped(1040, 90));
    window.Hints({{Control::B, "Close"}, {Control::UpDown, "Shelf"}, {Control::LeftRight, "Keepsake"}}, {0, -488});
}

}  // namespace zv
