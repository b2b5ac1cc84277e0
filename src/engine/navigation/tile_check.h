#pragma once

#include <DetourNavMesh.h>

#include <string_view>

namespace zv {

/// Throws unless every size, count and index in a tile's data lies inside it, since Detour trusts them all.
void CheckTile(std::string_view data, const dtNavMeshParams& params);
/// Throws on parameters that Detour would take but could not live with.
void CheckParams(const dtNavMeshParams& params, int tile_count);

}  // namespace zv
