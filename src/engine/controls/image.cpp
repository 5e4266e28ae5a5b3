/*
 * Draws a sprite, or a plain rectangle without one, into the draw list. Draw takes the first case
 * that fits and returns: pending texture, no texture, sliced, radial fill, bordered fill, plain
 * fill, whole picture; so their order decides. A bordered fill calls Draw again as a sliced image
 * under a smaller clip. Canvas y runs up while texture rows run down, so slicing, vertical fills
 * and DrawRadial each turn the rows over.
 */
#include "engine/controls/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

void Image::SetNativeSize() {
    if (sprite) GetNode().SetSize(sprite->NativeSize());
}

void Image::Draw(DrawList& list) {
    const Rect rect = GetNode().WorldRect();
    // Tested before the missing texture below, which would otherwise draw a plain block while the
    // picture is pending.
    if (sprite && sprite->texture && sprite->texture->IsPending()) {
        list.picturesPending = true;
        return;
    }
    if (!sprite || !sprite->texture || !sprite->texture->Get()) {
        // A plain rectangle fills as a sprite would, so a bar needs no art.
        Rect part = rect;
        if (type == Type::Filled && fillMethod == FillMethod::Radial360) {
            // A source and texture size of 1 by 1 make the coordinates run from 0 to 1 across the
            // white texture.
            DrawRadial(list, rect, list.white, {0, 0, 1, 1}, {1, 1});
            return;
        }
        if (type == Type::Filled) {
            // A bar 200 wide at 0.25 is 50 wide; with origin 1 it starts 150 further right, so its
            // right end stays put.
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
        // The picture is centred in the spare room: a 100 by 50 sprite in a 300 by 100 rectangle
        // is drawn 200 wide, 50 in from the left.
        if (dst.w / dst.h > aspect) {
            const float w = dst.h * aspect;
            dst = {dst.x + (dst.w - w) / 2, dst.y, w, dst.h};
        } else {
            const float h = dst.w / aspect;
            dst = {dst.x, dst.y + (dst.h - h) / 2, dst.w, h};
        }
    }
    if (type == Type::Sliced && sprite->HasBorder()) {
        // A mirrored node has a negative scale; the absolute value keeps the borders positive.
        const Vec2 scale = GetNode().WorldScale();
        float l = sprite->borderLeft * std::abs(scale.x), r = sprite->borderRight * std::abs(scale.x);
        float b = sprite->borderBottom * std::abs(scale.y), t = sprite->borderTop * std::abs(scale.y);
        // Borders wider than the image shrink together, as a small button keeps its corners whole.
        if (l + r > dst.w && l + r > 0) {
            // Borders of 20 and 30 in a width of 40 give 0.8, so they become 16 and 24 and the
            // middle column is empty.
            const float k = dst.w / (l + r);
            l *= k;
            r *= k;
        }
        if (b + t > dst.h && b + t > 0) {
            const float k = dst.h / (b + t);
            b *= k;
            t *= k;
        }
        // Source cuts stay in texture pixels, while the target borders above are scaled and
        // perhaps shrunk.
        const int sl = int(sprite->borderLeft), sr = int(sprite->borderRight);
        const int sb = int(sprite->borderBottom), st = int(sprite->borderTop);
        const int sx[4] = {src.x, src.x + sl, src.x + src.w - sr, src.x + src.w};
        const int sy[4] = {src.y + src.h, src.y + src.h - sb, src.y + st, src.y};  // texture rows run down
        const float dx[4] = {dst.x, dst.x + l, dst.x + dst.w - r, dst.x + dst.w};
        const float dy[4] = {dst.y, dst.y + b, dst.y + dst.h - t, dst.y + dst.h};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                // Row 0 is the bottom strip, so the upper row edge is sy[row + 1]. With a height
                // of 30 and a bottom border of 10, it takes texture rows 20 to 30.
                const SDL_Rect s{sx[col], sy[row + 1], sx[col + 1] - sx[col], sy[row] - sy[row + 1]};
                const Rect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
                list.Add(texture, s, d, color);
            }
        return;
    }
    if (type == Type::Filled && fillMethod == FillMethod::Radial360) {
        DrawRadial(list, dst, texture, src, {float(sprite->texture->Width()), float(sprite->texture->Height())});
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
        // Intersected with the clip already in force, so the bar cannot show outside an enclosing
        // one.
        list.clips.push_back(list.clips.empty() ? shown : list.clips.back().Intersect(shown));
        const Type saved = type;
        // The inner call takes the sliced case, since the sprite has a border, so this goes one
        // level deep. The type is put back afterwards.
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
            // The source is cut to whole pixels but the target is not: 10 pixels at 0.33 give 3,
            // stretched over 33 of 100 units.
            s.w = int(std::lround(float(src.w) * amount));
            d.w = dst.w * amount;
            if (fillOrigin == 1) {
                s.x = src.x + src.w - s.w;
                d.x = dst.x + dst.w - d.w;
            }
        } else {
            s.h = int(std::lround(float(src.h) * amount));
            d.h = dst.h * amount;
            // Filling from the bottom keeps the target's y and takes the last texture rows
            // instead.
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

// A pie of the picture: fan triangles from the centre to the rectangle's edge, through every corner the sweep passes,
// so the edge stays straight.
void Image::DrawRadial(DrawList& list, const Rect& dst, SDL_Texture* texture, SDL_Rect src, Vec2 textureSize) const {
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    // Also keeps the divisions by width and height below from meeting zero.
    if (amount <= 0 || dst.w <= 0 || dst.h <= 0) return;
    // Degrees run anticlockwise from the right, with y up: bottom, right, top, left.
    const float startDegrees[4] = {-90, 0, 90, 180};
    const float start = startDegrees[std::clamp(fillOrigin, 0, 3)];
    const float way = fillClockwise ? -1.f : 1.f;
    const float sweep = amount * 360;
    const Vec2 center = dst.Center();
    const float hw = dst.w / 2, hh = dst.h / 2;
    // Angles swept from the start, at which the pie is cut into triangles: 0, the corners passed,
    // and the full sweep.
    std::vector<float> offsets{0};
    for (const Vec2 corner : {Vec2{hw, hh}, Vec2{-hw, hh}, Vec2{-hw, -hh}, Vec2{hw, -hh}}) {
        const float angle = std::atan2(corner.y, corner.x) * 180 / 3.14159265f;
        // Adding 720 keeps the value positive for fmod. Clockwise from the top of a square, the
        // top right corner lies at 45, so a quarter fill has offsets 0, 45 and 90: two triangles.
        const float offset = std::fmod(way * (angle - start) + 720, 360.f);
        if (offset > 0 && offset < sweep) offsets.push_back(offset);
    }
    offsets.push_back(sweep);
    std::sort(offsets.begin(), offsets.end());
    const auto edge = [&](float offset) {
        const float radians = (start + way * offset) * 3.14159265f / 180;
        const float c = std::cos(radians), s = std::sin(radians);
        // The ray meets a vertical side at hw/|c| and a horizontal one at hh/|s|; the nearer is
        // the edge. A ray along an axis never meets one pair, hence the huge number.
        const float reach =
            std::min(std::abs(c) > 1e-6f ? hw / std::abs(c) : 1e30f, std::abs(s) > 1e-6f ? hh / std::abs(s) : 1e30f);
        return center + Vec2{c * reach, s * reach};
    };
    const float tw = textureSize.x, th = textureSize.y;
    const auto uv = [&](Vec2 p) {
        const float u = (p.x - dst.x) / dst.w, v = 1 - (p.y - dst.y) / dst.h;  // texture rows run down
        return Vec2{(float(src.x) + u * float(src.w)) / tw, (float(src.y) + v * float(src.h)) / th};
    };
    std::vector<Vec2> points, coords;
    for (size_t i = 0; i + 1 < offsets.size(); ++i) {
        // Equal offsets would only add a triangle without area.
        if (offsets[i + 1] <= offsets[i]) continue;
        for (const Vec2 p : {center, edge(offsets[i]), edge(offsets[i + 1])}) {
            points.push_back(p);
            coords.push_back(uv(p));
        }
    }
    list.AddTriangles(texture, points, coords, color);
}

}  // namespace engine
