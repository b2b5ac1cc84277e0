#pragma once

#include <memory>

#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"

namespace zv {

class Texture;

/// Retiles the grain overlay at random every frame, so that it flickers like film.
class CheapFilmGrainScript : public Behaviour {
public:
    WIRED(Renderer, MyRenderer);
    float Floor = 100;
    float Ceiling = 200;

    void Update() override;
};

/// A texture over the whole screen that fades in or out, and stays between clear and opaque.
class FadeInOut : public Behaviour {
public:
    std::shared_ptr<Texture> fadeOutTexture;
    float fadeSpeed = 0.3f;
    int drawDepth = -1000;
    float alpha = 1;
    float fadeDir = -1;

    // NOLINTBEGIN(readability-identifier-naming): the names that scenes call them by.
    void fadeIn() { fadeDir = 1; }
    void fadeOut() { fadeDir = -1; }
    // NOLINTEND(readability-identifier-naming)

    void Start() override { alpha = 1; }
    void Update() override;
};

/// A camera that the mouse turns about a target and the wheel brings nearer.
class MouseOrbitAndZoom : public Behaviour {
public:
    Ref<Node> target;
    float distance = 10;
    float xSpeed = 250;
    float ySpeed = 120;
    float zSpeed = -100;
    float zMaxLimit = 10;
    float zMinLimit = 0.5f;
    float yMinLimit = -20;
    float yMaxLimit = 80;
    float x = 0;
    float y = 0;

    /// Brought within a turn either way, then clamped.
    static float ClampAngle(float angle, float min, float max);

    void Start() override;
    void LateUpdate() override;
};

/// The head-bob of a first-person camera while the player walks.
class walk : public Behaviour {  // NOLINT(readability-identifier-naming): the scenes' name for it
public:
    static constexpr float kTurn = 6.2831855f;

    float timer = 0;
    float bobbingSpeed = 0.2f;
    float bobbingAmount = 0.02f;
    float midpoint = 0.8f;
    Ref<Camera> activeCamera;

    void OnCreate() override;
    void Step() override;
};

/// A cloud dome that turns slowly and follows the player across the ground, rising and falling after them.
class SCS : public Behaviour {
public:
    Ref<Node> Player;
    float CloudsSpeed = 0;
    float height = 0;
    float heightDamping = 0;

    void Update() override;
    void LateUpdate() override;
};

/// Quits while Escape is held.
class esc : public Behaviour {  // NOLINT(readability-identifier-naming): the scenes' name for it
public:
    void OnCreate() override;
    void Update() override;
};

/// The key I saves the screen to "PackagedAssets/Vanilla_Test.png", over any earlier one.
class VanillaScreenshot : public Behaviour {
public:
    static constexpr std::string_view kPath = "PackagedAssets/Vanilla_Test.png";

    void Update() override;
};

}  // namespace zv
