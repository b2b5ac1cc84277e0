#pragma once

#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace zv {

/// Turns SDL's keyboard, mouse, pad and touch events into input, and opens pads as they are plugged in.
class Devices {
public:
    Devices();
    ~Devices();
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;

    void Handle(const SDL_Event& event, int window_height);

private:
    void RemovePad(int instance);

    std::vector<_SDL_GameController*> pads_;
};

/// The same for an event that needs no open device, such as one made up by a tool.
void FeedInputEvent(const SDL_Event& event, int window_height);

}  // namespace zv
