// Plain value types of the canvas: points, rectangles and colours, with y pointing up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::hypot(x, y); }
};

inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// Turned counter-clockwise by degrees; an unturned point comes back exactly.
inline Vec2 Rotated(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const double radians = double(degrees) * 3.14159265358979323846 / 180;
    const double c = std::cos(radians), s = std::sin(radians);
    return {float(v.x * c - v.y * s), float(v.x * s + v.y * c)};
}

// An axis-aligned rectangle by its lower-left corner and size.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + w, y + h}; }
    constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Rect Intersect(const Rect& o) const {
        const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
        return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

// A colour with straight alpha, each channel 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
        return {float((rgb >> 16) & 0xff) / 255.f, float((rgb >> 8) & 0xff) / 255.f, float(rgb & 0xff) / 255.f, alpha};
    }
    // "#RRGGBB", "#RRGGBBAA", "RRGGBB" or "RRGGBBAA"; nothing when the text is not one of these.
    static std::optional<Color> FromHex(std::string_view text);
    uint8_t R8() const { return uint8_t(std::lround(std::clamp(r, 0.f, 1.f) * 255)); }
    uint8_t G8() const { return uint8_t(std::lround(std::clamp(g, 0.f, 1.f) * 255)); }
    uint8_t B8() const { return uint8_t(std::lround(std::clamp(b, 0.f, 1.f) * 255)); }
    uint8_t A8() const { return uint8_t(std::lround(std::clamp(a, 0.f, 1.f) * 255)); }
};

inline Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The reference canvas every layout is written for; one transform maps it onto the window.
inline constexpr Vec2 kCanvasSize{720, 1280};

}  // namespace engine
