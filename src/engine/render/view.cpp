/*
 * Tests boxes against the six planes taken from a camera's matrix, and gives the scale of things
 * at a distance.
 */
#include "engine/render/view.h"

#include <algorithm>

namespace zv {

Frustum::Frustum(const Mat4& world_to_clip) {
    const Mat4 rows = glm::transpose(world_to_clip);
    for (int axis = 0; axis < 3; ++axis) {
        // Inside means -w <= x <= w in clip space, so w + x and w - x must both be at least 0; y
        // and z go alike.
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Intersects(const Bounds& bounds) const {
    for (const Vec4& plane : planes_) {
        // Only the corner farthest along the plane's normal is tested: if even that one is
        // outside, the whole box is.
        const float farthest_inside = plane.x * (plane.x > 0 ? bounds.Max.x : bounds.Min.x) +
                                      plane.y * (plane.y > 0 ? bounds.Max.y : bounds.Min.y) +
                                      plane.z * (plane.z > 0 ? bounds.Max.z : bounds.Min.z) + plane.w;
        // Written as a negation so that NaN counts as outside.
        if (!(farthest_inside >= 0)) return false;
    }
    return true;
}

float View::PixelsPerMetreAt(float distance) const {
    return Orthographic ? PixelsPerMetre : PixelsPerMetre / std::max(distance, NearClip);
}

}  // namespace zv
