/*
 * Places a node at half the canvas's size from the middle, along its edge's direction.
 */
#include "engine/ui/anchor.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/ui_system.h"

namespace zv {

void Anchor::Place() {
    // In the order of Edge, whose value is the index.
    constexpr Vec2 kDirections[] = {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    const Vec2 direction = kDirections[static_cast<int>(edge_)];
    // Bottom stays centred, since its x of 0 cancels the inset.
    const float inset = direction.y <= 0 && TouchControls::InUse() ? TouchControls::kColumnWidth : 0;
    GetNode().SetLocalPosition(Vec3(direction * Vec2(Canvas::Width() / 2 - inset, Canvas::kHeight / 2), 0));
}

void Anchor::OnEnable() {
    GetScene().GetSystem<UiSystem>();
    Place();
}

}  // namespace zv
