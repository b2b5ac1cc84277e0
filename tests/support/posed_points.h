#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace zv {

/// Where the figure's skinned vertices are in the world, as its bones stand now.
inline std::vector<Vec3> PosedPoints(const SkinnedMeshRenderer& renderer) {
    const Mesh& mesh = *renderer.GetMesh();
    std::vector<Vec3> points;
    points.reserve(mesh.Vertices.size());
    for (const Vertex& vertex : mesh.Vertices) {
        Vec4 at(0);
        for (size_t i = 0; i < vertex.Skin.Bones.size(); ++i) {
            const int bone = vertex.Skin.Bones[i];
            at += vertex.Skin.Weights[i] *
                  (renderer.Bones[bone]->WorldMatrix() * mesh.BindPoses[bone] * Vec4(vertex.Position, 1));
        }
        points.emplace_back(at);
    }
    return points;
}

}  // namespace zv
