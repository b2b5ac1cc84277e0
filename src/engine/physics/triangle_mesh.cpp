/*
 * Wraps a triangle list in Bullet's bounding volume tree and searches it for meshes placed in the
 * world. One tree in local space serves all placements: queries are taken into that space by
 * ToLocal, and what is found is scaled, turned and moved back.
 */
#include "engine/physics/triangle_mesh.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/diagnostics.h"
#include "engine/physics/bullet_math.h"

namespace zv {
namespace {

// Undoes the placement in reverse order: position, rotation, then scale. No component of the scale
// may be zero.
Vec3 ToLocal(const Shape& placed, Vec3 point) {
    return Inverse(placed.Rotation) * (point - placed.Center) / placed.Half;
}

struct NearestTriangle : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
        Normal = FromBullet(normal);
        // Bullet takes the returned fraction as its new limit, so only nearer triangles are
        // reported after this and the last Normal kept is the nearest one's.
        return fraction;
    }

    std::optional<Vec3> Normal;
};

struct TriangleVisitor : btTriangleCallback {
    TriangleVisitor(const Shape& placed, const std::function<void(const Triangle&)>& visit)
        : Placed(placed), Visit(visit) {}

    void processTriangle(btVector3* corners, int, int) override {
        Triangle triangle;
        for (int i = 0; i < 3; ++i) {
            triangle[i] = Placed.Center + Placed.Rotation * (FromBullet(corners[i]) * Placed.Half);
        }
        Visit(triangle);
    }

    const Shape& Placed;
    const std::function<void(const Triangle&)>& Visit;
};

}  // namespace

TriangleMesh::TriangleMesh(const std::vector<Vec3>& vertices, const std::vector<int>& indices) : vertices_(vertices) {
    if (indices.empty() || indices.size() % 3 != 0) {
        throw Error("A mesh collider needs three indices for each triangle, not {}", indices.size());
    }
    // Checked before the vertices are read below, where a bad index would reach outside the
    // vector.
    for (const int index : indices) {
        if (index < 0 || index >= std::ssize(vertices)) {
            throw Error("A mesh collider's index {} is outside its {} vertices", index, vertices.size());
        }
    }
    for (size_t i = 0; i < indices.size(); i += 3) {
        triangles_.addTriangle(ToBullet(vertices[indices[i]]), ToBullet(vertices[indices[i + 1]]),
                               ToBullet(vertices[indices[i + 2]]));
    }
    for (const Vec3& vertex : vertices) bounds_.Include(vertex);
    // The shape refers to triangles_ instead of copying it, so triangles_ has to outlive it.
    shape_ = std::make_unique<btBvhTriangleMeshShape>(&triangles_, true);
}

std::optional<SurfaceHit> TriangleMesh::Raycast(const Shape& placed, Vec3 origin, Vec3 direction,
                                                float max_distance) const {
    const Bounds bounds = placed.WorldBounds();
    // No point of the bounds is farther than their nearest-known corner plus their diagonal.
    // Cutting the ray there keeps the hit fraction precise even when max_distance is huge.
    const float length =
        std::min(max_distance, glm::distance(origin, bounds.Min) + glm::distance(bounds.Min, bounds.Max));
    const btVector3 from = ToBullet(ToLocal(placed, origin));
    const btVector3 to = ToBullet(ToLocal(placed, origin + direction * length));
    NearestTriangle nearest(from, to);
    shape_->performRaycast(&nearest, from, to);
    if (!nearest.Normal) return std::nullopt;
    // Placement keeps proportions along a line, so the local fraction times the world length is
    // the world distance. A normal is divided by the scale to stay upright on a stretched surface:
    // with scale (2, 1, 1), (0.71, 0.71, 0) becomes (0.45, 0.89, 0).
    return SurfaceHit{float(nearest.m_hitFraction) * length,
                      glm::normalize(placed.Rotation * (*nearest.Normal / placed.Half))};
}

void TriangleMesh::ForEachTriangle(const Shape& placed, const Bounds& near,
                                   const std::function<void(const Triangle&)>& visit) const {
    const Vec3 center = ToLocal(placed, near.Center());
    // Half the diagonal is the radius of a ball around the box, which covers it whatever the
    // rotation. Triangles somewhat outside `near` can therefore be visited too.
    const Vec3 reach = glm::distance(near.Min, near.Max) / 2 / glm::abs(placed.Half);
    TriangleVisitor visitor(placed, visit);
    shape_->processAllTriangles(&visitor, ToBullet(center - reach), ToBullet(center + reach));
}

}  // namespace zv
