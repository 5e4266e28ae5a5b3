// A real window: resizable, opening at a size that fits the display, drawn with SDL's renderer; mouse, wheel,
// touch, the input method, the clipboard and Esc as the back key.
#pragma once

#include <string>

#include "engine/render/surface.h"

namespace engine {

class WindowSurface final : public Surface {
  public:
    // Throws std::runtime_error when no window can be opened.
    explicit WindowSurface(const std::string& title);
    ~WindowSurface() override;

    SDL_Renderer* Renderer() override { return renderer; }
    SDL_Point PixelSize() override;
    void Present() override { SDL_RenderPresent(renderer); }
    bool PollEvent(InputEvent& event) override;
    void StartTextInput(SDL_Rect caret) override;
    void StopTextInput() override { SDL_StopTextInput(); }
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    int RefreshRate() override;
    bool Visible() override { return !minimised; }
    SDL_Window* Window() const { return window; }
    // The window system's own id of the window (an X11 window), or 0; tools that drive the window need it.
    unsigned long NativeId() const;

  private:
    Vec2 ToPixels(float x, float y) const;  // window points to drawable pixels
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool minimised = false;
};

}  // namespace engine
