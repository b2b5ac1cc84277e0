/*
 * Builds the school's incinerator from code-made meshes and hands its working parts to one
 * IncineratorScript. AddIncinerator places the furnace and its collider and hangs two door leaves
 * on hinge nodes, then lets AddFire and AddCountdown fill in the script's flame, smoke, sound and
 * panel references. Mesh, doors, flames and collider are measured from the same few constants, so
 * that they stay aligned when the furnace changes size. When setup ends the fire is idle, the roar
 * is silent and the panel is hidden.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "crime/disposal/incinerator_script.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "school/time/clock_script.h"

namespace zv {
namespace {

using namespace paint;

// Its mouth faces +z, and she stands 2 m from its middle.
constexpr float kHalfWidth = 1.15f, kFront = 1.25f, kBack = -0.95f, kHeight = 2.3f;
constexpr float kMouthHalf = 0.66f, kSill = 0.8f, kLintel = 2;
// The pipe's height is worked out from this point and the smoke node sits on it, so the two cannot
// drift apart.
constexpr Vec3 kChimneyTop{0, 5.2f, -0.3f};
constexpr uint32_t kBrick = 0xB4644A, kMortar = 0x8E4E3C, kSoot = 0x17171F;

/// Courses of bricks on a wall that faces +z.
void Brickwork(MeshBuilder& b, float half_width, float top) {
    // Rows are laid from the floor up while a whole course still fits; the 0.01 keeps rounding
    // from dropping one that fits exactly. For a top of 2.3 that gives 11 courses up to 2.2, with
    // bare mortar above.
    constexpr Vec2 kSize{0.4f, 0.2f};
    for (int row = 0; (row + 1) * kSize.y <= top + 0.01f; ++row) {
        // Odd rows start half a brick further left, so the loop runs one brick past the width to
        // fill their right end.
        for (int n = 0; n * kSize.x < 2 * half_width + kSize.x; ++n) {
            const float start = -half_width + (n - row % 2 * 0.5f) * kSize.x;
            // Bricks are cut at both edges of the wall. On a pier with half_width 0.245, an odd
            // row starts at -0.445, is cut to -0.245 and leaves a piece 0.2 wide, followed by one
            // of 0.29.
            const float left = std::max(start, -half_width), right = std::min(start + kSize.x, half_width);
            // Drops slivers as well as bricks that lie wholly past the right edge, whose width
            // comes out negative. The joint takes another 0.025 off, so a narrower piece would all
            // but vanish.
            if (right - left < 0.05f) continue;
            // The colour depends on row and n alone, so the wall looks the same on each build: in
            // row 0 the values 0, 5, 3, 1 give clay, brick, brick, clay.
            b.Paint((row * 3 + n * 5) % 7 < 2 ? kClay : kBrick);
            b.Panel({(left + right) / 2, (row + 0.5f) * kSize.y, 0.006f}, {right - left - 0.025f, kSize.y - 0.025f},
                    kForward);
        }
    }
}

MeshPtr FurnaceMesh() {
    constexpr float kMiddle = (kFront + kBack) / 2, kDepth = kFront - kBack;
    MeshBuilder b;
    b.FloorShadow({0, 0, kMiddle}, {2 * kHalfWidth, kDepth}, 0.35f).Paint(kMortar);
    b.Block({-kMouthHalf, 0, kFront - 0.06f}, {kMouthHalf, kSill, kFront});
    b.Block({-kMouthHalf, kLintel, kBack}, {kMouthHalf, kHeight, kFront});
    b.Block({-kMouthHalf, 0, kBack}, {kMouthHalf, kLintel, kBack + 0.2f});
    b.MirrorX([&] {
        b.Paint(kMortar).Block({kMouthHalf, 0, kBack}, {kHalfWidth, kHeight, kFront});
        // Turned by 90 degrees, the +z brickwork faces out of the side wall, so its half width is
        // half the furnace's depth.
        b.At({kHalfWidth, 0, kMiddle}, {0, 90, 0}, [&] { Brickwork(b, kDepth / 2, kHeight); });
        b.At({(kHalfWidth + kMouthHalf) / 2, 0, kFront}, [&] { Brickwork(b, (kHalfWidth - kMouthHalf) / 2, kHeight); });
        // The lining lies 5 mm inside the pier's face, as coplanar faces would flicker.
        b.Paint(kSoot).Panel({kMouthHalf - 0.005f, 1, kMiddle}, {kDepth - 0.02f, 2}, -kRight);
        b.Paint(kInk).Block({kMouthHalf, 0, kFront}, {kMouthHalf + 0.07f, kLintel + 0.07f, kFront + 0.04f});
    });
    b.Paint(kSoot).Panel({0, 1, kBack + 0.21f}, {2 * kMouthHalf, 2}, kForward);
    for (const float y : {0.02f, kLintel}) b.Box({0, y, kMiddle}, {2 * kMouthHalf, 0.04f, kDepth - 0.2f});
    b.Paint(kInk).Block({-kMouthHalf, kLintel, kFront}, {kMouthHalf, kLintel + 0.07f, kFront + 0.04f});

    // The ash box, through whose grate the fire shows.
    b.Paint(kSlate).Block({-kMouthHalf, 0, kFront}, {kMouthHalf, kSill, kFront + 0.02f});
    b.Paint(kSoot).Panel({0, 0.36f, kFront + 0.025f}, {1, 0.42f}, kForward);
    // Seven bars at steps of 0.15 run from -0.45 to 0.45. They stand in front of the flames, which
    // burn at kFront + 0.07, between the bars and the soot panel.
    b.Paint(kInk).Row(7, {0.15f, 0, 0}, [&] { b.Box({-0.45f, 0.36f, kFront + 0.1f}, {0.04f, 0.46f, 0.03f}); });
    b.Row(2, {0, 0.46f, 0}, [&] { b.Box({0, 0.13f, kFront + 0.07f}, {1.08f, 0.04f, 0.12f}); });
    // Eleven stripes of 0.12 make 1.32, exactly the mouth's width, and an odd count puts gold at
    // both ends. A new kMouthHalf needs a new count or stripe width.
    for (int n = 0; n < 11; ++n)
        b.Paint(n % 2 ? kInk : kGold).Box({(n - 5) * 0.12f, kSill - 0.04f, kFront + 0.02f}, {0.12f, 0.08f, 0.06f});

    b.Paint(kGold).Extrude({{-0.13f, 2.09f}, {0, 2.29f}, {0.13f, 2.09f}}, kFront, kFront + 0.02f);
    b.Paint(kVermilion).Extrude({{-0.04f, 2.12f}, {0, 2.22f}, {0.04f, 2.12f}}, kFront, kFront + 0.03f);
    b.Paint(kStone).BevelBox({0, kHeight + 0.06f, kMiddle}, {2 * kHalfWidth + 0.16f, 0.14f, kDepth + 0.16f}, 0.03f);
    const Vec3 foot{0, kHeight, kChimneyTop.z};
    const float tall = kChimneyTop.y - kHeight;
    // The last point, with radius 0, closes the pipe at the top.
    b.Paint(kSlate).Lathe(foot, {{0.6f, 0}, {0.55f, 0.3f}, {0.27f, 0.8f}, {0.23f, tall}, {0, tall}});
    b.Paint(kInk).Row(3, {0, 1, 0}, [&] { b.Torus(foot + kUp * 0.85f, 0.26f, 0.035f, 12, 4); });
    return b.Build("Incinerator");
}

/// A leaf that reaches from its hinge along x, towards `side`.
MeshPtr DoorMesh(float side) {
    constexpr float kTall = kLintel - kSill;
    // Turns a share of the leaf's width into a signed x, so that one set of numbers serves both
    // leaves: 0 is the hinge, 1 the free edge.
    const auto across = [&](float share) { return side * kMouthHalf * share; };
    MeshBuilder b;
    b.Paint(kSlate).BevelBox({across(0.5f), 0, 0}, {kMouthHalf - 0.01f, kTall, 0.05f}, 0.012f);
    for (const float y : {-0.4f, 0.4f}) {
        b.Paint(kInk).Box({across(0.42f), y, 0}, {kMouthHalf * 0.84f, 0.09f, 0.07f});
        b.Cylinder({0, y - 0.09f, 0.02f}, {0, y + 0.09f, 0.02f}, 0.035f, 6);
        b.Paint(kSteel).Row(3, {across(0.28f), 0, 0}, [&] { b.Sphere({across(0.16f), y, 0.035f}, 0.018f, 4); });
    }
    const float x = across(0.86f);
    b.Paint(kVermilion).Tube({{x, -0.14f, 0}, {x, -0.12f, 0.09f}, {x, 0.12f, 0.09f}, {x, 0.14f, 0}}, 0.016f);
    return b.Build("IncineratorDoor");
}

void AddFire(IncineratorScript& incinerator, Node& root) {
    ParticleSettings fire = particles::Fire(), smoke = particles::Smoke();
    // Both would otherwise start along with the scene; the script gets the handles to start them.
    fire.PlayOnEnable = smoke.PlayOnEnable = false;
    fire.Area = {0.85f, 0.04f, 0.02f};
    fire.EmissionRate = 60;
    fire.Speed = {0.1f, 0.4f};
    fire.Spread = 2;
    Node& grate = root.AddChild("Flames", {0, 0.28f, kFront + 0.07f});
    incinerator.Flames = grate.Add<ParticleSystem>(fire);
    // The sound is set to loop at volume 0, so it is heard only once something raises the volume.
    incinerator.FlameSound = grate.Add<AudioSource>("incinerator_roar").Looping().At(3, 18).WithVolume(0);
    incinerator.Smoke = root.AddChild("Smoke", kChimneyTop).Add<ParticleSystem>(smoke);
}

void AddCountdown(IncineratorScript& incinerator, const Ui& hud) {
    const Ui card = hud.Anchored(Edge::TopRight).Group("IncineratorPanel", {-175, -235});
    card->SetActive(false);
    incinerator.Panel = card.GetNode();
    card.DarkCard({}, {310, 104});
    // A pale ring of the same size and place stays behind the gold one, which is the one the
    // script holds.
    card.Sprite("Ring", {-102, 0}, Vec2(76), palette::kPaper.WithAlpha(0.25f));
    incinerator.Circle = card.Sprite("Ring", {-102, 0}, Vec2(76), palette::kGold);
    card.Picture("effects/Flame", {-102, 0}, Vec2(44));
    card.Text("Incinerator", {44, 26}, text::kLight.Sized(24));
    incinerator.TimeLabel = card.Text("", {44, -14}, text::kDigits.Sized(46).Colored(palette::kPaper));
}

}  // namespace

void AddIncinerator(SchoolDay& day) {
    Node& root = day.World.Place("Incinerator").AddChild("Incinerator");
    root.Add<MeshRenderer>(FurnaceMesh());
    // One solid box fills the whole body, mouth included, so nobody can walk into the opening. The
    // chimney above 2.3 has no collider.
    root.Add<BoxCollider>(Vec3(2 * kHalfWidth, kHeight, kFront - kBack), Vec3(0, kHeight / 2, (kFront + kBack) / 2));

    auto& incinerator = root.Add<IncineratorScript>();
    incinerator.Prompt =
        AddPrompt(root, {.A = "Activate", .Y = "Dump", .Offset = {0, 1.6f, kFront + 0.2f}, .Reach = 3});
    incinerator.MyAudio = root.Add<AudioSource>().At(4, 22);
    incinerator.IncineratorOpen = "incinerator_open";
    incinerator.IncineratorClose = "incinerator_close";
    incinerator.IncineratorActivate = "incinerator_light";
    // Lies inside the mouth: above the sill at 0.8, below the lintel at 2 and 0.45 behind the
    // front.
    incinerator.DumpPoint = root.AddChild("DumpPoint", {0, 1.7f, 0.8f});
    // The node sits on the hinge, so turning it swings the leaf. The mesh gets the opposite side
    // because it must reach back to the middle: the right leaf hangs at x 0.66 and covers 0.655 to
    // 0.005, which leaves a 1 cm gap between the two.
    const auto hang = [&](std::string_view name, float side) -> Node& {
        Node& door = root.AddChild(name, {side * kMouthHalf, (kSill + kLintel) / 2, kFront + 0.05f});
        door.Add<MeshRenderer>(DoorMesh(-side));
        return door;
    };
    incinerator.RightDoor = hang("RightDoor", 1);
    incinerator.LeftDoor = hang("LeftDoor", -1);
    AddFire(incinerator, root);
    AddCountdown(incinerator, day.Hud());

    day.Link(incinerator.Zelvire, incinerator.Clock);
    // The link runs both ways: the script refers to her, and her school facet refers to the
    // script.
    Facet<ZelvireSchool>(day.The<ZelvireScript>()).Incinerator = incinerator;
}

}  // namespace zv
