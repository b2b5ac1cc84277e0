#pragma once

#include <glm/vec2.hpp>
#include <string>

struct SDL_Window;

namespace zv {

/// The window and its OpenGL ES 3.0 context, which is current while it lives.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Throws a sentence for the player if there is no display or no OpenGL ES 3.
    Window(Kind kind, glm::ivec2 size, const std::string& title = "");
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels.
    glm::ivec2 Size() const;
    void Present();
    void ToggleFullScreen();
    /// After the player has resized it: keeps it within the shapes that `FitWindowShape` allows.
    void KeepShape();
    void SetCursorLocked(bool locked);
    void SetTyping(bool typing);

private:
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool cursor_locked_ = false;
};

/// The size kept of one the player asks for: one narrower than 4:3 loses height, as the interface is laid out for
/// 4:3 to 20:9 and its corners' cards would otherwise overlap.
glm::ivec2 FitWindowShape(glm::ivec2 size);

}  // namespace zv
