/*
 * Opens one SDL window with its renderer and translates SDL's events, coordinates and clipboard
 * into the engine's own terms. Mouse positions and the input method's caret are in window points
 * while the engine works in renderer pixels, so both sizes are read afresh at each conversion and
 * a resize leaves nothing stale. PollEvent is the way in for input: it also updates the minimised
 * flag that Visible reports, so that answer is only as recent as the last events polled.
 */
#include "engine/render/window_surface.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace engine {
namespace {

// Numbers fingers from 1 in the order they are first seen and keeps each number for the whole run:
// ids 7, 9, 7 give 1, 2, 1. The size is read before the insertion, hence the + 1.
int FingerPointer(SDL_FingerID finger) {
    static std::map<SDL_FingerID, int> pointers;
    auto [it, added] = pointers.try_emplace(finger, int(pointers.size()) + 1);
    return it->second;
}

// V counts only with Ctrl or the GUI key held. Whatever maps to Other is dropped by PollEvent,
// since typed characters arrive as text events instead.
Key KeyOf(const SDL_KeyboardEvent& key) {
    const bool control = key.keysym.mod & (KMOD_CTRL | KMOD_GUI);
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_TAB: return Key::Tab;
        case SDLK_v: return control ? Key::Paste : Key::Other;
        default: return Key::Other;
    }
}

}  // namespace

WindowSurface::WindowSurface(const std::string& title) {
    // Otherwise SDL would repeat each touch as a mouse event, and one tap would press twice. The
    // hints come before the subsystem starts, so that it starts with them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    // A portrait window as tall as the display allows, leaving room for the desktop's own bars.
    SDL_Rect usable{0, 0, 720, 1280};
    // The fallback is written again on failure, so the sizing below does not depend on what the
    // failed call left in usable.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 720, 1280};
    // Height leads and width follows at 9:16: a usable area of 1920 by 1080 gives 993 by 558. If
    // that is too wide, width leads: 400 by 1000 first gives 517 by 920, then 368 by 654.
    int height = std::max(320, int(usable.h * 0.92));
    int width = height * 9 / 16;
    if (width > usable.w) {
        width = std::max(180, int(usable.w * 0.92));
        height = width * 16 / 9;
    }
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, 180, 320);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // Without a hardware renderer the window still opens, drawn in software.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    // SDL 2 can switch text input on by itself when video starts; stopping it here means text
    // events wait for StartTextInput.
    SDL_StopTextInput();
}

WindowSurface::~WindowSurface() {
    // The renderer draws into the window, so it goes first, and the subsystem that holds both goes
    // last.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

unsigned long WindowSurface::NativeId() const {
    SDL_SysWMinfo info;
    // SDL reads the version from the struct before filling it, so this must precede the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) return 0;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) return static_cast<unsigned long>(info.info.x11.window);
#endif
    return 0;
}

SDL_Point WindowSurface::PixelSize() {
    SDL_Point size{1, 1};
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    return size;
}

// Scales by the ratio of output pixels to window points: with 1440 pixels across 720 points, x =
// 100 becomes 200. The max keeps a window size of zero from dividing by zero.
Vec2 WindowSurface::ToPixels(float x, float y) const {
    int pw = 1, ph = 1, ww = 1, wh = 1;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    SDL_GetWindowSize(window, &ww, &wh);
    return {x * float(pw) / float(std::max(1, ww)), y * float(ph) / float(std::max(1, wh))};
}

int WindowSurface::RefreshRate() {
    SDL_DisplayMode mode;
    // A failed lookup gives a negative index, which falls back to the first display. A mode with
    // refresh rate 0 is one whose rate SDL does not know, and then 60 is used.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60;
}

void WindowSurface::StartTextInput(SDL_Rect caret) {
    // SDL wants the caret in window points.
    int pw = 1, ph = 1, ww = 1, wh = 1;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    SDL_GetWindowSize(window, &ww, &wh);
    // The reverse of ToPixels in whole numbers. Multiplying first matters: 100 * 720 / 1440 is 50,
    // while 720 / 1440 alone would truncate to 0.
    SDL_Rect points{caret.x * ww / std::max(1, pw), caret.y * wh / std::max(1, ph), caret.w * ww / std::max(1, pw),
                    caret.h * wh / std::max(1, ph)};
    SDL_SetTextInputRect(&points);
    // Calling again while input is active only moves the caret rectangle.
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

std::string WindowSurface::ClipboardText() {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL allocated the buffer, so SDL must free it; out already holds its own copy.
    SDL_free(text);
    return out;
}

// Takes events off SDL's queue until one means something to the engine. Each continue inside the
// switch goes on to the next event, and false means the queue is empty; out then holds nothing to
// use.
bool WindowSurface::PollEvent(InputEvent& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        out = {};
        switch (e.type) {
            case SDL_QUIT: out.kind = InputEvent::Kind::Quit; return true;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED: out.kind = InputEvent::Kind::Resized; return true;
                    case SDL_WINDOWEVENT_EXPOSED: out.kind = InputEvent::Kind::Exposed; return true;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        minimised = true;
                        out.kind = InputEvent::Kind::Minimised;
                        return true;
                    case SDL_WINDOWEVENT_RESTORED:
                    // A minimised window may be maximised directly, so this too has to make it
                    // visible again.
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN:
                        minimised = false;
                        out.kind = InputEvent::Kind::Restored;
                        return true;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: out.kind = InputEvent::Kind::FocusGained; return true;
                    case SDL_WINDOWEVENT_FOCUS_LOST: out.kind = InputEvent::Kind::FocusLost; return true;
                    default: continue;
                }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Mouse events made from touches are skipped because the finger cases report the
                // same touch.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) continue;
                out.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
                out.pixel = ToPixels(float(e.button.x), float(e.button.y));
                return true;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) continue;
                out.kind = InputEvent::Kind::PointerMove;
                out.pixel = ToPixels(float(e.motion.x), float(e.motion.y));
                return true;
            case SDL_MOUSEWHEEL:
                out.kind = InputEvent::Kind::Wheel;
                out.wheel = {e.wheel.preciseX, e.wheel.preciseY};
                {
                    // The position is where SDL has the cursor at the time of polling; it is not
                    // taken from the wheel event.
                    int x = 0, y = 0;
                    SDL_GetMouseState(&x, &y);
                    out.pixel = ToPixels(float(x), float(y));
                }
                return true;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                out.kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::PointerDown
                           : e.type == SDL_FINGERUP ? InputEvent::Kind::PointerUp
                                                    : InputEvent::Kind::PointerMove;
                out.pointer = FingerPointer(e.tfinger.fingerId);
                const SDL_Point size = PixelSize();
                // SDL gives finger positions as fractions of the window, so they scale straight to
                // pixels without ToPixels: 0.5 of 1440 is 720.
                out.pixel = {e.tfinger.x * float(size.x), e.tfinger.y * float(size.y)};
                return true;
            }
            case SDL_TEXTINPUT:
                out.kind = InputEvent::Kind::Text;
                out.text = e.text.text;
                return true;
            // Text the input method is still composing; the finished text comes as SDL_TEXTINPUT.
            case SDL_TEXTEDITING:
                out.kind = InputEvent::Kind::Editing;
                out.text = e.edit.text;
                return true;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                out.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
                out.key = KeyOf(e.key);
                if (out.key == Key::Other) continue;
                return true;
            default: continue;
        }
    }
    return false;
}

}  // namespace engine
