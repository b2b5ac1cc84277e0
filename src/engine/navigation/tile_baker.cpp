/*
 * Bakes the triangles around one square into the data of a Detour tile. The constructor of
 * `TileBaker` settles the cell size and grid, then `FindGround`, `Outline` and `Pack` must run in
 * that order, as each works on what the one before left in the members. The grid reaches past the
 * square on every side, so that ground at the edge is judged with its surroundings. A tile without
 * triangles or polygons comes out as an empty string.
 */
#include "engine/navigation/tile_baker.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <memory>

#include "engine/core/diagnostics.h"
#include "engine/navigation/nav_file.h"

namespace zv {
namespace {

constexpr int kTileCells = 128;
constexpr int kSpareBorderCells = 3;
/// Open level ground, which is most of the school, has no detail to lose and is baked with cells this much wider.
constexpr int kOpenGroundCoarsening = 4;
constexpr float kCellHeight = 0.05f;
// Counted in cells, so the area depends on the cell size: 16 cells cover 0.16 square units at 0.1,
// but 2.56 on open ground at 0.4.
constexpr int kLeastRegionCells = 16;
constexpr int kMergedRegionCells = 400;
constexpr float kEdgeErrorCells = 1;
constexpr float kHeightSampleCells = 6;
constexpr float kHeightError = 0.08f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

int Cells(float length, float cell_size) {
    // Rounds up, with a little slack so that float error does not add a cell: 0.2 / 0.1 gives 2,
    // and 0.25 / 0.1 gives 3.
    return static_cast<int>(std::ceil(length / cell_size - 0.001f));
}

bool IsOpenGround(const TileInput& input) {
    const std::vector<Vec3>& corners = input.Corners;
    for (size_t i = 0; i < corners.size(); i += 3) {
        // Each triangle has to be level in itself; heights are not compared between triangles. A
        // barrier also rules out the coarse cells, as its outline needs the fine ones.
        if (corners[i].y != corners[i + 1].y || corners[i].y != corners[i + 2].y) return false;
    }
    return input.Barriers.empty();
}

/// Recast's pipeline for one tile: triangles to voxels to regions to polygons.
class TileBaker {
public:
    TileBaker(const TileInput& input, const NavBakeSettings& settings) : input_(input), settings_(settings) {
        const int coarsening = IsOpenGround(input) ? kOpenGroundCoarsening : 1;
        // With the default settings a fine tile has cells of 0.1, a radius of 2, a border of 5 and
        // 138 cells a side. A coarse one has 0.4, 1, 4 and 40. Without the border both span 12.8,
        // so coarse and fine tiles fit the same grid.
        cell_ = settings.CellSize * static_cast<float>(coarsening);
        radius_ = Cells(settings.AgentRadius, cell_);
        border_ = radius_ + kSpareBorderCells;
        side_ = kTileCells / coarsening + 2 * border_;
    }

    std::string Bake() {
        FindGround();
        Outline();
        return polygons_->npolys > 0 ? Pack() : std::string();
    }

private:
    void Check(bool succeeded) const {
        if (succeeded) return;
        throw Error("the navigation bake failed near x {}, z {}", input_.Square.Center().x, input_.Square.Center().z);
    }

    void FindGround() {
        const int headroom = Cells(settings_.AgentHeight, kCellHeight);
        const int climb = Cells(settings_.StepHeight, kCellHeight);
        const Vec3 border = Vec3(cell_, 0, cell_) * static_cast<float>(border_);
        const Bounds bounds{input_.Square.Min - border, input_.Square.Max + border};
        const Owned<rcHeightfield> voxels(rcAllocHeightfield(), rcFreeHeightField);
        Check(rcCreateHeightfield(&context_, *voxels, side_, side_, &bounds.Min.x, &bounds.Max.x, cell_, kCellHeight));

        const float least_upness = std::cos(settings_.MaxSlope * kDegToRad);
        for (size_t i = 0; i < input_.Corners.size(); i += 3) {
            const Vec3* corner = &input_.Corners[i];
            const Vec3 normal = glm::cross(corner[1] - corner[0], corner[2] - corner[0]);
            // The normal's y over its length is the cosine of the slope. `abs` accepts either
            // winding, and a triangle without area fails, as 0 is not above 0. Steep triangles are
            // still rasterized, because they block the way.
            const bool gentle = std::abs(normal.y) > least_upness * Length(normal);
            Check(rcRasterizeTriangle(&context_, &corner[0].x, &corner[1].x, &corner[2].x,
                                      gentle ? RC_WALKABLE_AREA : RC_NULL_AREA, *voxels, climb));
        }
        // This filter can make low obstacles walkable, while the next two only take ground away,
        // so it goes first and they judge its result.
        rcFilterLowHangingWalkableObstacles(&context_, climb, *voxels);
        rcFilterLedgeSpans(&context_, headroom, climb, *voxels);
        rcFilterWalkableLowHeightSpans(&context_, headroom, *voxels);

        Check(rcBuildCompactHeightfield(&context_, headroom, climb, *voxels, *ground_));
        // Draws the ground in by the agent's radius, so that a path along its edge keeps the
        // mover's body clear of walls.
        Check(rcErodeWalkableArea(&context_, radius_, *ground_));
        // Marking changes the area type but leaves the ground walkable. Regions do not cross area
        // types, so polygon edges follow the box and a barrier can be opened or shut later by
        // flags alone.
        for (const Bounds& barrier : input_.Barriers) {
            rcMarkBoxArea(&context_, &barrier.Min.x, &barrier.Max.x, kBarrierArea, *ground_);
        }
    }

    void Outline() {
        Check(rcBuildDistanceField(&context_, *ground_));
        Check(rcBuildRegions(&context_, *ground_, border_, kLeastRegionCells, kMergedRegionCells));
        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        Check(rcBuildContours(&context_, *ground_, kEdgeErrorCells, 0, *contours));
        // The polygon mesh then stays empty, which `Bake` turns into an empty string.
        if (contours->nconts == 0) return;
        Check(rcBuildPolyMesh(&context_, *contours, DT_VERTS_PER_POLYGON, *polygons_));
        Check(rcBuildPolyMeshDetail(&context_, *polygons_, *ground_, kHeightSampleCells * cell_, kHeightError,
                                    *heights_));
    }

    std::string Pack() const {
        // Recast leaves the flags at zero, which the mesh's filter would treat as out of reach.
        std::fill_n(polygons_->flags, polygons_->npolys, kWalkableFlag);
        dtNavMeshCreateParams params{};
        params.verts = polygons_->verts;
        params.vertCount = polygons_->nverts;
        params.polys = polygons_->polys;
        params.polyAreas = polygons_->areas;
        params.polyFlags = polygons_->flags;
        params.polyCount = polygons_->npolys;
        params.nvp = polygons_->nvp;
        params.detailMeshes = heights_->meshes;
        params.detailVerts = heights_->verts;
        params.detailVertsCount = heights_->nverts;
        params.detailTris = heights_->tris;
        params.detailTriCount = heights_->ntris;
        params.walkableHeight = settings_.AgentHeight;
        params.walkableRadius = settings_.AgentRadius;
        params.walkableClimb = settings_.StepHeight;
        params.tileX = input_.X;
        // Detour's second grid axis runs along the world's z.
        params.tileY = input_.Z;
        rcVcopy(params.bmin, polygons_->bmin);
        rcVcopy(params.bmax, polygons_->bmax);
        params.cs = cell_;
        params.ch = kCellHeight;
        params.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        Check(dtCreateNavMeshData(&params, &data, &size));
        // The buffer belongs to Detour's allocator, so it is copied and given back with `dtFree`.
        std::string bytes(reinterpret_cast<const char*>(data), size);
        dtFree(data);
        return bytes;
    }

    const TileInput& input_;
    const NavBakeSettings& settings_;
    float cell_ = 0;
    int radius_ = 0;
    int border_ = 0;
    int side_ = 0;
    rcContext context_{false};
    Owned<rcCompactHeightfield> ground_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

float TileSize(const NavBakeSettings& settings) {
    return kTileCells * settings.CellSize;
}

float TileMargin(const NavBakeSettings& settings) {
    // Callers need the margin before the cell size is known, so it allows for the wider, coarse
    // border. The extra cell covers the rounding up of the radius: by default this gives 0.2 + 4 *
    // 4 * 0.1 = 1.8, against a coarse border of 1.6.
    return settings.AgentRadius + (kSpareBorderCells + 1) * kOpenGroundCoarsening * settings.CellSize;
}

std::string BakeTile(const TileInput& input, const NavBakeSettings& settings) {
    return input.Corners.empty() ? std::string() : TileBaker(input, settings).Bake();
}

}  // namespace zv
