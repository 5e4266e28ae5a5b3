#include "engine/engine.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "engine/controls/input_field.h"
#include "engine/controls/layout_group.h"
#include "engine/controls/text.h"
#include "platform/log.h"

namespace engine {
namespace {
Engine* current = nullptr;
}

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

void Engine::Run() {
    platform::Clock& clock = time.Clock();
    while (!quitRequested) {
        const double start = clock.RealSeconds();
        Frame();
        const int rate = FrameRate(time.TargetFrameRate(), surface.RefreshRate(), surface.Visible());
        const double wait = 1.0 / rate - (clock.RealSeconds() - start);
        if (wait > 0) SDL_Delay(Uint32(wait * 1000));
    }
}

}  // namespace engine
