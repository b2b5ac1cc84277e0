#include "engine/platform/clipboard.h"

#include <SDL.h>

namespace zv {
namespace {

/// Without a display, SDL has no clipboard; the game then keeps its own, so that copying and pasting still work.
std::string& OwnClipboard() {
    static std::string text;
    return text;
}

bool SystemClipboard() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string ReadClipboard() {
    if (!SystemClipboard()) return OwnClipboard();
    char* owned = SDL_GetClipboardText();
    std::string text = owned ? owned : "";
    SDL_free(owned);
    return text;
}

void WriteClipboard(const std::string& text) {
    if (!SystemClipboard()) {
        OwnClipboard() = text;
        return;
    }
    SDL_SetClipboardText(text.c_str());
}

}  // namespace zv
