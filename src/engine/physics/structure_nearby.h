#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

namespace zv {

struct Proxy;

/// The structure about a place, gathered once, so that lines cast inside it need not search the whole scene. It
/// holds while the structure stays as it was.
struct StructureNearby {
    Bounds Around;
    std::uint64_t Revision = 0;
    std::vector<const Proxy*> Proxies;
};

}  // namespace zv
