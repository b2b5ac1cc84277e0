#pragma once

#include <vector>

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

/// Keeps the talks that are heard at once from writing over each other: each scheduled event has a subtitle of its
/// own in one place, and those that show are stacked upwards from it in their order. A label that something else
/// has moved since (a player's cutscene, say) keeps its place and leaves the stack.
class SubtitleStackScript : public Behaviour {
public:
    Array<Ref<Label>> Labels;
    /// The height of the lowest, and the room between one and the next.
    float BaseY = 0, Gap = 0;

    void LateUpdate() override;

private:
    struct Placed {
        Ref<Label> Line;
        float Y;
    };
    /// The height the stack last gave each label; one that differs now was moved by another.
    std::vector<Placed> placed_;

    Placed& PlacedOf(Label& label);
};

}  // namespace zv
