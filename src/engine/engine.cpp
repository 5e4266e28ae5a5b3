#include "engine/engine.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/controls/input_field.h"
#include "engine/controls/layout_group.h"
#include "engine/controls/text.h"
#include "platform/frame_wake.h"
#include "platform/log.h"

namespace engine {
namespace {
Engine* current = nullptr;

// A loop that drew nothing, ran no tween and started none for this long rests between frames, until the first wait
// due (a timer, a routine's wait, a component's next frame), a wake or input, and kLongestRest at most: what counts
// time without telling the loop is looked at that often, and a rest never counts as a stall (Time::kMaximumDelta).
constexpr double kQuietBeforeRest = 0.25;
constexpr double kLongestRest = 0.25;
// A rest ends this long past the wait it is for, so that the frame it wakes for finds the wait over, whatever the
// rounding of the clocks and of the sleeps (the frame's own wait is cut to whole milliseconds).
constexpr double kPastDue = 0.002;

// The frame loop's rest. Under a window system SDL is told of input as it comes and sleeps until then; elsewhere (the
// dummy video driver, an off-screen surface) SDL would wake every millisecond to look, so the rest sleeps on a signal
// of its own, which only a wake ends.
class Rest {
  public:
    Rest() {
        const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
        const std::string name = driver ? driver : "";
        if (name == "x11" || name == "wayland") wakeEvent = SDL_RegisterEvents(1);
    }

    void Sleep(double seconds) {
        if (SdlWaits()) {
            // Null: whatever came stays queued for the surface to read.
            SDL_WaitEventTimeout(nullptr, std::max(1, int(std::ceil(seconds * 1000))));
            return;
        }
        std::unique_lock lock(mutex);
        signal.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return woken; });
        woken = false;
    }

    // Any thread.
    void Wake() {
        if (SdlWaits()) {
            SDL_Event e{};
            e.type = wakeEvent;  // the window surface passes over events it does not know
            SDL_PushEvent(&e);
            return;
        }
        {
            std::lock_guard lock(mutex);
            woken = true;
        }
        signal.notify_all();
    }

  private:
    bool SdlWaits() const { return wakeEvent != 0 && wakeEvent != uint32_t(-1); }

    uint32_t wakeEvent = 0;
    std::mutex mutex;
    std::condition_variable signal;
    bool woken = false;
};

}  // namespace

Engine::Engine(Surface& surface, AssetSource& source, platform::Clock& clock, EngineOptions options)
    : surface(surface),
      time(clock),
      events(scene),
      assets(source, surface.Renderer()),
      templates(assets, options.templatePrefix),
      audio(source, options.audio),
      renderer(surface),
      previous(current) {
    current = this;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    assets.DecodeLargePicturesAside(options.pictureThreads);
    if (auto bytes = source.Read(options.fontAsset)) {
        try {
            font = Font::FromBytes(std::move(bytes->bytes));
        } catch (const std::exception& e) {
            platform::log::Error("font \"{}\": {}", options.fontAsset, e.what());
        }
    } else {
        platform::log::Warning("missing asset \"{}\"", options.fontAsset);
    }
    Text::SetDefaultFont(font.get());
    InputField::SetTextInputHooks(
        [this](Rect caret) { this->surface.StartTextInput(renderer.Transform().ToPixelsRounded(caret)); },
        [this] { this->surface.StopTextInput(); }, [this] { return this->surface.ClipboardText(); });
}

Engine::~Engine() {
    InputField::SetTextInputHooks(nullptr, nullptr, nullptr);
    if (Text::DefaultFont() == font.get()) Text::SetDefaultFont(nullptr);
    if (current == this) current = previous;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

void Engine::ProcessInput() {
    pressed.clear();
    const CanvasTransform transform = renderer.Transform();
    InputEvent e;
    while (surface.PollEvent(e)) {
        const Vec2 canvas = transform.ToCanvas(e.pixel);
        switch (e.kind) {
            case InputEvent::Kind::PointerDown: events.PointerDown(e.pointer, canvas); break;
            case InputEvent::Kind::PointerMove: events.PointerMove(e.pointer, canvas); break;
            case InputEvent::Kind::PointerUp: events.PointerUp(e.pointer, canvas); break;
            case InputEvent::Kind::Wheel: events.Wheel(canvas, e.wheel); break;
            case InputEvent::Kind::Text: events.Text(e.text); break;
            case InputEvent::Kind::Editing: events.Composition(e.text); break;
            case InputEvent::Kind::KeyDown:
                if (!held.count(e.key)) pressed.insert(e.key);
                held.insert(e.key);
                events.KeyDown(e.key);
                break;
            case InputEvent::Kind::KeyUp: held.erase(e.key); break;
            case InputEvent::Kind::Resized:
            case InputEvent::Kind::Exposed: forceDraw = true; break;
            // A minimised window is the desktop's form of a phone app sent to the background.
            case InputEvent::Kind::Restored:
                forceDraw = true;
                if (std::exchange(paused, false)) scene.BroadcastPause(false);
                break;
            case InputEvent::Kind::Minimised:
                if (!std::exchange(paused, true)) scene.BroadcastPause(true);
                break;
            case InputEvent::Kind::FocusGained:
            case InputEvent::Kind::FocusLost:
                focused = e.kind == InputEvent::Kind::FocusGained;
                scene.BroadcastFocus(focused);
                break;
            case InputEvent::Kind::Quit:
                scene.BroadcastQuit();
                quitRequested = true;
                break;
        }
    }
}

void Engine::Frame() {
    const auto logicStart = std::chrono::steady_clock::now();
    time.BeginFrame();
    ProcessInput();
    scene.RunStarts();
    for (int step = 0; step < time.FixedSteps(); ++step) scene.RunFixedUpdates();
    scene.RunUpdates();
    scene.RunRoutines();
    tweens.Step(time.DeltaTime(), time.UnscaledDeltaTime());
    scene.RunLateUpdates();
    RunLayout(scene.Root());
    RunLayout(scene.PersistentRoot());
    scene.EndFrame();
    lastLogicSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - logicStart).count();
    longestLogicSeconds = std::max(longestLogicSeconds, lastLogicSeconds);
    drew = false;
    assets.TakeDecodedPictures();
    audio.TakeLoadedClips();
    if (surface.Visible()) {
        drew = renderer.Draw({&scene.Root(), &scene.PersistentRoot()}, font.get(), assets.Version(), forceDraw);
        forceDraw = false;
    }
}

int Engine::FrameRate(int target, int display, bool visible) {
    if (!visible) return 10;
    if (target > 0) return target;
    return display > 0 ? display : 60;
}

Engine::Pause Engine::PauseAfterFrame(double frameStart) {
    const double now = time.Clock().RealSeconds();
    const int rate = FrameRate(time.TargetFrameRate(), surface.RefreshRate(), surface.Visible());
    Pause pause;
    pause.pace = std::max(0.0, 1.0 / rate - (now - frameStart));
    const double resumes = now + pause.pace;
    // A held key has its action run in every frame (the back key's).
    if (drew || tweens.ActiveCount() > 0 || !held.empty()) {
        quietSince = resumes;
        return pause;
    }
    if (resumes - quietSince < kQuietBeforeRest) return pause;
    // The scheduler's timers keep the process clock; the scene keeps the engine's, read at the frame's start.
    const double timers = platform::NextFrameLoopDue() - platform::CurrentClock().RealSeconds();
    const double scene = this->scene.NextFrameDue() - time.RealSinceStartup() - (now - frameStart);
    const double due = std::min(timers, scene) - pause.pace;
    if (due > 0) pause.rest = std::min(kLongestRest, due + kPastDue);
    return pause;
}

void Engine::Run() {
    platform::Clock& clock = time.Clock();
    Rest rest;
    platform::SetFrameLoopWaker([&rest] { rest.Wake(); });
    quietSince = clock.RealSeconds();
    while (!quitRequested) {
        const double start = clock.RealSeconds();
        Frame();
        if (quitRequested) break;
        const Pause pause = PauseAfterFrame(start);
        // The frame's own wait sleeps through input too, so that moving the pointer cannot raise the frame rate.
        if (pause.pace > 0) SDL_Delay(Uint32(pause.pace * 1000));
        if (pause.rest > 0) rest.Sleep(pause.rest);
    }
    platform::SetFrameLoopWaker(nullptr);
}

}  // namespace engine
