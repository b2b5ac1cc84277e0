/*
 * Builds a row of posable figures on a small stage of their own: five people made from a table of
 * looks, then two demons modelled here from simple shapes. The people go through the shared figure
 * builder, while each demon is a single mesh without an animated body. All stand under the
 * Backstage node, where one running offset hands out the places, so the order of the calls decides
 * who stands where. One of the people also gets music and a script on a separate node.
 */
#include "content/modding/special_figures.h"

#include <array>

#include "content/day/school_day.h"
#include "content/figures/figure.h"
#include "content/props/paints.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "modding/components/happy_script.h"

namespace zv {
namespace {

using namespace paint;

/// Out of every camera's way, as the laptop's studio is; the editor moves whichever it brings out.
constexpr Vec3 kBackstage{30, -60, 30};
constexpr float kSpacing = 1.6f;
constexpr uint32_t kBackstageFloor = 0x3B3346;
constexpr uint32_t kEmber = 0xFF6A3D, kBrimstone = 0x5A1E1A, kAsh = 0x4B3A63, kLilac = 0xC7A6F2;

// The name becomes the node's name, and AddSpecialFigures also compares it to pick out the figure
// with music.
struct PersonSpec {
    const char* Name;
    Look Appearance;
};

/// Who stands backstage, in the order of the editor's list.
std::array<PersonSpec, 5> People() {
    // The looks point into the hairdo lists by index, so reordering those lists changes who wears
    // what, and the lists must outlive the looks.
    return {{
        {"RivalChan",
         {.Hair = &GirlsHairdos()[3],
          .HairColor = {0.55f, 0.3f, 0.15f},
          .EyeColor = {0.3f, 0.5f, 0.9f},
          .SkinTone = 1}},
        {"NurseChan",
         {.Outfit = Outfit::Nurse, .Hair = &StaffHairdos()[0], .HairColor = {0.5f, 0.5f, 0.5f}, .SkinTone = 2}},
        {"GardeningClubLeader",
         {.Outfit = Outfit::Apron,
          .Hair = &GirlsHairdos()[8],
          .HairColor = {0.4f, 0.7f, 0.35f},
          .EyeColor = {0.4f, 0.7f, 0.3f},
          .SkinTone = 3,
          .Footwear = Footwear::Outdoor}},
        {"Enchantress",
         {.Outfit = Outfit::Costume,
          .Hair = &GirlsHairdos()[6],
          .HairColor = {0.6f, 0.4f, 0.8f},
          .EyeColor = {0.9f, 0.2f, 0.4f},
          .Face = FaceType::Round,
          .SkinTone = 7}},
        {"Daz-idoz",
         {.Wearer = Wearer::Boy,
          .Outfit = Outfit::Costume,
          .Hair = &BoysHairdos()[2],
          .HairColor = {1, 0.85f, 0.2f},
          .SkinTone = 4}},
    }};
}

/// A hunched, hooded demon with one great arm that drags on the floor.
MeshPtr ArmDemonMesh() {
    MeshBuilder b;
    b.FloorShadow(kZero, {1.4f, 1.4f}, 0.5f);
    b.Paint(kAsh).Lathe({0, 0, 0}, {{0.6f, 0}, {0.5f, 0.9f}, {0.3f, 1.6f}, {0, 1.7f}}, 14);
    b.Paint(Color::Hex(kAsh).Shaded(0.8f)).Ellipsoid({0, 1.75f, 0.12f}, {0.28f, 0.3f, 0.3f}, 12);
    b.Paint(kInk).Ellipsoid({0, 1.73f, 0.24f}, {0.18f, 0.2f, 0.18f}, 10);
    b.Glow().Paint(kLilac).MirrorX([&] { b.Sphere({0.07f, 1.76f, 0.4f}, 0.035f, 6); });
    // The great arm is drawn on one side only, without MirrorX. It swells from a radius of 0.16 at
    // the shoulder to 0.28 at the end, whose middle is just 0.1 above the floor.
    b.Glow(0).Paint(kAsh).Tube({{0.35f, 1.45f, 0}, {0.75f, 1.1f, 0.2f}, {0.85f, 0.5f, 0.35f}, {0.8f, 0.1f, 0.45f}},
                               {0.16f, 0.2f, 0.24f, 0.28f}, 10);
    b.Paint(kInk).Row(4, {0.06f, 0, 0}, [&] { b.Cone({0.7f, 0.1f, 0.6f}, {0.7f, 0.02f, 0.85f}, 0.05f, 0, 5); });
    b.Paint(kAsh).Tube({{-0.3f, 1.4f, 0}, {-0.4f, 1.0f, 0.15f}, {-0.2f, 0.85f, 0.3f}}, {0.1f, 0.1f, 0.11f});
    return b.Build("ArmDemon");
}

/// A demon of banked coals, burning at the crown and the hands.
MeshPtr FlameDemonMesh() {
    MeshBuilder b;
    b.FloorShadow(kZero, {1.5f, 1.5f}, 0.5f);
    b.Paint(kBrimstone).Lathe({0, 0, 0}, {{0.7f, 0}, {0.55f, 1.0f}, {0.4f, 1.9f}, {0, 2.0f}}, 14);
    b.Paint(kInk).Ellipsoid({0, 2.1f, 0.05f}, {0.26f, 0.3f, 0.26f}, 12);
    b.Glow().Paint(kEmber).MirrorX([&] { b.Sphere({0.09f, 2.12f, 0.27f}, 0.04f, 6); });
    for (int tongue = 0; tongue < 5; ++tongue) {
        // Five flames stand side by side from x = -0.2 to 0.2, leaning outwards and lower towards
        // the edges. The first has its tip at x = -0.28 and a height of 2.65, the middle one at x
        // = 0 and 2.75.
        const float x = -0.2f + 0.1f * static_cast<float>(tongue);
        b.Paint(tongue % 2 ? kGold : kEmber)
            .Cone({x, 2.3f, 0}, {x * 1.4f, 2.75f - 0.1f * std::abs(x) * 5, -0.05f}, 0.07f, 0, 6);
    }
    b.Glow(0).Paint(kBrimstone).MirrorX([&] {
        b.Tube({{0.38f, 1.7f, 0}, {0.55f, 1.3f, 0.2f}, {0.4f, 1.05f, 0.35f}}, {0.13f, 0.13f, 0.12f});
        b.Glow().Paint(kEmber).Sphere({0.4f, 1.0f, 0.38f}, 0.1f, 8);
        // The glow stays set on the builder until it is changed, so it is put out again before
        // anything else is drawn.
        b.Glow(0);
    });
    return b.Build("FlameDemon");
}

MeshPtr StageMesh(int places) {
    MeshBuilder b;
    const float width = kSpacing * static_cast<float>(places + 1);
    // The slab is 0.1 thick and centred 0.05 below the stage's origin, so its top lies at height
    // 0, where the figures stand.
    b.Paint(kBackstageFloor).Box({width / 2 - kSpacing, -0.05f, 0}, {width, 0.1f, 4});
    return b.Build("Backstage");
}

}  // namespace

void AddSpecialFigures(SchoolDay& day) {
    Scene& scene = day.GetScene();
    const auto people = People();
    Node& stage = scene.NewNode("Backstage", kBackstage);
    // The two extra places are for the demons put up after the loop; another figure there needs
    // this number raised as well.
    stage.Add<MeshRenderer>(StageMesh(static_cast<int>(people.size()) + 2));
    float x = 0;
    // Each call moves the offset on before using it, so the first figure stands at 1.6, the fifth
    // at 8 and the two demons at 9.6 and 11.2.
    const auto place = [&](const char* name) -> Node& { return stage.AddChild(name, {x += kSpacing, 0, 0}); };
    for (const PersonSpec& person : people) {
        Node& root = place(person.Name);
        // Like the students, posed only when seen or read: off stage nobody does either.
        BuildFigure(root, person.Appearance).CharacterAnimation->AlwaysAnimate = false;
        // Compared as a string_view, since == on two plain char pointers would compare addresses
        // and not the text.
        if (std::string_view(person.Name) == "Daz-idoz") {
            root.Add<AudioSource>("music/egg_captain").Looping().At(2, 15);
            // The script sits on its own node in the scene, not on the stage, and reaches the
            // figure through this reference.
            scene.NewNode("Happy").Add<HappyScript>().Diz = root;
        }
    }
    place("ArmDemon").Add<MeshRenderer>(ArmDemonMesh());
    place("FlameDemon").Add<MeshRenderer>(FlameDemonMesh());
}

}  // namespace zv
