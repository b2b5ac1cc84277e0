/*
 * Gives small value types for a 3D box, a 2D rectangle and a ray. A box grows from an inverted
 * start, and its point versions of Include and Contains go through the box versions with a box of
 * no size. Boxes that only touch count as overlapping, whereas the rectangle leaves out its far
 * edges.
 */
#pragma once

#include <limits>

#include "engine/core/math.h"

namespace zv {

/// A box along the axes. It starts empty and grows by Include.
struct Bounds {
    // Min above Max marks the empty box, and the first Include of a point replaces both.
    Vec3 Min{std::numeric_limits<float>::max()};
    Vec3 Max{std::numeric_limits<float>::lowest()};

    static Bounds Around(const Vec3& center, const Vec3& size) {
        return {center - glm::abs(size) / 2.0f, center + glm::abs(size) / 2.0f};
    }
    // Looks at x alone, so a box inverted only along y or z does not count as empty.
    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return (Min + Max) / 2.0f; }
    Vec3 Size() const { return Max - Min; }
    Vec3 Extents() const { return Size() / 2.0f; }
    Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, Min, Max); }
    bool Contains(const Vec3& point) const { return Overlaps({point, point}); }
    bool Encloses(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(Min, other.Min)) && glm::all(glm::lessThanEqual(other.Max, Max));
    }
    bool Overlaps(const Bounds& other) const {
        return Min.x <= other.Max.x && Max.x >= other.Min.x && Min.y <= other.Max.y && Max.y >= other.Min.y &&
               Min.z <= other.Max.z && Max.z >= other.Min.z;
    }
    void Include(const Vec3& point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        Min = glm::min(Min, other.Min);
        Max = glm::max(Max, other.Max);
    }
    Bounds Grown(float margin) const { return {Min - margin, Max + margin}; }
    Bounds Transformed(const Mat4& matrix) const {
        // The size of an empty box overflows to minus infinity, so it is handed on as empty
        // instead.
        if (IsEmpty()) return {};
        const Vec3 center(matrix * Vec4(Center(), 1));
        const Vec3 half = Extents();
        // Absolute columns add up to the half size that encloses the turned box: half sizes of 1
        // turned 45 degrees about y reach about 1.41 along x and z.
        const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
        return {center - reach, center + reach};
    }
};

struct Rect {
    float X = 0, Y = 0, Width = 0, Height = 0;

    Vec2 Min() const { return {X, Y}; }
    Vec2 Max() const { return {X + Width, Y + Height}; }
    Vec2 Size() const { return {Width, Height}; }
    Vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    bool Contains(const Vec2& point) const {
        // With X 0 and Width 10, 0 is inside and 10 is not, so rectangles side by side don't share
        // a point.
        return point.x >= X && point.x < X + Width && point.y >= Y && point.y < Y + Height;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 Origin;
    Vec3 Direction{0, 0, 1};

    // The distance counts in lengths of Direction, which is not normalized here.
    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

}  // namespace zv
