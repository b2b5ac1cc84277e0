// Made-up device events, sent through the same code as real ones.

#include <SDL.h>

#include <vector>

#include "driver/registry.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/platform/devices.h"

namespace zv {
namespace {

constexpr std::pair<std::string_view, const char*> kPadAliases[] = {
    {"lb", "leftshoulder"}, {"rb", "rightshoulder"}, {"ls", "leftstick"},
    {"rs", "rightstick"},   {"lt", "lefttrigger"},   {"rt", "righttrigger"},
};

void Send(Driver& driver, const SDL_Event& event) {
    FeedInputEvent(event, driver.Size().y);
}

/// Sends `event`, waits for the line's seconds or one frame, and sends it again as its release.
Action HoldEvent(const SDL_Event& event, SDL_EventType release_type, Words& words) {
    const int frames = words.Left() > 0 ? std::max(FramesIn(words.Seconds()), 1) : 1;
    SDL_Event release = event;
    release.type = release_type;
    return [=](Driver& driver) {
        Send(driver, event);
        driver.RunFrames(frames);
        Send(driver, release);
        driver.RunFrames(1);
    };
}

const Keyword<Action> kKey("key", [](Words& words) {
    const std::string name = words.Text();
    const auto key = KeyNamed(name);
    if (!key) throw ScriptError("there is no key \"{}\"", name);
    SDL_Event event{.key = {}};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = static_cast<SDL_Scancode>(*key);
    return HoldEvent(event, SDL_KEYUP, words);
});

// Several keys down in one frame, such as a key with Shift, or two that compete for the same frame.
const Keyword<Action> kKeys("keys", [](Words& words) -> Action {
    std::vector<SDL_Event> presses;
    while (words.Left() > 0) {
        const std::string name = words.Text();
        const auto key = KeyNamed(name);
        if (!key) throw ScriptError("there is no key \"{}\"", name);
        SDL_Event event{.key = {}};
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = static_cast<SDL_Scancode>(*key);
        presses.push_back(event);
    }
    if (presses.empty()) throw ScriptError("name the keys");
    return [presses](Driver& driver) {
        for (const SDL_Event& press : presses) Send(driver, press);
        driver.RunFrames(1);
        for (SDL_Event release : presses) {
            release.type = SDL_KEYUP;
            Send(driver, release);
        }
        driver.RunFrames(1);
    };
});

const Keyword<Action> kClick("click", [](Words& words) {
    constexpr Uint8 kButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    const int number = words.Integer();
    if (number < 0 || number >= std::ssize(kButtons)) throw ScriptError("mouse buttons are 0, 1 and 2");
    SDL_Event event{.button = {}};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = kButtons[number];
    return HoldEvent(event, SDL_MOUSEBUTTONUP, words);
});

const Keyword<Action> kTouch("touch", [](Words& words) {
    SDL_Event event{.tfinger = {}};
    event.type = SDL_FINGERDOWN;
    event.tfinger.x = words.Number();
    event.tfinger.y = words.Number();
    return HoldEvent(event, SDL_FINGERUP, words);
});

const Keyword<Action> kMouse("mouse", [](Words& words) -> Action {
    const glm::ivec2 movement{words.Number(), words.Number()};
    return [movement](Driver& driver) {
        const glm::ivec2 from(Input::MousePosition());
        SDL_Event event{.motion = {}};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = from.x + movement.x;
        event.motion.y = driver.Size().y - from.y + movement.y;
        event.motion.xrel = movement.x;
        event.motion.yrel = movement.y;
        Send(driver, event);
        driver.RunFrames(1);
    };
});

const Keyword<Action> kPad("pad", [](Words& words) -> Action {
    std::string name = ToLower(words.Text());
    for (const auto& [alias, full] : kPadAliases) {
        if (name == alias) name = full;
    }
    const float value = Clamp(words.Number(), -1, 1);
    SDL_Event event{};
    if (const auto button = SDL_GameControllerGetButtonFromString(name.c_str()); button >= 0) {
        event.type = value != 0 ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        event.cbutton.button = button;
    } else if (const auto axis = SDL_GameControllerGetAxisFromString(name.c_str()); axis >= 0) {
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.axis = axis;
        event.caxis.value = static_cast<Sint16>(value * SDL_JOYSTICK_AXIS_MAX);
    } else {
        throw ScriptError("a pad has no control \"{}\"", name);
    }
    return [event](Driver& driver) { Send(driver, event); };
});

}  // namespace
}  // namespace zv
