/*
 * Models arms, hands, legs and shoes as tubes lofted through rings, each ring weighted to bones by
 * its place along the limb. Shapes are written for the right side, and OnBothSides runs them again
 * mirrored for the left. Coarser details drop rings and use fewer sides. The shoe is shared:
 * AddShoes binds it to the feet of a body, while ShoeMesh builds one to stand alone.
 */
#include <cmath>

#include "content/figures/atlas.h"
#include "content/figures/body.h"
#include "content/figures/memo.h"

namespace zv {
namespace {

// Arm distances run along x from the RightArm bone, whose rest matrix AddSleeves pushes before it
// models.
constexpr float kElbow = body::kUpperArmLength;
constexpr float kWrist = kElbow + body::kForeArmLength;
constexpr float kLegX = 0.078f;
constexpr float kAnkle = 0.075f;

/// A place along a limb and the radius there, kept down to the given detail.
struct Girth {
    float At, Radius;
    // The coarsest detail that still keeps the ring: Middle is used for Near and Middle and
    // dropped for Far.
    Detail Until = Detail::Near;
};

/// Models the right side's shapes and mirrors them, with their bones, to the left.
void OnBothSides(MeshBuilder& b, const MeshBuilder::Shapes& right) {
    // The shapes run twice, so they must leave the builder as they found it, with each Push
    // popped. The second run flips x and swaps each bone for its opposite, without which the left
    // limbs would follow the right bones.
    right();
    b.Push({}, {}, {-1, 1, 1});
    b.Modify(right, [](Vertex& vertex) {
        for (uint8_t& bone : vertex.Skin.Bones) bone = static_cast<uint8_t>(Index(Opposite(static_cast<Bone>(bone))));
    });
    b.Pop();
}

/// An ellipse around the x axis, along which arms and fingers run. It starts at the back, so the top is a quarter on.
LoftRing AcrossArm(float x, Vec2 radii, int sides, BoneWeights skin) {
    // The ellipse is made lying flat and then turned, so the first radius becomes the height and
    // the second the depth along z. A palm of 0.012 by 0.037 is thin and broad.
    LoftRing ring = LoftRing::Ellipse({}, radii, sides);
    for (Vec3& point : ring.Points) point = {x, point.x, point.z};
    ring.Skin = skin;
    return ring;
}

BoneWeights ArmWeights(float x) {
    using enum Bone;
    // Weights blend from one stop to the next, and two stops with the same bone hold the stretch
    // between them stiff. The elbow bends over 0.07, so a ring right at kElbow is shared evenly by
    // upper arm and forearm.
    return WeightsAlong(x, {{-0.06f, RightShoulder},
                            {0.03f, RightArm},
                            {0.13f, RightArmRoll},
                            {kElbow - 0.035f, RightArmRoll},
                            {kElbow + 0.035f, RightForeArm},
                            {kWrist - 0.06f, RightForeArmRoll}});
}

void ArmTube(MeshBuilder& b, std::initializer_list<Girth> girths, Detail detail) {
    std::vector<LoftRing> rings;
    for (const Girth& girth : girths) {
        if (detail > girth.Until) continue;
        rings.push_back(AcrossArm(girth.At, Vec2(girth.Radius), ByDetail(detail, 8, 5, 3), ArmWeights(girth.At)));
        // The top of the sleeve leans into the trunk, for a sloping shoulder.
        for (Vec3& point : rings.back().Points) point.y -= 0.016f * SmoothStep(0.2f, 0, girth.At);
    }
    b.Loft(rings, detail != Detail::Far, detail == Detail::Near);
}

// Relies on the three bones of a finger following one another in the enum. The length comes from
// the first joint alone; the tip is set at 2.95 times that, where a ring without radius closes the
// finger. The first ring starts 0.008 behind the knuckle, inside the palm.
void AddFinger(MeshBuilder& b, Bone knuckle, float radius) {
    const float joint = RestOf(knuckle + 1).LocalPosition.x;
    const auto between = [](Bone first, Bone second) { return BoneWeights::Two(Index(first), Index(second), 0.5f); };
    b.Push(RestMatrix(knuckle));
    b.Loft({AcrossArm(-0.008f, Vec2(radius * 1.1f), 4, between(Bone::RightHand, knuckle)),
            AcrossArm(joint, Vec2(radius * 1.05f), 4, between(knuckle, knuckle + 1)),
            AcrossArm(joint * 2.6f, Vec2(radius * 0.9f), 4, BoneWeights::One(Index(knuckle + 2))),
            AcrossArm(joint * 2.95f, {}, 4, BoneWeights::One(Index(knuckle + 2)))},
           false, false);
    b.Pop();
}

BoneWeights LegWeights(float y) {
    using enum Bone;
    // Here y is the height above the floor. The knee bends between 0.4 and 0.5, which is why
    // AddLegs places rings at 0.41, 0.45 and 0.5.
    return WeightsAlong(y, {{0.05f, RightFoot},
                            {0.11f, RightLeg},
                            {0.4f, RightLeg},
                            {0.5f, RightUpLeg},
                            {0.76f, RightUpLeg},
                            {0.92f, Hips}});
}

void LegTube(MeshBuilder& b, const std::vector<Girth>& girths, Detail detail) {
    std::vector<LoftRing> rings;
    for (const Girth& girth : girths) {
        if (detail > girth.Until) continue;
        LoftRing& ring = rings.emplace_back(
            LoftRing::Ellipse({kLegX, girth.At, -0.003f}, girth.Radius * Vec2(1, 1.08f), ByDetail(detail, 8, 5, 3)));
        ring.Skin = LegWeights(girth.At);
        // Measured against the full list and not the rings kept, so the texture stays in place
        // when detail drops. On bare legs, from 0.06 to 0.56, the ring at 0.31 gets 0.5. The first
        // and last heights must differ.
        ring.V = (girth.At - girths.front().At) / (girths.back().At - girths.front().At);
    }
    b.Loft(rings, false, false);
}

/// An arch over a flat sole.
LoftRing AcrossFoot(float z, float half_width, float height, Detail detail) {
    // Close by, the upper starts at 0.012 and sinks into the separate sole, which is 0.016 thick.
    // Other details have no such sole and reach the floor themselves.
    const float sole = detail == Detail::Near ? 0.012f : 0;
    LoftRing ring{{{-half_width, sole, z},
                   {-half_width * 0.75f, height * 0.8f, z},
                   {0, height, z},
                   {half_width * 0.75f, height * 0.8f, z},
                   {half_width, sole, z}}};
    // Three points replace five, and the extra height makes up for the lost roundness.
    if (detail != Detail::Near) ring.Points = {ring.Points[0], {0, height * 1.15f, z}, ring.Points[4]};
    ring.Skin = WeightsAlong(z, {{0.08f, Bone::RightFoot}, {0.13f, Bone::RightToes}});
    return ring;
}

void ModelShoe(MeshBuilder& b, Detail detail, const std::function<void(Patch)>& paint) {
    const auto at = [&](float z, float half_width, float height) { return AcrossFoot(z, half_width, height, detail); };
    paint(Patch::Shoe);
    if (detail != Detail::Near) {
        // A single piece from heel to toe in the plain shoe patch, without the toe and sole
        // patches used close by.
        b.Loft({at(-0.055f, 0.04f, 0.09f), at(0.16f, 0.04f, 0.035f)}, detail == Detail::Middle,
               detail == Detail::Middle);
        return;
    }
    // The last ring here is repeated as the first of the toe, where the patch changes. Keep the
    // two equal, or a gap opens.
    b.Loft(
        {at(-0.056f, 0.022f, 0.07f), at(-0.025f, 0.039f, 0.09f), at(0.035f, 0.04f, 0.086f), at(0.1f, 0.045f, 0.055f)},
        true, false);
    paint(Patch::ShoeToe);
    b.Loft({at(0.1f, 0.045f, 0.055f), at(0.14f, 0.037f, 0.046f), at(0.161f, 0.018f, 0.03f)}, false, true);
    paint(Patch::Sole);
    // The outline goes once round the shoe and is the same on both sides of x = 0, so one model
    // fits either foot. These rings carry no weights; AddShoes supplies them.
    std::vector<LoftRing> sole(2);
    for (const Vec2& corner : {Vec2(0.025f, -0.059f),
                               {0.042f, -0.025f},
                               {0.048f, 0.105f},
                               {0.028f, 0.163f},
                               {-0.028f, 0.163f},
                               {-0.048f, 0.105f},
                               {-0.042f, -0.025f},
                               {-0.025f, -0.059f}}) {
        sole[0].Points.emplace_back(corner.x, 0, corner.y);
        sole[1].Points.emplace_back(corner.x, 0.016f, corner.y);
    }
    b.Loft(sole);
}

}  // namespace

void AddSleeves(MeshBuilder& b, const Cut& cut, Detail detail) {
    using enum Detail;
    const float cuff = cut.WideSleeves ? 0.05f : 0.035f;
    // Close by, the sleeve ends earlier to leave room for the cuff, which begins 0.005 inside it
    // and is narrower.
    const float end = kWrist - (detail == Near ? 0.028f : 0.005f);
    OnBothSides(b, [&] {
        Use(b, Patch::Sleeve).Push(RestMatrix(Bone::RightArm));
        ArmTube(b,
                {{-0.026f, 0.018f, Middle},
                 {-0.004f, 0.036f},
                 {0.04f, 0.043f, Far},
                 {kElbow - 0.04f, 0.039f},
                 {kElbow, 0.039f, Far},
                 {kElbow + 0.04f, Lerp(0.039f, cuff, 0.3f)},
                 {end, cuff, Far}},
                detail);
        if (detail == Near)
            ArmTube(Use(b, Patch::Cuff), {{end - 0.005f, cuff - 0.004f}, {kWrist - 0.004f, cuff - 0.006f}}, detail);
        b.Pop();
    });
}

void AddHands(MeshBuilder& b, Detail detail) {
    const BoneWeights palm = BoneWeights::One(Index(Bone::RightHand));
    // The same bone that ArmWeights ends on, so the base of the hand turns with the end of the
    // sleeve.
    const BoneWeights wrist = BoneWeights::One(Index(Bone::RightForeArmRoll));
    // At middle detail one bone of the middle finger moves all the fingers as a single flap.
    const BoneWeights fingers = BoneWeights::One(Index(Bone::RightHandMiddle2));
    OnBothSides(b, [&] {
        Use(b, Patch::Hand).Glow(kSkinGlow).Push(RestMatrix(Bone::RightHand));
        if (detail == Detail::Near) {
            b.Loft({AcrossArm(-0.02f, {0.017f, 0.021f}, 6, wrist), AcrossArm(0.025f, {0.018f, 0.033f}, 6, palm),
                    AcrossArm(0.077f, {0.012f, 0.037f}, 6, palm)},
                   false, true);
        } else if (detail == Detail::Middle) {
            b.Loft({AcrossArm(-0.02f, Vec2(0.022f), 4, wrist), AcrossArm(0.07f, {0.018f, 0.04f}, 4, palm),
                    AcrossArm(0.135f, {0.008f, 0.025f}, 4, fingers)},
                   false, false);
        } else {
            b.Loft({AcrossArm(-0.01f, Vec2(0.04f), 3, palm), AcrossArm(0.14f, {}, 3, palm)}, false, false);
        }
        b.Pop();
        // Comes after the Pop, because AddFinger pushes the rest matrix of its own knuckle.
        // Fingers start three bones apart, so number 4, the thicker one, begins 12 after
        // RightHandPinky1.
        if (detail == Detail::Near) {
            for (int finger = 0; finger < 5; ++finger)
                AddFinger(b, Bone::RightHandPinky1 + 3 * finger, finger == 4 ? 0.0115f : 0.0092f);
        }
        b.Glow(0);
    });
}

void AddLegs(MeshBuilder& b, const Cut& cut, Detail detail) {
    using enum Detail;
    // A ring of three sides lies well inside its circle, so far legs are widened to keep their
    // apparent thickness.
    const float thick = detail == Far ? 1.2f : 1;
    OnBothSides(b, [&] {
        // Shorts need the bare leg as well: it runs up to 0.56, hidden inside the wider tube that
        // begins below.
        if (cut.Lower != Lower::Trousers) {
            LegTube(Use(b, Patch::Legs),
                    {{0.06f, 0.032f * thick, Far},
                     {0.13f, 0.032f},
                     {0.31f, 0.047f, Middle},
                     {0.41f, 0.046f},
                     {0.45f, 0.047f, Middle},
                     {0.56f, 0.052f * thick, Far}},
                    detail);
        }
        if (cut.Lower != Lower::Trousers && cut.Lower != Lower::Shorts) return;
        std::vector<Girth> girths = {{0.41f, 0.058f},
                                     {0.45f, 0.059f * thick, Far},
                                     {0.5f, 0.061f},
                                     {0.74f, 0.076f, Middle},
                                     {0.86f, 0.07f * thick, Far}};
        // Trousers are shorts with one more ring at the ankle. It must go in front, as the rings
        // run upwards.
        if (cut.Lower == Lower::Trousers) girths.insert(girths.begin(), {kAnkle, 0.047f * thick, Far});
        // Under coat tails the top two rings go and the one at 0.5 becomes the new top at 0.58.
        // Shorts then have rings at 0.41, 0.45 and 0.58.
        if (cut.CoatTails) girths.resize(girths.size() - 2), girths.back() = {0.58f, 0.062f, Far};
        LegTube(Use(b, Patch::Bottom), girths, detail);
    });
}

void AddShoes(MeshBuilder& b, Detail detail) {
    OnBothSides(b, [&] {
        b.Push({kLegX, 0, 0});
        // Binds each vertex by its z alone, which the shift to the leg leaves unchanged.
        // AcrossFoot is called with no size, just for its weights between foot and toes.
        b.Modify([&] { ModelShoe(b, detail, [&](Patch patch) { Use(b, patch); }); },
                 [](Vertex& vertex) { vertex.Skin = AcrossFoot(vertex.Position.z, 0, 0, Detail::Far).Skin.value(); });
        b.Pop();
    });
}

MeshPtr ShoeMesh(Footwear footwear) {
    const auto build = [&]() -> MeshPtr {
        MeshBuilder b;
        b.Use({.MainTexture = OutfitTexture(Outfit::Uniform1, Wearer::Girl, footwear)});
        ModelShoe(b, Detail::Near, [&](Patch patch) { Use(b, patch); });
        // A flat dark oval that just rises out of the top of the shoe and stands for its opening,
        // as there is no leg to fill it.
        Use(b, Patch::Sole).Paint(Grey(0.4f)).Ellipsoid({0, 0.083f, 0}, {0.024f, 0.008f, 0.036f}, 6);
        return b.Build("Shoe");
    };
    return Memo(build, footwear);
}

}  // namespace zv
