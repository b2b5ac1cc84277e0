#pragma once

#include "engine/render/listed.h"

namespace zv {

/// A solid box, in its node's space, that nothing can be seen through: a piece of wall, a floor slab, a shut door.
/// What it hides is not drawn.
class Occluder : public Listed<Occluder> {
public:
    explicit Occluder(const Bounds& box) : Box(box) {}
    Bounds Box;
};

/// A roofed space, in its unturned node's space. What is inside has warm room light in place of the sky's shade, and
/// the sun only where it comes through a window. A wall's two sides differ if the box ends inside the wall.
class IndoorVolume : public Listed<IndoorVolume> {
public:
    explicit IndoorVolume(const Bounds& box) : Box(box) {}
    Bounds Box;
};

}  // namespace zv
