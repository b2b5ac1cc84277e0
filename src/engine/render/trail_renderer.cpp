/*
 * Keeps the places its node has passed as ageing points and draws them as a ribbon that faces the
 * camera. Advance ages the points, drops those past Lifetime and adds one where the node has moved
 * far enough. Draw turns each point into two edge vertices and joins neighbours with quads.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/transforms.h"
#include "engine/scene/node.h"

namespace zv {

void TrailRenderer::OnDisable() {
    Listed::OnDisable();
    Clear();
}

void TrailRenderer::Advance(float seconds) {
    for (Point& point : points_) point.Age += seconds;
    std::erase_if(points_, [&](const Point& point) { return point.Age >= Lifetime; });

    const Vec3 position = GetNode().Position();
    if (points_.empty() || glm::distance(points_.back().Position, position) >= MinPointDistance) {
        points_.push_back({position, 0});
    }
}

void TrailRenderer::Draw(const View& view, FlatPainter& painter) const {
    if (points_.size() < 2 || Lifetime <= 0 || !view.Shows(GetNode().Layer())) return;
    // The newest point is drawn at the node itself, so that the ribbon never lags.
    const size_t last = points_.size() - 1;
    const auto position = [&](size_t i) { return i >= last ? GetNode().Position() : points_[i].Position; };
    const auto edge = [&](size_t i) {
        const float life = Clamp01(points_[i].Age / Lifetime);
        // The direction at a point runs from its older neighbour to its newer one; at either end
        // the point itself stands in for the neighbour it lacks.
        const Vec3 along = position(i + 1) - position(i > 0 ? i - 1 : 0);
        const Vec3 aside =
            Direction(glm::cross(along, position(i) - view.Position)) * (glm::mix(StartWidth, EndWidth, life) / 2);
        // Opacity falls slowly at first: at half its life a point is halfway from StartWidth to
        // EndWidth, but keeps 1 - 0.5 * 0.5 = 0.75 of its alpha.
        const Color tint = Tint.WithAlpha(Tint.a * (1 - life * life));
        return std::array{FlatVertex{position(i) - aside, {}, tint}, FlatVertex{position(i) + aside, {}, tint}};
    };

    painter.SetBlend(Blend);
    auto previous = edge(0);
    for (size_t i = 1; i <= last; ++i) {
        const auto next = edge(i);
        painter.Quad({previous[0], previous[1], next[1], next[0]}, nullptr);
        previous = next;
    }
}

}  // namespace zv
