#pragma once

#include "content/ui/ui.h"
#include "engine/render/fwd.h"
#include "player/input/fwd.h"
#include "player/prompts/fwd.h"

namespace zv {

/// A scene's screen: the canvas of the "UI Camera" with its layers, and what every menu needs, already wired.
struct Interface {
    // From back to front. The prompt bar lies between the windows and the overlay, the touch controls over all.
    Ui Backdrop;
    Ui Hud;
    Ui Windows;
    /// For fades, and for what must be read over them.
    Ui Overlay;

    Camera& UICamera;
    InputManagerScript& InputManager;
    InputDeviceScript& InputDevice;
    PromptBarScript& PromptBar;
};

/// The scene's interface, built on first use.
Interface& InterfaceOf(Scene& scene);

/// The bar for the phone's camera, along the top of the screen.
PhonePromptBarScript& AddPhonePromptBar(Scene& scene);

/// A screen layer with a camera of its own, so that it can be switched apart from the rest. It lies under the
/// interface.
Ui AddScreenLayer(Scene& scene, std::string_view camera_name);

}  // namespace zv
