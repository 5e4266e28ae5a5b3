// An off-screen surface: the software renderer drawing into a picture in memory, with input pushed by hand.
// Tests and benchmarks run the real engine on it.
#pragma once

#include <deque>
#include <filesystem>
#include <optional>

#include "engine/render/surface.h"

namespace engine {

class OffscreenSurface final : public Surface {
  public:
    explicit OffscreenSurface(int width = 720, int height = 1280);
    ~OffscreenSurface() override;

    SDL_Renderer* Renderer() override { return renderer; }
    SDL_Point PixelSize() override { return {picture->w, picture->h}; }
    void Present() override { ++presents; }
    bool PollEvent(InputEvent& event) override;
    void StartTextInput(SDL_Rect caret) override { textInputCaret = caret; }
    void StopTextInput() override { textInputCaret.reset(); }
    std::string ClipboardText() override { return clipboard; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    int RefreshRate() override { return 60; }
    bool Visible() override { return visible; }

    void Push(InputEvent event) { events.push_back(std::move(event)); }
    void SetVisible(bool value) { visible = value; }
    // Writes the last presented picture; throws std::runtime_error when it cannot.
    void SavePng(const std::filesystem::path& file) const;
    // The colour of one pixel of the picture.
    SDL_Color PixelAt(int x, int y) const;
    int Presents() const { return presents; }
    // Where the input method's caret is while text input runs.
    const std::optional<SDL_Rect>& TextInputCaret() const { return textInputCaret; }

  private:
    SDL_Surface* picture = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::deque<InputEvent> events;
    std::optional<SDL_Rect> textInputCaret;
    std::string clipboard;
    bool visible = true;
    int presents = 0;
};

}  // namespace engine
