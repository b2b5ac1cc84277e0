/*
 * Keeps a box around a figure registered with the collider set while enabled, and flags it
 * whenever the node moves.
 */
#include "engine/physics/cast_hull.h"

#include <utility>

#include "engine/physics/collider_set.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

const Vec3 kHalfSize{0.9f, 1.15f, 0.9f};
constexpr float kCenterHeight = 0.95f;

}  // namespace

Shape CastHull::WorldShape() const {
    const float scale = std::abs(GetNode().WorldScale().y);
    // Only the vertical scale counts, for the width too. At scale 1 the box reaches from 0.2 below
    // the node to 2.1 above it.
    return {.Center = GetNode().Position() + kUp * (kCenterHeight * scale), .Half = kHalfSize * scale};
}

void CastHull::OnEnable() {
    WatchMoves();
    *proxy_ = Physics::Of(*this).Colliders().Add(*this);
}

void CastHull::OnDisable() {
    if (*proxy_) std::exchange(*proxy_, nullptr)->Remove();
}

void CastHull::OnMoved() {
    if (*proxy_) (*proxy_)->MarkMoved();
}

}  // namespace zv
