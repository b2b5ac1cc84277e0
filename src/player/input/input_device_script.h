#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// The touch controls are a game pad drawn on the screen, and count as one.
enum class InputDeviceType { Gamepad = 1, MouseAndKeyboard = 2 };

/// Watches which kind of device the player used last, and switches every button glyph of the scene to match.
class InputDeviceScript : public Behaviour {
public:
    static constexpr int kOrder = -1000;

    InputDeviceType Type = InputDeviceType::Gamepad;
    Vec3 MousePrevious{};
    Vec3 MouseDelta{};

    /// Carries on with the device of the scene before.
    void OnCreate() override;
    void Update() override;
};

}  // namespace zv
