#include "engine/render/contact_shadow.h"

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
    const int sides = coarse ? 6 : 14;
    const auto rim = [&](int i) {
        return Vec3(std::cos(kFullTurn * i / sides), 0, std::sin(kFullTurn * i / sides)) * Radius;
    };
    for (int i = 0; i < sides; ++i) {
        const Vec3 from = rim(i), to = rim(i + 1);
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
