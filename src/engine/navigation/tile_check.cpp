/*
 * Tests the counts and indices in a mesh's parameters and tiles, which Detour follows without
 * looking, and throws at the first that is out of range. `CheckParams` comes before `CheckTile`,
 * which measures a tile against those parameters. Within a tile, `LayOut` goes first: it finds
 * where the arrays start and that the data holds them all, and the later checks read through its
 * pointers.
 */
#include "engine/navigation/tile_check.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/diagnostics.h"

namespace zv {
namespace {

// Far above any tile the baker makes, and low enough that no size below can overflow.
constexpr int kMostItems = 1 << 20;
constexpr int kMostPolygonsPerTile = 1 << 16;

constexpr std::uint64_t Align4(std::uint64_t size) {
    // Rounds up to a multiple of four: 5 becomes 8, and 8 stays 8.
    return (size + 3) & ~std::uint64_t(3);
}

[[noreturn]] void Damaged(std::string_view what) {
    throw Error("the navigation mesh is damaged ({})", what);
}

void Require(bool holds, std::string_view what) {
    if (!holds) Damaged(what);
}

/// The file's bytes need not be aligned for these types.
template <class T>
T Item(const unsigned char* array, size_t index) {
    T item;
    std::memcpy(&item, array + index * sizeof(T), sizeof item);
    return item;
}

/// The arrays of a tile, in Detour's order, where Detour will look for them.
struct TileLayout {
    // The header is a copy, but the pointers lead into the bytes given to `LayOut` and last only
    // as long as those do.
    dtMeshHeader Header;
    const unsigned char* Polygons;
    const unsigned char* Details;
    const unsigned char* DetailTriangles;
    const unsigned char* Tree;
    const unsigned char* Links;
};

TileLayout LayOut(std::string_view data) {
    Require(data.size() >= sizeof(dtMeshHeader), "a tile is too short for its header");
    const auto* start = reinterpret_cast<const unsigned char*>(data.data());
    const auto header = Item<dtMeshHeader>(start, 0);
    Require(header.magic == DT_NAVMESH_MAGIC && header.version == DT_NAVMESH_VERSION, "a tile is of another kind");
    for (const int count :
         {header.polyCount, header.vertCount, header.maxLinkCount, header.detailMeshCount, header.detailVertCount,
          header.detailTriCount, header.bvNodeCount, header.offMeshConCount}) {
        // A negative count would become a huge unsigned size in the sums below.
        Require(count >= 0 && count <= kMostItems, "a tile has an impossible count");
    }
    std::uint64_t at = Align4(sizeof(dtMeshHeader));
    // Returns where the next array starts and moves on past it. The calls must keep Detour's
    // order, and arrays that are not checked still have to be stepped over.
    auto next = [&](std::uint64_t size) {
        const std::uint64_t from = at;
        at += Align4(size);
        return start + from;
    };
    next(sizeof(float) * 3 * header.vertCount);
    const unsigned char* polygons = next(sizeof(dtPoly) * header.polyCount);
    next(sizeof(dtLink) * header.maxLinkCount);
    const unsigned char* details = next(sizeof(dtPolyDetail) * header.detailMeshCount);
    next(sizeof(float) * 3 * header.detailVertCount);
    const unsigned char* triangles = next(4 * header.detailTriCount);
    const unsigned char* tree = next(sizeof(dtBVNode) * header.bvNodeCount);
    const unsigned char* links = next(sizeof(dtOffMeshConnection) * header.offMeshConCount);
    // No array is read before this has held. Bytes left over at the end are allowed.
    Require(at <= data.size(), "a tile is shorter than its counts");
    return {header, polygons, details, triangles, tree, links};
}

void CheckPolygon(const TileLayout& tile, int index) {
    const dtMeshHeader& header = tile.Header;
    const auto polygon = Item<dtPoly>(tile.Polygons, index);
    // Ground polygons come first in the array, and those of off-mesh connections follow from
    // `offMeshBase`.
    const bool ground = index < header.offMeshBase;
    Require(polygon.getType() == (ground ? DT_POLYTYPE_GROUND : DT_POLYTYPE_OFFMESH_CONNECTION),
            "a polygon is of the wrong type");
    // Must come before the loop, which uses this count to index arrays of fixed size.
    Require(ground ? polygon.vertCount >= 3 && polygon.vertCount <= DT_VERTS_PER_POLYGON : polygon.vertCount == 2,
            "a polygon has an impossible number of corners");
    for (int c = 0; c < polygon.vertCount; ++c) {
        Require(polygon.verts[c] < header.vertCount, "a polygon's corner is out of range");
        const unsigned short neighbour = polygon.neis[c];
        // Neighbours are stored as index plus one, with 0 for none, so the count itself is valid:
        // among 10 polygons, 10 means the last. With DT_EXT_LINK set, the value names a side of
        // the tile instead.
        Require((neighbour & DT_EXT_LINK) || neighbour <= header.polyCount, "a polygon's neighbour is out of range");
    }
    if (!ground) return;

    const auto detail = Item<dtPolyDetail>(tile.Details, index);
    // Added in 64 bits, because a base near the top of its 32-bit range would wrap round and seem
    // to fit.
    Require(std::uint64_t(detail.vertBase) + detail.vertCount <= std::uint64_t(header.detailVertCount) &&
                std::uint64_t(detail.triBase) + detail.triCount <= std::uint64_t(header.detailTriCount),
            "a polygon's detail is out of range");
    for (std::uint64_t t = detail.triBase; t < std::uint64_t(detail.triBase) + detail.triCount; ++t) {
        for (int corner = 0; corner < 3; ++corner) {
            // Low numbers mean the polygon's own corners and the next ones its extra detail
            // vertices: with 4 corners and 2 extras, 0 to 5 are valid. The fourth byte of each
            // triangle is not a corner.
            Require(tile.DetailTriangles[t * 4 + corner] < polygon.vertCount + detail.vertCount,
                    "a detail triangle's corner is out of range");
        }
    }
}

void CheckTree(const TileLayout& tile) {
    const int count = tile.Header.bvNodeCount;
    for (int n = 0; n < count; ++n) {
        const int index = Item<dtBVNode>(tile.Tree, n).i;
        // A node holds a polygon's index or, if negative, how many nodes to skip, which may lead
        // to the end but not past it: of 10 nodes, node 7 may hold -3 but not -4. The test against
        // `-count` comes first so that the negation cannot overflow.
        Require(index >= 0 ? index < tile.Header.polyCount : index >= -count && -index <= count - n,
                "a search node is out of range");
    }
}

void CheckLinks(const TileLayout& tile) {
    for (int l = 0; l < tile.Header.offMeshConCount; ++l) {
        const unsigned short polygon = Item<dtOffMeshConnection>(tile.Links, l).poly;
        Require(polygon >= tile.Header.offMeshBase && polygon < tile.Header.polyCount,
                "a link's polygon is out of range");
    }
}

}  // namespace

void CheckTile(std::string_view data, const dtNavMeshParams& params) {
    const TileLayout tile = LayOut(data);
    const dtMeshHeader& header = tile.Header;
    // A polygon reference has only as many bits for the index as `maxPolys` needs, so a higher
    // index would run into the tile's bits.
    Require(header.polyCount <= params.maxPolys, "a tile has more polygons than the mesh allows");
    // Ground polygons and connections together must fill the array exactly, as 12 and 2 make 14.
    // `CheckPolygon` relies on this, and on there being a detail entry for every ground polygon.
    Require(header.offMeshBase >= 0 && header.offMeshBase + header.offMeshConCount == header.polyCount &&
                header.detailMeshCount >= header.offMeshBase,
            "a tile's counts disagree");
    for (int p = 0; p < header.polyCount; ++p) CheckPolygon(tile, p);
    CheckTree(tile);
    CheckLinks(tile);
}

void CheckParams(const dtNavMeshParams& params, int tile_count) {
    const bool finite = std::isfinite(params.orig[0]) && std::isfinite(params.orig[1]) && std::isfinite(params.orig[2]);
    Require(finite && params.tileWidth > 0 && params.tileHeight > 0 && std::isfinite(params.tileWidth) &&
                std::isfinite(params.tileHeight),
            "its grid is impossible");
    // Ties what Detour sets aside for tiles to what the file really holds, and turns down a file
    // with no tiles.
    Require(params.maxTiles >= 1 && params.maxTiles <= tile_count, "its tile count disagrees with its tiles");
    Require(params.maxPolys >= 1 && params.maxPolys <= kMostPolygonsPerTile, "its polygon count is impossible");
}

}  // namespace zv
