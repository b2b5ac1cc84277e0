#pragma once

#include "engine/input/input_state.h"

namespace zv {

/// Holds a named button down, or lets it go, as a script's hand on the controls.
inline void SetScripted(Button button, bool down) {
    InputState::Current().Scripted.Buttons.Set(button, down);
}

/// Holds a named axis at that value.
inline void SetScripted(Axis axis, float value) {
    InputState::Current().Scripted.Axes[static_cast<size_t>(axis)] = value;
}

}  // namespace zv
