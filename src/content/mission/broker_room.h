#pragma once

#include "engine/scene/fwd.h"

namespace zv {

struct BrokerFigure {
    Node& Root;
    Node& Neck;
    Node& Head;
};

/// The broker's dim room of screens, and the broker standing before them with her back to the view.
BrokerFigure BuildBrokerRoom(Scene& scene);

}  // namespace zv
