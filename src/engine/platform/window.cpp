/*
 * Opens the video system, a window and its OpenGL ES context in that order, and closes them in
 * reverse. Every successful start of video is matched by one quit, either in Close or where
 * StartVideo turns down the driver. The other methods pass requests on to SDL, and the cursor and
 * typing setters skip those that change nothing.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/diagnostics.h"

namespace zv {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;
constexpr int kNarrowestWidth = 4, kNarrowestHeight = 3;

void StartVideo(Window::Kind kind) {
    // A driver named in the environment is taken as a deliberate choice, so even one that draws
    // nowhere is then accepted for an on-screen window.
    const bool asked_for_driver = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    // Override priority is needed because SDL otherwise lets the environment variable win over the
    // hint.
    if (kind == Window::Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Without a window nothing reads the quit event that SDL would turn a signal into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Window::Kind::Offscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("No display could be opened ({}).", SDL_GetError());

    // With no display SDL falls back to drawing nowhere, which would leave a player staring at nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (kind == Window::Kind::OnScreen && !asked_for_driver && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("No display could be opened; start the game from a desktop.");
    }
}

}  // namespace

Window::Window(Kind kind, glm::ivec2 size, const std::string& title) {
    StartVideo(kind);
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // The text is copied before Close, whose SDL calls could replace it. Close is called here
        // because a destructor doesn't run when its constructor throws.
        const std::string reason = SDL_GetError();
        Close();
        throw Error("The game needs OpenGL ES 3, which this computer did not provide ({}).", reason);
    }
    if (kind == Kind::OnScreen) {
        SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
        SDL_GL_SetSwapInterval(1);
    }
    SDL_StopTextInput();
}

Window::~Window() {
    Close();
}

void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

void Window::ToggleFullScreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::KeepShape() {
    // In these states the desktop sets the size, so it is left alone.
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) return;
    glm::ivec2 size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    const glm::ivec2 fitted = FitWindowShape(size);
    if (fitted != size) SDL_SetWindowSize(window_, fitted.x, fitted.y);
}

void Window::SetCursorLocked(bool locked) {
    if (locked == cursor_locked_) return;
    cursor_locked_ = locked;
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

void Window::SetTyping(bool typing) {
    if (typing == static_cast<bool>(SDL_IsTextInputActive())) return;
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

glm::ivec2 FitWindowShape(glm::ivec2 size) {
    // Cross-multiplying compares the shapes without rounding: 600x800 gives 1800 against 3200, so
    // it becomes 600x450, which then passes unchanged. The floor of 1 matters for a width of 1,
    // where the division gives 0.
    if (size.x * kNarrowestHeight >= size.y * kNarrowestWidth) return size;
    return {size.x, std::max(size.x * kNarrowestHeight / kNarrowestWidth, 1)};
}

}  // namespace zv
