/*
 * Passes text to and from SDL's clipboard, checking first that video is up.
 */
#include "platform/clipboard.h"

#include <SDL.h>

#include "platform/log.h"

namespace platform {

bool SetClipboardText(std::string_view text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    // SDL takes a terminated string, which a view need not be; text after an embedded zero is
    // dropped.
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
        log::Warning("clipboard: {}", SDL_GetError());
        return false;
    }
    return true;
}

std::string ClipboardText() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return {};
    char* text = SDL_GetClipboardText();  // an empty text, never null, when there is none
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

}  // namespace platform
