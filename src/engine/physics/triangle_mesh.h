#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/shape.h"

namespace zv {

using Triangle = std::array<Vec3, 3>;

/// The triangles of a mesh collider in its node's space, indexed for searching. Copies of the collider share it.
class TriangleMesh {
public:
    TriangleMesh(const std::vector<Vec3>& vertices, const std::vector<int>& indices);

    const std::vector<Vec3>& Vertices() const { return vertices_; }
    const Bounds& LocalBounds() const { return bounds_; }
    btBvhTriangleMeshShape* BulletShape() const { return shape_.get(); }

    /// These work in the world, on the mesh as `placed` puts it there.
    std::optional<SurfaceHit> Raycast(const Shape& placed, Vec3 origin, Vec3 direction, float max_distance) const;
    void ForEachTriangle(const Shape& placed, const Bounds& near,
                         const std::function<void(const Triangle&)>& visit) const;

private:
    std::vector<Vec3> vertices_;
    Bounds bounds_;
    btTriangleMesh triangles_;
    std::unique_ptr<btBvhTriangleMeshShape> shape_;
};

}  // namespace zv
