#pragma once

#include "engine/core/array.h"
#include "engine/scene/component.h"

namespace zv {

/// Holds a list of spots, by student id or by number.
class ListScript : public Component {
public:
    Array<Ref<Node>> List;
};

}  // namespace zv
