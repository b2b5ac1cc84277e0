#pragma once

#include <cstdint>

namespace zv {

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = 0xffffffff;

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << static_cast<int>(layers)) | ...);
}

}  // namespace zv
