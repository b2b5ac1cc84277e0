/*
 * Turns a room's plan into walls. WallRunsOf cuts the room's edge into straight runs, and
 * BuildWall makes one run at a time: GapsIn finds its holes, PiecesOf the solid rectangles round
 * them, and those same pieces serve for both paint and barriers, so the two agree. BuildWall works
 * in the run's own frame, with x along the wall from its left end and +z out of the room. A wall
 * between two rooms is met from each side; each side paints its own face, but one alone adds the
 * barriers.
 */
#include "content/school/walls.h"

#include "content/props/paints.h"
#include "engine/render/renderer.h"

namespace zv::school {
namespace {

using namespace paint;

// Only a target: GapsIn stretches or squeezes the bays so that they fill the run exactly.
constexpr float kBayWidth = 4;
constexpr float kPierWidth = 1.2f;
/// Windows look opaque from a little nearer than this, so nobody sees the inside go.
constexpr float kInsideSeenWithin = 55;
constexpr float kCornerReach = 0.7f;
constexpr float kCornerShade = 0.86f;

/// A hole in a wall, in the wall's own x and y.
struct Gap {
    // PiecesOf uses the same struct for the solid parts. A Bottom of 0 means the hole reaches the
    // floor.
    float Left, Right, Bottom, Top;
    bool IsWindow = false;
};

/// A stripe of paint, which ends at `Top` and fades from one shade to another on the way.
struct Band {
    // A band starts where the one before it ends, or at 0, so a list must go from lowest to
    // highest.
    float Top;
    uint32_t Paint;
    float ShadeBelow = 1;
    float ShadeAbove = 1;
};

// Picks doorways by position alone and not by room, so the runs on both sides of a shared wall
// find the same doorway and their holes line up.
std::vector<Gap> DoorwaysIn(const WallRun& run) {
    const Vec3 out = DirectionOf(run.Towards);
    const Vec3 along{out.z, 0, -out.x};
    std::vector<Gap> gaps;
    for (const Doorway& doorway : Doorways()) {
        const Vec3 offset = doorway.Position - run.Start;
        const float x = glm::dot(offset, along);
        // These comparisons are exact: a doorway must sit precisely at the run's height and on its
        // line. One 1.2 wide at x = 5 gives a gap from 4.4 to 5.6.
        if (offset.y != 0 || glm::dot(offset, out) != 0 || x <= 0 || x >= run.Length) continue;
        gaps.push_back({x - doorway.Size.x / 2, x + doorway.Size.x / 2, 0, doorway.Size.y});
    }
    return gaps;
}

Vec2 WindowHeights(const RoomPlan& room, Glazing glazing) {
    if (room.Kind == RoomKind::Gym) return {4.2f, 7};
    if (room.Kind == RoomKind::Shed) return {1.3f, 2.1f};
    switch (glazing) {
        case Glazing::Frosted:
            return {2.15f, 3};
        case Glazing::High:
            return {2.8f, 3.55f};
        case Glazing::Open:
            return {0.85f, 3.2f};
        default:
            return {1, 3};
    }
}

/// The doorways, and a window in each free bay of an outside wall, from left to right.
std::vector<Gap> GapsIn(const WallRun& run) {
    std::vector<Gap> gaps = DoorwaysIn(run);
    const RoomPlan& room = *run.Room;
    const bool holds_board =
        (room.Kind == RoomKind::Classroom || room.Kind == RoomKind::Entrance) && run.Towards == room.Outward;
    // The reverse of the line above: stairs can have windows only in their Outward wall, except on
    // the roof floor.
    const bool holds_flight = room.Kind == RoomKind::Stairs && run.Towards != room.Outward && room.Floor != kRoofFloor;
    // Tests Beyond and not IsOutside(), so a wall that faces a roof gets outside paint and posts
    // but no windows.
    if (!run.Beyond && !holds_board && !holds_flight && run.Length > 2) {
        const Glazing glazing = FinishesOf(room.Kind).Windows;
        const Vec2 heights = WindowHeights(room, glazing);
        // A run of 10 gives 2.5, rounded to 3 bays of 3.33; with piers of 1.2 the first window
        // goes from 0.6 to 2.73.
        const int bays = std::max(1, static_cast<int>(std::lround(run.Length / kBayWidth)));
        const float bay = run.Length / bays;
        const float pier = glazing == Glazing::Open ? 0.5f : kPierWidth;
        for (int i = 0; i < bays; ++i) {
            const Gap window{i * bay + pier / 2, (i + 1) * bay - pier / 2, heights.x, heights.y, true};
            // In that run of 10, a doorway from 4.4 to 5.6 meets the middle window, 3.93 to 6.07,
            // so the bay gets no window rather than a narrower one.
            const auto overlaps = [&](const Gap& gap) { return gap.Left < window.Right && gap.Right > window.Left; };
            if (std::ranges::none_of(gaps, overlaps)) gaps.push_back(window);
        }
    }
    // PiecesOf sweeps from left to right and relies on this order; the doorways were all added
    // ahead of the windows.
    std::ranges::sort(gaps, {}, &Gap::Left);
    return gaps;
}

/// The rectangles that are left of a wall round its gaps.
std::vector<Gap> PiecesOf(const std::vector<Gap>& gaps, float length, float height) {
    // With length 10, height 3.5 and a window at 4 to 6 by 1 to 3, this gives full-height pieces
    // at 0 to 4 and 6 to 10, one below from 0 to 1 and one above from 3 to 3.5.
    std::vector<Gap> pieces;
    float x = 0;
    for (const Gap& gap : gaps) {
        pieces.push_back({x, gap.Left, 0, height});
        if (gap.Bottom > 0) pieces.push_back({gap.Left, gap.Right, 0, gap.Bottom});
        pieces.push_back({gap.Left, gap.Right, gap.Top, height});
        x = gap.Right;
    }
    pieces.push_back({x, length, 0, height});
    return pieces;
}

/// Paints a piece of the face that looks towards -z.
void PaintPiece(MeshBuilder& b, const Gap& piece, const std::vector<Band>& bands, Vec2 side_shades = {1, 1}) {
    float bottom = 0;
    for (const Band& band : bands) {
        const float low = std::max(bottom, piece.Bottom), high = std::min(band.Top, piece.Top);
        // The fade is measured over the whole band, not the part inside this piece, so
        // neighbouring pieces of different heights match where they meet.
        const auto color = [&](float y, float shade) {
            return Color::Hex(band.Paint)
                .Shaded(shade * Lerp(band.ShadeBelow, band.ShadeAbove, InverseLerp(bottom, band.Top, y)));
        };
        // Skips bands that miss the piece, and also bands of no height, for which the fade would
        // have no range to work with.
        if (low < high) {
            b.Quad({Vec3(piece.Left, low, -kHalfWall), Vec3(piece.Left, high, -kHalfWall),
                    Vec3(piece.Right, high, -kHalfWall), Vec3(piece.Right, low, -kHalfWall)},
                   {color(low, side_shades.x), color(high, side_shades.x), color(high, side_shades.y),
                    color(low, side_shades.y)});
        }
        bottom = band.Top;
    }
}

std::vector<Band> InsideBands(const RoomPlan& room) {
    const Finishes finishes = FinishesOf(room.Kind);
    if (room.Kind == RoomKind::Stairs) return {{room.Height, finishes.Wall}};
    // The paint stops kSlab short of the room's height, whereas the single band on the stairs goes
    // all the way up.
    return {{0.12f, kDarkWood},
            {0.93f, finishes.Dado, 0.88f, 1},
            {1, kWood},
            {room.Height - kSlab, finishes.Wall, 1.02f, 0.88f}};
}

std::vector<Band> OutsideBands(const RoomPlan& room) {
    if (room.Kind == RoomKind::Shed) return {{0.3f, kStone}, {room.Height, kWood, 1, 0.85f}};
    const uint32_t foot = room.Floor == 0 ? 0xCE8F6E : 0xF2E2C4;
    // Above the ground floor the foot band ends at 0, so PaintPiece draws nothing for it and the
    // next band starts at the floor.
    return {
        {room.Floor == 0 ? 1.0f : 0, foot, 0.88f, 1}, {room.Height - kSlab, 0xF7EBD3, 1, 0.95f}, {room.Height, kTeal}};
}

void DrawInside(Site& site, const WallRun& run, const std::vector<Gap>& pieces) {
    const std::vector<Band> bands = InsideBands(*run.Room);
    MeshBuilder b;
    // A little glow keeps pale walls warm, except where the light can be switched off.
    b.Glow(run.Room->Kind == RoomKind::Toilets ? 0 : 0.3f);
    for (Gap piece : pieces) {
        // Corners are darker; a hall's wall may end at no corner.
        const bool has_room = !run.Room->IsHall() && piece.Right - piece.Left > 2 * kCornerReach;
        if (has_room && piece.Left == 0) {
            PaintPiece(b, {0, kCornerReach, piece.Bottom, piece.Top}, bands, {kCornerShade, 1});
            piece.Left = kCornerReach;
        }
        // The width test leaves room for both corner strips: a piece from 0 to 10 becomes 0 to
        // 0.7, 0.7 to 9.3 and 9.3 to 10. The exact match works because PiecesOf passes the length
        // through unchanged.
        if (has_room && piece.Right == run.Length) {
            piece.Right -= kCornerReach;
            PaintPiece(b, {piece.Right, run.Length, piece.Bottom, piece.Top}, bands, {1, kCornerShade});
        }
        PaintPiece(b, piece, bands);
    }
    site.Draw(b, "Inside", run.Room->IsHall() ? 80 : kInsideSeenWithin).Get<Renderer>()->CastShadows = false;
}

/// Half a post, on the wall's outer (1) or inner (-1) `side`. It stops short of showing in a closed room's corner.
void DrawPost(MeshBuilder& b, const Site& wall, const RoomPlan& room, float x, float side) {
    constexpr float kProud = 0.17f, kSunk = 0.09f;
    // Looks half a metre along the wall and half a metre off it. With a closed room to the left
    // only, a post at x = 0 spans -0.09 to 0.17.
    const auto reach = [&](float way) {
        const RoomPlan* there = RoomAt(room.Floor, wall.Root().TransformPoint({x + way * 0.5f, 0, side * 0.5f}));
        return there && !there->IsHall() && !there->IsRoof() ? kSunk : kProud;
    };
    const float left = x - reach(-1), right = x + reach(1), middle = room.Height / 2;
    b.Panel({(left + right) / 2, middle, side * kProud}, {right - left, room.Height}, kForward * side);
    b.Panel({left, middle, side * kProud / 2}, {kProud, room.Height}, -kRight);
    b.Panel({right, middle, side * kProud / 2}, {kProud, room.Height}, kRight);
}

/// The wall's outer face, if it has one, and the posts that hide its joints.
void DrawOutside(Site& site, const WallRun& run, const std::vector<Gap>& pieces) {
    const RoomPlan& room = *run.Room;
    const std::vector<Band> bands = OutsideBands(room);
    MeshBuilder b;
    if (run.IsOutside()) {
        // PaintPiece only paints the face towards -z, so z is mirrored to put the same pieces on
        // the outer face.
        b.Push({}, {}, {1, 1, -1});
        for (const Gap& piece : pieces) PaintPiece(b, piece, bands);
        b.Pop();
    }
    b.Paint(room.Kind == RoomKind::Shed ? kDarkWood : 0xE9D6B4);
    for (const float x : {0.0f, run.Length}) {
        if (run.IsOutside()) DrawPost(b, site, room, x, 1);
        if (room.IsHall()) DrawPost(b, site, room, x, -1);
    }
    site.Draw(b, "Outside", run.IsOutside() ? 500 : kInsideSeenWithin);
}

void Glaze(Site& site, const WallRun& run, const Gap& gap) {
    const Glazing glazing = FinishesOf(run.Room->Kind).Windows;
    const Bounds pane{{gap.Left, gap.Bottom, -0.05f}, {gap.Right, gap.Top, 0.05f}};
    site.Put(WindowProp(glazing, Vec2(pane.Size())), WithY(pane.Center(), gap.Bottom));
    // The other kinds of glass get a Solid pane. An open window gets neither, so only the wall
    // pieces round it stand in the way.
    if (glazing == Glazing::Frosted || glazing == Glazing::Curtained) {
        site.Opaque(pane);
    } else if (glazing != Glazing::Open) {
        site.Solid(pane);
    }
}

}  // namespace

std::vector<WallRun> WallRunsOf(const RoomPlan& room) {
    std::vector<WallRun> runs;
    const Vec3 half = room.Ground.Between(0, 0).Extents();
    for (const Side side : {Side::North, Side::East, Side::South, Side::West}) {
        const Vec3 out = DirectionOf(side);
        const Vec3 along{out.z, 0, -out.x};
        // The left end of the side. For out = +z and half extents of 4 and 3, along is +x and the
        // corner is at -4, 3 from the middle.
        const Vec3 corner = room.Ground.Middle(room.Y()) + (out - along) * half;
        // The cast drops any fraction, so this counts on sides of whole metres.
        const int metres = static_cast<int>(2 * std::abs(glm::dot(along, half)));
        bool continues = false;
        for (int metre = 0; metre < metres; ++metre) {
            const Vec3 start = corner + along * static_cast<float>(metre);
            const RoomPlan* beyond = RoomAt(room.Floor, start + (along + out) * 0.5f);
            const bool divided = IsDivided(room, beyond);
            // `continues` keeps runs.back() from being read while the list is empty, and stops a
            // run from reaching across an opening or round a corner.
            if (divided && continues && runs.back().Beyond == beyond) {
                ++runs.back().Length;
            } else if (divided) {
                runs.push_back({&room, beyond, side, start, 1});
            }
            continues = divided;
        }
    }
    return runs;
}

void BuildWall(const Site& parent, const WallRun& run) {
    Site site = run.SiteIn(parent);
    const std::vector<Gap> gaps = GapsIn(run);
    const std::vector<Gap> pieces = PiecesOf(gaps, run.Length, run.Room->Height);
    DrawInside(site, run, pieces);
    if (run.IsOutside() || run.Room->IsHall()) DrawOutside(site, run, pieces);

    // The room whose plan has the lower address builds a shared wall. Both sides must therefore
    // point to the same plan objects, not to copies.
    if (!run.IsOutside() && run.Beyond < run.Room) return;
    for (const Gap& piece : pieces) {
        // The end pieces reach half a wall's thickness further, so that barriers meeting at a
        // corner leave no notch.
        const float left = piece.Left == 0 ? -kHalfWall : piece.Left;
        const float right = piece.Right == run.Length ? run.Length + kHalfWall : piece.Right;
        site.Opaque({{left, piece.Bottom, -kHalfWall}, {right, piece.Top, kHalfWall}});
    }
    for (const Gap& gap : gaps) {
        if (gap.IsWindow) Glaze(site, run, gap);
    }
}

}  // namespace zv::school
