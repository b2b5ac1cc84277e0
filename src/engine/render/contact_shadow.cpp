#include "engine/render/contact_shadow.h"

#include <array>
#include <cmath>
#include <span>

#include "engine/render/transforms.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

constexpr float kLift = 0.025f;
constexpr float kFadeDistance = 45;
constexpr float kCoarseDistance = 12;
constexpr float kCoreShare = 0.45f;
/// How far a pose can carry the bone it follows from the figure's node.
constexpr float kPoseReach = 2;
constexpr int kCoarseSides = 6, kFineSides = 14;

/// The corners of a ring of that many sides and a radius of one, the first repeated at the end; worked out once,
/// since every shadow in every picture draws one.
template <int kSides>
std::span<const Vec3> Ring() {
    static const std::array<Vec3, kSides + 1> corners = [] {
        std::array<Vec3, kSides + 1> made;
        for (int i = 0; i <= kSides; ++i)
            made[i] = Vec3(std::cos(kFullTurn * i / kSides), 0, std::sin(kFullTurn * i / kSides));
        return made;
    }();
    return corners;
}

}  // namespace

void ContactShadow::Draw(const View& view, FlatPainter& painter) const {
    if (!view.Shows(GetNode().Layer())) return;
    Vec3 centre = GetNode().Position() + kUp * kLift;
    const float distance = glm::distance(centre, view.Position);
    if (distance > kFadeDistance || view.Position.y < centre.y) return;
    // A bone that would have to be posed to be read stays within reach of its figure's node in any pose, so a
    // shadow that can't be seen from there is let be without posing the figure.
    const PoseSource* pose = Follow ? Follow->GetPoseSource() : nullptr;
    if (pose && pose->IsStale() &&
        !view.Volume.Intersects({centre - Radius - kPoseReach, centre + Radius + kPoseReach}))
        return;
    if (Follow) centre = {Follow->Position().x, centre.y, Follow->Position().z};
    if (!view.Volume.Intersects({centre - Radius, centre + Radius})) return;

    const Color dark = palette::kInk.WithAlpha(Strength * (1 - distance / kFadeDistance));
    const Color clear = dark.WithAlpha(0);
    const bool coarse = distance > kCoarseDistance;
    const std::span<const Vec3> ring = coarse ? Ring<kCoarseSides>() : Ring<kFineSides>();
    for (size_t i = 0; i + 1 < ring.size(); ++i) {
        const Vec3 from = ring[i] * Radius, to = ring[i + 1] * Radius;
        const FlatVertex middle{centre, {}, dark}, outer_from{centre + from, {}, clear},
            outer_to{centre + to, {}, clear};
        if (coarse) {
            painter.Triangles(std::array{middle, outer_from, outer_to}, nullptr);
            continue;
        }
        const FlatVertex inner_from{centre + from * kCoreShare, {}, dark}, inner_to{centre + to * kCoreShare, {}, dark};
        painter.Triangles(std::array{middle, inner_from, inner_to}, nullptr);
        painter.Quad({inner_from, outer_from, outer_to, inner_to}, nullptr);
    }
}

}  // namespace zv
