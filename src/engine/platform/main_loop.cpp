/*
 * Runs the game at a fixed frame rate, whatever the display's pace. Each round handles the waiting
 * events, then runs as many frames as the clock says are due since played_ms_. In the background
 * the loop sleeps until an event comes, and no frames run.
 */
#include "engine/platform/main_loop.h"

#include <SDL.h>

#include "engine/audio/audio_device.h"
#include "engine/core/stopwatch.h"
#include "engine/input/input_state.h"
#include "engine/platform/devices.h"
#include "engine/platform/window.h"
#include "engine/render/screen.h"
#include "engine/runtime.h"
#include "engine/storage/prefs.h"

namespace zv {
namespace {

constexpr double kFrameMs = 1000.0 / Time::kFramesPerSecond;
// Beyond this a slow display slows the game down instead of falling ever further behind.
constexpr int kMostFramesPerPicture = 6;
// A display that refreshes at about the frame rate should get exactly one frame for each picture.
constexpr double kEarlyMs = 2;

bool IsFullScreenKey(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_RETURN &&
           (event.key.keysym.mod & KMOD_ALT);
}

class MainLoop {
public:
    MainLoop(Runtime& runtime, Window& window) : runtime_(runtime), window_(window) {}

    void Run() {
        while (!runtime_.QuitRequested()) {
            SDL_Event event;
            // Waits here without using the processor; the event it returns has left the queue, so
            // it must be handled here.
            if (in_background_ && SDL_WaitEvent(&event)) Handle(event);
            while (SDL_PollEvent(&event)) Handle(event);
            if (!in_background_) RunDueFrames();
        }
    }

private:
    void Handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            Scenes::Quit();
        } else if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERFOREGROUND) {
            SetInBackground(event.type == SDL_APP_WILLENTERBACKGROUND);
        } else if (event.type == SDL_WINDOWEVENT) {
            const int what = event.window.event;
            if (what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_FOCUS_LOST) SetInBackground(true);
            if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_FOCUS_GAINED) SetInBackground(false);
            if (what == SDL_WINDOWEVENT_RESIZED) window_.KeepShape();
        } else if (IsFullScreenKey(event)) {
            // Holding the keys down must not flip the window back and forth.
            if (!event.key.repeat) window_.ToggleFullScreen();
        } else {
            devices_.Handle(event, window_.Size().y);
        }
    }

    void SetInBackground(bool in_background) {
        if (in_background) ShowLastPicture();
        in_background_ = in_background;
        // Time spent away counts as played, so that no burst of frames follows on return.
        played_ms_ = clock_.Milliseconds();
        AudioDevice::SetPaused(in_background);
        // Saved on each switch, since a system may end a program in the background without notice.
        Prefs::Commit();
    }

    void ShowLastPicture() {
        if (Painter* painter = runtime_.GetPainter()) painter->Settle();
    }

    void RunDueFrames() {
        const double now = clock_.Milliseconds();
        // At 60 frames per second, a stall of 500 ms is cut to 100 ms, which is 6 frames; the rest
        // is dropped.
        played_ms_ = std::max(played_ms_, now - kMostFramesPerPicture * kFrameMs);
        // At 60 frames per second, a frame lasts 16.7 ms and is already due after 15, since 15 + 2
        // exceeds it.
        const int due = static_cast<int>((now + kEarlyMs - played_ms_) / kFrameMs);
        // Under a frame-rate cap, each picture waits for several frames.
        const int cap = Screen::TargetFrameRate();
        // At 60 frames per second, a cap of 30 waits for 2 frames, and a cap above 60 gives 0,
        // raised to 1. The upper limit is needed because due stops at 6: waiting for more would
        // never end.
        if (due < std::clamp(cap > 0 ? Time::kFramesPerSecond / cap : 1, 1, kMostFramesPerPicture)) {
            // With time to spare, the last picture need not wait for the next one to be shown.
            ShowLastPicture();
            SDL_Delay(1);
            return;
        }
        // Adding whole frames instead of jumping to now carries the remainder over, so the rate
        // stays true over time.
        played_ms_ += due * kFrameMs;
        Screen::SetSize(window_.Size());
        // Only the last due frame is passed true, so a batch yields one picture.
        for (int frame = 1; frame <= due && !runtime_.QuitRequested(); ++frame) runtime_.RunFrame(frame == due);
        // Applied after the frames, which may have changed what they want of the cursor and
        // typing.
        window_.SetCursorLocked(InputState::Current().CursorLocked());
        window_.SetTyping(InputState::Current().Typing());
    }

    Runtime& runtime_;
    Window& window_;
    Devices devices_;
    Stopwatch clock_;
    // The time on clock_ up to which frames have been run; it can be slightly ahead of now, by at
    // most kEarlyMs.
    double played_ms_ = 0;
    bool in_background_ = false;
};

}  // namespace

void RunMainLoop(Runtime& runtime, Window& window) {
    // The loop object is a temporary, so its Devices close the pads before this returns.
    MainLoop(runtime, window).Run();
}

}  // namespace zv
