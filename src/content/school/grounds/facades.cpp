/*
 * Dresses the outside of the school building: a porch, a clock gable on the roof, pitched roofs,
 * banners, crests, signs and a chimney. BuildFacades places the porch and the gable in their own
 * Sites, then walks the room plans and picks a roof by kind and floor. Roof heights and outlines
 * mostly come from the plan, but several positions are fixed numbers that must follow it when it
 * changes.
 */
#include "content/school/grounds/outside.h"

namespace zv::school {
namespace {

using namespace paint;
using namespace props;

/// A gabled roof over a plot, with its ridge along x.
void PitchedRoof(Site& site, const Plot& plot, float eaves, float rise, uint32_t tiles, uint32_t gable) {
    // `drop` carries the roof's slope on past the wall to the overhanging edge. For the plot 43,
    // 2, 59, 14 with a rise of 3, half.z is 6, so the slope is 0.5 and the edge, 0.7 m further
    // out, lies 0.35 m below the eaves.
    const Vec3 half = plot.Between(0, 0).Extents();
    const float reach = half.z + 0.7f, drop = -rise * 0.7f / half.z;
    MeshBuilder b;
    // Shapes are extruded along z, so the quarter turn lays the ridge along x. That is why the
    // outline below is measured with half.z and its length with half.x.
    b.Push(plot.Middle(eaves), {0, 90, 0});
    b.Paint(gable).Extrude({{-half.z - kHalfWall, 0}, {0, rise}, {half.z + kHalfWall, 0}}, -half.x - kHalfWall,
                           half.x + kHalfWall);
    b.Paint(tiles).MirrorX([&] {
        b.Extrude({{0, rise}, {0, rise + 0.3f}, {reach, drop + 0.3f}, {reach, drop + 0.05f}}, -half.x - 0.6f,
                  half.x + 0.6f);
    });
    site.Draw(b.Pop(), "Pitched Roof");
}

/// Slips of paper, each with a pin and a few lines of writing, `step` apart.
SetPiece PinnedNotes(int count, float step) {
    MeshBuilder b;
    for (int n = 0; n < count; ++n) {
        // Subtracting (count - 1) / 2 centres the row on the origin: four notes 1.3 m apart stand
        // at -1.95, -0.65, 0.65 and 1.95.
        b.At({(n - (count - 1) / 2.0f) * step, Scatter(n) * 0.4f - 0.25f, 0.01f}, {0, 0, Scatter(n + 9) * 16 - 8}, [&] {
            b.Paint(n % 2 ? kChalk : 0xF7E3A1).Panel({}, {0.34f, 0.44f}, kForward);
            // The writing and the pin float 4 mm in front of the paper so that they do not flicker
            // against it.
            b.Paint(kSlate).Row(4, {0, -0.07f, 0}, [&] { b.Panel({0, 0.08f, 0.004f}, {0.24f, 0.015f}, kForward); });
            b.Paint(Assorted(n)).Disc({0, 0.17f, 0.004f}, 0.025f, kForward, 5);
        });
    }
    return Finish(b, "Notes");
}

void Porch(Site site) {
    MeshBuilder b;
    b.Paint(kVermilion)
        .Extrude({{-3.7f, 3.3f}, {-3.7f, 3.5f}, {0, 4.6f}, {3.7f, 3.5f}, {3.7f, 3.3f}, {0, 4.35f}}, -2.5f, -0.1f);
    // The pale gable fills the space under the red roof. Its top runs up to 1 cm into the roof's
    // underside (4.36 against 4.35 at the peak), which leaves no gap, and its front is set back 4
    // cm so that the red edge stands out.
    b.Paint(kPaper).Extrude({{-3.3f, 3.2f}, {-3.3f, 3.42f}, {0, 4.36f}, {3.3f, 3.42f}, {3.3f, 3.2f}}, -2.46f, -0.1f);
    for (const float x : {-2.9f, 2.9f}) {
        b.Paint(kPaper).Lathe({x, 0, -2}, {{0.24f, 0}, {0.24f, 0.4f}, {0.16f, 0.45f}, {0.14f, 3.2f}}, 8);
        site.Solid(Bounds::Around({x, 1.6f, -2}, {0.36f, 3.2f, 0.36f}));
    }
    site.Draw(b, "Porch");
    for (const float side : {-1.0f, 1.0f}) {
        site.Put(Picture("corkboard", {6.94f, 1.9f}, kTeal).Within(100), {side * 5.38f, 2, -kHalfWall}, 180);
        // The left board takes posters 0 to 3 and the right one 4, 5, 6 and, wrapping round, 0
        // again.
        for (int n = 0; n < 4; ++n)
            site.Put(Poster((n + (side > 0) * 4) % 7).Within(100), {side * (4 + n * 1.3f), 2.48, -0.14}, 180)
                .SetLocalScale({0.8f, 0.8f, 1});
        // Posters and notes share one depth, so the notes are centred between the posters: posters
        // at 4, 5.3, 6.6 and 7.9, notes at 3.35, 4.65, 5.95 and 7.25.
        site.Put(PinnedNotes(4, 1.3f), {side * 5.3f, 2.45, -0.14}, 180);
    }
    // The posters' own units are tiny: 31,300 of them span the lower half of both boards.
    site.Mark("MissingPosters", {0, 0.65, -0.16}).SetLocalScale(0.00055f);
    site.Put(Picture("crest", {0.85f, 0.85f}).Within(100), {0, 3.72, -2.46}, 180);
}

/// The clock stands on the roof's south edge, where it is seen from the gate.
void ClockGable(Site site) {
    MeshBuilder b;
    b.Paint(0xF7EBD3).Extrude({{-2.6f, -0.4f}, {-2.6f, 2.8f}, {0, 4.4f}, {2.6f, 2.8f}, {2.6f, -0.4f}}, -0.5f, -0.1f);
    b.Paint(kVermilion).MirrorX([&] { b.Extrude({{0, 4.4f}, {0, 4.75f}, {3.1f, 2.8f}, {3.1f, 2.5f}}, -0.8f, 0.2f); });
    b.Paint(kTeal).Cylinder({0, 1.9f, -0.5f}, {0, 1.9f, -0.6f}, 1.45f, 24);
    Pictured(b, "dial", [&] { b.Glow(0.3f).Disc({0, 1.9f, -0.63f}, 1.3f, -kForward, 24); });
    site.Draw(b, "Clock Gable");
    // Its back, on the roof, bears the school's crest and the roof's floor sign: a painted landscape there made the
    // roof read as a park.
    site.Put(Picture("crest", {1.7f, 1.7f}).Within(100), {-1.1f, 1.45f, -0.1f});
    site.Put(SheetPicture("signs", 3, {1.1f, 1.1f}).Within(100), {1.35f, 1.45f, -0.1f});
    site.Solid({{-2.6f, 0, -0.5f}, {2.6f, 2.8f, -0.1f}});
    // Seen from the front, a positive turn about their z is clockwise.
    Site dial = site.Within("Dial", {0, 1.9, -0.67}, 180);
    const auto hand = [&](const char* name, float length, float width, float z) {
        // The hand is drawn pointing to twelve with its pivot at the dial's centre and a short
        // tail below. The two hands occupy separate depths, 0 to 0.02 and 0.03 to 0.05, so they
        // can pass each other without touching.
        b.Paint(kInk).Extrude({{-width, -0.2f}, {0, length}, {width, -0.2f}}, z, z + 0.02f);
        site.Name(name, dial.Draw(b, name));
    };
    hand("TowerHourHand", 0.75f, 0.11f, 0);
    hand("TowerMinuteHand", 1.15f, 0.08f, 0.03f);
}

}  // namespace

void BuildFacades(Site site) {
    Porch(site.Within("Porch", {0, -32}));
    ClockGable(site.Within("Clock Gable", {0, kRoofY, -32}));
    PitchedRoof(site, {43, 2, 59, 14}, kStorey, 3, kNavy, 0xF7EBD3);
    for (const RoomPlan& room : Rooms()) {
        const float eaves = room.Y() + room.Height;
        if (room.Kind == RoomKind::Gym) PitchedRoof(site, room.Ground, eaves, 3.5f, kTeal, 0xF7EBD3);
        if (room.Kind == RoomKind::Shed) PitchedRoof(site, room.Ground, eaves, 1.4f, kVermilion, kWood);
        if (room.Kind == RoomKind::Stairs && room.Floor == kRoofFloor) {
            MeshBuilder b;
            // The pyramid is built over a base 2 units square and stretched by the scale to 7.6 by
            // 11.6 m, while its height stays 3.4 m. The panel that faces down closes it from
            // below.
            b.Flat().Paint(kVermilion).Push(room.Ground.Middle(eaves), {}, {3.8f, 1, 5.8f});
            b.Radial(4, [&] {
                 b.Triangle({-1, 0.01f, -1}, {0, 3.4f, 0}, {1, 0.01f, -1});
             }).Panel({0, 0.01f, 0}, {2, 2}, -kUp);
            site.Draw(b.Pop(), "Tower Roof");
            for (const float side : {-1.0f, 1.0f}) {
                // The 3 m from the middle to the wall is a fixed number, as is the roof's scale
                // above, so a stair room of another size needs both changed.
                const Vec3 flank = room.Ground.Middle(eaves - 0.3f) + kRight * (side * (3 + kHalfWall));
                for (const float z : {-2.5f, 2.5f})
                    site.Put(Banner(z < 0 ? kTeal : kVermilion).Within(70), flank + kForward * z, side * 90);
            }
        }
    }
    const SetPiece crest = Picture("crest", {3, 3}).Within(200);
    for (const float side : {-1.0f, 1.0f}) site.Put(crest, {side * 36.12f, 9.8, 0}, side * 90);
    site.Put(SheetPicture("signs", 6, {1.8f, 1.8f}).Within(100), {42.88, 5.1, 8}, -90);
    for (const auto& [at, yaw] : {std::pair{At(-57, 3.5, 37.88), 180}, {At(-41.88, 3.3, 48), 90}})
        site.Put(SheetPicture("signs", 7, {1.2f, 1.2f}).Within(100), at, yaw);
    MeshBuilder b;
    // It rises through the roof laid over the plot 43, 2, 59, 14, 3 m north of that ridge. The
    // cap's underside, at 8.45, sinks 5 cm into the stack, which ends at 8.5.
    b.Paint(0xCE8F6E).Box({57, 6.5f, 11}, {1, 4, 1}).Paint(kSlate).Box({57, 8.55f, 11}, {1.25f, 0.2f, 1.25f});
    site.Draw(b, "Chimney");
}

}  // namespace zv::school
