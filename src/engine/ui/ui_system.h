#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/system.h"

namespace zv {

class TouchControls;

/// The interface's work at the start of a frame: it feeds the touch controls and moves the anchors when it must.
class UiSystem : public System {
public:
    explicit UiSystem(Scene& scene) : scene_(scene) {}

    Ref<TouchControls> Touch;

    /// False from the load until the first frame, while the widgets are not yet as a player first sees them.
    bool HasBegun() const { return anchored_width_ > 0; }

    void FeedInput() override;

private:
    Scene& scene_;
    float anchored_width_ = 0;
    bool anchored_for_touch_ = false;
};

}  // namespace zv
