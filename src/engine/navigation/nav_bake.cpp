/*
 * Bakes the scene's solid colliders into the contents of a navigation file. Their triangles and
 * the barriers are dealt out to a grid of tiles, the tiles are baked on several threads, and the
 * results are joined into one Detour mesh. A flood over the links between polygons then finds the
 * ground worth keeping, and the rest is switched off before the mesh is written. Input that leaves
 * nothing to walk on ends in an Error.
 */
#include "engine/navigation/nav_bake.h"

#include <DetourNavMeshQuery.h>

#include <atomic>
#include <future>
#include <set>
#include <thread>

#include "engine/core/diagnostics.h"
#include "engine/navigation/nav_file.h"
#include "engine/navigation/obstacles.h"
#include "engine/navigation/tile_baker.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene.h"

namespace zv {
namespace {

constexpr unsigned kMostThreads = 4;
// Counts every square of the grid, empty ones too; 64 by 64 is the most for a square area.
constexpr int kMostTiles = 4096;
// Half extents, so ground is sought up to 1 to either side of a seed along each axis.
const Vec3 kSeedReach{1, 1, 1};

// Returns a flat list in world space in which each three corners in a row make a triangle;
// BakeNavMesh walks it in threes.
std::vector<Vec3> StructureCorners(Scene& scene) {
    std::vector<Vec3> corners;
    for (const Collider* collider : scene.FindAll<Collider>()) {
        // A CharacterController is found as a Collider too, so without the cast the characters in
        // the scene would be baked in as structure.
        if (!collider->IsEnabled() || collider->IsTrigger() || collider->IsPassable() || collider->AttachedBody() ||
            collider->IsCastOnly() || dynamic_cast<const CharacterController*>(collider)) {
            continue;
        }
        const std::vector<Vec3> own = collider->WorldShape().Triangles();
        corners.insert(corners.end(), own.begin(), own.end());
    }
    return corners;
}

/// Deals the scene's triangles and barriers out to the squares of a grid.
class TileGrid {
public:
    TileGrid(const Bounds& area, const NavBakeSettings& settings)
        : origin_(area.Min), size_(TileSize(settings)), margin_(TileMargin(settings)) {
        // The far edge gets a column of its own: 25 m of ground with tiles of 10 m gives
        // floor(2.5) + 1 = 3.
        columns_ = Column(area.Max.x) + 1;
        rows_ = Row(area.Max.z) + 1;
        // Widened first, because the product of two large ints could overflow before it is
        // compared.
        if (std::int64_t{columns_} * rows_ > kMostTiles) {
            throw Error("{} by {} m is too much ground for one navigation mesh", area.Size().x, area.Size().z);
        }
        // Tiles are stored row by row, and ForEachNear relies on this when it finds one at z *
        // columns_ + x.
        for (int z = 0; z < rows_; ++z) {
            for (int x = 0; x < columns_; ++x) {
                const Vec3 corner = origin_ + Vec3(x, 0, z) * size_;
                Tiles.push_back({x, z, {corner, corner + Vec3(size_, area.Size().y, size_)}});
            }
        }
    }

    std::vector<TileInput> Tiles;

    // Visits each tile whose square, widened by the margin, meets the bounds. With tiles of 10 and
    // a margin of 1, bounds from 9.5 to 9.8 grow to 8.5 to 10.8 and reach columns 0 and 1, so
    // neighbours see the same geometry along their border. Parts outside the grid are cut off by
    // the clamped loops.
    template <class Visit>
    void ForEachNear(const Bounds& bounds, Visit visit) {
        const Bounds near = bounds.Grown(margin_);
        for (int z = std::max(Row(near.Min.z), 0); z <= std::min(Row(near.Max.z), rows_ - 1); ++z) {
            for (int x = std::max(Column(near.Min.x), 0); x <= std::min(Column(near.Max.x), columns_ - 1); ++x) {
                visit(Tiles[z * columns_ + x]);
            }
        }
    }

private:
    // The floor matters left of the origin: -0.5 has to become -1, where a bare cast would give 0
    // and pull outside geometry into the first column.
    int Column(float x) const { return static_cast<int>(std::floor((x - origin_.x) / size_)); }
    int Row(float z) const { return static_cast<int>(std::floor((z - origin_.z) / size_)); }

    Vec3 origin_;
    float size_;
    float margin_;
    int columns_ = 0;
    int rows_ = 0;
};

// Each result goes into the slot of its tile, so the order doesn't depend on which thread finishes
// first.
std::vector<std::string> BakeTiles(const std::vector<TileInput>& tiles, const NavBakeSettings& settings) {
    std::vector<std::string> baked(tiles.size());
    // Workers draw tile numbers from this counter. No two get the same one, and the vector never
    // grows meanwhile, so the writes need no lock.
    std::atomic<size_t> next = 0;
    // Declared after the data that the workers use: if one throws, the futures are destroyed first
    // and wait for the others while that data still exists.
    std::vector<std::future<void>> workers;
    // hardware_concurrency may return 0 when it can't tell; the clamp still leaves one worker.
    for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (size_t tile = next++; tile < tiles.size(); tile = next++)
                baked[tile] = BakeTile(tiles[tile], settings);
        }));
    }
    // An exception from BakeTile comes out here, in the calling thread.
    for (auto& worker : workers) worker.get();
    std::erase(baked, "");
    return baked;
}

std::unique_ptr<dtNavMesh> Assemble(const std::vector<std::string>& tiles, Vec3 origin, float tile_size) {
    dtNavMeshParams params{{origin.x, origin.y, origin.z}, tile_size, tile_size, static_cast<int>(tiles.size()), 1};
    for (const std::string& tile : tiles) {
        // Detour needs the largest polygon count of a single tile before the mesh is made. It is
        // read from the header at the start of each tile's data.
        params.maxPolys = std::max(params.maxPolys, reinterpret_cast<const dtMeshHeader*>(tile.data())->polyCount);
    }
    auto mesh = NewDetourMesh(params);
    for (const std::string& tile : tiles) AddTile(*mesh, tile);
    return mesh;
}

/// Polygons that can all be walked to from one another.
struct Island {
    std::vector<dtPolyRef> Polygons;
    float Area = 0;
};

// Collects all that can be reached from the start and adds it to seen. A start that was seen
// before gives an empty island with no area.
Island Flood(const dtNavMesh& mesh, dtPolyRef start, std::set<dtPolyRef>& seen) {
    Island island;
    if (seen.insert(start).second) island.Polygons.push_back(start);
    // The list doubles as the queue and grows during the loop, so it is walked by index; an
    // iterator would be invalidated.
    for (size_t i = 0; i < island.Polygons.size(); ++i) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh.getTileAndPolyByRefUnsafe(island.Polygons[i], &tile, &polygon);
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            if (seen.insert(tile->links[link].ref).second) island.Polygons.push_back(tile->links[link].ref);
        }
        const Vec3 first = CornerOf(*tile, *polygon, 0);
        // Adds up a fan of triangles around the first corner: a 2 by 2 square splits into two
        // triangles of area 2, which makes 4.
        for (int c = 2; c < polygon->vertCount; ++c) {
            const Vec3 side = CornerOf(*tile, *polygon, c - 1) - first;
            island.Area += Length(glm::cross(side, CornerOf(*tile, *polygon, c) - first)) / 2;
        }
    }
    return island;
}

std::set<dtPolyRef> SeededGround(const dtNavMesh& mesh, const std::vector<Vec3>& seeds) {
    dtNavMeshQuery query;
    // Only nearest-polygon lookups are made and no paths are searched, so a small node pool is
    // enough.
    query.init(&mesh, 64);
    const dtQueryFilter any_ground;
    std::set<dtPolyRef> reached;
    for (const Vec3& seed : seeds) {
        dtPolyRef start = 0;
        query.findNearestPoly(&seed.x, &kSeedReach.x, &any_ground, &start, nullptr);
        // The reference stays 0 when no polygon lies within reach.
        if (!start) throw Error("there is no ground at the navigation seed ({}, {}, {})", seed.x, seed.y, seed.z);
        // Only the growing set matters here; a second seed on the same island adds nothing.
        Flood(mesh, start, reached);
    }
    return reached;
}

std::set<dtPolyRef> LargestIsland(const dtNavMesh& mesh) {
    std::set<dtPolyRef> seen;
    Island largest;
    ForEachPolygon(mesh, [&](const dtMeshTile&, const dtPoly&, dtPolyRef polygon) {
        // Sharing seen means each island is flooded once. Its other polygons come back with area 0
        // and can't win, and of two equal islands the first stays.
        Island island = Flood(mesh, polygon, seen);
        if (island.Area > largest.Area) largest = std::move(island);
    });
    return {largest.Polygons.begin(), largest.Polygons.end()};
}

}  // namespace

std::string BakeNavMesh(Scene& scene, const NavBakeSettings& settings) {
    const std::vector<Vec3> corners = StructureCorners(scene);
    if (corners.empty()) throw Error("the scene has no colliders to bake a navigation mesh from");
    Bounds area;
    for (const Vec3& corner : corners) area.Include(corner);
    // An area from the settings replaces the measured one entirely, and geometry well outside it
    // reaches no tile.
    area = settings.Area.value_or(area);
    area.Min.y -= settings.StepHeight;
    area.Max.y += settings.StepHeight;

    TileGrid grid(area, settings);
    for (auto triangle = corners.begin(); triangle != corners.end(); triangle += 3) {
        Bounds bounds;
        for (int i = 0; i < 3; ++i) bounds.Include(triangle[i]);
        // The test uses the triangle's bounding box, so one large floor triangle is copied into
        // each tile it may touch.
        grid.ForEachNear(bounds,
                         [&](TileInput& tile) { tile.Corners.insert(tile.Corners.end(), triangle, triangle + 3); });
    }
    for (const NavBarrier* barrier : scene.FindAll<NavBarrier>(Search::All)) {
        const Bounds bounds = barrier->BarredBounds();
        grid.ForEachNear(bounds, [&](TileInput& tile) { tile.Barriers.push_back(bounds); });
    }

    const std::vector<std::string> tiles = BakeTiles(grid.Tiles, settings);
    if (tiles.empty()) throw Error("the scene has no walkable ground");
    // The origin and tile size must be the ones the grid used, after the change to area.Min.y, or
    // the tiles would not lie where they were baked.
    const auto mesh = Assemble(tiles, area.Min, TileSize(settings));
    const std::set<dtPolyRef> kept =
        settings.Seeds.empty() ? LargestIsland(*mesh) : SeededGround(*mesh, settings.Seeds);
    ForEachPolygon(*mesh, [&](const dtMeshTile&, const dtPoly&, dtPolyRef polygon) {
        // The polygon stays in the mesh, but without flags Detour's default filter never lets a
        // query use it.
        if (!kept.contains(polygon)) mesh->setPolyFlags(polygon, 0);
    });
    return WriteNavFile(*mesh);
}

}  // namespace zv
