// Draws a plan of each floor of the school, and of its grounds, from the built scene: zelvire-plans FOLDER

#include <fmt/core.h>

#include "content/school/school_world.h"
#include "engine/physics/collider.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"

namespace zv {
namespace {

using school::kStorey;
using school::Plot;

/// One sheet, with north at the top; its units are metres.
class Sheet {
public:
    // Dividing by the scale makes plain type 13 pixels high on any sheet: about 0.93 metres at 14
    // pixels a metre, 2.6 at 5.
    Sheet(std::string_view title, const Plot& area, float pixels_per_metre)
        : area_(area), type_(13 / pixels_per_metre) {
        const Vec3 size = area.Between(0, 0).Size();
        // The view box is in metres and the width and height in pixels, so 75 metres at 14 come
        // out 1050 pixels wide. SVG's y grows downward, so z is negated here and below to put
        // north at the top.
        svg_ = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{:g}" height="{:g}" viewBox="{:g} {:g} {:g} {:g}" )"
            R"(font-family="sans-serif" text-anchor="middle">)"
            "\n",
            size.x * pixels_per_metre, size.z * pixels_per_metre, area.West, -area.North, size.x, size.z);
        Fill({area.Between(0, 0)}, "#F6EFE0");
        Label(title, {area.Middle().x, 0, area.North - 2 * type_}, 1.6f);
    }

    // Draws all the boxes as one path of one colour. A box counts as on the sheet if its centre
    // is; whatever then crosses the edge is cut off by the view box.
    void Fill(const std::vector<Bounds>& boxes, std::string_view color) {
        svg_ += fmt::format(R"(<path fill="{}" d=")", color);
        for (const Bounds& box : boxes) {
            if (!area_.Holds(box.Center())) continue;
            svg_ += fmt::format("M{:.1f} {:.1f}H{:.1f}V{:.1f}H{:.1f}z", box.Min.x, -box.Max.z, box.Max.x, -box.Min.z,
                                box.Min.x);
        }
        svg_ += "\"/>\n";
    }

    // Centres the text on the point, turned by that many degrees, and leaves it out if the point
    // is off the sheet.
    void Label(std::string_view text, Vec3 at, float scale = 1, float turn = 0) {
        if (!area_.Holds(at)) return;
        svg_ += fmt::format(
            R"svg(<text transform="translate({:.1f} {:.1f}) rotate({:g})" dy=".35em" font-size="{:.2f}" )svg"
            R"(font-weight="bold" fill="#23263A">{}</text>)"
            "\n",
            at.x, -at.z, turn, type_ * scale, text);
    }

    // The closing tag is added only to what is written, so the sheet itself stays open for more
    // drawing.
    void Save(const std::filesystem::path& file) const { WriteFile(file, svg_ + "</svg>\n"); }

private:
    Plot area_;
    float type_;
    std::string svg_;
};

// Takes the nearest storey: with storeys of 4 metres, a height of 5 is floor 1 and 6.5 is floor 2.
bool IsOn(int floor, Vec3 point) {
    return std::lround(point.y / kStorey) == floor;
}

void DrawFloor(Sheet& sheet, Scene& scene, const SchoolWorld& world, int floor) {
    std::vector<Bounds> halls, rooms, walls, furniture, doors, spots;
    for (const SchoolRoom& room : world.Rooms) {
        if (room.Plan->Floor == floor) (room.Plan->IsHall() || room.Plan->IsRoof() ? halls : rooms).push_back(room.Box);
    }
    for (const Collider* collider : scene.FindAll<Collider>()) {
        const Bounds box = collider->WorldBounds();
        // The plan is a cut 0.25 metres above the floor. Colliders wholly below or above it, such
        // as a floor slab or a lintel, are not drawn.
        const float knee = floor * kStorey + 0.25f;
        if (collider->IsTrigger() || box.Min.y > knee || box.Max.y < knee) continue;
        // Walls are told from furniture by the end of the node's name, but a passable collider
        // counts as a door whatever its name. Doors are grown a little so that they show against
        // the walls.
        const bool is_wall = collider->GetNode().Name().ends_with("Wall");
        (collider->IsPassable() ? doors
         : is_wall              ? walls
                                : furniture)
            .push_back(collider->IsPassable() ? box.Grown(0.1f) : box);
    }
    for (const SpotList* list : {&world.Hangouts, &world.LunchSpots, &world.Clubs, &world.MeetSpots}) {
        for (const Ref<Node>& spot : list->List) {
            if (spot && IsOn(floor, spot->Position())) spots.push_back(Bounds::Around(spot->Position(), Vec3(0.3f)));
        }
    }
    // Later fills cover earlier ones, so the order runs from the ground up to the spots, which
    // must stay visible on top.
    sheet.Fill(halls, "#D5E6E2");
    sheet.Fill(rooms, "#FFFDF7");
    sheet.Fill(furniture, "#DCC4A2");
    sheet.Fill(walls, "#23263A");
    sheet.Fill(doors, "#D9482B");
    sheet.Fill(spots, "#2F7F86");
}

void DrawPlans(const std::filesystem::path& folder) {
    // Declared before the runtime that keeps its data there, so it is destroyed after it.
    const TemporaryFolder data;
    Runtime runtime({.DataFolder = data.Path()});
    Scene& scene = runtime.GetScene();
    // Built once; every sheet below is drawn from this same scene.
    const SchoolWorld world = BuildSchoolWorld(scene);

    // Indexed by floor number, so there must be an entry for each floor from 0 up to the roof.
    const std::pair<const char*, const char*> floors[] = {{"floor-1.svg", "First floor (y 0)"},
                                                          {"floor-2.svg", "Second floor (y 4)"},
                                                          {"floor-3.svg", "Third floor (y 8)"},
                                                          {"roof.svg", "Roof (y 12)"}};
    for (int floor = 0; floor <= school::kRoofFloor; ++floor) {
        Sheet sheet(floors[floor].second, {-37.5f, -50, 37.5f, 53}, 14);
        DrawFloor(sheet, scene, world, floor);
        for (const school::RoomPlan& room : school::Rooms()) {
            if (room.Floor != floor || room.Name == "Corridor" || room.IsRoof()) continue;
            const Vec3 size = room.Ground.Between(0, 0).Size();
            // A room longer from north to south than from west to east has its name turned to run
            // along it.
            sheet.Label(room.Name, room.Ground.Middle(), 1, size.z > size.x ? -90 : 0);
        }
        sheet.Save(folder / floors[floor].first);
    }

    // The ground floor again, over a wider area and at a smaller scale.
    Sheet grounds("The grounds", {-96, -104, 84, 134}, 5);
    DrawFloor(grounds, scene, world, 0);
    for (const char* place :
         {"SchoolGate", "MythHill", "Incinerator", "WoodChipper", "GardenArea", "PoolStairs", "Shrine", "Kitten"}) {
        // Set 2.5 metres off, so that the name does not cover the place itself.
        grounds.Label(place, world.Place(place).Position() + kForward * 2.5f);
    }
    for (const school::RoomPlan& room : school::Rooms()) {
        // Rooms inside the school are named on the floor sheets, so only the outbuildings are
        // named here.
        if (room.IsOutbuilding())
            grounds.Label(room.Name, room.Ground.Middle(), 0.8f,
                          room.Size().x > room.Size().y && room.Outward == school::Side::East ? -90 : 0);
    }
    grounds.Save(folder / "grounds.svg");
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
    try {
        // argv also holds the program's name, so 2 means exactly one folder was given.
        if (argc != 2) throw std::invalid_argument("Usage: zelvire-plans FOLDER");
        zv::DrawPlans(argv[1]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
