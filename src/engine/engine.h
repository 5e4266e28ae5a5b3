// The engine: one frame loop over the scene, with its clock, surface, assets, templates, tweens, pointer events and
// sound, all injected or owned here.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/asset_source.h"
#include "engine/audio/audio.h"
#include "engine/input/event_system.h"
#include "engine/render/assets.h"
#include "engine/render/renderer.h"
#include "engine/render/surface.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "engine/text/font.h"
#include "engine/time.h"
#include "engine/tween/tween.h"
#include "platform/clock.h"

namespace engine {

struct EngineOptions {
    std::string fontAsset = "font_p/lxgwwenkai-regular";
    std::string templatePrefix = "prefab_p/";
    bool audio = true;
    // Threads that decode large pictures aside, so that opening a screen of them holds up no frame; 0 decodes every
    // picture where it is asked for.
    int pictureThreads = 3;
};

class Engine {
  public:
    Engine(Surface& surface, AssetSource& assets, platform::Clock& clock, EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    static Engine& Current();

    // One frame: input, starts, the fixed-rate steps due, updates, routines, tweens, late updates, layout, destruction,
    // then drawing when the picture changed.
    void Frame();
    // Runs frames at the frame-rate target until asked to quit, sleeping between them; the real window's loop.
    void Run();
    // How the loop waits after a frame that began at `frameStart` (a reading of the engine's clock): first out the
    // rest of the frame's share of the frame rate, which sleeps through input, then, while the screen stands still, a
    // rest that input or a wake ends early and that lasts no longer than the first wait due (a timer, a routine's
    // wait, a component's next frame).
    struct Pause {
        double pace = 0;
        double rest = 0;
    };
    Pause PauseAfterFrame(double frameStart);
    void Quit() { quitRequested = true; }
    // Frames per second the loop runs at: the target, else the display's rate (60 when it tells none); a hidden
    // window wakes ten times a second. Never unbounded.
    static int FrameRate(int target, int display, bool visible);
    bool QuitRequested() const { return quitRequested; }

    Scene& GetScene() { return scene; }
    Time& GetTime() { return time; }
    Tweens& GetTweens() { return tweens; }
    EventSystem& Events() { return events; }
    Renderer& GetRenderer() { return renderer; }
    Assets& GetAssets() { return assets; }
    Templates& GetTemplates() { return templates; }
    Audio& GetAudio() { return audio; }
    Surface& GetSurface() { return surface; }
    Font* GetFont() { return font.get(); }
    // The screen as the game sees it: the canvas.
    static constexpr Vec2 ScreenSize() { return kCanvasSize; }

    bool KeyHeld(Key key) const { return held.count(key) > 0; }
    bool KeyPressed(Key key) const { return pressed.count(key) > 0; }
    bool DrewLastFrame() const { return drew; }
    // Seconds of the computer's clock that the last frame spent before drawing, and the longest such frame since the
    // last call, which starts the watch again: what a benchmark reads to find the frames that stall.
    double LastLogicSeconds() const { return lastLogicSeconds; }
    double TakeLongestLogicSeconds() { return std::exchange(longestLogicSeconds, 0.0); }
    bool Focused() const { return focused; }

  private:
    void ProcessInput();

    Surface& surface;
    Time time;
    Scene scene;
    Tweens tweens;
    EventSystem events;
    Assets assets;
    Templates templates;
    Audio audio;
    Renderer renderer;
    std::unique_ptr<Font> font;
    std::set<Key> held, pressed;
    bool quitRequested = false;
    bool forceDraw = true;
    bool drew = false;
    bool focused = true;
    bool paused = false;
    double quietSince = 0;  // on the engine's clock: the last frame that drew or ran a tween
    double lastLogicSeconds = 0;
    double longestLogicSeconds = 0;
    Engine* previous;
};

}  // namespace engine
