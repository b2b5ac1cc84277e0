/*
 * Models the head, the skinned face and the eyes, all placed on one skull profile so that the
 * drawn parts follow the skin. AddHead lofts rings of that profile into a body's builder and adds
 * the neck. FaceMesh draws the whites, lashes, brows and mouth as thin strips lifted slightly off
 * the skin, while EyeMesh builds the iris or its highlights apart, in the space of the eye's bone.
 * Points stay in body coordinates until a mesh is finished, because the skull lookup and the
 * shared face normal both depend on them.
 */
#include "content/figures/head.h"

#include <cmath>

#include "content/figures/atlas.h"
#include "content/figures/memo.h"

namespace zv {
namespace {

// Each row gives a height, half the width there, and how far the front and the back reach along z.
// The rows climb from chin to crown. The last has no width and equal front and back, so the skull
// closes in a point and needs no cap.
constexpr Section kSkull[] = {
    {1.349f, 0.008f, 0.078f, 0.058f}, {1.359f, 0.036f, 0.088f, 0.005f},  {1.378f, 0.066f, 0.094f, -0.04f},
    {1.402f, 0.087f, 0.097f, -0.06f}, {1.43f, 0.098f, 0.097f, -0.085f},  {1.47f, 0.103f, 0.095f, -0.104f},
    {1.52f, 0.104f, 0.097f, -0.114f}, {1.575f, 0.085f, 0.076f, -0.094f}, {1.608f, 0.046f, 0.034f, -0.054f},
    {1.62f, 0, -0.01f, -0.01f},
};

// Distance of each eye's centre from the middle of the face.
constexpr float kEyeX = 0.046f;
constexpr uint32_t kLash = 0x35232E;
/// How far the drawn parts stand off the skin. The iris needs room to turn without sinking into the white.
constexpr float kSkinLift = 0.0012f, kIrisLift = 0.0042f, kLashLift = 0.0056f;

// The numbers that tell one expression from another, in body units except for the squareness,
// which is an exponent.
struct Features {
    float Upper;       ///< How far the lid arches above the eye's centre.
    float Tilt;        ///< How much higher the outer corner is than the inner.
    float Squareness;  ///< Of the lid's arch: lower is flatter on top.
    // How much higher the outer end is than the inner: 0.007 raises one by 0.0035 and lowers the
    // other as much.
    float BrowTilt;
    // How far the middle of the brow rises above the line between its ends.
    float BrowArch;
    // How far the corners of the mouth stand above its middle; below zero they droop.
    float Smile;
};

// Indexed by FaceType, so the rows must keep that enum's order. A face drawn with DrawShutEye
// reads nothing of the lid, and its first three numbers can be zero.
constexpr Features kFeatures[] = {
    {0.0175f, 0.000f, 0.55f, -0.001f, 0.0035f, 0.0022f},
    {0.0155f, 0.009f, 0.6f, 0.007f, 0.002f, 0.0006f},
    {0.0160f, -0.008f, 0.5f, -0.006f, 0.003f, 0.0028f},
    {0.0115f, -0.002f, 0.25f, -0.002f, 0.001f, 0.0f},
    {0.0190f, 0.003f, 0.5f, 0.001f, 0.005f, 0.0042f},
    {0.0135f, 0.004f, 0.35f, 0.005f, 0.0005f, -0.0005f},
    {0, 0, 0, -0.002f, 0.004f, 0.005f},
};

// Holds each bone that the strips of FaceMesh are bound to. Binding a strip to a further bone
// means adding it here too.
constexpr Bone kFaceBones[] = {Bone::Head,         Bone::LeftEyelid, Bone::RightEyelid, Bone::LeftEyebrow,
                               Bone::RightEyebrow, Bone::Jaw,        Bone::LeftLip,     Bone::RightLip};

/// One rounded normal for the whole face, so that the shadow's edge never cuts it into facets.
Vec3 FaceNormal(Vec3 at) {
    return Normalized(at - Vec3(0, 1.44f, -0.05f));
}

Vec3 OnFace(Vec2 at, float lift) {
    // The lift runs along z and not along the skin's normal, so it clears less where the face
    // curves away to the side.
    return Skull().Surface(at.x, at.y) + Vec3(0, 0, lift);
}

float EyeSize(bool male) {
    return male ? 0.88f : 1;
}

/// A point given from the eye's centre, with x running outwards.
Vec3 OnEye(Vec2 offset, float side, bool male, float lift) {
    // Scales the height alone, so a male eye is flatter but just as wide. The side is applied
    // after the offset: 0.01 on the left eye gives x = -0.056.
    offset *= Vec2(1, EyeSize(male));
    return OnFace({side * (kEyeX + offset.x), body::kEyeHeight + offset.y}, lift);
}

/// Fills between two curves, each a function of 0..1.
template <class Lower, class Upper>
void Between(MeshBuilder& b, int steps, Lower lower, Upper upper) {
    // Both curves are sampled at the same steps + 1 places, ends included, so their points pair
    // up. Steps must be at least 1.
    std::vector<Vec3> below, above;
    for (int i = 0; i <= steps; ++i) {
        below.push_back(lower(static_cast<float>(i) / steps));
        above.push_back(upper(static_cast<float>(i) / steps));
    }
    Strip(b, below, above);
}

// Runs from 0 at both ends to 1 in the middle. A power below 1 flattens the top: at t = 0.1 the
// sine is 0.31, and a power of 0.5 makes it 0.56. The sine of pi can round to just below zero, and
// a fractional power of that would not be a number, hence the max.
float Arch(float t, float power = 1) {
    return std::pow(std::max(std::sin(kPi * t), 0.0f), power);
}

void DrawEye(MeshBuilder& b, const Features& face, float side, bool male) {
    constexpr float kHalfWidth = 0.0235f;
    // Steps crowd towards the corners, where the lids curve most.
    const auto corner_line = [&](float t) {
        // Runs from -1 at the inner corner to 1 at the outer. At t = 0.25 it has covered only
        // about 15 percent of the width.
        const float across = -std::cos(kPi * t);
        return Vec2(kHalfWidth * across + 0.001f, -0.002f + face.Tilt * across / 2);
    };
    const auto upper = [&](float t) {
        return corner_line(t) + Vec2(0, (face.Upper + 0.002f) * Arch(t, face.Squareness + 0.25f));
    };
    const auto lower = [&](float t) { return corner_line(t) - Vec2(0, 0.019f * Arch(t, 0.65f)); };
    const auto at = [&](Vec2 offset, float lift) { return OnEye(offset, side, male, lift); };

    // The white is bound to the eyelid's bone, like the lashes below, so that they move together
    // when the eye shuts.
    b.Bone(Index(OnSide(Bone::RightEyelid, side))).Paint(0xFFFDF8).Glow(0.5f);
    b.Gradient(Grey(1), Color::Hex(0xD5D2E6), [&] {
        // The white reaches 0.002 beyond the lid's curve, under the lash strip that starts there,
        // so that no skin shows between them.
        Between(
            b, 6, [&](float t) { return at(lower(t), kSkinLift); },
            [&](float t) { return at(upper(t) + Vec2(0, 0.002f), kSkinLift); });
    });

    // A low lid gets a heavier lash: an Upper of 0.0115 adds 0.005, while anything from 0.0165 up
    // adds nothing.
    const float weight = (male ? 0.0052f : 0.0068f) + std::max(0.0f, 0.0165f - face.Upper);
    // The lash lies close to the skin at the corners and rises to 0.0056 in the middle, clear of
    // the foremost eye layer at 0.0042 + 3 * 0.0003 = 0.0051.
    const auto lift = [](float t) { return Lerp(kSkinLift + 0.001f, kLashLift, Arch(t, 0.5f)); };
    b.Paint(kLash).Glow(0);
    const auto lash = [&] {
        Between(
            b, 7, [&](float t) { return at(upper(t), lift(t)); },
            [&](float t) {
                // Thin at the inner corner, thickest at about t = 0.62 and still about two thirds
                // of full weight at the outer corner, where it is also drawn outwards by 0.0035.
                return at(upper(t) + Vec2(-std::cos(kPi * t) * 0.0035f * t, weight * Lerp(0.15f, 1, Arch(t * 0.8f))),
                          lift(t));
            });
    };
    // Its top edge does not quite follow the lid down, so a shut eye is still a firm line.
    b.Modify(lash, [&](Vertex& vertex) {
        // Finds the bottom edge by building its points again and leaves those wholly to the lid.
        // The 7 must equal the step count in lash, or the points no longer match and the bottom
        // edge is held back too.
        for (int i = 0; i <= 7; ++i) {
            if (Distance(vertex.Position, at(upper(i / 7.0f), lift(i / 7.0f))) < 1e-5f) return;
        }
        vertex.Skin = Mix(vertex.Skin, BoneWeights::One(Index(Bone::Head)), 0.18f);
    });
    // Both points of the second edge are the same, which makes the strip a triangle: a flick at
    // the outer corner.
    if (!male)
        Strip(b, {at(upper(0.72f), 0.004f), at(upper(0.97f), 0.003f)},
              std::vector(2, at(upper(0.86f) + Vec2(0.0115f, 0.005f), 0.004f)));
    // A line under the outer part of the lower lid, from t = 0.42 to 0.78. The arch is cut off at
    // 0.1 and 0.9, so the ends stay blunt.
    b.Paint(0x8A5550);
    Between(
        b, 2, [&](float t) { return at(lower(0.42f + 0.36f * t) - Vec2(0, 0.0016f * Arch(t * 0.8f + 0.1f)), 0.002f); },
        [&](float t) { return at(lower(0.42f + 0.36f * t), 0.002f); });
}

// Both curves meet at the corners, where the arch is zero, and stand 0.006 apart in the middle. It
// is bound to the head because there is no lid to move, and has one size for both sexes.
void DrawShutEye(MeshBuilder& b, float side) {
    const auto lid = [&](float t, float rise) {
        return OnEye({0.045f * (t - 0.5f), rise * Arch(t, 0.8f) - 0.008f}, side, false, kSkinLift);
    };
    b.Bone(Index(Bone::Head)).Paint(kLash);
    Between(
        b, 6, [&](float t) { return lid(t, 0.009f); }, [&](float t) { return lid(t, 0.015f); });
}

void DrawBrow(MeshBuilder& b, const Features& face, float side, bool male) {
    // Here t runs outwards from x = 0.025 to 0.071. The thickness falls with its square to a
    // quarter at the outer end.
    const auto brow = [&](float t, float rise) {
        return OnFace({side * (kEyeX - 0.021f + 0.046f * t),
                       body::kEyeHeight + 0.037f + face.BrowTilt * (t - 0.5f) + face.BrowArch * Arch(t) + rise},
                      0.003f);
    };
    b.Bone(Index(OnSide(Bone::RightEyebrow, side))).Paint(0x553A3C);
    Between(
        b, 3, [&](float t) { return brow(t, 0); },
        [&](float t) { return brow(t, (male ? 0.0058f : 0.0036f) * (1 - 0.75f * t * t)); });
}

void DrawMouth(MeshBuilder& b, const Features& face) {
    constexpr float kHalfWidth = 0.0135f;
    // At the corners the drop vanishes, so both edges of the mouth meet there whatever its value.
    const auto lip = [&](float t, float drop) {
        return OnFace(
            {kHalfWidth * (2 * t - 1), body::kMouthHeight + face.Smile * (1 - Arch(t)) - drop * Arch(t, 0.5f)}, 0.002f);
    };
    const auto draw = [&] {
        Between(
            b, 4, [&](float t) { return lip(t, 0.0026f); }, [&](float t) { return lip(t, 0); });
    };
    b.Paint(0x8E3B42).Modify(draw, [&](Vertex& vertex) {
        const Vec3 at = vertex.Position;
        // Turns x back into t and compares with a curve between the two edges, since a vertex does
        // not say which one it came from. The corners, where the edges meet, count as upper.
        const bool lower = at.y < lip((at.x / kHalfWidth + 1) / 2, 0.001f).y - 1e-5f;
        // The pull of the lip's bone grows with the square: none in the middle, a quarter halfway
        // out, all of it at the corner. Near x = 0 the choice of side thus hardly matters.
        const float outward = std::abs(at.x) / kHalfWidth;
        vertex.Skin = BoneWeights::Two(Index(lower ? Bone::Jaw : Bone::Head), Index(OnSide(Bone::RightLip, at.x)),
                                       outward * outward);
        if (lower) vertex.Tint = Color::Hex(0xB9525A);
    });
}

void DrawOval(MeshBuilder& b, Vec2 centre, Vec2 radii, int steps, const std::function<Vec3(Vec2)>& place) {
    const auto edge = [&](float sign) {
        // Half an ellipse from bottom to top, on the side of the sign. The sign is captured by
        // value because the inner lambda outlives this call.
        return [&, sign](float t) { return place(centre + radii * Vec2(sign * Arch(t), -std::cos(kPi * t))); };
    };
    Between(b, steps, edge(-1), edge(1));
}

void DrawEyePart(MeshBuilder& b, EyePart part, float side, bool male) {
    const auto oval = [&](Vec2 centre, Vec2 radii, int steps, int layer) {
        // OnEye already shrinks a male eye's height; shrinking the width here as well keeps the
        // iris in proportion. Each layer stands 0.0003 further forward, so the stacked ovals do
        // not fight for depth.
        DrawOval(b, centre, radii, steps,
                 [&](Vec2 at) { return OnEye(at * Vec2(EyeSize(male), 1), side, male, kIrisLift + 0.0003f * layer); });
    };
    const Vec2 centre(-0.001f, 0), radii(0.0162f, 0.0205f);
    Use(b, Patch::Iris).Glow(0.45f);
    if (part == EyePart::Light) {
        // The light comes from the same side in both eyes.
        b.Glow(1);
        // OnEye multiplies x by the side once more, so the two signs cancel and the shift is
        // 0.0058 towards positive x in either eye.
        oval(centre + Vec2(0.0058f * side, 0.0062f), {0.0042f, 0.0046f}, 4, 3);
        oval(centre + Vec2(-0.006f * side, -0.009f), {0.002f, 0.002f}, 2, 3);
    } else if (part == EyePart::Empty) {
        b.Gradient(Color::Hex(0x5A5468), Color::Hex(0x2A2636), [&] { oval(centre, radii, 7, 0); });
    } else {
        b.Gradient(Grey(0.5f), Grey(0.15f), [&] { oval(centre, radii, 7, 0); });
        // Smaller by 0.002 and set slightly lower, which leaves a dark rim of 0.0026 at the top
        // and 0.0014 at the bottom.
        b.Gradient(Grey(1), Grey(0.4f), [&] { oval(centre - Vec2(0, 0.0006f), radii - 0.002f, 6, 1); });
        b.Paint(Grey(0.13f));
        oval(centre + Vec2(0, 0.0012f), {0.0062f, 0.0088f}, 5, 2);
    }
}

void AddNoseAndEars(MeshBuilder& b) {
    // AddHead gives the nose the same rounded normals as the face, so it shows through its two
    // tints more than through shading. The wings sink 0.001 into the skin to leave no gap.
    const Vec3 tip = OnFace({0, 1.421f}, 0.008f);
    b.MirrorX([&] {
        const Vec3 wing = OnFace({0.007f, 1.418f}, -0.001f);
        b.Paint(Grey(1));
        Strip(b, {OnFace({0, 1.445f}, -0.001f), tip}, {wing, wing});
        b.Paint(0xEBC3B8);
        Strip(b, {tip, OnFace({0, 1.413f}, -0.001f)}, {wing, wing});
        b.Paint(0xFFEEE8).At({0.103f, 1.447f, -0.006f}, {0, -25, -12}, [&] {
            b.Ellipsoid({}, {0.009f, 0.023f, 0.016f}, 5);
        });
    });
    b.Paint(Grey(1));
}

}  // namespace

const Profile& Skull() {
    static constexpr Profile kProfile{kSkull, 2.7f};
    return kProfile;
}

Vec2 FacePlace(Vec3 at) {
    // The point x = 0, y = 1.48 lands in the middle of the patch, at 0.5, 0.5.
    constexpr float kWidth = 0.24f, kBottom = 1.34f, kHeight = 0.28f;
    // The back of the head takes the patch's plain edges.
    return {at.z < -0.02f ? (at.x < 0 ? 0 : 1) : 0.5f + at.x / kWidth, at.z < -0.02f ? 1 : (at.y - kBottom) / kHeight};
}

void AddHead(MeshBuilder& b, Detail detail) {
    using Heights = std::vector<float>;
    Heights heights =
        ByDetail(detail, Heights{}, Heights{1.349f, 1.378f, 1.43f, 1.52f, 1.59f, 1.62f}, Heights{1.349f, 1.41f, 1.56f});
    // The nearest detail uses every row of kSkull; the others name their own heights.
    if (heights.empty()) {
        for (const Section& section : kSkull) heights.push_back(section.Y);
    }
    std::vector<LoftRing> rings;
    for (const float y : heights) rings.push_back(Skull().Ring(y, ByDetail(detail, 14, 8, 5)));

    b.Bone(Index(Bone::Head)).Glow(kSkinGlow);
    const auto model = [&] {
        // The far head stops at 1.56 and so needs a lid on top, while the other two end in the
        // skull's point.
        b.Loft(rings, detail == Detail::Near, detail == Detail::Far);
        if (detail == Detail::Near) AddNoseAndEars(b);
        if (detail != Detail::Middle) return;
        // Stand-ins for the face, which is drawn only close by.
        b.Paint(0x4A3644)
            .MirrorX([&] {
                DrawOval(b, {0, 0}, {0.018f, 0.021f}, 3, [](Vec2 at) { return OnEye(at, 1, false, 0); });
            })
            .Paint(Grey(1));
    };
    b.Modify(model, [](Vertex& vertex) {
        vertex.Normal = FaceNormal(vertex.Position);
        vertex.Uv = UvOf(Patch::Face, FacePlace(vertex.Position));
    });

    // The neck's top ring ends inside the skull, which hides the open edge. Its base is shared by
    // spine and neck, so that it bends with both.
    if (detail != Detail::Far) {
        const int sides = ByDetail(detail, 8, 4, 3);
        LoftRing base = LoftRing::Ellipse({0, 1.29f, -0.006f}, Vec2(0.035f), sides);
        LoftRing top = LoftRing::Ellipse({0, 1.39f, -0.008f}, Vec2(0.033f), sides);
        base.Skin = BoneWeights::Two(Index(Bone::Spine3), Index(Bone::Neck), 0.5f);
        top.Tint = Color::Hex(0xD9B0AC);
        Use(b, Patch::Skin).Loft({base, top}, false, false);
    }
    b.Glow(0);
}

std::span<const Bone> FaceBones() {
    return kFaceBones;
}

MeshPtr FaceMesh(FaceType type, bool male) {
    const auto model = [&](MeshBuilder& b, Detail detail) {
        // The slot is declared before the early return, so coarser details have it as well, only
        // without any shapes.
        b.Slot(0, {});
        if (detail != Detail::Near) return;
        const Features& face = kFeatures[static_cast<int>(type)];
        for (const float side : {-1.0f, 1.0f}) {
            type == FaceType::Smiling ? DrawShutEye(b, side) : DrawEye(b, face, side, male);
            DrawBrow(b, face, side, male);
        }
        DrawMouth(b, face);
        for (Vertex& vertex : b.Vertices()) vertex.Normal = FaceNormal(vertex.Position);
    };
    // The type and the sex are the key of the stored mesh. Anything else the model comes to depend
    // on must join them.
    return Memo([&] { return BuildSkinned("Face", kFaceBones, RestOf(Bone::Head).Position, model); }, type, male);
}

MeshPtr EyeMesh(EyePart part, Bone eye, bool male) {
    const auto build = [&]() -> MeshPtr {
        MeshBuilder b;
        DrawEyePart(b, part, eye == Bone::LeftEye ? -1 : 1, male);
        for (Vertex& vertex : b.Vertices()) {
            // The normal must come first: it is measured from a centre in body coordinates, which
            // the next line leaves.
            vertex.Normal = FaceNormal(vertex.Position);
            vertex.Position -= RestOf(eye).Position;
        }
        return b.Build("Eye");
    };
    return Memo(build, part, eye, male);
}

}  // namespace zv
