/*
 * Measures gaps and overlaps between shapes and sweeps one shape towards another, using Bullet's
 * GJK and EPA solver. Each shape, or each nearby triangle of a mesh, is wrapped as a `Convex`, and
 * the functions at the end combine the answers for the pieces. Gaps are taken between sharp cores
 * and then reduced by the radii; the penetration solver steps in where the cores themselves meet.
 * Normals point from the second shape to the first.
 */
#include "engine/physics/separation.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/spatial.h"
#include "engine/physics/triangle_mesh.h"

namespace zv {
namespace {

// If the steps run out, `Advance` still reports a hit, at the distance reached so far.
constexpr int kSweepIterations = 12;
constexpr float kSweepTolerance = 0.0005f;
constexpr float kGrazing = 0.001f;

/// A shape or one triangle as Bullet's distance solver wants it: a sharp core in the world, and a radius around that.
class Convex : public btConvexInternalShape {
public:
    // Keeps a pointer, so the shape must outlive the wrapper. A capsule's core is the segment on
    // its axis, with the radius as margin; other kinds have no margin.
    explicit Convex(const Shape& shape) : shape_(&shape), pose_(ToBullet(shape.Center, shape.Rotation)) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = shape.Type == Shape::Kind::Capsule ? shape.Half.x : 0;
    }

    explicit Convex(const Triangle& triangle) : triangle_(&triangle), pose_(btTransform::getIdentity()) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = 0;
    }

    const btTransform& Pose() const { return pose_; }
    void Shift(Vec3 offset) { pose_.getOrigin() += ToBullet(offset); }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& way) const override {
        if (triangle_) {
            const btVector3 corners[] = {ToBullet((*triangle_)[0]), ToBullet((*triangle_)[1]),
                                         ToBullet((*triangle_)[2])};
            return corners[way.dot3(corners[0], corners[1], corners[2]).maxAxis()];
        }
        const btVector3 half = ToBullet(shape_->Half);
        const btScalar y = std::copysign(half.y(), way.y());
        if (shape_->Type == Shape::Kind::Box) {
            return {std::copysign(half.x(), way.x()), y, std::copysign(half.z(), way.z())};
        }
        // What is left here is a capsule or a round shape with a rim. For the rim, a `way` with x
        // = 3 and z = 4 and a radius of 0.5 give (0.3, y, 0.4). Straight along the axis the
        // division would fail, and the middle of the end is as far as any point.
        const btScalar outward = std::sqrt(way.x() * way.x() + way.z() * way.z());
        if (shape_->Type == Shape::Kind::Capsule || outward < SIMD_EPSILON) return {0, y, 0};
        return {way.x() / outward * half.x(), y, way.z() / outward * half.x()};
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* ways, btVector3* corners,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) corners[i] = localGetSupportingVertexWithoutMargin(ways[i]);
    }

    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Convex"; }

private:
    const Shape* shape_ = nullptr;
    const Triangle* triangle_ = nullptr;
    btTransform pose_;
};

/// Empty when the cores themselves overlap.
std::optional<Separation> CoreGap(const Convex& a, const Convex& b) {
    constexpr btScalar kTouching = 1e-6;
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = a.Pose().getOrigin() - b.Pose().getOrigin();
    if (!btGjkEpaSolver2::Distance(&a, a.Pose(), &b, b.Pose(), guess, result)) return std::nullopt;
    const btVector3 apart = result.witnesses[0] - result.witnesses[1];
    const btScalar gap = apart.length();
    // So short a vector gives no reliable direction, so the cores count as overlapping.
    if (gap < kTouching) return std::nullopt;
    // Negative when only the rounded surfaces overlap: balls of radius 0.5 with centres 0.8 apart
    // give -0.2.
    return Separation{float(gap - a.getMargin() - b.getMargin()), FromBullet(apart / gap)};
}

Separation Gap(const Convex& a, const Convex& b) {
    if (const auto gap = CoreGap(a, b)) return *gap;
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Penetration(&a, a.Pose(), &b, b.Pose(), btVector3(1, 0, 0), result)) return {};
    // In an overlap the two witness points have passed each other, so they are subtracted the
    // other way round to keep the normal's direction.
    return {float(result.distance), Normalized(FromBullet(result.witnesses[1] - result.witnesses[0]))};
}

template <class Visit>
void ForEachConvex(const Shape& shape, const Bounds& near, Visit visit) {
    if (shape.Type != Shape::Kind::Mesh) return visit(Convex(shape));
    shape.Mesh->ForEachTriangle(shape, near, [&visit](const Triangle& triangle) { visit(Convex(triangle)); });
}

/// The gap to a convex obstacle never shrinks faster than it does now, so each advance is safe.
std::optional<SurfaceHit> Advance(Convex mover, Vec3 direction, float distance, const Convex& obstacle) {
    SurfaceHit hit;
    for (int i = 0; i < kSweepIterations; ++i) {
        const Separation gap = Gap(mover, obstacle);
        // The gap lost per unit moved. It is negative when moving away, so a mover that starts in
        // an overlap can still leave it.
        const float closing = -glm::dot(direction, gap.Normal);
        const float gap_at_end = gap.Distance - closing * (distance - hit.Distance);
        // A gap of 1 closing at 0.5 over a distance of 1 would still be 0.5 at the end. What
        // passes this test would end closer than a full skin, so the advance below cannot
        // overshoot the distance left.
        if (closing < kGrazing || gap_at_end > kSkin / 2) return std::nullopt;
        hit.Normal = gap.Normal;
        if (gap.Distance < kSkin + kSweepTolerance) break;
        const float advance = (gap.Distance - kSkin) / closing;
        hit.Distance += advance;
        mover.Shift(direction * advance);
    }
    return hit;
}

}  // namespace

bool Overlaps(const Shape& a, const Shape& b) {
    const Bounds a_bounds = a.WorldBounds();
    const Bounds b_bounds = b.WorldBounds();
    if (!a_bounds.Overlaps(b_bounds)) return false;
    // A centre inside the other shape settles the matter without the solver. A mesh's own centre
    // is not used, as its surface may be far from it.
    if ((b.Type != Shape::Kind::Mesh && a.Contains(b.Center)) ||
        (a.Type != Shape::Kind::Mesh && b.Contains(a.Center))) {
        return true;
    }
    bool overlaps = false;
    ForEachConvex(a, b_bounds, [&](const Convex& first) {
        ForEachConvex(b, a_bounds, [&](const Convex& second) {
            if (overlaps) return;
            const auto gap = CoreGap(first, second);
            overlaps = !gap || gap->Distance <= 0;
        });
    });
    return overlaps;
}

std::optional<Separation> Measure(const Shape& shape, const Shape& other) {
    // `shape` is wrapped whole, so it must not be a mesh; only `other` may be one. The result is
    // empty when that mesh offers no triangle near the shape.
    const Convex own(shape);
    std::optional<Separation> least;
    ForEachConvex(other, shape.WorldBounds(), [&](const Convex& piece) {
        const Separation gap = Gap(own, piece);
        if (!least || gap.Distance < least->Distance) least = gap;
    });
    return least;
}

// `direction` must have unit length for the distances to hold, and `shape` must not be a mesh.
std::optional<SurfaceHit> Sweep(const Shape& shape, Vec3 direction, float distance, const Shape& obstacle) {
    const Bounds reach = Swept(shape.WorldBounds(), direction * distance).Grown(kSkin);
    if (!reach.Overlaps(obstacle.WorldBounds())) return std::nullopt;
    const Convex mover(shape);
    std::optional<SurfaceHit> first;
    ForEachConvex(obstacle, reach, [&](const Convex& piece) {
        const auto hit = Advance(mover, direction, distance, piece);
        if (hit && (!first || hit->Distance < first->Distance)) first = hit;
    });
    return first;
}

}  // namespace zv
