// Picks the painter of the sitter's family and lays its figure on paper, between the far country and the ring, under
// the seal.
#include "portrait.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>

#include <fmt/format.h>

#include "families.h"
#include "ground_and_ring.h"
#include "painting.h"

namespace portrait {

namespace {

using Painter = std::function<void(Brush&)>;

// Built on the first call and shared from then on. The keys are views of string literals, so they
// stay valid for the life of the program, and the transparent comparison lets Draw look a family
// up by std::string without building a key. An entry here is all that Draw and Families() need to
// know a new family.
const std::map<std::string_view, Painter, std::less<>>& Painters() {
    static const std::map<std::string_view, Painter, std::less<>> painters{
        {"monk", Monk},         {"taoist", Taoist},     {"swordsman", Swordsman},
        {"blademan", Blademan}, {"soldier", Soldier},   {"archer", Archer},
        {"lady", Lady},         {"bandit", Bandit},     {"demon", Demon},
        {"ghost", Ghost},       {"undead", Undead},     {"scholar", Scholar},
        {"elder", Elder},       {"brawler", Brawler},   {"poisoner", Poisoner},
        {"assassin", Assassin}, {"lord", Lord},         {"beggar", Beggar},
        {"nomad", Nomad},       {"wolf", Wolf},         {"tiger", Tiger},
        {"bear", Bear},         {"fox", Fox},           {"ape", Ape},
        {"bat", Bat},           {"eagle", Eagle},       {"snake", Snake},
        {"spider", Spider},     {"scorpion", Scorpion}, {"tree", Tree},
        {"dummy", Dummy},
    };
    return painters;
}

// Takes the length of a UTF-8 character from its lead byte and returns those bytes. "A" gives one
// byte; "僵", which begins with 0xe5, gives three. Empty text gives an empty sign, and text that
// ends inside a character gives the bytes that are there.
std::string FirstCharacter(std::string_view text) {
    if (text.empty()) return {};
    // Where char is signed, a byte of 0x80 or more would be negative and pass for ASCII, cutting
    // the character after one byte.
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    std::string first(text.substr(0, std::min(length, text.size())));
    // The sign is set into the SVG as text, where a bare "&" or "<" would break the markup.
    if (first == "&") return "&amp;";
    if (first == "<") return "&lt;";
    if (first == ">") return "&gt;";
    return first;
}

}  // namespace

// Collected once from the keys of Painters(), so the list cannot drift from what Draw accepts. The
// map is ordered, so the names come alphabetically, from "ape" to "wolf".
const std::vector<std::string_view>& Families() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const auto& [name, painter] : Painters()) all.push_back(name);
        return all;
    }();
    return names;
}

// Checks the family, rank and ink before anything is drawn, then takes the variations from one
// sequence seeded by the name. The order of the draws is part of the look: a draw added, removed
// or moved changes those after it, and so the portraits of existing names.
std::string Draw(const Sitter& sitter) {
    // "wolf.boss" splits into "wolf" and "boss". Without a dot, substr with npos keeps the whole
    // text as the family. Only the first dot splits, so "wolf.boss.x" is refused for its rank
    // "boss.x", while "wolf." has an empty rank and passes as a common wolf.
    const auto dot = sitter.family.find('.');
    const std::string family = sitter.family.substr(0, dot);
    const std::string rank = dot == std::string::npos ? "" : sitter.family.substr(dot + 1);
    const auto painter = Painters().find(family);
    if (painter == Painters().end()) throw PortraitError("no family \"" + family + "\"");
    if (!rank.empty() && rank != "elite" && rank != "boss") throw PortraitError("no rank \"" + rank + "\"");
    if (!IsColour(sitter.ink)) throw PortraitError("no colour \"" + sitter.ink + "\"");

    // Only the name goes into the seed, so a wolf and a wolf boss of one name share dye, tilt,
    // facing and noise seed.
    Draws draws(sitter.name);
    // The member's tint: a turn of its family's colour toward one of a few dyes, and a skin of its own.
    static constexpr const char* kDyes[] = {"#8a3a2a", "#2f5d7c", "#4a6a3a", "#6a4a7a", "#7a6a4a", "#2b3336"};
    // A draw of 0.5 gives 0.5 * 6 = 3, the fourth dye. The remainder keeps the index inside the
    // table even for a draw of exactly 1.
    const std::string dye = kDyes[size_t(draws.Next() * std::size(kDyes)) % std::size(kDyes)];
    const bool boss = rank == "boss", elite = rank == "elite";
    // Braces evaluate their values from left to right, so the dye's paleness is drawn before the
    // skin. Arguments in parentheses would have no fixed order, and the portrait could differ
    // between compilers.
    Brush brush{
        draws, sitter.name, Mix(dye, kPaper, draws.Between(0, 0.3)), Mix("#f1d9bd", "#d9b08a", draws.Next()), {},
        boss,  elite};
    // Degrees to either side, turned about the point (56, 64) in the frame below.
    const double tilt = draws.Between(-7, 7);
    // Mirroring maps x to 112 - x, so a hilt at 92 lands at 20. It is applied to the figure alone;
    // the seal's character would otherwise read backwards.
    const bool mirrored = draws.Chance(0.5);
    const uint32_t seed = draws.Seed();
    // Called after the tilt, facing and seed are drawn, so that whatever the ground takes from the
    // sequence for a rank cannot alter them.
    const std::string ground = Ground(draws, sitter.name, boss, elite);
    // The painter leaves its figure in brush.out, which is read only when the frame is put
    // together below.
    painter->second(brush);
    const std::string rim = Ring(draws, sitter.name, sitter.ink, boss, elite);
    // A boss stands nearer, an elite a little nearer than the common run.
    const double near = boss ? 1.1 : elite ? 1.04 : 1;
    // The raw strings need the "~" delimiter because attributes such as url(#paper) hold a
    // parenthesis followed by a quote, which would end a plain raw string. The whole is a fmt
    // format, so a literal brace would have to be doubled. SVG applies the last transform first:
    // the figure is mirrored, scaled about (56, 64), then tilted, and the clip of radius 47 cuts
    // what the scaling pushes outward.
    return fmt::format(
        R"~(<svg xmlns="http://www.w3.org/2000/svg" width="112" height="112" viewBox="0 0 112 112">)~"
        "\n  <!-- The portrait of \"{name}\": a {family} in ink wash, sealed {sign}. -->\n"
        // The brush's wobble, the paper's grain and the bleed of a wash into it.
        R"~(  <defs><filter id="brush" x="-.1" y="-.1" width="1.2" height="1.2">)~"
        R"~(<feTurbulence type="fractalNoise" baseFrequency=".07" numOctaves="2" seed="{seed}" result="warp"/>)~"
        R"~(<feDisplacementMap in="SourceGraphic" in2="warp" scale="3" xChannelSelector="R" yChannelSelector="G"/>)~"
        R"~(</filter>)~"
        R"~(<filter id="grain" x="0" y="0" width="1" height="1">)~"
        R"~(<feTurbulence type="fractalNoise" baseFrequency=".6" numOctaves="2" seed="{seed}"/>)~"
        R"~(<feColorMatrix values="0 0 0 0 .42  0 0 0 0 .33  0 0 0 0 .2  .3 0 0 0 -.08"/>)~"
        R"~(<feComposite in2="SourceGraphic" operator="in"/></filter>)~"
        R"~(<filter id="bleed" x="-.2" y="-.2" width="1.4" height="1.4"><feGaussianBlur stdDeviation=".7"/></filter>)~"
        R"~(<radialGradient id="paper" cx=".4" cy=".35" r=".75"><stop offset="0" stop-color="#fbf6ee"/>)~"
        R"~(<stop offset="1" stop-color="#e4d6c0"/></radialGradient>)~"
        R"~(<radialGradient id="bloom" cx=".42" cy=".38" r=".6"><stop offset="0" stop-color="#fbf6ee" )~"
        R"~(stop-opacity=".42"/><stop offset=".55" stop-color="#fbf6ee" stop-opacity=".12"/>)~"
        R"~(<stop offset="1" stop-color="#fbf6ee" stop-opacity="0"/></radialGradient>)~"
        R"~(<linearGradient id="peak" x2="0" y2="1"><stop stop-color="#2a3a42"/>)~"
        R"~(<stop offset=".5" stop-color="#4a5e66" stop-opacity=".55"/>)~"
        R"~(<stop offset="1" stop-color="#8a9a98" stop-opacity="0"/></linearGradient>)~"
        R"~(<filter id="haze" x="-.3" y="-.6" width="1.6" height="2.2"><feGaussianBlur stdDeviation="2.5"/></filter>)~"
        R"~(<linearGradient id="storm" x2="0" y2="1"><stop stop-color="#1a1e22"/>)~"
        R"~(<stop offset=".55" stop-color="#4a3a36"/><stop offset="1" stop-color="#8a7a70"/></linearGradient>)~"
        R"~(<radialGradient id="aura"><stop stop-color="#f3dcb4" stop-opacity=".75"/>)~"
        R"~(<stop offset=".6" stop-color="#e0a070" stop-opacity=".35"/>)~"
        R"~(<stop offset="1" stop-color="#b8412c" stop-opacity="0"/></radialGradient>)~"
        R"~(<linearGradient id="clear" x2="0" y2="1"><stop stop-color="#6f8aa0" stop-opacity=".45"/>)~"
        R"~(<stop offset="1" stop-color="#6f8aa0" stop-opacity="0"/></linearGradient>)~"
        R"~(<clipPath id="frame"><circle cx="56" cy="56" r="47"/></clipPath></defs>)~"
        "\n"
        R"~(  <circle cx="56" cy="56" r="50" fill="url(#paper)"/><circle cx="56" cy="56" r="50" filter="url(#grain)"/>)~"
        "\n"
        R"~(  <g clip-path="url(#frame)"><g filter="url(#brush)">{ground}</g>)~"
        R"~(<g filter="url(#brush)" transform="rotate({tilt:.1f} 56 64) translate(56 64) scale({near}) )~"
        R"~(translate(-56 -64){mirror}">)~"
        "{figure}</g></g>\n"
        R"~(  <g id="ring">{rim}</g>)~"
        "\n"
        // The seal sits at the top right, clear of the crown and of the robe a costume lays over the shoulders.
        R"~(  <rect x="80" y="6" width="24" height="24" rx="3" fill="{cinnabar}" stroke="{paper}" stroke-width="1.5"/>)~"
        R"~(<text x="92" y="24" text-anchor="middle" font-family="LXGW WenKai" font-size="18" )~"
        R"~(fill="{paper}">{sign}</text>)~"
        "\n</svg>\n",
        fmt::arg("name", sitter.name), fmt::arg("family", family), fmt::arg("sign", FirstCharacter(sitter.sign)),
        fmt::arg("seed", seed), fmt::arg("tilt", tilt),
        fmt::arg("mirror", mirrored ? " translate(112 0) scale(-1 1)" : ""), fmt::arg("ground", ground),
        fmt::arg("figure", brush.out), fmt::arg("near", near), fmt::arg("rim", rim), fmt::arg("cinnabar", kCinnabar),
        fmt::arg("paper", kPaper));
}

}  // namespace portrait
