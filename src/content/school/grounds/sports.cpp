/*
 * Builds the raised swimming pool and the running track. The pool works in the coordinates of the
 * grounds: deck slabs round a hole, the water in it, then the stairs, railing and furniture. The
 * track is modelled about its own centre and moved into place by the site it is given. One mesh
 * builder serves for several pieces in turn, so each must be drawn or finished before the shapes
 * of the next are added.
 */
#include "content/school/grounds/outside.h"

namespace zv::school {
namespace {

using namespace paint;
using namespace props;

/// No ground may lie below 0, so the pool is raised: its deck is a storey up.
constexpr Plot kDeck{44, 28, 70, 46};
// Must stay inside kDeck, since the deck's slabs fill the space between the two. The unseen edges
// in Basin and the rim in Pool repeat some of these numbers and have to change with them.
constexpr Plot kBasin{48, 33, 66, 42};
constexpr Surface kPoolRim{"tiles", 1, 0x62A5BA};
// A quarter of a unit below the deck, which leaves the water 1.75 deep.
constexpr float kSurfaceY = kStorey - 0.25f;
constexpr float kBottomY = kStorey - 2;

void Basin(Site& site) {
    const Vec3 size = kBasin.Between(0, 0).Size();
    MeshBuilder b;
    b.Paint(0x58B4D4).Inverted([&] {
        // Turned inside out to be seen from within. The inset of 0.01 keeps the lining off the
        // planes of the deck slabs' inner faces, and its top stays 0.02 under the water for the
        // same reason.
        b.Block({kBasin.West + 0.01f, kBottomY, kBasin.South + 0.01f},
                {kBasin.East - 0.01f, kSurfaceY - 0.02f, kBasin.North - 0.01f});
    });
    b.Glow(0.4f);
    Cover(b, {"ripples", 3, 0x7FD2EA}, kBasin, kSurfaceY);
    for (int lane = 1; lane < 5; ++lane) {
        for (int length = 0; length < 12; ++length) {
            // Four lines part the 9 units of width into five lanes of 1.8, each line made of
            // twelve dashes 1.5 long. The first dash of lane 1 is centred on x 48.75, z 34.8.
            const Vec3 centre{kBasin.West + (length + 0.5f) * size.x / 12, kSurfaceY + 0.02f,
                              kBasin.South + lane * size.z / 5};
            b.Paint(length % 2 ? kChalk : kVermilion).Panel(centre, {size.x / 12, 0.1f}, kUp);
        }
    }
    b.Glow(0).Paint(kChalk).Row(5, {0, 0, size.z / 5}, [&] {
        // One box behind the middle of each lane: the first is at z 33.9, the next at 35.7.
        b.Box({kBasin.East + 0.3f, kStorey + 0.2f, kBasin.South + size.z / 10}, {0.55f, 0.4f, 0.55f});
    });
    site.Draw(b, "Water", 150);
    site.Solid(kBasin.Between(0, kBottomY));
    // Unseen and knee-high: it keeps people out of the water without blocking anyone's view.
    for (const Plot& edge :
         {Plot{48, 33, 66, 33.1f}, Plot{48, 41.9f, 66, 42}, Plot{48, 33, 48.1f, 42}, Plot{65.9f, 33, 66.6f, 42}}) {
        // The east strip reaches out to 66.6, further than the others, to take in the row of
        // boxes, which end at 66.575.
        site.Solid(edge.Between(kStorey, kStorey + 0.6f));
    }
}

/// Piers and portholes on the deck's outer faces, so that the plant room under it reads as a building and not a slab.
void DeckFaces(MeshBuilder& b) {
    constexpr float kBay = 4.4f, kPierWidth = 0.5f, kPortholeY = 2.3f, kOut = 0.01f;
    struct Face {
        Vec3 From, To, Outward;
    };
    const Face faces[] = {{{kDeck.West, 0, kDeck.South}, {kDeck.East, 0, kDeck.South}, -kForward},
                          {{kDeck.East, 0, kDeck.North}, {kDeck.West, 0, kDeck.North}, kForward},
                          {{kDeck.West, 0, kDeck.North}, {kDeck.West, 0, kDeck.South}, -kRight},
                          {{kDeck.East, 0, kDeck.South}, {kDeck.East, 0, kDeck.North}, kRight}};
    for (const Face& face : faces) {
        const float length = Distance(face.From, face.To);
        // Rounds to the nearest whole number of bays, then stretches them to fit: the south face,
        // 26 long, gets six of 4.33 and the west face, 18 long, four of 4.5. At least one bay is
        // kept so that the division below never meets zero.
        const int bays = std::max(1L, std::lround(length / kBay));
        const Vec3 along = (face.To - face.From) / float(bays);
        // One pier more than there are bays, so that both corners have one.
        for (int bay = 0; bay <= bays; ++bay) {
            const Vec3 foot = face.From + along * float(bay) + face.Outward * kOut;
            b.Paint(0xCE8F6E).Panel(foot + kUp * ((kStorey - kSlab) / 2), {kPierWidth, kStorey - kSlab}, face.Outward);
            if (bay == bays) continue;
            const Vec3 middle = foot + along * 0.5f + kUp * kPortholeY;
            b.Paint(kInk).Disc(middle, 0.42f, face.Outward, 10);
            b.Paint(0x9FD3E3).Glow(0.3f).Disc(middle + face.Outward * kOut, 0.33f, face.Outward, 10).Glow(0);
        }
    }
}

void Pool(Site& site) {
    MeshBuilder b;
    // The south and north slabs run the deck's full width and the other two only fill in beside
    // the basin, so none overlap and the basin stays open.
    for (const Plot& side : {Plot{kDeck.West, kDeck.South, kDeck.East, kBasin.South},
                             Plot{kDeck.West, kBasin.North, kDeck.East, kDeck.North},
                             Plot{kDeck.West, kBasin.South, kBasin.West, kBasin.North},
                             Plot{kBasin.East, kBasin.South, kDeck.East, kBasin.North}}) {
        const auto layer = [&](uint32_t paint, float from, float to) {
            b.Paint(paint).Block({side.West, from, side.South}, {side.East, to, side.North});
        };
        layer(0xCE8F6E, 0, 1);
        layer(0xF7EBD3, 1, kStorey - kSlab);
        // Stops 0.02 short so that its top does not share a plane with the tiles.
        layer(0x62A5BA, kStorey - kSlab, kStorey - 0.02f);
        Cover(b, {"tiles", 2, 0xF0E6D2}, side, kStorey);
        site.Opaque(side.Between(0, kStorey));
    }
    DeckFaces(b);
    site.Draw(b, "Pool Deck");
    site.Put(SheetPicture("signs", 5, {2.2f, 2.2f}).Within(120), {52, 2.3, kDeck.South}, 180);
    Basin(site);

    constexpr float kStairsX = 46, kStairsWidth = 3, kRun = 9, kLeft = kStairsX - kStairsWidth / 2,
                    kRight = kLeft + kStairsWidth;
    const float foot = kDeck.South - kRun;
    AddFlight(site.Within("Steps", {kStairsX, foot}), kStairsWidth, kRun, kStorey);
    site.Zone("PoolStairs", Plot{kLeft, foot, kRight, kDeck.South}.Between(-0.5f, kStorey + 1));
    for (const float x : {kLeft - 0.1f, kRight + 0.1f}) {
        // The profiles are drawn with x as the distance up the flight; the turn of -90 points that
        // x north, from the foot to the deck.
        b.At({x, 0, foot}, {0, -90, 0}, [&] {
            b.Paint(0xF7EBD3).Extrude({{0, 0}, {0, 1}, {kRun, kStorey + 1}, {kRun, 0}}, -0.1f, 0.1f);
            // The deck's base and coping, carried down the flight.
            b.Paint(0xCE8F6E).Extrude({{0, 0}, {0, 0.5f}, {kRun, 0.5f}, {kRun, 0}}, -0.12f, 0.12f);
            b.Paint(0x62A5BA).Extrude({{0, 0.88f}, {0, 1.04f}, {kRun, kStorey + 1.04f}, {kRun, kStorey + 0.88f}},
                                      -0.13f, 0.13f);
            for (const float share : {1 / 3.0f, 2 / 3.0f}) {
                // The height of the coping's underside at this share of the run, so each pier ends
                // just where the coping begins.
                const float height = 0.88f + share * kStorey;
                b.Paint(0xCE8F6E).MirrorZ([&] {
                    b.Panel({share * kRun, height / 2, 0.101f}, {0.4f, height}, kForward);
                });
            }
        });
        for (int third = 0; third < 3; ++third) {
            // Three overlapping boxes stand in for the slope. They start 0, 3 and 6 units from the
            // foot, all end at the deck, and each is a third of a storey higher than the last.
            site.Solid(Plot{x - 0.1f, foot + third * kRun / 3, x + 0.1f, kDeck.South}.Between(
                0, (third + 1) * kStorey / 3 + 0.6f));
        }
    }
    site.Draw(b, "Stair Walls");

    // Heights in this site count from the deck. The swim rings go into `site` instead, because
    // kSurfaceY already includes the storey.
    Site deck = site.Within("Deck", kUp * kStorey);
    // Runs from the right of the stairs round to their left, which leaves the gap from x 44.5 to
    // 47.5 open for the flight.
    const Vec3 round[] = {{kRight, 0, kDeck.South},     {kDeck.East, 0, kDeck.South}, {kDeck.East, 0, kDeck.North},
                          {kDeck.West, 0, kDeck.North}, {kDeck.West, 0, kDeck.South}, {kLeft, 0, kDeck.South}};
    for (size_t i = 1; i < std::size(round); ++i) Railing(deck, round[i - 1], round[i], 1.8f);
    Pave(deck, kPoolRim, {47.3f, 32.3f, 66.7f, kBasin.South}, 0.004f);
    Pave(deck, kPoolRim, {47.3f, kBasin.North, 66.7f, 42.7f}, 0.004f);
    for (const float x : {47.3f, kBasin.East}) Pave(deck, kPoolRim, {x, kBasin.South, x + 0.7f, kBasin.North}, 0.004f);
    for (const float x : {51.0f, 63.0f}) {
        // The poles stand 4.55 either side of the basin's middle, 0.05 clear of the water, and the
        // bunting's 9.1 is the distance between them.
        b.Paint(kSteel).MirrorZ([&] { b.Cylinder({0, 0, 4.55f}, {0, 2.7f, 4.55f}, 0.04f, 5); });
        deck.Put(Finish(b, "Flag Poles").Within(60), {x, 37.5});
        deck.Put(Bunting(9.1f), {x, 2.65, 37.5}, 90);
    }
    for (int n = 0; n < 3; ++n) {
        b.Paint(Assorted(n * 2)).Torus({}, 0.36f, 0.12f, 10, 5);
        // The remainder scatters the rings: z comes out as 34, 37.6 and 35.8.
        site.Put(Finish(b, "Swim Ring").Within(50), {53 + n * 4.3f, kSurfaceY + 0.04f, 34 + n * 2 % 3 * 1.8f});
    }
    deck.Put(LifeguardChair(), {57, 43.4}, 180);
    for (int n = 0; n < 3; ++n) {
        deck.Put(Parasol(Assorted(n)), {n * 6 + 52.0f, 29.4});
        deck.Put(Bench(2), {n * 6 + 53.4f, 29.2});
    }
    deck.Mark("PoolsideSpot", {54, 32.4});
    deck.Mark("PoolWeight", {68.5, 44.5});
}

void Track(Site site) {
    constexpr float kStraight = 16, kInner = 7.5f, kLane = 1;
    constexpr int kLanes = 4, kBendSides = 10;
    MeshBuilder b;
    const auto oval = [&](float inner, float outer, float y) {
        // An oval is two straights and two half-circle bends. The bend turns from north through
        // east to south in ten steps of 18 degrees, and the mirror in x supplies the west end.
        b.MirrorZ([&] { b.Panel({0, y, (inner + outer) / 2}, {2 * kStraight, outer - inner}, kUp); });
        b.MirrorX([&] {
            const auto point = [&](int side, float radius) {
                return Vec3(kStraight, y, 0) + Euler(0, side * 180.0f / kBendSides, 0) * kForward * radius;
            };
            for (int side = 0; side < kBendSides; ++side)
                b.Quad(point(side, inner), point(side, outer), point(side + 1, outer), point(side + 1, inner));
        });
    };
    Covered(b, {"carpet", 2, 0xD9825F}, [&] { oval(kInner, kInner + kLanes * kLane, kPathY); });
    site.Draw(b, "Track");
    Covered(b, {kGrass.Pattern, kGrass.Repeat, 0x82B762}, [&] {
        // Stripes 2 wide at every 4, so the plain grass shows between them. Their height lies
        // between kGrassY and kPathY, over the grass and under the track.
        b.Row(8, {4, 0, 0}, [&] { b.Panel({-15, -0.014f, 0}, {2, 2 * kInner}, kUp); });
    });
    site.Draw(b, "Mown Stripes", 90);
    b.Paint(kChalk).Lathe({}, {{3, 0}, {2.88f, 0}}, 24);
    b.Paint(kChalk)
        .Panel({0, 0, -kInner - kLanes * kLane / 2}, {0.3f, kLanes * kLane}, kUp)
        .Panel({}, {0.12f, 2 * kInner}, kUp);
    // Four lanes need five lines, hence the `<=`.
    for (int line = 0; line <= kLanes; ++line) oval(kInner + line * kLane - 0.05f, kInner + line * kLane + 0.05f, 0);
    site.Draw(b, "Lanes", 90);
    for (const float side : {-1.0f, 1.0f}) site.Put(FootballGoal(), {side * 18, 0}, side * -90);
    // The points lie on the middle of the track, 9.5 from its centre line: 7.5 to the inner edge
    // plus half of four lanes. The last is at the tip of the west bend, 16 + 9.5 = 25.5.
    site.Route("CoachRoute", {{-10, 0, -9.5, 0}, {14, 0, -9.5, 0}, {8, 0, 9.5, 180}, {-25.5, 0, 0, 90}});
    site.World().Seats[0] = {site.Root(), {nullptr, site.Within("Seat", {3, -6}, 180).Root()}};
}

}  // namespace

void BuildSportsGrounds(Site site) {
    Pool(site);
    Track(site.Within("Running Track", {0, 64.5}));
}

}  // namespace zv::school
