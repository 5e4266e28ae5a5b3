// Where the engine draws and whence its input comes: a real window, or an off-screen picture for tests. The engine
// knows only this interface.
#pragma once

#include <SDL.h>

#include <string>

#include "engine/geometry.h"
#include "engine/input/input_event.h"

namespace engine {

class Surface {
  public:
    virtual ~Surface() = default;
    virtual SDL_Renderer* Renderer() = 0;
    // Drawable size in pixels.
    virtual SDL_Point PixelSize() = 0;
    virtual void Present() = 0;
    virtual bool PollEvent(InputEvent& event) = 0;
    // The text input of the input method starts, its caret at this rectangle of window pixels.
    virtual void StartTextInput(SDL_Rect caret) = 0;
    virtual void StopTextInput() = 0;
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    // Frames per second of the display; the default frame-rate target.
    virtual int RefreshRate() = 0;
    // False while minimised or hidden: nothing is drawn then.
    virtual bool Visible() = 0;
};

}  // namespace engine
