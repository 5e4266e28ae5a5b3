#include "engine/render/renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <vector>

#include "engine/controls/graphic.h"
#include "engine/controls/raised.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Beyond this many pixels a side, a copy is cut down to what the window shows.
constexpr float kLargestCopy = 8192;

// One side of a copy: where its source begins and how many pixels it takes, where it lands and how far it reaches.
struct Span {
    int from, size;
    float at, extent;
};

// The pieces of one side of a copy that fall inside [low, high): the whole source pixels that show, keeping the
// source-to-window scale so that each lands where it did; when those still reach beyond kLargestCopy, each source
// pixel on its own, which is one colour and so may be cut to the view exactly. Empty when none of it shows.
std::vector<Span> Crop(Span side, float low, float high) {
    if (side.size <= 0 || !(side.extent > 0)) return {};
    const float scale = side.extent / float(side.size);
    const float first = std::max(low, side.at), last = std::min(high, side.at + side.extent);
    if (!(first < last)) return {};
    const int begin = std::clamp(int(std::floor((first - side.at) / scale)), 0, side.size - 1);
    const int end = std::clamp(int(std::ceil((last - side.at) / scale)), begin + 1, side.size);
    const float at = side.at + float(begin) * scale;
    if (float(end - begin) * scale <= kLargestCopy)
        return {{side.from + begin, end - begin, at, float(end - begin) * scale}};
    std::vector<Span> pixels;
    for (int p = begin; p < end; ++p) {
        const float left = std::max(first, side.at + float(p) * scale);
        const float right = std::min(last, side.at + float(p + 1) * scale);
        if (left < right) pixels.push_back({side.from + p, 1, left, right - left});
    }
    return pixels;
}

// Whether a copy leaves nothing under it to be seen: an opaque picture, neither faded, turned nor mirrored, over the
// whole window and not clipped inside it.
bool HidesTheWindow(const DrawCommand& c, SDL_Point window) {
    if (!c.vertices.empty() || c.angle != 0 || c.flip != SDL_FLIP_NONE || c.a != 255) return false;
    if (c.source.w <= 0 || c.source.h <= 0) return false;
    const auto reaches = [window](float x, float y, float w, float h) {
        return x <= 0 && y <= 0 && x + w >= float(window.x) && y + h >= float(window.y);
    };
    if (c.clip.w >= 0 && !reaches(float(c.clip.x), float(c.clip.y), float(c.clip.w), float(c.clip.h))) return false;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (SDL_GetTextureBlendMode(c.texture, &mode) != 0 || mode != SDL_BLENDMODE_NONE) return false;
    return reaches(c.target.x, c.target.y, c.target.w, c.target.h);
}

// Draws a copy far larger than any window (a runaway size or scale) by the pieces of it inside the view: the
// software renderer would otherwise scale the whole of it in memory before clipping it.
void CopyVisiblePart(SDL_Renderer* r, const DrawCommand& c, const SDL_FRect& view) {
    for (const Span& x : Crop({c.source.x, c.source.w, c.target.x, c.target.w}, view.x, view.x + view.w))
        for (const Span& y : Crop({c.source.y, c.source.h, c.target.y, c.target.h}, view.y, view.y + view.h)) {
            const SDL_Rect source{x.from, y.from, x.size, y.size};
            const SDL_FRect target{x.at, y.at, x.extent, y.extent};
            SDL_RenderCopyF(r, c.texture, &source, &target);
        }
}

// Large opaque pictures drawn at a size of their own (the battle field's backdrop, stretched to the stage) cost the
// software renderer a smoothed scaling of every pixel each frame, some milliseconds for a window's worth. Each is
// scaled once into a texture of the size it lands at and copied from there while it keeps that size. A copy unused by
// the last frame drawn is dropped, and all of them when a picture was made, since a new texture may take the address
// of a freed one. Kept for each renderer apart from its class, as a cache of the drawing alone.
class ScaledCopies {
  public:
    static constexpr double kSmallestArea = 256.0 * 1024;  // pixels of the target; smaller copies scale quickly

    ~ScaledCopies() { Clear(); }

    // The copy to draw in place of c, or null when c is drawn as it is.
    SDL_Texture* For(SDL_Renderer* r, const DrawCommand& c) {
        if (!c.vertices.empty() || c.angle != 0 || c.flip != SDL_FLIP_NONE) return nullptr;
        if (!(c.target.w <= kLargestCopy && c.target.h <= kLargestCopy)) return nullptr;
        const int w = int(std::lround(c.target.w)), h = int(std::lround(c.target.h));
        if ((w == c.source.w && h == c.source.h) || double(w) * h < kSmallestArea) return nullptr;
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        if (SDL_GetTextureBlendMode(c.texture, &mode) != 0 || mode != SDL_BLENDMODE_NONE) return nullptr;
        const Key key{c.texture, c.source.x, c.source.y, c.source.w, c.source.h, w, h};
        for (auto& entry : entries)
            if (entry.key == key) {
                entry.used = true;
                return entry.scaled;
            }
        SDL_Texture* scaled = Scale(r, c, w, h);
        if (scaled) entries.push_back({key, scaled, true});
        return scaled;
    }

    // After a frame: drops the copies it did not use.
    void Sweep() {
        std::erase_if(entries, [](Entry& entry) {
            if (entry.used) return entry.used = false;
            SDL_DestroyTexture(entry.scaled);
            return true;
        });
    }

    void Clear() {
        for (auto& entry : entries) SDL_DestroyTexture(entry.scaled);
        entries.clear();
    }

  private:
    struct Key {
        SDL_Texture* texture;
        int x, y, w, h, width, height;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        SDL_Texture* scaled;
        bool used;
    };

    static SDL_Texture* Scale(SDL_Renderer* r, const DrawCommand& c, int w, int h) {
        SDL_Texture* scaled = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!scaled) return nullptr;
        Uint8 red = 255, green = 255, blue = 255, alpha = 255;
        SDL_GetTextureColorMod(c.texture, &red, &green, &blue);
        SDL_GetTextureAlphaMod(c.texture, &alpha);
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
        SDL_Texture* before = SDL_GetRenderTarget(r);
        const bool made = SDL_SetRenderTarget(r, scaled) == 0 && SDL_RenderCopy(r, c.texture, &c.source, nullptr) == 0;
        SDL_SetRenderTarget(r, before);
        SDL_SetTextureColorMod(c.texture, red, green, blue);
        SDL_SetTextureAlphaMod(c.texture, alpha);
        if (!made) {
            SDL_DestroyTexture(scaled);
            return nullptr;
        }
        SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_NONE);
        return scaled;
    }

    std::vector<Entry> entries;
};

std::map<const Renderer*, ScaledCopies>& AllScaledCopies() {
    static std::map<const Renderer*, ScaledCopies> copies;
    return copies;
}

}  // namespace

Renderer::Renderer(Surface& surface) : surface(surface) {
    white = SDL_CreateTexture(surface.Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const uint32_t pixel = 0xffffffff;
    if (white) {
        SDL_UpdateTexture(white, nullptr, &pixel, 4);
        SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
    }
}

Renderer::~Renderer() {
    AllScaledCopies().erase(this);
    if (white) SDL_DestroyTexture(white);
}

CanvasTransform Renderer::Transform() const {
    const SDL_Point size = surface.PixelSize();
    return CanvasTransform::ForWindow(float(size.x), float(size.y));
}

void Renderer::Collect(Node& node, DrawList& list) {
    if (!node.ActiveInHierarchy()) return;
    bool clipped = false;
    if (auto* mask = node.GetComponent<RectMask>(); mask && mask->Enabled()) {
        const Rect rect = node.WorldRect();
        list.clips.push_back(list.clips.empty() ? rect : list.clips.back().Intersect(rect));
        clipped = true;
    }
    const Vec2 scale = node.WorldScale();
    list.turn = node.WorldRotation();
    list.turnPivot = node.WorldPosition();
    list.mirrorX = scale.x < 0;
    list.mirrorY = scale.y < 0;
    if (list.mirrorX || list.mirrorY) list.mirrorCenter = node.WorldRect().Center();
    bool drew = false, wanted = false;
    for (const auto& component : node.Components()) {
        wanted = wanted || component->WantsVisibility();
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->Enabled()) {
            Guarded("drawing", [&] { graphic->Draw(list); });
            drew = true;
        }
    }
    if (drew && wanted) {
        Rect shown = node.WorldRect().Intersect({0, 0, kCanvasSize.x, kCanvasSize.y});
        if (!list.clips.empty()) shown = shown.Intersect(list.clips.back());
        if (shown.w > 0 && shown.h > 0) seen.emplace_back(&node);
    }
    // A raised grandchild waits until every child is drawn; a raised child is its grandparent's to draw.
    std::vector<Node*> raised;
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = *node.Child(i);
        if (node.Parent() && child.GetComponent<Raised>()) continue;
        Collect(child, list);
        if (!child.ActiveInHierarchy()) continue;
        for (size_t j = 0; j < child.ChildCount(); ++j)
            if (child.Child(j)->GetComponent<Raised>()) raised.push_back(child.Child(j));
    }
    for (Node* over : raised) Collect(*over, list);
    if (clipped) list.clips.pop_back();
}

bool Renderer::Draw(const std::vector<Node*>& roots, Font* font, uint64_t picturesVersion, bool force) {
    DrawList list;
    list.transform = Transform();
    list.renderer = surface.Renderer();
    list.white = white;
    list.font = font;
    list.commands.reserve(last.commands.size() + 16);
    for (Node* root : roots) Collect(*root, list);
    ReportVisibility();
    const bool same = !force && !behind && picturesVersion == lastVersion && list.commands == last.commands &&
                      list.transform.pixels == last.transform.pixels;
    if (picturesVersion != lastVersion) AllScaledCopies()[this].Clear();
    lastVersion = picturesVersion;
    // A frame still waiting for a picture is not shown: the last one stays up until the new one is whole, or
    // until the wait grows longer than a player would sit through without a change.
    const auto now = std::chrono::steady_clock::now();
    if (!list.picturesPending) waitedOut = false;
    const bool wait =
        list.picturesPending && !force && !waitedOut && (!behind || now - behindSince < kLongestPictureWait);
    if (list.picturesPending && !wait) waitedOut = true;  // shown as it is until every picture has come
    if (wait && !behind) behindSince = now;
    last = std::move(list);
    if (wait) {
        behind = true;
        return false;
    }
    if (same || !surface.Visible()) return false;
    behind = false;
    Execute(last);
    ++drawn;
    return true;
}

void Renderer::ReportVisibility() {
    const auto contains = [](const std::vector<Ref<Node>>& nodes, const Ref<Node>& node) {
        return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
    };
    const auto tell = [](Node& node, bool visible) {
        std::vector<Ref<Component>> listeners;  // one told may add or remove components
        for (const auto& component : node.Components())
            if (component->WantsVisibility()) listeners.emplace_back(component.get());
        for (const auto& listener : listeners) {
            Component* component = listener.Get();
            if (!component) continue;
            Guarded(visible ? "OnBecameVisible" : "OnBecameInvisible", [&] {
                if (visible)
                    component->OnBecameVisible();
                else
                    component->OnBecameInvisible();
            });
        }
    };
    // Both lists are kept before anyone is told: a component told may change the tree.
    const std::vector<Ref<Node>> now = std::move(seen), before = std::move(seenBefore);
    seen.clear();
    seenBefore = now;
    for (const auto& node : before)
        if (Node* gone = node.Get(); gone && !contains(now, node)) tell(*gone, false);
    for (const auto& node : now)
        if (Node* shown = node.Get(); shown && !contains(before, node)) tell(*shown, true);
}

void Renderer::Execute(const DrawList& list) {
    SDL_Renderer* r = surface.Renderer();
    SDL_RenderSetClipRect(r, nullptr);
    // Nothing drawn before an opaque picture over the whole window shows: drawing starts with the last such picture,
    // which also leaves nothing of the last frame to clear.
    const SDL_Point window = surface.PixelSize();
    const auto cover = std::find_if(list.commands.rbegin(), list.commands.rend(),
                                    [window](const DrawCommand& c) { return HidesTheWindow(c, window); });
    const auto first = cover == list.commands.rend() ? list.commands.begin() : std::prev(cover.base());
    if (cover == list.commands.rend()) {
        SDL_SetRenderDrawColor(r, kBars.R8(), kBars.G8(), kBars.B8(), 255);
        SDL_RenderClear(r);
        const SDL_FRect canvas = list.transform.ToPixelRect(Rect{0, 0, kCanvasSize.x, kCanvasSize.y});
        SDL_SetRenderDrawColor(r, kPaper.R8(), kPaper.G8(), kPaper.B8(), 255);
        SDL_RenderFillRectF(r, &canvas);
    }
    SDL_Rect clip{0, 0, -1, -1};
    ScaledCopies& scaledCopies = AllScaledCopies()[this];
    for (auto at = first; at != list.commands.end(); ++at) {
        const DrawCommand& command = *at;
        DrawCommand scaled{};
        if (SDL_Texture* copy = scaledCopies.For(r, command)) {
            scaled = command;
            scaled.texture = copy;
            scaled.source = {0, 0, int(std::lround(command.target.w)), int(std::lround(command.target.h))};
        }
        const DrawCommand& c = scaled.texture ? scaled : command;
        if (c.clip.x != clip.x || c.clip.y != clip.y || c.clip.w != clip.w || c.clip.h != clip.h) {
            clip = c.clip;
            SDL_RenderSetClipRect(r, clip.w < 0 ? nullptr : &clip);
        }
        SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(c.texture, c.a);
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        // An opaque picture drawn half faded needs blending for this one copy.
        const bool fading = c.a != 255 && SDL_GetTextureBlendMode(c.texture, &mode) == 0 && mode == SDL_BLENDMODE_NONE;
        if (fading) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        if (!c.vertices.empty())
            SDL_RenderGeometry(r, c.texture, c.vertices.data(), int(c.vertices.size()), nullptr, 0);
        else if (c.angle != 0 || c.flip != SDL_FLIP_NONE)
            SDL_RenderCopyExF(r, c.texture, &c.source, &c.target, c.angle, &c.center, c.flip);
        else if (c.target.w > kLargestCopy || c.target.h > kLargestCopy) {
            CopyVisiblePart(r, c, {0, 0, float(window.x), float(window.y)});
        } else
            SDL_RenderCopyF(r, c.texture, &c.source, &c.target);
        if (fading) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
    }
    SDL_RenderSetClipRect(r, nullptr);
    scaledCopies.Sweep();
    surface.Present();
}

}  // namespace engine
