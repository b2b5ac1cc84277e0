#pragma once

#include "engine/core/color.h"
#include "engine/core/time.h"
#include "engine/render/listed.h"

namespace zv {

/// A coloured outline, seen through walls, around the renderers at and under its node. Only cameras with an enabled
/// `HighlightEffect` draw it. It follows changes of mesh and material by itself.
class Highlighter : public Listed<Highlighter> {
public:
    /// Shows the outline in this frame's picture. Black is no outline.
    void ShowThisFrame(const Color& color) {
        color_ = color;
        frame_ = Time::Frame();
    }
    bool IsShown() const { return frame_ == Time::Frame() && color_.a > 0 && color_.r + color_.g + color_.b > 0; }
    const Color& ShownColor() const { return color_; }

private:
    Color color_{0, 0, 0, 0};
    int64_t frame_ = -1;
};

}  // namespace zv
