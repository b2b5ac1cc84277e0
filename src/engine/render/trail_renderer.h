#pragma once

#include <vector>

#include "engine/render/flat_painter.h"
#include "engine/render/listed.h"

namespace zv {

/// A fading ribbon along the way its node has come.
class TrailRenderer : public Listed<TrailRenderer> {
public:
    /// How long each part of it stays, in seconds of game time.
    float Lifetime = 1;
    float StartWidth = 0.1f;
    float EndWidth = 0;
    Color Tint{1, 1, 1, 1};
    FlatBlend Blend = FlatBlend::Alpha;
    float MinPointDistance = 0.1f;

    void Clear() { points_.clear(); }
    void Advance(float seconds);
    void Draw(const View& view, FlatPainter& painter) const;

protected:
    void OnDisable() override;

private:
    struct Point {
        Vec3 Position;
        float Age;
    };

    /// Oldest first.
    std::vector<Point> points_;
};

}  // namespace zv
