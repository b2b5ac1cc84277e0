#pragma once

#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/render/mesh.h"
#include "engine/scene/fwd.h"

namespace zv {

/// Gives the node a mesh that is drawn only from near by.
Node& WithModel(Node& node, const MeshPtr& mesh, float seen_within = 25);
/// A stoppered bottle, 12 cm high, standing at the origin.
MeshPtr VialMesh(uint32_t liquid, uint32_t label);
/// A vial that shows in her vision, with a prompt to take it.
Node& AddVial(Node& shelf, const char* name, const Vec3& position, const MeshPtr& mesh);
/// The water thrown up by a drowning, still until played.
ParticleSystem& AddSplashes(Node& node);

}  // namespace zv
