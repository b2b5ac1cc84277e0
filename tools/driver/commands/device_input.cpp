// Made-up device events, sent through the same code as real ones.

#include <SDL.h>

#include <vector>

#include "driver/registry.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/devices.h"

namespace zv {
namespace {

// Turns script words into SDL events and feeds them to the game's own input code. Names and
// numbers are checked while the line is read; the returned action then sends the events and runs
// frames between them, so that a press is seen before its release. Single keys, clicks and touches
// share one hold-and-release helper, while typing, pasting and key chords build their key events
// one by one. Pad events are the exception: they run no frame and are not released by themselves.
constexpr std::pair<std::string_view, const char*> kPadAliases[] = {
    {"lb", "leftshoulder"}, {"rb", "rightshoulder"}, {"ls", "leftstick"},
    {"rs", "rightstick"},   {"lt", "lefttrigger"},   {"rt", "righttrigger"},
};

void Send(Driver& driver, const SDL_Event& event) {
    FeedInputEvent(event, driver.Size().y);
}

/// Sends `event`, waits for the line's seconds or one frame, and sends it again as its release.
Action HoldEvent(const SDL_Event& event, SDL_EventType release_type, Words& words) {
    // Called once the command's own words are read, so anything left is the time to hold. Even 0
    // seconds gives one frame, or press and release would fall in the same frame.
    const int frames = words.Left() > 0 ? std::max(FramesIn(words.Seconds()), 1) : 1;
    // Only the type changes: SDL uses the same structure for the down and up events of a key, a
    // mouse button or a finger, so the key, button or position carries over.
    SDL_Event release = event;
    release.type = release_type;
    return [=](Driver& driver) {
        Send(driver, event);
        driver.RunFrames(frames);
        Send(driver, release);
        // Lets the game see the release before the next command starts.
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

// Both cases of a letter give the same key, and no Shift is sent; the case travels in the text
// event. SDL puts 0 after 9, so 0 needs its own line, while '7' is SDL_SCANCODE_1 + 6.
SDL_Scancode ScancodeOf(char letter) {
    if (letter >= 'a' && letter <= 'z') return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (letter - 'a'));
    if (letter >= 'A' && letter <= 'Z') return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (letter - 'A'));
    if (letter == '0') return SDL_SCANCODE_0;
    if (letter >= '1' && letter <= '9') return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (letter - '1'));
    if (letter == '-') return SDL_SCANCODE_MINUS;
    if (letter == ' ') return SDL_SCANCODE_SPACE;
    throw ScriptError("\"type\" knows no key for '{}'", letter);
}

SDL_Event KeyEvent(SDL_Scancode key, bool down) {
    SDL_Event event{.key = {}};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = key;
    return event;
}

// Each letter as a keyboard gives it: the key goes down, its text arrives, and the key comes up in the next frame.
const Keyword<Action> kType("type", [](Words& words) -> Action {
    const std::string text = words.Text();
    // The results are dropped: this makes a character without a key fail while the line is read,
    // before any of the text is typed.
    for (const char letter : text) ScancodeOf(letter);
    return [text](Driver& driver) {
        for (const char letter : text) {
            Send(driver, KeyEvent(ScancodeOf(letter), true));
            SDL_Event typed{.text = {}};
            typed.type = SDL_TEXTINPUT;
            // The rest of the buffer is zero, which ends the string. One byte is enough, as
            // ScancodeOf takes only ASCII characters.
            typed.text.text[0] = letter;
            Send(driver, typed);
            driver.RunFrames(1);
            Send(driver, KeyEvent(ScancodeOf(letter), false));
            // A frame with the key up makes the second of two equal letters a new press. Each
            // letter thus takes two frames, so "book" takes eight.
            driver.RunFrames(1);
        }
    };
});

// Puts the text on the clipboard, then presses Ctrl+V.
const Keyword<Action> kPaste("paste", [](Words& words) -> Action {
    return [text = words.Text()](Driver& driver) {
        WriteClipboard(text);
        // Ctrl goes down before V and comes up after it, so that it is held at both of V's events.
        Send(driver, KeyEvent(SDL_SCANCODE_LCTRL, true));
        Send(driver, KeyEvent(SDL_SCANCODE_V, true));
        driver.RunFrames(1);
        Send(driver, KeyEvent(SDL_SCANCODE_V, false));
        Send(driver, KeyEvent(SDL_SCANCODE_LCTRL, false));
        driver.RunFrames(1);
    };
});

// Several keys down in one frame, such as a key with Shift, or two that compete for the same frame.
const Keyword<Action> kKeys("keys", [](Words& words) -> Action {
    std::vector<SDL_Scancode> keys;
    while (words.Left() > 0) {
        const std::string name = words.Text();
        const auto key = KeyNamed(name);
        if (!key) throw ScriptError("there is no key \"{}\"", name);
        keys.push_back(static_cast<SDL_Scancode>(*key));
    }
    if (keys.empty()) throw ScriptError("name the keys");
    return [keys](Driver& driver) {
        // Every press is sent before the frame runs, so the game meets them together, in the order
        // they were named.
        for (const SDL_Scancode key : keys) Send(driver, KeyEvent(key, true));
        driver.RunFrames(1);
        for (const SDL_Scancode key : keys) Send(driver, KeyEvent(key, false));
        driver.RunFrames(1);
    };
});

const Keyword<Action> kClick("click", [](Words& words) {
    // Scripts count left, right, middle from 0, while SDL numbers them left 1, middle 2, right 3;
    // hence a table and not a sum.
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
    // SDL gives finger positions as fractions of the window, from 0 to 1, not in pixels. Separate
    // statements keep x read before y.
    event.tfinger.x = words.Number();
    event.tfinger.y = words.Number();
    return HoldEvent(event, SDL_FINGERUP, words);
});

const Keyword<Action> kMouse("mouse", [](Words& words) -> Action {
    // Braces make sure that x is read before y. Fractions of a pixel are dropped.
    const glm::ivec2 movement{words.Number(), words.Number()};
    return [movement](Driver& driver) {
        const glm::ivec2 from(Input::MousePosition());
        SDL_Event event{.motion = {}};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = from.x + movement.x;
        // SDL counts y down from the top, and the game's mouse position counts up from the bottom.
        // In a window 720 high with the mouse at 700, a movement of 10 gives 720 - 700 + 10 = 30:
        // from 20 below the top to 30, so positive is downwards.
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
    // The limit keeps the product below within Sint16: 1 gives 32767, -1 gives -32767 and 0.5
    // gives 16383.
    const float value = Clamp(words.Number(), -1, 1);
    SDL_Event event{};
    // Both lookups give -1 for an unknown name. Triggers are axes to SDL, so they fall through to
    // the second.
    if (const auto button = SDL_GameControllerGetButtonFromString(name.c_str()); button >= 0) {
        // Any value but 0 is a press, and it lasts until another `pad` line sends 0.
        event.type = value != 0 ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        event.cbutton.button = button;
    } else if (const auto axis = SDL_GameControllerGetAxisFromString(name.c_str()); axis >= 0) {
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.axis = axis;
        event.caxis.value = static_cast<Sint16>(value * SDL_JOYSTICK_AXIS_MAX);
    } else {
        throw ScriptError("a pad has no control \"{}\"", name);
    }
    // With no frame run here, several `pad` lines in a row take effect in the same frame.
    return [event](Driver& driver) { Send(driver, event); };
});

}  // namespace
}  // namespace zv
