#pragma once

#include <vector>

#include "engine/render/view.h"

namespace zv {

/// A small depth picture of the walls and floors in a view, drawn on the processor, that tells what they hide.
class OcclusionBuffer {
public:
    /// Starts with nothing in the way.
    void Begin(const View& view);
    void AddBox(const Mat4& to_world, const Bounds& box);
    /// Never true of something that shows through more than a crack.
    bool Hides(const Bounds& bounds) const;

private:
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 144;

    void AddFace(const std::array<Vec4, 4>& corners);

    View view_;
    bool empty_ = true;
    /// One over the distance along the view, which is linear across the picture; 0 is nothing.
    std::vector<float> nearness_ = std::vector<float>(kWidth * kHeight);
};

}  // namespace zv
