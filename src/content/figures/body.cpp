/*
 * Assembles a clothed body from the trunk, a skirt or seat, trimmings, limbs and head, with fewer
 * rings and sides at lower detail. ModelBody sets up three texture slots and then selects one
 * before the parts that use it, so the order of its calls decides which texture a part takes.
 * Trunk and TrunkWeights give the top and the skirt's upper edge the same outline and bones, which
 * keeps them together where they overlap.
 */
#include "content/figures/body.h"

#include <cmath>

#include "content/figures/atlas.h"
#include "content/figures/head.h"

namespace zv {
namespace {

constexpr Section kTrunk[] = {
    {0.76f, 0.166f, 0.108f, -0.114f}, {0.88f, 0.15f, 0.102f, -0.107f},  {1.0f, 0.126f, 0.094f, -0.094f},
    {1.12f, 0.126f, 0.094f, -0.095f}, {1.21f, 0.131f, 0.086f, -0.093f}, {1.275f, 0.136f, 0.064f, -0.076f},
    {1.3f, 0.07f, 0.044f, -0.056f},   {1.312f, 0.04f, 0.034f, -0.044f},
};
constexpr float kWaist = 0.93f;
constexpr float kNeckline = 1.312f;
constexpr float kKnee = 0.45f;

void AddTop(MeshBuilder& b, const Cut& cut, Detail detail) {
    using Heights = std::vector<float>;
    const Heights heights = ByDetail(detail, Heights{1.0f, 1.12f, 1.21f, 1.275f, 1.302f, kNeckline},
                                     Heights{1.0f, 1.21f, 1.275f, kNeckline}, Heights{1.255f, kNeckline});
    const int sides = ByDetail(detail, 14, 8, 6);
    std::vector<LoftRing> rings = {Trunk().Ring(cut.TopHem, sides, 0.007f)};
    for (const float y : heights) rings.push_back(Trunk().Ring(y, sides));
    // V runs from 0 at the hem to 1 at the neckline: with a hem at 0.9, the ring at 1.0 gets 0.1 /
    // 0.412 = 0.24.
    for (LoftRing& ring : rings) {
        const float y = ring.Points[0].y;
        ring.Skin = TrunkWeights(y);
        ring.V = (y - cut.TopHem) / (kNeckline - cut.TopHem);
    }
    Use(b, Patch::Top).Loft(rings, detail == Detail::Near, false);
}

/// A skirt follows each leg on its own side, and both along its middle. Its hem follows the shins, and so
/// drapes over bent knees.
BoneWeights SkirtWeights(Vec3 at) {
    const auto leg = [&](float side) {
        return WeightsAlong(
            at.y, {{kKnee - 0.1f, OnSide(Bone::RightLeg, side)}, {kKnee + 0.06f, OnSide(Bone::RightUpLeg, side)}});
    };
    // The two legs blend across the middle 14 cm, with half each at x = 0. Above 0.9 only the
    // trunk moves the skirt, and below 0.68 only the legs do.
    const BoneWeights legs = Mix(leg(-1), leg(1), SmoothStep(-0.07f, 0.07f, at.x));
    return Mix(TrunkWeights(at.y), legs, SmoothStep(0.9f, 0.68f, at.y));
}

void AddSkirt(MeshBuilder& b, const Cut& cut, Detail detail) {
    const bool pleated = cut.Lower == Lower::PleatedSkirt && detail == Detail::Near;
    const int sides = pleated ? 24 : ByDetail(detail, 14, 8, 6);
    const float flare = cut.Lower == Lower::PleatedSkirt ? 1 : 0.55f;
    const float top = cut.TopHem + 0.03f;

    std::vector<float> heights = {top};
    if (detail != Detail::Far) heights.push_back(0.72f);
    // The rows near the knee go in only when the hem lies below them, which keeps the heights in
    // falling order and gives a long skirt somewhere to bend.
    if (detail != Detail::Far && cut.SkirtHem < kKnee) heights.push_back(kKnee + 0.05f);
    if (cut.SkirtHem < kKnee - 0.1f) heights.push_back(kKnee - 0.08f);
    heights.push_back(cut.SkirtHem);

    std::vector<LoftRing> rings;
    for (const float y : heights) {
        // This is 0 at the top and 1 at the knee: with a top of 0.95, the ring at 0.72 gets 0.23 /
        // 0.5 = 0.46. The limit of 1.1 stops longer skirts from widening further.
        const float fall = std::min((top - y) / (top - kKnee), 1.1f);
        LoftRing ring = y == top ? Trunk().Ring(y, sides, -0.004f)
                                 : LoftRing::Ellipse({0, y, -0.003f},
                                                     Vec2(0.168f, 0.112f) + flare * fall * Vec2(0.06f, 0.026f), sides);
        // Odd points move in by up to about 10%. The number of sides must be even for the folds to
        // alternate all the way round.
        for (int i = 1; pleated && i < sides; i += 2) ring.Points[i] *= Vec3(1 - 0.09f * fall, 1, 1 - 0.09f * fall);
        ring.V = (y - cut.SkirtHem) / (top - cut.SkirtHem);
        rings.push_back(ring);
    }
    // Closed underneath.
    LoftRing lining{std::vector(sides, Vec3(0, cut.SkirtHem + 0.02f, 0))};
    lining.V = 0;
    lining.Tint = Grey(0.4f);
    rings.push_back(lining);

    Use(b, cut.CoatTails ? Patch::Top : Patch::Bottom).Flat(pleated);
    b.Modify([&] { b.Loft(rings, false, false); },
             [&](Vertex& vertex) {
                 vertex.Skin = SkirtWeights(vertex.Position);
                 // Skirts without pleats and the downward faces of the lining keep their own
                 // normals.
                 if (!pleated || vertex.Normal.y < -0.7f) return;
                 // Every other face of the pleats is a fold in shadow; the light falls on the skirt as a whole.
                 const Vec3 outward = Normalized(Vec3(vertex.Position.x, 0.04f, vertex.Position.z * 2));
                 // This has to come before the normal is replaced, since the face's own direction
                 // tells which side of a pleat it is on.
                 if (glm::cross(outward, vertex.Normal).y > 0) vertex.Tint = Grey(0.84f);
                 vertex.Normal = outward;
             });
    b.Smooth();
}

void AddSeat(MeshBuilder& b, const Cut& cut, Detail detail) {
    const int sides = ByDetail(detail, 12, 6, 4);
    // The waist reaches up under the top, but no higher than 0.93, and is drawn in by 6 mm to stay
    // beneath it.
    LoftRing waist = Trunk().Ring(std::min(cut.TopHem + 0.04f, kWaist), sides, -0.006f);
    LoftRing seat = LoftRing::Ellipse({0, 0.76f, -0.005f}, {0.12f, 0.075f}, sides);
    waist.V = seat.V = 1;
    Use(b, Patch::Bottom).Bone(Index(Bone::Hips)).Loft({waist, seat}, false, true);
}

void ModelBody(MeshBuilder& b, const Cut& cut, BodySlots slots, Detail detail) {
    for (int slot = 0; slot < 3; ++slot) b.Slot(slot, {.Shader = Shader::ToonOutline});

    b.Slot(slots.Clothes);
    // Coat tails are modelled as a skirt whatever Lower says, and then take the place of the seat.
    const bool skirted = cut.Lower == Lower::PleatedSkirt || cut.Lower == Lower::Skirt || cut.CoatTails;
    AddTop(b, cut, detail);
    if (skirted) AddSkirt(b, cut, detail);
    if (!skirted && detail != Detail::Far) AddSeat(b, cut, detail);
    AddTrimmings(b, cut, detail);
    AddSleeves(b, cut, detail);
    AddLegs(b, cut, detail);
    AddShoes(b, detail);

    // From afar, hands in a slot of their own are not worth a draw call.
    b.Slot(detail == Detail::Near || slots.Hands == slots.Clothes ? slots.Hands : slots.Face);
    AddHands(b, detail);
    b.Slot(slots.Face);
    AddHead(b, detail);
}

}  // namespace

const Profile& Trunk() {
    static constexpr Profile kProfile{kTrunk, 2.4f};
    return kProfile;
}

BoneWeights TrunkWeights(float y) {
    return WeightsAlong(y, {{0.88f, Bone::Hips},
                            {0.98f, Bone::Spine},
                            {1.06f, Bone::Spine1},
                            {1.13f, Bone::Spine2},
                            {1.21f, Bone::Spine3}});
}

MeshPtr BuildBodyMesh(const Cut& cut, BodySlots slots) {
    return BuildSkinned("Body", AllBones(), {},
                        [&](MeshBuilder& b, Detail detail) { ModelBody(b, cut, slots, detail); });
}

// Looks up the cut and the slots inside the callback, then models them just as the other overload
// does.
MeshPtr BuildBodyMesh(Outfit outfit, Wearer wearer) {
    return BuildSkinned("Body", AllBones(), {}, [&](MeshBuilder& b, Detail detail) {
        ModelBody(b, GarmentOf(outfit, wearer).Cut, SlotsOf(outfit, wearer), detail);
    });
}

}  // namespace zv
