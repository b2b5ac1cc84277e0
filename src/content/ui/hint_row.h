#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

/// Sets button hints side by side in the middle of a plate that just fits them, leaving out those without a text.
class HintRow : public Behaviour {
public:
    struct Hint {
        Ref<Sprite> Glyph;
        Ref<Label> Caption;
    };

    std::vector<Hint> Hints;
    WIRED(Sprite, Plate);

    void LateUpdate() override;
};

}  // namespace zv
