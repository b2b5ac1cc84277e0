#pragma once

#include <vector>

#include "content/ui/ui.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// Sets button hints side by side in the middle of a plate that just fits them, leaving out those without a text.
/// While it shows, what it offers clicks when pressed.
class HintRow : public Behaviour {
public:
    /// After the taps are read, and before a menu rewrites its hints.
    static constexpr int kOrder = -999;

    struct Hint {
        Control Input;
        Ref<Sprite> Glyph;
        Ref<Label> Caption;
    };

    std::vector<Hint> Hints;
    WIRED(Sprite, Plate);

    void Update() override;
    void LateUpdate() override;
};

}  // namespace zv
