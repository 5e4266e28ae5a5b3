#include "fight_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/engine.h"

namespace tour {
namespace {

// A unit as the player sees it: the round head and the plate of its name, in canvas units, and where it stands on
// its field.
struct Seen {
    const engine::Node* unit = nullptr;
    std::string name;
    engine::Vec2 onField;
    engine::Vec2 centre;
    float radius = 0;
    engine::Rect plate;
    bool down = false;  // its head reddens: it is dying
};

// The rectangle the words of a one-line text cover, ground included, about its node's centre.
engine::Rect Drawn(engine::Text& text) {
    const engine::Vec2 scale = text.GetNode().WorldScale();
    const engine::Vec2 size = text.PreferredSize();
    const float room = text.ground ? text.fontSize * 1.2f : text.outlineWidth;
    const engine::Vec2 centre = text.GetNode().WorldRect().Center();
    const float w = (size.x + 2 * room) * std::abs(scale.x), h = text.fontSize * 1.2f * std::abs(scale.y);
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect both = a.Intersect(b);
    return both.w > 0 && both.h > 0;
}

bool Covers(const engine::Rect& plate, engine::Vec2 centre, float radius) {
    const float x = std::clamp(centre.x, plate.x, plate.x + plate.w);
    const float y = std::clamp(centre.y, plate.y, plate.y + plate.h);
    return std::hypot(centre.x - x, centre.y - y) < radius;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The units and hit texts of the battle scenes that show on the screen: a scene moved out of view with its page
// shows neither.
void Collect(engine::Node& node, const engine::Rect& screen, std::vector<Seen>& units,
             std::vector<engine::Text*>& texts) {
    if (!node.ActiveInHierarchy()) return;
    if (node.Find("battleField") && node.Find("recyclePool") && !Overlap(node.WorldRect(), screen)) return;
    engine::Node* head = node.Find("img");
    engine::Node* plate = node.Find("name");
    if (head && plate && node.Find("hpBar") && node.Find("fashion")) {
        auto* words = plate->GetComponent<engine::Text>();
        const engine::Rect rect = head->WorldRect();
        // The portrait is round, inside its square.
        // Only a death tints the head, toward red, until the unit is hidden.
        auto* picture = head->GetComponent<engine::Image>();
        const bool down = picture && picture->color.g < 0.98f;
        if (words && Overlap(rect, screen))
            units.push_back(
                {&node, words->text, node.LocalPosition(), rect.Center(), rect.w * 0.45f, Drawn(*words), down});
        return;
    }
    if (node.name.rfind("bloodHit", 0) == 0)
        if (auto* text = node.GetComponent<engine::Text>(); text && !text->text.empty()) texts.push_back(text);
    for (engine::Node* child : node.Children()) Collect(*child, screen, units, texts);
}

// Frames the check watches: longer than a blow's lunge and return.
constexpr int kFrames = 18;

std::string Overlaps(const std::vector<Seen>& units) {
    for (size_t i = 0; i < units.size(); ++i) {
        for (size_t j = 0; j < units.size(); ++j) {
            const Seen &a = units[i], &b = units[j];
            const float apart = std::hypot(a.centre.x - b.centre.x, a.centre.y - b.centre.y);
            if (i == j) continue;
            if (i < j && apart < a.radius + b.radius)
                return fmt::format("the heads of \"{}\" and \"{}\" overlap ({:.0f} apart)", a.name, b.name, apart);
            if (i < j && Overlap(a.plate, b.plate))
                return fmt::format("the name plates of \"{}\" and \"{}\" overlap", a.name, b.name);
            if (Covers(a.plate, b.centre, b.radius))
                return fmt::format("the name plate of \"{}\" lies on the head of \"{}\"", a.name, b.name);
        }
    }
    return {};
}

std::string OffScreen(const std::vector<engine::Text*>& texts, const engine::Rect& screen) {
    for (engine::Text* text : texts) {
        const engine::Rect drawn = Drawn(*text);
        if (!Inside(drawn, screen))
            return fmt::format("the hit text \"{}\" leaves the screen (from {:.0f}, {:.0f} to {:.0f}, {:.0f})",
                               text->text, drawn.x, drawn.y, drawn.x + drawn.w, drawn.y + drawn.h);
    }
    return {};
}

std::vector<Seen> UnitsOnScreen(driver::GameDriver& game) {
    const engine::Rect screen{0, 0, engine::Engine::ScreenSize().x, engine::Engine::ScreenSize().y};
    std::vector<Seen> units;
    std::vector<engine::Text*> texts;
    Collect(game.Scene().Root(), screen, units, texts);
    return units;
}

}  // namespace

bool UnitDying(driver::GameDriver& game) {
    const auto units = UnitsOnScreen(game);
    return std::any_of(units.begin(), units.end(), [](const Seen& unit) { return unit.down; });
}

bool HitTextsFly(driver::GameDriver& game) {
    const engine::Rect screen{0, 0, engine::Engine::ScreenSize().x, engine::Engine::ScreenSize().y};
    std::vector<Seen> units;
    std::vector<engine::Text*> texts;
    Collect(game.Scene().Root(), screen, units, texts);
    return !texts.empty();
}

bool HitTextFlies(driver::GameDriver& game, std::string_view words) {
    const engine::Rect screen{0, 0, engine::Engine::ScreenSize().x, engine::Engine::ScreenSize().y};
    std::vector<Seen> units;
    std::vector<engine::Text*> texts;
    Collect(game.Scene().Root(), screen, units, texts);
    return std::any_of(texts.begin(), texts.end(),
                       [&](const engine::Text* text) { return text->text.find(words) != std::string::npos; });
}

int UnitsStanding(driver::GameDriver& game) {
    const auto units = UnitsOnScreen(game);
    return int(std::count_if(units.begin(), units.end(), [](const Seen& unit) { return !unit.down; }));
}

std::string CheckFights(driver::GameDriver& game) {
    const engine::Rect screen{0, 0, engine::Engine::ScreenSize().x, engine::Engine::ScreenSize().y};
    std::vector<Seen> before, beforeThat;
    for (int frame = 0; frame <= kFrames; ++frame) {
        if (frame > 0) game.Step();
        std::vector<Seen> units;
        std::vector<engine::Text*> texts;
        Collect(game.Scene().Root(), screen, units, texts);
        if (auto lost = OffScreen(texts, screen); !lost.empty()) return lost;
        // A unit stands where it stood on its field the two frames before; one that moves there is stepping in a
        // blow or walking, and may pass over others on its way, and a lunge rests a frame on its target's place
        // before it turns back. A shaken scene moves its units on the screen, not on their field: they are held to
        // keeping apart all the same, and so are two that stand on one point.
        const auto stoodThere = [](const std::vector<Seen>& frame, const Seen& unit) {
            const auto last =
                std::find_if(frame.begin(), frame.end(), [&](const Seen& b) { return b.unit == unit.unit; });
            return last != frame.end() &&
                   std::hypot(last->onField.x - unit.onField.x, last->onField.y - unit.onField.y) < 0.5f;
        };
        // A dying unit, whose head reddens for the moment before it is hidden, may lie where a blow left it.
        std::vector<Seen> standing;
        for (const Seen& unit : units)
            if (!unit.down && stoodThere(before, unit) && stoodThere(beforeThat, unit)) standing.push_back(unit);
        if (auto overlap = Overlaps(standing); !overlap.empty()) return overlap;
        beforeThat = std::move(before);
        before = std::move(units);
    }
    return {};
}

}  // namespace tour
