/*
 * Answers geometric questions about boxes, capsules, cylinders and meshes placed in the world.
 * Apart from bounds, the work on a convex shape is done in its local space, centred on the origin
 * with y along its axis, and results are turned back by Rotation. A ray is clipped against one
 * surface after another in a Passage, whose entry becomes the hit. Rays and triangles of a mesh
 * are left to TriangleMesh, so Mesh must be set for that kind.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/triangle_mesh.h"

namespace zv {
namespace {

constexpr float kParallel = 1e-9f;
constexpr int kPrismSides = 12;

using MaybeHit = std::optional<SurfaceHit>;

/// The stretch of a ray that lies inside a convex shape, narrowed by one bounding surface after another.
struct Passage {
    SurfaceHit Entry{-INFINITY, Vec3(0)};
    float Exit = INFINITY;

    // The ray is inside only once it has entered all surfaces and left none, so the latest entry
    // and the earliest exit count.
    void Narrow(float enter, float exit, Vec3 normal) {
        if (enter > Entry.Distance) Entry = {enter, normal};
        Exit = std::min(Exit, exit);
    }

    // Narrow can only lower Exit, so no later surface undoes a miss.
    void Miss() { Exit = -INFINITY; }

    // With origin -5, direction 1 and half 2, the near face is at -2, so the ray enters at 3 and
    // leaves at 7. A ray parallel to the faces can't be divided by its direction; it either misses
    // or leaves the passage as it was.
    void Slab(Vec3 origin, Vec3 direction, int axis, float half) {
        if (std::abs(direction[axis]) < kParallel) {
            if (std::abs(origin[axis]) > half) Miss();
            return;
        }
        Vec3 normal(0);
        normal[axis] = direction[axis] > 0 ? -1 : 1;
        const float face = normal[axis] * half;
        Narrow((face - origin[axis]) / direction[axis], (-face - origin[axis]) / direction[axis], normal);
    }

    /// A ball, or an endless upright tube when given level vectors.
    void Round(Vec3 origin, Vec3 direction, float radius) {
        const float pace = glm::dot(direction, direction);
        const float nearest = pace < kParallel ? 0 : -glm::dot(origin, direction) / pace;
        const Vec3 closest = origin + direction * nearest;
        const float room = radius * radius - glm::dot(closest, closest);
        if (room < 0) return Miss();
        // The ray runs along the tube and inside it, so this surface sets no limit.
        if (pace < kParallel) return;
        // A level vector can be shorter than 1. Dividing by pace keeps the results in distances
        // along the full ray: with room 4 and pace 0.36, half the chord is 3.33, not 2.
        const float half_chord = std::sqrt(room / pace);
        Narrow(nearest - half_chord, nearest + half_chord, (closest - direction * half_chord) / radius);
    }

    MaybeHit Hit() const { return Entry.Distance >= 0 && Entry.Distance <= Exit ? MaybeHit(Entry) : std::nullopt; }
};

MaybeHit RayBox(Vec3 origin, Vec3 direction, Vec3 half) {
    Passage passage;
    for (int axis = 0; axis < 3; ++axis) passage.Slab(origin, direction, axis, half[axis]);
    return passage.Hit();
}

MaybeHit RayCylinder(Vec3 origin, Vec3 direction, Vec3 half) {
    Passage passage;
    passage.Round(Flat(origin), Flat(direction), half.x);
    passage.Slab(origin, direction, 1, half.y);
    return passage.Hit();
}

MaybeHit RayCapsule(Vec3 origin, Vec3 direction, Vec3 half) {
    // A capsule is the union of a tube and two balls, so the nearest of their entries is where the
    // ray meets it.
    MaybeHit nearest = RayCylinder(origin, direction, half);
    for (const float end : {-half.y, half.y}) {
        Passage ball;
        ball.Round(origin - kUp * end, direction, half.x);
        const MaybeHit hit = ball.Hit();
        if (hit && (!nearest || hit->Distance < nearest->Distance)) nearest = hit;
    }
    return nearest;
}

bool ContainsLocal(const Shape& shape, Vec3 point) {
    const Vec3 half = shape.Half;
    switch (shape.Type) {
        case Shape::Kind::Box:
            return std::abs(point.x) <= half.x && std::abs(point.y) <= half.y && std::abs(point.z) <= half.z;
        case Shape::Kind::Capsule:
            return glm::length(point - kUp * std::clamp(point.y, -half.y, half.y)) <= half.x;
        case Shape::Kind::Cylinder:
            return std::abs(point.y) <= half.y && glm::length(Flat(point)) <= half.x;
        case Shape::Kind::Mesh:
            break;
    }
    return false;
}

/// The rim, at height 0, of an upright prism that stands for the shape.
std::vector<Vec3> Outline(const Shape& shape) {
    const Vec3 half = shape.Half;
    if (shape.Type == Shape::Kind::Box) {
        return {{-half.x, 0, -half.z}, {half.x, 0, -half.z}, {half.x, 0, half.z}, {-half.x, 0, half.z}};
    }
    constexpr float kSideAngle = 2 * kPi / kPrismSides;
    // Widened so that the middle of each side, not each corner, touches the circle: for radius 1
    // the corners lie at 1 / cos(15 degrees) = 1.035.
    const float radius = half.x / std::cos(kSideAngle / 2);
    std::vector<Vec3> rim;
    rim.reserve(kPrismSides);
    for (int i = 0; i < kPrismSides; ++i) {
        rim.push_back(Vec3(std::cos(i * kSideAngle), 0, std::sin(i * kSideAngle)) * radius);
    }
    return rim;
}

}  // namespace

Shape Shape::Capsule(Vec3 center, float radius, float half_length) {
    return {.Type = Kind::Capsule, .Center = center, .Half = {radius, half_length, radius}};
}

Bounds Shape::WorldBounds() const {
    if (Type == Kind::Capsule) {
        const Vec3 reach = glm::abs(Rotation * Vec3(0, Half.y, 0)) + Half.x;
        return {Center - reach, Center + reach};
    }
    Vec3 center = Center;
    Vec3 half = Half;
    if (Type == Kind::Mesh) {
        const Bounds& local = Mesh->LocalBounds();
        center += Rotation * (Half * local.Center());
        half = glm::abs(Half) * local.Extents();
    }
    const glm::mat3 axes = glm::mat3_cast(Rotation);
    // Each world axis sums what the three turned half axes add to it: half (2, 1, 1) turned 45
    // degrees about y reaches (2 + 1) * 0.707 = 2.12 along x. A cylinder is measured as the box
    // around it.
    const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return {center - reach, center + reach};
}

bool Shape::Contains(Vec3 point) const {
    return ContainsLocal(*this, Inverse(Rotation) * (point - Center));
}

std::optional<SurfaceHit> Shape::Raycast(Vec3 origin, Vec3 direction, float max_distance) const {
    if (Type == Kind::Mesh) return Mesh->Raycast(*this, origin, direction, max_distance);

    const Quat to_local = Inverse(Rotation);
    origin = to_local * (origin - Center);
    direction = to_local * direction;
    // Hit alone isn't enough: from the middle of a capsule with radius 1 and half length 2, a ray
    // going up would meet the top ball at distance 1.
    if (ContainsLocal(*this, origin)) return std::nullopt;

    const auto cast = Type == Kind::Box ? RayBox : Type == Kind::Capsule ? RayCapsule : RayCylinder;
    const MaybeHit hit = cast(origin, direction, Half);
    if (!hit || hit->Distance > max_distance) return std::nullopt;
    return SurfaceHit{hit->Distance, Rotation * hit->Normal};
}

std::vector<Vec3> Shape::Triangles() const {
    std::vector<Vec3> corners;
    if (Type == Kind::Mesh) {
        Mesh->ForEachTriangle(*this, WorldBounds().Grown(1), [&](const Triangle& triangle) {
            corners.insert(corners.end(), triangle.begin(), triangle.end());
        });
        return corners;
    }
    const std::vector<Vec3> rim = Outline(*this);
    const Vec3 up = kUp * (Type == Kind::Capsule ? Half.y + Half.x : Half.y);
    for (size_t i = 0; i < rim.size(); ++i) {
        const Vec3 a = rim[i];
        const Vec3 b = rim[(i + 1) % rim.size()];
        corners.insert(corners.end(), {a - up, b - up, b + up, a - up, b + up, a + up});
        // Each cap is a fan from the first rim corner, so the two sides that touch that corner add
        // nothing to it. A box gets 8 side and 4 cap triangles.
        if (i == 0 || i + 1 == rim.size()) continue;
        corners.insert(corners.end(), {rim[0] + up, a + up, b + up, rim[0] - up, b - up, a - up});
    }
    for (Vec3& corner : corners) corner = Center + Rotation * corner;
    return corners;
}

}  // namespace zv
