#include "content/castle/castle_set.h"

#include "content/castle/castle_level.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace zv {

using namespace castle;

namespace {

constexpr float kFloorDepth = 3;

/// A slab of floor whose top is at `top`, from x `left` to `right`.
void Floor(Node& set, float left, float right, float top, float thickness = 1) {
    const Vec3 size(right - left, thickness, kFloorDepth);
    const Vec3 centre((left + right) / 2, top - thickness / 2, 0);
    MeshBuilder b;
    b.Paint(0x4A4360).Box(centre, size);
    Node& slab = set.AddChild("Floor");
    slab.Add<MeshRenderer>(b.Build("CastleFloor"));
    slab.Add<BoxCollider>(size, centre);
}

}  // namespace

void AddCastleSet(Scene& scene) {
    Node& set = scene.NewNode("Castle");
    Floor(set, kClimbStartX, kEastEndX, kGroundY);
    for (int ledge = 1; ledge < kLedgeCount; ++ledge) {
        const float right = kClimbStartX - (ledge - 1) * kLedgeWidth;
        Floor(set, right - kLedgeWidth, right, kGroundY + ledge * kLedgeRise, ledge * kLedgeRise);
    }
    Floor(set, kArenaLeftX, kUpperStartX + kLedgeWidth, kUpperY);
}

}  // namespace zv
