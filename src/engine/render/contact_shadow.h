#pragma once

#include "engine/render/flat_painter.h"
#include "engine/render/listed.h"
#include "engine/scene/ref.h"

namespace zv {

/// A soft dark patch at its node's height, which sets a figure or a loose prop on the floor.
class ContactShadow : public Listed<ContactShadow> {
public:
    explicit ContactShadow(float radius = 0.4f, Ref<Node> follow = {}) : Radius(radius), Follow(follow) {}

    float Radius;
    float Strength = 0.4f;
    /// If set (to the hips, say), the patch stays under this node.
    Ref<Node> Follow;

    void Draw(const View& view, FlatPainter& painter) const;
};

}  // namespace zv
