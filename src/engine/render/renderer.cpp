#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/controls/graphic.h"
#include "engine/scene/node.h"

namespace engine {

Renderer::Renderer(Surface& surface) : surface(surface) {
    white = SDL_CreateTexture(surface.Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const uint32_t pixel = 0xffffffff;
    if (white) {
        SDL_UpdateTexture(white, nullptr, &pixel, 4);
        SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
    }
}

Renderer::~Renderer() {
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
    for (size_t i = 0; i < node.ChildCount(); ++i) Collect(*node.Child(i), list);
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
    const bool same = !force && picturesVersion == lastVersion && list.commands == last.commands &&
                      list.transform.pixels == last.transform.pixels;
    lastVersion = picturesVersion;
    last = std::move(list);
    if (same || !surface.Visible()) return false;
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
    SDL_SetRenderDrawColor(r, kBars.R8(), kBars.G8(), kBars.B8(), 255);
    SDL_RenderClear(r);
    const SDL_FRect canvas = list.transform.ToPixelRect(Rect{0, 0, kCanvasSize.x, kCanvasSize.y});
    SDL_SetRenderDrawColor(r, kPaper.R8(), kPaper.G8(), kPaper.B8(), 255);
    SDL_RenderFillRectF(r, &canvas);
    SDL_Rect clip{0, 0, -1, -1};
    for (const auto& c : list.commands) {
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
        else
            SDL_RenderCopyF(r, c.texture, &c.source, &c.target);
        if (fading) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
    }
    SDL_RenderSetClipRect(r, nullptr);
    surface.Present();
}

}  // namespace engine
