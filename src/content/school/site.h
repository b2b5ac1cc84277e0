#pragma once

#include <initializer_list>

#include "content/props/set_piece.h"
#include "content/school/school_world.h"
#include "engine/scene/node.h"

namespace zv::school {

/// A point on the floor, `{x, z}`, or above it, `{x, y, z}`.
struct At : Vec3 {
    At(double x, double z) : Vec3(x, 0, z) {}
    At(double x, double y, double z) : Vec3(x, y, z) {}
    At(const Vec3& point) : Vec3(point) {}
};

/// A part of the school under construction: puts things below one node, in that node's space.
class Site {
public:
    Site(SchoolWorld& world, Node& root) : world_(&world), root_(&root) {}

    SchoolWorld& World() const { return *world_; }
    Node& Root() const { return *root_; }
    Site Within(std::string_view name, At origin = kZero, float yaw = 0) const;
    Site On(Node& node) const { return {*world_, node}; }

    Node& Put(const SetPiece& prop, At at, float yaw = 0);
    /// Puts `count` of them, each a `step` farther.
    void PutRow(const SetPiece& prop, At first, At step, int count, float yaw = 0);
    /// Puts it, and lists its seats as places called `name`.
    Node& PutSeats(std::string_view name, const SetPiece& prop, At at, float yaw = 0);
    /// Draws what the builder holds.
    Node& Draw(MeshBuilder& builder, std::string name, float seen_within = 500);
    void Solid(const Bounds& box);
    /// A solid that also hides what is behind it.
    void Opaque(const Bounds& box);
    /// A solid whose top slopes from one point to another.
    void Ramp(Vec3 from, Vec3 to, float width);
    /// A named volume that the game finds by its node's name.
    void Zone(std::string_view name, const Bounds& box);

    /// An empty node, listed as a place.
    Node& Mark(std::string_view name, At at, float yaw = 0);
    /// Marks a place, and keeps walkers off a box of `size` there.
    Node& Reserve(std::string_view name, At at, float yaw, Vec3 size);
    /// Renames a node and lists it as a place.
    Node& Name(std::string_view name, Node& node);
    /// Marks a place whose children are the points, each `{x, y, z, yaw}`.
    Node& Route(std::string_view name, std::initializer_list<Vec4> points);

private:
    SchoolWorld* world_;
    Node* root_;
};

/// The walls of a room, for someone who comes in by its door.
enum class Wall { Door, Left, Far, Right };

/// A room being furnished. The origin is the middle of its floor and +z runs from the door to the far wall.
class RoomSite : public Site {
public:
    RoomSite(const Site& parent, const RoomPlan& plan);

    /// Stands a prop with its back to a wall. `along` is its x or its z, whichever the wall runs along.
    Node& Against(Wall wall, const SetPiece& prop, float along, float y = 0);
    void Against(Wall wall, const SetPiece& prop, std::initializer_list<float> alongs, float y = 0);
    /// A site in the room whose axes and coordinates, but for the height, are the world's.
    Site InWorld() const;

    const RoomPlan& Plan;
    /// From the middle to the faces of the walls, along x and z.
    const Vec2 Half;
};

}  // namespace zv::school
