// Draws the scene's trees onto the surface: sibling order is draw order, masks clip, and a frame identical to the
// last one is not drawn again.
#pragma once

#include <chrono>
#include <vector>

#include "engine/scene/object.h"

#include "engine/render/draw_list.h"
#include "engine/render/surface.h"

namespace engine {

class Node;
class Font;

class Renderer {
  public:
    explicit Renderer(Surface& surface);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    CanvasTransform Transform() const;
    // Collects the frame; draws and presents it when it differs from the last, or when forced. True when it drew.
    bool Draw(const std::vector<Node*>& roots, Font* font, uint64_t picturesVersion, bool force);
    // The drawing of the last frame, whether drawn or skipped.
    const DrawList& LastFrame() const { return last; }
    size_t FramesDrawn() const { return drawn; }

    static constexpr Color kPaper = Color::Rgb(0xf8efe6);
    static constexpr Color kBars = Color::Rgb(0x1f1b18);

  private:
    void Collect(Node& node, DrawList& list);
    void Execute(const DrawList& list);
    // Tells the nodes that care when their graphics came onto or went off the canvas since the last frame.
    void ReportVisibility();

    Surface& surface;
    SDL_Texture* white = nullptr;
    DrawList last;
    // Nodes that asked to know, whose graphics were drawn on the canvas this frame and the last.
    std::vector<Ref<Node>> seen, seenBefore;
    uint64_t lastVersion = ~0ull;
    size_t drawn = 0;
    // The screen shows an older frame than the last collected, which waits for its pictures since behindSince.
    static constexpr std::chrono::milliseconds kLongestPictureWait{250};
    bool behind = false;
    std::chrono::steady_clock::time_point behindSince;
    bool waitedOut = false;  // the wait ran out before the pictures came
};

}  // namespace engine
