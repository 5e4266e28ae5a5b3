#include "engine/controls/image.h"

#include <algorithm>

namespace engine {

void Image::SetNativeSize() {
    if (sprite) GetNode().SetSize(sprite->NativeSize());
}

void Image::Draw(DrawList& list) {
    const Rect rect = GetNode().WorldRect();
    if (!sprite || !sprite->texture) {
        // A plain rectangle fills as a sprite would, so a bar needs no art.
        Rect part = rect;
        if (type == Type::Filled) {
            const float amount = std::clamp(fillAmount, 0.f, 1.f);
            if (fillMethod == FillMethod::Horizontal) {
                part.w = rect.w * amount;
                if (fillOrigin == 1) part.x = rect.x + rect.w - part.w;
            } else {
                part.h = rect.h * amount;
                if (fillOrigin == 1) part.y = rect.y + rect.h - part.h;
            }
        }
        if (part.w > 0 && part.h > 0) list.AddRect(part, color);
        return;
    }
    SDL_Texture* texture = sprite->texture->Get();
    const SDL_Rect src = sprite->rect;
    Rect dst = rect;
    if (preserveAspect && src.w > 0 && src.h > 0) {
        const float aspect = float(src.w) / float(src.h);
        if (dst.w / dst.h > aspect) {
            const float w = dst.h * aspect;
            dst = {dst.x + (dst.w - w) / 2, dst.y, w, dst.h};
        } else {
            const float h = dst.w / aspect;
            dst = {dst.x, dst.y + (dst.h - h) / 2, dst.w, h};
        }
    }
    if (type == Type::Sliced && sprite->HasBorder()) {
        const Vec2 scale = GetNode().WorldScale();
        float l = sprite->borderLeft * std::abs(scale.x), r = sprite->borderRight * std::abs(scale.x);
        float b = sprite->borderBottom * std::abs(scale.y), t = sprite->borderTop * std::abs(scale.y);
        // Borders wider than the image shrink together, as a small button keeps its corners whole.
        if (l + r > dst.w && l + r > 0) {
            const float k = dst.w / (l + r);
            l *= k;
            r *= k;
        }
        if (b + t > dst.h && b + t > 0) {
            const float k = dst.h / (b + t);
            b *= k;
            t *= k;
        }
        const int sl = int(sprite->borderLeft), sr = int(sprite->borderRight);
        const int sb = int(sprite->borderBottom), st = int(sprite->borderTop);
        const int sx[4] = {src.x, src.x + sl, src.x + src.w - sr, src.x + src.w};
        const int sy[4] = {src.y + src.h, src.y + src.h - sb, src.y + st, src.y};  // texture rows run down
        const float dx[4] = {dst.x, dst.x + l, dst.x + dst.w - r, dst.x + dst.w};
        const float dy[4] = {dst.y, dst.y + b, dst.y + dst.h - t, dst.y + dst.h};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                const SDL_Rect s{sx[col], sy[row + 1], sx[col + 1] - sx[col], sy[row] - sy[row + 1]};
                const Rect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
                list.Add(texture, s, d, color);
            }
        return;
    }
    if (type == Type::Filled && sprite->HasBorder()) {
        // A nine-sliced bar fills by showing part of the whole sliced picture, so its ends stay round.
        const float amount = std::clamp(fillAmount, 0.f, 1.f);
        Rect shown = dst;
        if (fillMethod == FillMethod::Horizontal) {
            shown.w = dst.w * amount;
            if (fillOrigin == 1) shown.x = dst.x + dst.w - shown.w;
        } else {
            shown.h = dst.h * amount;
            if (fillOrigin == 1) shown.y = dst.y + dst.h - shown.h;
        }
        list.clips.push_back(list.clips.empty() ? shown : list.clips.back().Intersect(shown));
        const Type saved = type;
        type = Type::Sliced;
        Draw(list);
        type = saved;
        list.clips.pop_back();
        return;
    }
    if (type == Type::Filled) {
        const float amount = std::clamp(fillAmount, 0.f, 1.f);
        SDL_Rect s = src;
        Rect d = dst;
        if (fillMethod == FillMethod::Horizontal) {
            s.w = int(float(src.w) * amount + 0.5f);
            d.w = dst.w * amount;
            if (fillOrigin == 1) {
                s.x = src.x + src.w - s.w;
                d.x = dst.x + dst.w - d.w;
            }
        } else {
            s.h = int(float(src.h) * amount + 0.5f);
            d.h = dst.h * amount;
            if (fillOrigin == 1)
                d.y = dst.y + dst.h - d.h;  // from the top: the texture's first rows
            else
                s.y = src.y + src.h - s.h;
        }
        list.Add(texture, s, d, color);
        return;
    }
    list.Add(texture, src, dst, color);
}

}  // namespace engine
