#pragma once

#include "engine/scene/component.h"

namespace zv {

enum class Edge { TopLeft, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight };

/// Keeps its node on an edge or corner of the canvas, whatever the screen's shape. While the touch controls show, the
/// sides and the bottom corners move in to clear them. The node's parent must lie in the canvas's middle.
class Anchor : public Component {
public:
    explicit Anchor(Edge edge) : edge_(edge) {}

    void Place();
    void OnEnable() override;

private:
    Edge edge_;
};

}  // namespace zv
