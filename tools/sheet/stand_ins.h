#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace zv {

/// Puts a rough prop in the figure's right hand (the left after "l."), or furniture where clips expect it.
void AddStandIn(Node& figure, std::string_view name);
std::string StandInNames();

}  // namespace zv
