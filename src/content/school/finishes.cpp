/*
 * Decides how a room of each kind is finished and lays patterned surfaces into a mesh. FinishesOf
 * is a plain lookup from a room kind to a surface, two paints and a glazing. Cover lays a surface
 * flat over a plot by way of Covered, which accepts arbitrary shapes and works out the texture
 * coordinates from their positions.
 */
#include "content/school/finishes.h"

#include "content/props/paints.h"

namespace zv::school {
namespace {

using namespace paint;

// The middle value is the length over which the pattern repeats, so boards start again every 3
// units.
constexpr Surface Boards(uint32_t paint) {
    return {"boards", 3, paint};
}
// A smaller repeat gives a finer pattern: the washrooms use 1, the closets 4, and rooms that name
// none get 2.
constexpr Surface Tiles(uint32_t paint, float repeat = 2) {
    return {"tiles", repeat, paint};
}
constexpr Surface Carpet(uint32_t paint) {
    return {"carpet", 1, paint};
}
constexpr Surface kTatami{"tatami", 4, 0xD6D5A6};
constexpr uint32_t kHoney = 0xCF9F6C;
constexpr uint32_t kCream = 0xF8EED8;

}  // namespace

// Kinds that share a return look alike, so changing one of them alone means giving it a case of
// its own. Where no glazing is named, the default of Finishes applies.
Finishes FinishesOf(RoomKind kind) {
    using enum RoomKind;
    // There is no default label, so a compiler can warn about a kind that has been left out.
    switch (kind) {
        case Corridor:
        case Alcove:
        case Lounge:
            return {Boards(0xD4A878), kPaper, 0x6FAAA6};
        case Entrance:
        case Lobby:
            return {Tiles(0xE6D8C2), kPaper, 0x6FAAA6};
        case Terrace:
            // The one surface here that is not defined above. The terrace is also the only kind
            // with open glazing.
            return {kBrickPaving, kPaper, 0x6FAAA6, Glazing::Open};
        case Roof:
            // Both paints are the same, so the roof shows no contrast between the two parts they
            // colour.
            return {Tiles(0xC9D3C6, 4), kPaper, kPaper};
        case Stairs:
            return {Tiles(0xE6D8C2), 0xF4E6C8, 0xF4E6C8, Glazing::High};
        case Classroom:
            return {Boards(kHoney), kCream, 0x9DBFA4};
        case Toilets:
        case Washroom:
            return {Tiles(0xCFE2E4, 1), kChalk, 0x9CCBD2, Glazing::Frosted};
        case Closet:
        case Storage:
        case Caretaker:
            return {Tiles(0xC4BFB4, 4), 0xE4DECF, 0xA9AFA8, Glazing::Frosted};
        case Faculty:
        case Meeting:
            return {Carpet(0x9FB4B0), kCream, 0xC9A77C};
        case Counselor:
            return {Carpet(0xC7B0A0), 0xF6E3D6, 0xC99688};
        case Infirmary:
            return {Tiles(0xE4EFE6), kChalk, 0xF0C2C6};
        case Headmaster:
            return {Carpet(0xA5584C), 0xEFE0BE, kDarkWood};
        case Council:
            return {Boards(0xC49462), kCream, 0x54699A};
        case Cafeteria:
        case Cooking:
            return {Tiles(0xF4E3BE), 0xFCF2DA, 0xF0B070};
        case Library:
            return {Carpet(0x86A88C), 0xF3E7C9, 0x9A6E4A};
        case Sewing:
            return {Boards(kHoney), 0xFBEDE6, 0xEBB4BC};
        case Computers:
        case Language:
        case Broadcasting:
            return {Carpet(0x8E9BB8), 0xE8ECEE, 0x7F93B4};
        case Biology:
            return {Tiles(0xD5E2C8), 0xF1F4E2, 0x94B884};
        case Chemistry:
        case Science:
            return {Tiles(0xD5DDE4), 0xEEF3F4, 0x86B4CC};
        case Workshop:
        case Art:
            return {Boards(0xD8BC94), kChalk, 0xE3C06E};
        case Calligraphy:
        case Tea:
        case Dojo:
            return {kTatami, 0xF2E6CA, 0x9A6E4A};
        case Audiovisual:
        case Photography:
            return {Carpet(0x77798F), 0xCFCBD6, kSlate, Glazing::Curtained};
        case Drama:
            return {Boards(0xB98458), 0xF3DDC4, 0xA8453A};
        case Occult:
            return {Boards(0x6F5A70), 0x74608C, 0x3E3352, Glazing::Curtained};
        case Music:
            return {Boards(0xCE9C68), 0xF6E6C6, 0xD98456};
        case Newspaper:
            return {Carpet(0x4E4658), 0x6A5560, 0x42364A, Glazing::Curtained};
        case Gym:
            return {Boards(0xEFC586), kCream, 0xC4935F, Glazing::High};
        case Changing:
            return {Boards(0xE6C99C), kCream, 0x9CCBD2, Glazing::Frosted};
        case Bath:
            return {Tiles(0xBCD8DE, 1), 0xEAF4F4, 0x62A5BA, Glazing::Frosted};
        case Shed:
            return {Boards(0xA98358), 0xC9A272, 0xB08A5E, Glazing::Frosted};
    }
    // Reached by a kind without a case, which then gets whatever an empty Finishes holds.
    return {};
}

// The shapes are drawn by the callback, and their vertices are then given new texture coordinates,
// so any set by the shapes themselves are replaced.
void Covered(MeshBuilder& builder, const Surface& surface, const MeshBuilder::Shapes& shapes) {
    Pictured(builder, surface.Pattern, [&] {
        builder.Paint(surface.Paint).Modify(shapes, [&](Vertex& vertex) {
            // Coordinates come from the position and not from the shape, so the pattern runs on
            // unbroken between neighbouring plots: x 7 with a repeat of 2 gives 3.5 on whichever
            // plot it lies. Height plays no part, so an upright face would show the pattern
            // smeared along y. The repeat must not be 0.
            vertex.Uv = Vec2(vertex.Position.x, vertex.Position.z) / surface.Repeat;
        });
    });
}

void Cover(MeshBuilder& builder, const Surface& surface, const Plot& plot, float y) {
    Covered(builder, surface, [&] {
        // The size is taken as east minus west and north minus south, so a plot with its edges
        // swapped would give negative lengths. The panel faces up and has no thickness.
        builder.Panel(plot.Middle(y), {plot.East - plot.West, plot.North - plot.South}, kUp);
    });
}

}  // namespace zv::school
