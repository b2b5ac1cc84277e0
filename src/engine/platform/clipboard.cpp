#include "engine/platform/clipboard.h"

#include <SDL.h>

namespace zv {

std::string ReadClipboard() {
    char* owned = SDL_GetClipboardText();
    std::string text = owned ? owned : "";
    SDL_free(owned);
    return text;
}

void WriteClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

}  // namespace zv
