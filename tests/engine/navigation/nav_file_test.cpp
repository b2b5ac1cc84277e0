/*
 * Checks that the reader of baked navigation meshes refuses a file whose sizes, counts or indices
 * don't fit together. A small yard is baked once; for each row the bytes are read into a new mesh,
 * one field of its first tile is spoiled, and the mesh is written and read again.
 */
#include "engine/navigation/nav_file.h"

#include <functional>

#include "engine/navigation/nav_bake.h"
#include "support/engine_test.h"
#include "support/yard.h"

namespace zv {
namespace {

using NavFileTest = EngineTest;

struct Tampering {
    const char* Name;
    std::function<void(dtMeshTile&)> Change;
};

/// Each changes the first tile of a good mesh; the file is then written afresh, so that its checksum holds.
const Tampering kTamperings[] = {
    {"an 8-byte tile", [](dtMeshTile& tile) { tile.dataSize = 8; }},
    {"a million corners", [](dtMeshTile& tile) { tile.header->vertCount = 1'000'000; }},
    {"a negative count", [](dtMeshTile& tile) { tile.header->detailTriCount = -1; }},
    {"more polygons than the mesh has room for", [](dtMeshTile& tile) { tile.header->polyCount += 1; }},
    {"a corner past the last", [](dtMeshTile& tile) { tile.polys[0].verts[1] = tile.header->vertCount; }},
    {"a neighbour past the last", [](dtMeshTile& tile) { tile.polys[0].neis[0] = tile.header->polyCount + 1; }},
    {"seven corners", [](dtMeshTile& tile) { tile.polys[0].vertCount = DT_VERTS_PER_POLYGON + 1; }},
    {"detail past the end", [](dtMeshTile& tile) { tile.detailMeshes[0].triBase = 1u << 30; }},
    {"a search node past the last polygon", [](dtMeshTile& tile) { tile.bvTree[0].i = tile.header->polyCount; }},
    {"a search jump past the end", [](dtMeshTile& tile) { tile.bvTree[0].i = -tile.header->bvNodeCount - 1; }},
};

TEST_F(NavFileTest, EverySizeCountAndIndexIsCheckedBeforeDetourSeesIt) {
    yard::Block(GetScene(), {-10, -1, -10}, {10, 0, 10});
    const std::string baked = BakeNavMesh(GetScene());
    // If the untouched bytes were refused too, the throws below would prove nothing.
    ASSERT_NO_THROW(ReadNavFile(baked));

    for (const Tampering& tampering : kTamperings) {
        // Each row gets its own mesh, so that damage doesn't add up and hide which check caught
        // it.
        const auto mesh = ReadNavFile(baked);
        // Detour's public getTile is the const one, hence the const reference and the cast after
        // it.
        const dtNavMesh& read = *mesh;
        auto& tile = const_cast<dtMeshTile&>(*read.getTile(0));
        ASSERT_TRUE(tile.header && tile.header->polyCount > 0 && tile.header->bvNodeCount > 0);
        const int size = tile.dataSize;
        // Most rows go just one past the limit. Detour stores a neighbour as its index plus one,
        // so with 5 polygons 5 is still good and the row writes 6.
        tampering.Change(tile);
        const std::string crafted = WriteNavFile(*mesh);
        // The size goes back once the file is written; the other changes stay, as this mesh is
        // dropped at the end of the round.
        tile.dataSize = size;
        EXPECT_THROW(ReadNavFile(crafted), Error) << tampering.Name;
    }
}

}  // namespace
}  // namespace zv
