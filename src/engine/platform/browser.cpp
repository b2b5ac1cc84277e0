/*
 * Hands an address to SDL unless there is no real video driver, and logs a failure.
 */
#include "engine/platform/browser.h"

#include <SDL.h>
#include "engine/core/log.h"

namespace zv {

void OpenInBrowser(const std::string& url) {
    const char* video = SDL_GetCurrentVideoDriver();
    if (!video || std::string_view(video) == "offscreen") return;
    if (SDL_OpenURL(url.c_str()) != 0) LogError("{} can't be opened: {}", url, SDL_GetError());
}

}  // namespace zv
