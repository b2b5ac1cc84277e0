#pragma once

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

/// Keeps the talks that are heard at once from writing over each other: each scheduled event has a subtitle of its
/// own in one place, and those that show are stacked upwards from it in their order.
class SubtitleStackScript : public Behaviour {
public:
    Array<Ref<Label>> Labels;
    /// The height of the lowest, and the room between one and the next.
    float BaseY = 0, Gap = 0;

    void LateUpdate() override;
};

}  // namespace zv
