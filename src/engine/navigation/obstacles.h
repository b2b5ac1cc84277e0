#pragma once

#include "engine/core/geometry.h"
#include "engine/navigation/fwd.h"
#include "engine/scene/component.h"

namespace zv {

/// Someone or something that movers step round while it is enabled. It is always where its node is, and it never
/// seals a way: where there is no room, movers squeeze past.
class NavObstacle : public Component {
public:
    explicit NavObstacle(float radius = 0.3f) : Radius(radius) {}

    float Radius;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A box that no path crosses while it is enabled, such as a shut gateway. Its outline is cut into the mesh by the
/// bake, enabled or not, so it belongs on a node that stays where it is.
class NavBarrier : public Component {
public:
    explicit NavBarrier(Vec3 size, Vec3 center = Vec3(0)) : size_(size), center_(center) {}

    /// The box in the world, with the room that movers keep from it.
    Bounds BarredBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 size_;
    Vec3 center_;
};

}  // namespace zv
