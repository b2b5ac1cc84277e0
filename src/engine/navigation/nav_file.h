#pragma once

#include <DetourNavMesh.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace zv {

/// Polygon flags. Ground that cannot be reached has none.
inline constexpr unsigned short kWalkableFlag = 1;
inline constexpr unsigned short kBarredFlag = 2;
/// The area type of the ground under a barrier.
inline constexpr unsigned char kBarrierArea = 1;

std::unique_ptr<dtNavMesh> NewDetourMesh(const dtNavMeshParams& params);
/// Adds a copy of one tile's data. Throws if Detour refuses it.
void AddTile(dtNavMesh& mesh, std::string_view data);

std::string WriteNavFile(const dtNavMesh& mesh);
/// Throws on anything that `WriteNavFile` did not write.
std::unique_ptr<dtNavMesh> ReadNavFile(std::string_view bytes);

inline Vec3 CornerOf(const dtMeshTile& tile, const dtPoly& polygon, int corner) {
    const float* vertex = &tile.verts[3 * polygon.verts[corner]];
    return {vertex[0], vertex[1], vertex[2]};
}

/// Calls `visit(tile, polygon, reference)` for every polygon.
template <class Visit>
void ForEachPolygon(const dtNavMesh& mesh, Visit visit) {
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile& tile = *mesh.getTile(t);
        if (!tile.header) continue;
        const dtPolyRef base = mesh.getPolyRefBase(&tile);
        for (int p = 0; p < tile.header->polyCount; ++p) visit(tile, tile.polys[p], base | dtPolyRef(p));
    }
}

}  // namespace zv
