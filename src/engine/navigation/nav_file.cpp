/*
 * Turns a Detour mesh into one string and back: a signature, a checksum of what follows it, the
 * mesh's parameters, then each used tile as its byte count and its raw data. Reading eats the view
 * from the front, and tests the signature, the checksum, the parameters and every tile before
 * Detour gets any of it. Structs are written as they lie in memory, so writer and reader must
 * agree on their layout and byte order.
 */
#include "engine/navigation/nav_file.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/diagnostics.h"
#include "engine/navigation/tile_check.h"

namespace zv {
namespace {

constexpr std::string_view kSignature = "ZVNAV001";

/// Detour trusts its data completely, so a damaged file must be caught before it gets there.
std::uint64_t Checksum(std::string_view bytes) {
    // 64-bit FNV-1a. The bytes are taken as unsigned, so that one above 127 is not sign-extended
    // into the hash.
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

template <class T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string_view Take(std::string_view& bytes, size_t count) {
    // Tested first, because `substr` would quietly return less and `remove_prefix` must not go
    // past the end.
    if (bytes.size() < count) throw Error("the navigation mesh is cut short");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

template <class T>
T Take(std::string_view& bytes) {
    T value;
    std::memcpy(&value, Take(bytes, sizeof value).data(), sizeof value);
    return value;
}

}  // namespace

std::unique_ptr<dtNavMesh> NewDetourMesh(const dtNavMeshParams& params) {
    auto mesh = std::make_unique<dtNavMesh>();
    if (dtStatusFailed(mesh->init(&params))) {
        throw Error("a navigation mesh can't have {} tiles of {} polygons", params.maxTiles, params.maxPolys);
    }
    return mesh;
}

void AddTile(dtNavMesh& mesh, std::string_view data) {
    // With DT_TILE_FREE_DATA the mesh frees this copy itself, so it has to come from `dtAlloc`.
    // When the tile is refused, the copy is still ours to free.
    auto* copy = static_cast<unsigned char*>(dtAlloc(data.size(), DT_ALLOC_PERM));
    std::memcpy(copy, data.data(), data.size());
    if (dtStatusSucceed(mesh.addTile(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA, 0, nullptr))) return;
    dtFree(copy);
    throw Error("the navigation mesh has a tile that does not fit");
}

std::string WriteNavFile(const dtNavMesh& mesh) {
    std::string body;
    Append(body, *mesh.getParams());
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile& tile = *mesh.getTile(i);
        if (!tile.header) continue;
        Append(body, static_cast<std::uint32_t>(tile.dataSize));
        body.append(reinterpret_cast<const char*>(tile.data), tile.dataSize);
    }
    std::string file(kSignature);
    Append(file, Checksum(body));
    return file + body;
}

std::unique_ptr<dtNavMesh> ReadNavFile(std::string_view bytes) {
    if (Take(bytes, kSignature.size()) != kSignature) throw Error("this is not a navigation mesh");
    const auto checksum = Take<std::uint64_t>(bytes);
    if (checksum != Checksum(bytes)) throw Error("the navigation mesh is damaged");
    const auto params = Take<dtNavMeshParams>(bytes);
    std::vector<std::string_view> tiles;
    // No tile count is stored: tiles run on until the bytes are used up.
    while (!bytes.empty()) {
        const auto size = Take<std::uint32_t>(bytes);
        tiles.push_back(Take(bytes, size));
    }
    CheckParams(params, std::ssize(tiles));
    for (const std::string_view tile : tiles) CheckTile(tile, params);
    auto mesh = NewDetourMesh(params);
    for (const std::string_view tile : tiles) AddTile(*mesh, tile);
    return mesh;
}

}  // namespace zv
