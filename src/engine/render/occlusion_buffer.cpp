/*
 * Draws the sides of boxes that face the eye into a coarse grid holding, for each pixel, one over
 * the distance of the nearest wall, then tests bounds against it. Begin fixes the view and wipes
 * the grid, AddBox projects a box and passes its facing sides to AddFace, which cuts and fills
 * them, and Hides looks up the pixels that some bounds could touch. Each answer reads the grid as
 * it stands, so boxes go in after Begin and before the questions they should count for.
 */
#include "engine/render/occlusion_buffer.h"

#include <algorithm>
#include <limits>

#include "engine/render/transforms.h"

namespace zv {
namespace {

/// Things must lie this far behind a wall's face, so that what hangs on it or is set into it stays.
constexpr float kMargin = 0.15f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Bit n of a corner's index is set where it takes Max on axis n: corner 5 is Max in x and z, Min
// in y. AddBox picks faces by these bits.
std::array<Vec4, 8> ClipCorners(const Mat4& to_clip, const Bounds& box) {
    const Vec3 size = box.Max - box.Min;
    std::array<Vec4, 8> corners{to_clip * Vec4(box.Min, 1)};
    for (int axis = 0; axis < 3; ++axis) {
        const Vec4 edge = to_clip[axis] * size[axis];
        for (int i = 0; i < 1 << axis; ++i) corners[i | 1 << axis] = corners[i] + edge;
    }
    return corners;
}

/// The first pixel whose centre is at or past `edge`.
int FirstPixelFrom(float edge, int limit) {
    // Pixel n has its centre at n + 0.5, so an edge at 2.5 gives 2 and one at 2.6 gives 3. The
    // clamp lets results serve as half-open range ends.
    return static_cast<int>(std::clamp(edge + 0.4999f, 0.0f, static_cast<float>(limit)));
}

}  // namespace

void OcclusionBuffer::Begin(const View& view) {
    view_ = view;
    if (!empty_) std::ranges::fill(nearness_, 0.0f);
    empty_ = true;
}

void OcclusionBuffer::AddBox(const Mat4& to_world, const Bounds& box) {
    if (view_.Orthographic) return;
    const auto corners = ClipCorners(view_.WorldToClip * to_world, box);
    const Vec3 to_eye = view_.Position - Vec3(to_world[3]);
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 along(to_world[axis]);
        // The eye's place in the box's own units, comparable with Min and Max. An axis of no
        // length gives 0/0, which the negated test skips just as it skips an eye between the two
        // faces.
        const float eye = glm::dot(to_eye, along) / glm::dot(along, along);
        if (!(eye < box.Min[axis] || eye > box.Max[axis])) continue;
        // With the eye past Max on axis 0, side is 1, u 2 and v 4, giving corners 1, 3, 7, 5: once
        // round the rim, as AddFace needs to walk the edges.
        const int side = eye > box.Max[axis] ? 1 << axis : 0, u = 1 << (axis + 1) % 3, v = 1 << (axis + 2) % 3;
        AddFace({corners[side], corners[side | u], corners[side | u | v], corners[side | v]});
    }
}

void OcclusionBuffer::AddFace(const std::array<Vec4, 4>& corners) {
    // What the near plane cuts away hides nothing. Points are (pixel x, pixel y, nearness).
    std::array<Vec3, 8> points;
    int count = 0;
    float low = kInfinity, high = -kInfinity;
    const auto add = [&](Vec4 clip) {
        const float nearness = 1 / clip.w;
        const Vec3 point((clip.x * nearness + 1) * (kWidth / 2.0f), (clip.y * nearness + 1) * (kHeight / 2.0f),
                         nearness);
        low = std::min(low, point.y);
        high = std::max(high, point.y);
        points[count++] = point;
    };
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec4 from = corners[i], to = corners[(i + 1) % corners.size()];
        const bool inside = from.w >= view_.NearClip;
        if (inside) add(from);
        if (inside != (to.w >= view_.NearClip)) add(glm::mix(from, to, (view_.NearClip - from.w) / (to.w - from.w)));
    }
    if (count < 3) return;
    const int first_row = FirstPixelFrom(low, kHeight), end_row = FirstPixelFrom(high, kHeight);

    // Each row's two ends, as (x, nearness).
    static std::array<Vec2, kHeight> lefts, rights;
    std::fill(lefts.begin() + first_row, lefts.begin() + end_row, Vec2(kInfinity, 0));
    std::fill(rights.begin() + first_row, rights.begin() + end_row, Vec2(-kInfinity, 0));
    for (int i = 0; i < count; ++i) {
        Vec3 from = points[i], to = points[(i + 1) % count];
        if (from.y > to.y) std::swap(from, to);
        // A level edge divides by zero, but both its ends give the same row below, so that slope
        // is never used.
        const Vec2 slope = Vec2(to.x - from.x, to.z - from.z) / (to.y - from.y);
        for (int y = FirstPixelFrom(from.y, kHeight), end = FirstPixelFrom(to.y, kHeight); y < end; ++y) {
            const Vec2 at = Vec2(from.x, from.z) + slope * std::clamp(y + 0.5f - from.y, 0.0f, to.y - from.y);
            if (at.x < lefts[y].x) lefts[y] = at;
            if (at.x > rights[y].x) rights[y] = at;
        }
    }
    for (int y = first_row; y < end_row; ++y) {
        const int first = FirstPixelFrom(lefts[y].x, kWidth), end = FirstPixelFrom(rights[y].x, kWidth);
        // Rows that no edge reached still hold the infinities, which become first = 256 and end =
        // 0.
        if (first >= end) continue;
        const float step = (rights[y].y - lefts[y].y) / (rights[y].x - lefts[y].x);
        const float start = lefts[y].y + step * std::max(first + 0.5f - lefts[y].x, 0.0f);
        float* row = &nearness_[y * kWidth + first];
        for (int x = 0; x < end - first; ++x) row[x] = std::max(row[x], start + step * static_cast<float>(x));
        empty_ = false;
    }
}

bool OcclusionBuffer::Hides(const Bounds& bounds) const {
    if (empty_) return false;
    Vec2 min(kInfinity), max(-kInfinity);
    float nearest = kInfinity;
    for (const Vec4& corner : ClipCorners(view_.WorldToClip, bounds)) {
        // Negated so that a NaN also answers false.
        if (!(corner.w >= view_.NearClip + kMargin)) return false;
        const Vec2 pixel = (Vec2(corner) / corner.w + 1.0f) * Vec2(kWidth / 2, kHeight / 2);
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
        nearest = std::min(nearest, corner.w);
    }

    // One pixel more all round, since a pixel counts as covered when only its centre is.
    const float nearness = 1 / (nearest - kMargin);
    const int first = FirstPixelFrom(min.x - 1, kWidth), end = FirstPixelFrom(max.x + 1, kWidth);
    for (int y = FirstPixelFrom(min.y - 1, kHeight), end_row = FirstPixelFrom(max.y + 1, kHeight); y < end_row; ++y) {
        const float* row = &nearness_[y * kWidth];
        // With the nearest corner at 10 the limit is 1/9.85, about 0.1015: a wall at 9.8 (0.1020)
        // covers the pixel, one at 9.9 (0.1010) does not, nor does an undrawn 0. Bounds wholly
        // outside the picture leave no pixel to test and count as hidden.
        if (std::any_of(row + first, row + end, [&](float wall) { return wall <= nearness; })) return false;
    }
    return true;
}

}  // namespace zv
