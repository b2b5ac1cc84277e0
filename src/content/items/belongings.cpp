// The things to wear and to carry that belong to no other feature.

#include "content/day/clothes_models.h"
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/items/carried.h"
#include "content/props/paints.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "player/items/clothing_script.h"
#include "player/items/glove_script.h"
#include "player/items/inventory_script.h"
#include "player/items/mask_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "social/clubs/club_manager_script.h"

namespace zv {
namespace {

using namespace paint;

// One look for the shared face. Smile shapes more than the mouth: MaskMesh also bends the eyes and
// tilts the brows with it.
struct MaskLook {
    uint32_t Face, Marks;
    /// How far the mouth's corners are above its middle.
    float Smile;
    /// Ears or horns; 0 for none.
    float Points;
};
/// Comedy, tragedy, a fox and an ogre.
constexpr MaskLook kMasks[] = {{kGold, kVermilion, 0.018f, 0},
                               {kSky, kNavy, -0.016f, 0},
                               {kChalk, kVermilion, 0.008f, 0.03f},
                               {kVermilion, kGold, -0.008f, 0.016f}};

// The features are placed by x and y alone, and on_face finds the depth at which they touch the
// face.
MeshPtr MaskMesh(const MaskLook& look) {
    const Vec3 centre{0, 0.07f, -0.035f}, radii{0.112f, 0.135f, 0.085f};
    const auto on_face = [&](float x, float y) {
        const Vec2 unit = Vec2(x, y) / Vec2(radii);
        // Solves the ellipsoid for z on its front half. The point has to lie inside the outline,
        // or the root of a negative number gives NaN; the furthest one used, (0.058, 0.1), leaves
        // about 0.18 under the root.
        return centre + Vec3(x, y, radii.z * std::sqrt(1 - glm::dot(unit, unit)));
    };
    MeshBuilder b;
    b.Paint(look.Face).Modify([&] { b.Ellipsoid(centre, radii, 14); },
                              [&](Vertex& vertex) { vertex.Position.z = std::max(vertex.Position.z, centre.z); });
    b.Ellipsoid(on_face(0, -0.018f), {0.014f, 0.024f, 0.016f}, 6);
    b.MirrorX([&] {
        b.Paint(kInk).Tube({on_face(0.02f, 0.012f), on_face(0.046f, 0.02f + look.Smile / 3), on_face(0.072f, 0.016f)},
                           {0.003f, 0.012f, 0.003f});
        b.Tube({on_face(0, -0.07f), on_face(0.026f, -0.07f + look.Smile / 3), on_face(0.048f, -0.07f + look.Smile)},
               {0.009f, 0.003f});
        // The brow's inner end moves against the smile: tragedy, at -0.016, lifts it to 0.063,
        // above the outer end at 0.058, which looks sad. Comedy lowers it to 0.046.
        b.Paint(look.Marks).Tube({on_face(0.018f, 0.055f - look.Smile / 2), on_face(0.07f, 0.058f)}, {0.008f, 0.003f});
        b.Tube({on_face(0.05f, -0.02f), on_face(0.088f, -0.012f)}, {0.003f, 0.007f});
        // Points is also the radius of the cone's base. The base is sunk 0.015 into the face, so
        // no gap shows where the surface curves away.
        if (look.Points > 0)
            b.Cone(on_face(0.058f, 0.1f) - kForward * 0.015f, {0.09f, 0.26f, -0.01f}, look.Points, 0, 5);
    });
    return b.Build("Mask");
}

MeshPtr GlovesMesh() {
    MeshBuilder b;
    b.MirrorX([&] {
        b.At({0.06f, 0.012f, 0}, {0, 12, 0}, [&] {
            b.Paint(kGold).Box({0, 0, -0.075f}, {0.074f, 0.024f, 0.016f});
            b.Paint(kInk).BevelBox({0, 0, -0.02f}, {0.078f, 0.022f, 0.11f}, 0.008f);
            // Four fingers at x -0.029, -0.01, 0.009 and 0.028, about centred on the palm; the
            // thumb is added apart.
            b.Row(4, {0.019f, 0, 0}, [&] { b.Capsule({-0.029f, 0, 0.03f}, {-0.029f, 0, 0.09f}, 0.009f, 5); });
            b.Capsule({-0.03f, 0, -0.02f}, {-0.06f, 0, 0.025f}, 0.01f, 5);
        });
    });
    return b.Build("Gloves");
}

/// The bar runs along z, at the height of her hands when she stoops.
MeshPtr HeavyWeightMesh() {
    // Both the bar's height and the radius of the larger discs, so that those rest on the floor at
    // y 0.
    constexpr float kBar = 0.17f;
    MeshBuilder b;
    b.Paint(kSteel).Cylinder({0, kBar, -0.38f}, {0, kBar, 0.38f}, 0.017f);
    b.MirrorZ([&] {
        b.Paint(kSlate).Cylinder({0, kBar, 0.22f}, {0, kBar, 0.28f}, kBar, 14);
        b.Paint(kVermilion).Cylinder({0, kBar, 0.28f}, {0, kBar, 0.33f}, 0.125f, 12);
    });
    return b.Build("HeavyWeight");
}

void AddDramaCostumes(SchoolDay& day, ClubManagerScript& clubs) {
    const Node& table = day.World.Place("MaskTable");
    // The null at 0 makes the ids start at 1. clubs.Masks gets the same null, so one id finds the
    // mesh in one array and the mask in the other.
    Array<MeshPtr> meshes{nullptr};
    for (const MaskLook& look : kMasks) meshes.Add(MaskMesh(look));

    clubs.Masks.Add(nullptr);
    for (int id = 1; id < meshes.Size(); ++id) {
        auto& mask = day.Add<MaskScript>("Mask");
        Node& node = mask.GetNode();
        // Has to come before the lines below: it adds the renderer and the prompt that the mask
        // refers to, and the model that LayAt measures.
        PickUpScript& thing = AddCarried(node, {.A = "Wear Mask", .Model = meshes[id], .Turn = {-50, 0, 0}});
        thing.Clothing = true;
        mask.Prompt = thing.Prompt;
        mask.Prompt->SetEnabled(false);
        mask.MyRenderer = node.Get<MeshRenderer>();
        mask.Blood = AddBloodStain(node);
        // Every mask gets the whole list, with ID as the index of its own mesh.
        mask.Meshes = meshes;
        mask.ID = id;
        mask.ClubManager = clubs;
        day.Link(mask.Zelvire);
        // The masks lie 0.32 apart, from x -0.66 for id 1 to 0.3 for id 4, which leaves the gloves
        // room at 0.68.
        LayAt(node, table, {id * 0.32f - 0.98f, 0, 0}, {-50, 0, 0});
        clubs.Masks.Add(mask);
    }

    auto& gloves = day.Add<GloveScript>("Gloves");
    PickUpScript& thing = AddCarried(gloves.GetNode(), {.A = "Wear Gloves", .Model = GlovesMesh()});
    thing.Clothing = true;
    gloves.Prompt = thing.Prompt;
    gloves.MyCollider = thing.MyCollider;
    gloves.Blood = AddBloodStain(gloves.GetNode());
    // Unlike the masks, the gloves start with their script disabled as well as their prompt.
    gloves.SetEnabled(false);
    gloves.Prompt->SetEnabled(false);
    LayAt(gloves.GetNode(), table, {0.68f, 0, 0.05f}, {0, 160, 0});
    clubs.Gloves = gloves;
}

void AddSpareUniform(SchoolDay& day) {
    constexpr ClothesColors kUniform{kTeal, kVermilion};
    // A template, not a thing in the world: it is never laid anywhere here, and the spare uniform
    // refers to it as FoldedUniform. Both use kUniform, so their colours match.
    Node& stained = day.GetScene().NewTemplate("BloodyUniform");
    PickUpScript& thing = AddCarried(
        stained, {.Label = "Bloody Uniform", .Model = BloodyClothesMesh(kUniform), .Upright = true, .Falls = true});
    thing.Clothing = thing.Evidence = thing.Suspicious = true;

    auto& spare = day.Add<ClothingScript>("SpareUniform");
    spare.GetNode().Add<MeshRenderer>(FoldedClothesMesh(kUniform));
    // The folded uniform gets a bare prompt in place of AddCarried, so it can be changed into but
    // has no PickUpScript to carry it by.
    spare.Prompt = AddPrompt(spare.GetNode(), {.A = "Change Into Spare Uniform", .Offset = {0, 0.3f, 0}});
    spare.Prompt->SetEnabled(false);
    spare.FoldedUniform = stained;
    day.Link(spare.Zelvire);
    LayAt(spare.GetNode(), day.World.Place("InfirmaryBed"), {0, 0.6f, 0.6f}, {0, 10, 0});
}

}  // namespace

void AddBelongings(SchoolDay& day) {
    auto& zelvire = day.The<ZelvireScript>();
    // The inventory is a component of her own node, reached through one facet and stored in
    // another.
    Facet<ZelvireSchool>(zelvire).Inventory = Facet<Behaviour>(zelvire).GetNode().Add<InventoryScript>();

    // Made before the costumes, because AddDramaCostumes fills its list of masks and its gloves.
    auto& clubs = day.Add<ClubManagerScript>("ClubManager");
    clubs.Zelvire = zelvire;
    AddDramaCostumes(day, clubs);
    AddSpareUniform(day);

    Node& weight = day.GetScene().NewNode("HeavyWeight");
    // With no Box given, the collider is measured from the mesh. The larger discs bring its top to
    // about 0.34, so the upright prompt hangs at about 0.49.
    AddCarried(weight, {.Label = "Lift Weight",
                        .Model = HeavyWeightMesh(),
                        .Turn = {0, 90, 0},
                        .Upright = true,
                        .Clatter = "drop_heavy"})
        .Weight = true;
    LayAt(weight, day.World.Place("PoolWeight"));
}

}  // namespace zv
