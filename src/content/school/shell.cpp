/*
 * Builds the bare building from the room plans: floors, ceilings with lamps, walls, and the
 * volumes that count as indoors. For each plan BuildShell makes a sheet of floor and one of
 * ceiling, cut into cells so that the corners at walls can be darker, and then the wall runs. The
 * plans' coordinates are used unchanged, so the site must stand unturned at the world's origin.
 */
#include <set>

#include "content/props/paints.h"
#include "content/school/builders.h"
#include "content/school/walls.h"
#include "engine/core/grid.h"
#include "engine/render/renderer.h"
#include "engine/render/volumes.h"

namespace zv::school {
namespace {

using namespace paint;

constexpr float kShadowReach = 0.8f;
// A target, not an exact distance: AddLamps rounds the number of lamps and then spreads them
// evenly.
constexpr float kLampPitch = 4;

/// Whether a wall of the room passes through that point.
bool IsAtWall(const RoomPlan& room, Vec3 point) {
    constexpr float kProbe = 0.2f;
    for (const float dx : {-kProbe, kProbe}) {
        for (const float dz : {-kProbe, kProbe}) {
            // The four probes lie diagonally around the point, so a wall is noticed on either side
            // of it and at a corner too.
            if (IsDivided(room, RoomAt(room.Floor, point + Vec3(dx, 0, dz)))) return true;
        }
    }
    return false;
}

/// Where to cut a floor along one axis so that it can darken towards its walls.
std::vector<float> Cuts(const RoomPlan& room, bool along_x) {
    const float low = along_x ? room.Ground.West : room.Ground.South;
    const float high = along_x ? room.Ground.East : room.Ground.North;
    // The set sorts the cuts and drops equal ones. A room from 0 to 8 is cut at 0, 0.8, 7.2 and 8.
    std::set<float> cuts{low, low + kShadowReach, high - kShadowReach, high};
    for (const WallRun& run : WallRunsOf(room)) {
        // Halls also need cuts where a wall stops partway, such as at an opening. A run facing
        // north or south extends along x, so it matters to the x cuts alone.
        if (!room.IsHall() || along_x != (run.Towards == Side::North || run.Towards == Side::South)) continue;
        const Vec3 out = DirectionOf(run.Towards);
        const Vec3 along{out.z, 0, -out.x};
        for (const float distance : {-kShadowReach, 0.0f, run.Length, run.Length + kShadowReach}) {
            const Vec3 point = run.Start + along * distance;
            // The ends of a run are always cut. The points 0.8 beyond them, where the shade has
            // faded, are left out if another wall passes there.
            if (IsAtWall(room, point) && distance != 0 && distance != run.Length) continue;
            cuts.insert(Clamp(along_x ? point.x : point.z, low, high));
        }
    }
    return {cuts.begin(), cuts.end()};
}

/// A sheet over the whole room, darker along the walls.
void Sheet(MeshBuilder& b, const RoomPlan& room, float y, uint32_t paint, float wall_shade) {
    const std::vector<float> xs = Cuts(room, true), zs = Cuts(room, false);
    for (size_t i = 1; i < xs.size(); ++i) {
        for (size_t k = 1; k < zs.size(); ++k) {
            const std::array<Vec3, 4> corners{Vec3(xs[i - 1], y, zs[k - 1]), Vec3(xs[i - 1], y, zs[k]),
                                              Vec3(xs[i], y, zs[k]), Vec3(xs[i], y, zs[k - 1])};
            std::array<Color, 4> colors;
            std::ranges::transform(corners, colors.begin(), [&](Vec3 corner) {
                // The shade is set per corner, so it blends across the outer cells while a cell
                // with no corner at a wall stays plain.
                return Color::Hex(paint).Shaded(IsAtWall(room, corner) ? wall_shade : 1);
            });
            b.Quad(corners, colors);
        }
    }
}

void AddLamps(MeshBuilder& b, const RoomPlan& room, float y) {
    const Vec3 size = room.Ground.Between(0, 0).Size();
    // At least one lamp each way, however small the room. A length of 9 gives 2.25, so two lamps,
    // at 2.25 and 6.75 from the edge.
    const int columns = std::max(1L, std::lround(size.x / kLampPitch)),
              rows = std::max(1L, std::lround(size.z / kLampPitch));
    const bool is_gloomy = room.Kind == RoomKind::Occult || room.Kind == RoomKind::Newspaper;
    for (int n = 0; n < columns * rows; ++n) {
        const Vec3 centre{room.Ground.West + (n % columns + 0.5f) * size.x / columns, y,
                          room.Ground.South + (RowOf(n, columns) + 0.5f) * size.z / rows};
        // Turns the lamp so that its long side follows the longer side of the room.
        b.At(centre, {0, size.x > size.z ? 0.0f : 90.0f, 0}, [&] {
            b.Glow(0).Paint(kStone).Panel({0, -0.02f, 0}, {1.5f, 0.46f}, -kUp);
            // The lit panel hangs slightly below its frame so that the two surfaces do not
            // coincide, and is 0.06 smaller on each side.
            b.Glow().Paint(is_gloomy ? 0xB48CDC : kLamp).Panel({0, -0.035f, 0}, {1.38f, 0.34f}, -kUp);
        });
    }
}

void BuildFloorAndCeiling(Site& site, const RoomPlan& room) {
    const Finishes finishes = FinishesOf(room.Kind);
    const float seen_within = room.IsRoof() ? 500 : room.IsHall() ? 80 : 55;
    MeshBuilder b;
    Covered(b, finishes.Floor, [&] { Sheet(b, room, room.Y(), finishes.Floor.Paint, room.IsRoof() ? 0.9f : 0.78f); });
    site.Draw(b, "Floor", seen_within);
    site.Opaque(room.Ground.Between(room.Y() - kSlab, room.Y()));
    // A roof is open to the sky, so it has a floor but no ceiling or lamps.
    if (room.IsRoof()) return;

    const float ceiling = room.Y() + room.Height - kSlab;
    b.Glow(room.Kind == RoomKind::Toilets ? 0 : 0.45f).Inverted([&] { Sheet(b, room, ceiling, finishes.Wall, 0.84f); });
    AddLamps(b, room, ceiling);
    site.Draw(b, "Ceiling", seen_within).Get<Renderer>()->CastShadows = false;
    // Elsewhere the slab under the next floor up closes the room from above; an outbuilding has no
    // such floor.
    if (room.IsOutbuilding()) site.Opaque(room.Ground.Between(ceiling, ceiling + kSlab));
}

void MarkIndoors(Node& root) {
    // Slightly below the roof, so that somebody standing on it does not count as indoors.
    constexpr float kTop = kRoofY - 0.1f;
    // Few and large boxes: the four wings, and then whatever sticks out of them.
    constexpr Plot kWings[] = {{-30, -32, -18, 32}, {18, -32, 30, 32}, {-18, 18, 18, 32}, {-18, -32, 18, -18}};
    // The wings form a ring, which leaves the courtyard between -18 and 18 outdoors.
    for (const Plot& wing : kWings) root.Add<IndoorVolume>(wing.Between(-1, kTop));
    for (const float side : {-1.0f, 1.0f}) {
        for (const Plot& part : {Plot{30, -5, 36, 5}, Plot{18, -38, 30, -32}, Plot{18, 32, 22, 38}}) {
            Bounds box = part.Between(-1, kTop);
            // The parts are given for the +x side. Mirroring the centre and keeping the size
            // avoids swapping Min and Max, as scaling both corners by -1 would.
            root.Add<IndoorVolume>(Bounds::Around(box.Center() * Vec3(side, 1, 1), box.Size()));
        }
    }
    for (const RoomPlan& room : Rooms()) {
        const bool tops_tower = room.Kind == RoomKind::Stairs && room.Floor == kRoofFloor;
        if (tops_tower || room.IsOutbuilding())
            root.Add<IndoorVolume>(room.Ground.Between(-1, room.Y() + room.Height - 0.1f));
    }
}

}  // namespace

void BuildShell(Site site) {
    for (const RoomPlan& room : Rooms()) {
        Site shell = site.Within("Shell");
        // Stairwells get walls but no floor or ceiling here, since a sheet would close the shaft.
        if (room.Kind != RoomKind::Stairs) BuildFloorAndCeiling(shell, room);
        if (room.IsRoof()) continue;
        for (const WallRun& run : WallRunsOf(room)) BuildWall(shell, run);
    }
    MarkIndoors(site.Root());
}

}  // namespace zv::school
