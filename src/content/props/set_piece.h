#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh_builder.h"

namespace zv {

class Node;

/// A piece of furniture or scenery, ready to be placed any number of times. Its origin is on the floor under its
/// middle (for what hangs on a wall: on the wall, at its middle) and its front faces +z.
struct SetPiece {
    MeshPtr Model;
    /// The boxes that block people.
    std::vector<Bounds> Solids{};
    /// Where sitters have their origin; they face +z.
    std::vector<Vec3> Seats{};
    /// It is not drawn from farther away than this.
    float SeenWithin = 30;
    /// The dark patch under what is solid.
    MeshPtr Shadow{};

    /// Makes everything the model covers solid.
    SetPiece& Solid();
    /// Makes a box of that size solid, standing on the floor at `foot`.
    SetPiece& Solid(Vec3 size, Vec3 foot = {});
    /// Puts `count` seats side by side.
    SetPiece& Seating(int count, float spacing = 0.7f);
    SetPiece& Within(float distance);
};

/// Takes what the builder holds as a prop that blocks nobody yet.
SetPiece Finish(MeshBuilder& builder, std::string name);

/// Adds a node, named after the model, that draws the prop and carries its colliders.
Node& PlaceProp(Node& parent, const SetPiece& prop, Vec3 position, float yaw = 0);

/// Makes the shapes in white under the picture "school/NAME", then returns to plain paint.
void Pictured(MeshBuilder& builder, std::string_view picture, const MeshBuilder::Shapes& shapes);

/// A repeatable value from 0 to 1 for each number: variety that leaves the game's random source alone.
float Scatter(int n);

}  // namespace zv
