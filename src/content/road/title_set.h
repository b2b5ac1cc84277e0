#pragma once

#include "engine/core/math.h"
#include "engine/scene/fwd.h"

namespace zv {

/// A classroom with wide windows on the blossom, seen from the origin along +z.
void BuildTitleRoom(Node& room);
/// A bare hilltop with one tree, around z -15.
void BuildLoveSickHill(Node& hill);

/// A kitchen knife, for an item socket.
Node& AddKnife(Node& socket);
/// A head that hangs by its hair, with its eyes shut.
Node& AddVictimHead(Node& parent, const Vec3& position);

}  // namespace zv
