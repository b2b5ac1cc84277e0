// The idol's face screen: a dark visor with glowing eyes and mouth, which the blend shapes redraw.

#include <cmath>
#include <functional>

#include "content/figures/sculpt.h"
#include "content/figures/skeleton.h"
#include "content/player/alternate_bodies.h"
#include "engine/render/mesh_builder.h"

namespace zv {
namespace {

constexpr uint32_t kScreen = 0x23263A, kRim = 0xF2B8C6, kMarks = 0xBFF3F0;
/// The visor is a piece of an upright cylinder about this axis, in front of her face.
constexpr float kCentreZ = -0.005f, kRadius = 0.14f, kLift = 0.0025f;
constexpr float kBottom = 1.335f, kTop = 1.525f, kHalfArc = 0.18f;
constexpr Vec2 kEye{0.045f, 1.466f};
constexpr float kEyeRadius = 0.017f;
constexpr Vec2 kMouth{0, 1.386f};
constexpr Vec2 kMouthHalf{0.025f, 0.0035f};
constexpr int kEyeStyles = 4, kMouthStyles = 8;
constexpr float kPi = 3.14159265f;

/// A point of the visor at arc length `x` from its middle, `lift` in front of it.
Vec3 OnVisor(Vec2 at, float lift = 0) {
    const float turn = at.x / kRadius, radius = kRadius + lift;
    return {radius * std::sin(turn), at.y, kCentreZ + radius * std::cos(turn)};
}

Vec2 OffVisor(Vec3 point) {
    return {kRadius * std::atan2(point.x, point.z - kCentreZ), point.y};
}

/// The eyes and mouth stand off the screen, well inside its rim.
bool IsMark(Vec3 point) {
    constexpr float kMarksHalfWidth = 0.09f, kMarksBottom = 1.35f, kMarksTop = 1.51f;
    const Vec2 at = OffVisor(point);
    return glm::length(Vec2(point.x, point.z - kCentreZ)) > kRadius + kLift / 2 && std::abs(at.x) < kMarksHalfWidth &&
           at.y > kMarksBottom && at.y < kMarksTop;
}

void Screen(MeshBuilder& b) {
    constexpr int kColumns = 16, kRows = 5;
    b.Paint(kScreen).Glow(0.15f);
    for (int row = 0; row < kRows; ++row) {
        std::vector<Vec3> lower, upper;
        for (int column = 0; column <= kColumns; ++column) {
            const float x = kHalfArc * (2.0f * column / kColumns - 1);
            // A little narrower at the chin, like a mask.
            const auto y = [&](int r) {
                const float share = float(r) / kRows;
                return glm::mix(kBottom + 0.03f * (x / kHalfArc) * (x / kHalfArc), kTop, share);
            };
            lower.push_back(OnVisor({x, y(row)}));
            upper.push_back(OnVisor({x, y(row + 1)}));
        }
        Strip(b, lower, upper, kForward);
    }
    b.Paint(kRim).Glow(0.4f);
    for (const bool top : {false, true}) {
        std::vector<Vec3> edge;
        for (int i = 0; i <= 16; ++i) {
            const float x = kHalfArc * (i / 8.0f - 1);
            const float y = top ? kTop : kBottom + 0.03f * (x / kHalfArc) * (x / kHalfArc);
            edge.push_back(OnVisor({x, y}, 0.001f));
        }
        b.Tube(edge, 0.004f, 5);
    }
}

/// A flat patch of `columns` by `rows` quads over the unit square, laid on the visor by `place`.
void Patch(MeshBuilder& b, int columns, int rows, const std::function<Vec2(Vec2)>& place) {
    for (int row = 0; row < rows; ++row) {
        std::vector<Vec3> lower, upper;
        for (int column = 0; column <= columns; ++column) {
            const float u = 2.0f * column / columns - 1;
            lower.push_back(OnVisor(place({u, 2.0f * row / rows - 1}), kLift));
            upper.push_back(OnVisor(place({u, 2.0f * (row + 1) / rows - 1}), kLift));
        }
        Strip(b, lower, upper, kForward);
    }
}

/// The unit square to the unit disc, evenly.
Vec2 ToDisc(Vec2 at) {
    return {at.x * std::sqrt(1 - at.y * at.y / 2), at.y * std::sqrt(1 - at.x * at.x / 2)};
}

/// Each eye style takes a point of the round eye (in eye radii) to where it goes.
Vec2 EyeStyle(int style, Vec2 at) {
    switch (style) {
        case 1:  // Smiling arcs.
            return {at.x * 1.15f, 0.28f * at.y + 0.6f * (1 - at.x * at.x) - 0.35f};
        case 2:  // Shut.
            return {at.x * 1.2f, 0.16f * at.y - 0.1f};
        case 3:  // Wide.
            return at * 1.3f;
        default:
            return at;
    }
}

/// Each mouth style takes a point of the resting line (in half sizes) to where it goes, in metres from its middle.
Vec2 MouthStyle(int style, Vec2 at) {
    const float x = at.x, y = at.y * kMouthHalf.y, round = std::sqrt(std::max(0.0f, 1 - x * x));
    switch (style) {
        case 0:  // Smile.
            return {0.027f * x, y + 0.009f * x * x - 0.004f};
        case 1:  // Frown.
            return {0.024f * x, y - 0.008f * x * x + 0.003f};
        case 2:  // A round "oh".
            return {0.011f * x, at.y * 0.011f * round};
        case 3:  // A wide grin, flat on top.
            return {0.025f * x, 0.004f + (at.y - 1) * 0.009f * round};
        case 4:  // A small dot.
            return {0.007f * x, y};
        case 5:  // Wobbly.
            return {0.026f * x, y + 0.004f * std::sin(3 * kPi * x)};
        case 6:  // Cat-like.
            return {0.022f * x, y + 0.005f * std::abs(std::sin(2 * kPi * x)) - 0.002f};
        default:  // A song.
            return {0.02f * x, at.y * 0.008f * round};
    }
}

}  // namespace

MeshPtr IdolFaceMesh() {
    MeshBuilder b;
    b.Bone(0);
    Screen(b);
    b.Paint(kMarks).Glow(1);
    for (const float side : {-1.0f, 1.0f}) {
        Patch(b, 8, 8, [side](Vec2 at) { return Vec2(side * kEye.x, kEye.y) + ToDisc(at) * kEyeRadius; });
    }
    Patch(b, 18, 2, [](Vec2 at) { return kMouth + at * kMouthHalf; });
    std::shared_ptr<Mesh> mesh = b.Build("IdolFace");
    mesh->BindPoses = {glm::inverse(RestMatrix(Bone::Head))};

    // Shape s is eye style s / 8 with mouth style s % 8.
    for (int shape = 0; shape < kIdolExpressions; ++shape) {
        BlendShape& expression = mesh->BlendShapes.emplace_back(
            BlendShape{fmt::format("Expression{}", shape), std::vector<Vec3>(mesh->Vertices.size())});
        const int eyes = shape / kMouthStyles % kEyeStyles, mouth = shape % kMouthStyles;
        for (size_t i = 0; i < mesh->Vertices.size(); ++i) {
            const Vec3 point = mesh->Vertices[i].Position;
            if (!IsMark(point)) continue;
            const Vec2 at = OffVisor(point);
            Vec2 moved = at;
            if (at.y > kMouth.y + 0.03f) {
                const Vec2 eye(at.x < 0 ? -kEye.x : kEye.x, kEye.y);
                moved = eye + EyeStyle(eyes, (at - eye) / kEyeRadius) * kEyeRadius;
            } else {
                moved = kMouth + MouthStyle(mouth, (at - kMouth) / kMouthHalf);
            }
            expression.Offsets[i] = OnVisor(moved, kLift) - point;
        }
    }
    return mesh;
}

}  // namespace zv
