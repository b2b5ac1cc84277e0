/*
 * Translates SDL events into calls on the current InputState. Devices::Handle deals with pads
 * coming and going itself and passes other events to FeedInputEvent, which holds no state of its
 * own. Vertical values are flipped on the way, because SDL counts down from the top and the input
 * counts up from the bottom.
 */
#include "engine/platform/devices.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/input/input_state.h"

namespace zv {
namespace {

void FeedMouseButton(InputState& input, const SDL_MouseButtonEvent& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button == SDL_BUTTON_LEFT) input.SetMouseButton(MouseButton::Left, down);
    if (event.button == SDL_BUTTON_RIGHT) input.SetMouseButton(MouseButton::Right, down);
    if (event.button == SDL_BUTTON_MIDDLE) input.SetMouseButton(MouseButton::Middle, down);
}

void FeedPadAxis(InputState& input, const SDL_ControllerAxisEvent& event) {
    // The cast relies on PadAxis having SDL's numbering; keys and pad buttons below rely on the
    // same.
    const auto axis = static_cast<PadAxis>(event.axis);
    // SDL's range is -32768 to 32767, so the result can fall a hair below -1.
    const float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    input.SetPadAxis(axis, axis == PadAxis::LeftY || axis == PadAxis::RightY ? -value : value);
}

}  // namespace

void FeedInputEvent(const SDL_Event& event, int window_height) {
    InputState& input = InputState::Current();
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!event.key.repeat) input.SetKey(static_cast<Key>(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            input.Type(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            // In a window 720 high, SDL's y of 20 becomes 700.
            input.MoveMouse({event.motion.x, window_height - event.motion.y}, {event.motion.xrel, -event.motion.yrel});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            FeedMouseButton(input, event.button);
            break;
        case SDL_MOUSEWHEEL:
            input.Scroll(static_cast<float>(event.wheel.y));
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            input.SetPadButton(static_cast<PadButton>(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            FeedPadAxis(input, event.caxis);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // SDL gives finger positions as fractions of the window, so the flip is from 1, not
            // from the height: 0.25 becomes 0.75.
            input.SetFinger(event.tfinger.fingerId, {event.tfinger.x, 1 - event.tfinger.y}, event.type != SDL_FINGERUP);
            break;
        default:
            break;
    }
}

Devices::Devices() {
    // Not fatal: keyboard, mouse and touch work without this subsystem.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) LogWarning("Game pads can't be used: {}", SDL_GetError());
}

Devices::~Devices() {
    // Pads must be closed while the subsystem still runs.
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Devices::Handle(const SDL_Event& event, int window_height) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // `which` is a device index in this event but an instance id in the removal event, so the
        // two can't be swapped.
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) pads_.push_back(pad);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        RemovePad(event.cdevice.which);
    } else {
        FeedInputEvent(event, window_height);
    }
}

void Devices::RemovePad(int instance) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(instance);
    // An unopened pad isn't in the list, and then there is nothing to close.
    if (std::erase(pads_, pad) > 0) SDL_GameControllerClose(pad);
    // Input isn't told apart by pad, so losing one releases pad input even if others remain.
    InputState::Current().ReleasePad();
}

}  // namespace zv
