// Draws the SVG of every item icon the design tables name: an item is its family's silhouette in a wash of its
// family's tint with the first sign of its name brushed over it. Run by scripts/draw-item-art, whose output is
// committed under content/art/.
//
//   dorvan-item-art ITEM_FOLDER
#include <fmt/format.h>

#include <utf8.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tables/config_manager.h"
#include "tables/records/economy.h"
#include "tables/records/growth.h"

namespace {

namespace fs = std::filesystem;

// Written at the top of every drawing this program makes, so that a rerun knows which files are its own.
constexpr std::string_view kMark = "<!-- drawn by dorvan-item-art -->";

struct Family {
    std::string_view shape;  // SVG elements in a 96 by 96 box
    std::string_view tint;
};

// The silhouettes. Each is one group, filled by the family's tint.
constexpr std::string_view kSword =
    R"svg(<g transform="rotate(40 48 48)"><path d="M41 70 L41 14 L48 2 L55 14 L55 70 Z"/><rect x="26" y="68" width="44" height="9" rx="4"/><rect x="44" y="77" width="8" height="13"/><circle cx="48" cy="92" r="5"/></g>)svg";
constexpr std::string_view kRobe =
    R"svg(<path d="M32 12 L42 9 Q48 20 54 9 L64 12 L86 34 L75 45 L66 36 L69 88 L27 88 L30 36 L21 45 L10 34 Z"/>)svg";
constexpr std::string_view kHelm =
    R"svg(<path d="M20 64 Q20 24 48 22 Q76 24 76 64 L86 68 L86 76 L10 76 L10 68 Z"/><path d="M47 23 Q52 6 66 5 Q56 13 53 24 Z"/>)svg";
constexpr std::string_view kGauntlet =
    R"svg(<path d="M30 88 L30 46 Q30 38 37 38 L37 22 Q37 17 42 17 Q47 17 47 22 L47 35 L48 15 Q48 10 53 10 Q58 10 58 15 L58 35 L59 19 Q59 14 64 14 Q69 14 69 19 L69 52 L76 42 Q81 36 86 41 L70 68 L66 88 Z"/>)svg";
constexpr std::string_view kAmulet =
    R"svg(<path d="M26 8 Q48 44 70 8" fill="none" stroke-width="4"/><circle cx="48" cy="60" r="24"/><circle cx="48" cy="32" r="5"/>)svg";
constexpr std::string_view kRing =
    R"svg(<circle cx="48" cy="58" r="25" fill="none" stroke-width="10"/><path d="M36 30 L48 16 L60 30 L48 42 Z"/>)svg";
constexpr std::string_view kBelt =
    R"svg(<rect x="6" y="40" width="84" height="20" rx="6"/><rect x="36" y="32" width="26" height="36" rx="5"/><path d="M62 58 L80 84 L70 86 L56 62 Z"/>)svg";
constexpr std::string_view kShoe =
    R"svg(<path d="M30 10 L60 10 L60 56 Q72 60 86 64 Q92 70 88 82 L22 82 Q18 70 28 58 Z"/>)svg";
constexpr std::string_view kSeal =
    R"svg(<rect x="20" y="46" width="56" height="42" rx="5"/><path d="M28 46 Q30 20 48 18 Q66 20 68 46 Z"/><circle cx="48" cy="12" r="6"/>)svg";
constexpr std::string_view kShield = R"svg(<path d="M48 8 L82 20 Q82 64 48 90 Q14 64 14 20 Z"/>)svg";
constexpr std::string_view kGourd =
    R"svg(<circle cx="48" cy="30" r="14"/><circle cx="48" cy="64" r="24"/><rect x="44" y="6" width="8" height="12" rx="2"/>)svg";
constexpr std::string_view kBook =
    R"svg(<rect x="20" y="12" width="56" height="74" rx="4"/><rect x="14" y="12" width="10" height="74" rx="3"/>)svg";
constexpr std::string_view kOrb =
    R"svg(<circle cx="48" cy="50" r="26"/><circle cx="48" cy="50" r="38" fill="none" stroke-width="3" stroke-dasharray="6 8"/>)svg";
constexpr std::string_view kCoin =
    R"svg(<path fill-rule="evenodd" d="M48 16 A32 32 0 1 1 47.9 16 Z M38 40 L58 40 L58 60 L38 60 Z"/>)svg";
constexpr std::string_view kFlame =
    R"svg(<path d="M48 8 Q72 34 68 58 Q64 86 48 88 Q32 86 28 58 Q26 40 40 26 Q40 44 48 48 Q46 28 48 8 Z"/>)svg";
constexpr std::string_view kGem = R"svg(<path d="M18 36 L32 16 L64 16 L78 36 L48 84 Z"/>)svg";
constexpr std::string_view kLeaf =
    R"svg(<path d="M48 90 Q16 62 26 32 Q36 14 48 8 Q60 14 70 32 Q80 62 48 90 Z"/><path d="M48 88 L48 20" fill="none" stroke-width="3"/>)svg";
constexpr std::string_view kRock = R"svg(<path d="M14 72 L22 38 L44 20 L70 28 L84 56 L74 80 L34 84 Z"/>)svg";
constexpr std::string_view kStone = R"svg(<path d="M48 8 L80 28 L80 68 L48 88 L16 68 L16 28 Z"/>)svg";
constexpr std::string_view kChest =
    R"svg(<path d="M12 44 Q12 20 48 20 Q84 20 84 44 Z"/><rect x="12" y="46" width="72" height="40" rx="4"/><rect x="42" y="38" width="12" height="18" rx="2"/>)svg";

// Equipment by slot: clothes, head, hands, weapon, amulet, ring, belt, shoes, seal, shield.
Family EquipmentFamily(int32_t slot) {
    switch (slot) {
        case 1: return {kRobe, "#8a6a4f"};
        case 2: return {kHelm, "#7b6a58"};
        case 3: return {kGauntlet, "#7f6650"};
        case 4: return {kSword, "#4f5f68"};
        case 5: return {kAmulet, "#4f8a70"};
        case 6: return {kRing, "#8a7a3a"};
        case 7: return {kBelt, "#86603f"};
        case 8: return {kShoe, "#6f5a48"};
        case 9: return {kSeal, "#9a5a3a"};
        default: return {kShield, "#6a6258"};
    }
}

bool HasAny(std::string_view name, std::initializer_list<std::string_view> signs) {
    for (auto sign : signs)
        if (name.find(sign) != std::string_view::npos) return true;
    return false;
}

// Goods by type: skill books, insight, pills, money and treasures, materials, stones.
Family GoodsFamily(const PlanTable::Stuff& row) {
    switch (row.ItemType) {
        case 1: return {kBook, "#6b5842"};
        case 3: return {kOrb, "#b08a2a"};
        case 5: return {kGourd, "#a3563a"};
        case 6:
            if (row.Name == "金钱") return {kCoin, "#b08a2a"};
            if (row.Name == "经验") return {kFlame, "#c0703a"};
            return {kGem, "#4f7fa0"};
        case 7:
            if (HasAny(row.Name, {"石", "铁", "玉", "晶", "金", "砂", "翡翠"})) return {kRock, "#6f6f72"};
            return {kLeaf, "#5f804a"};
        case 8: return {kStone, "#56778f"};
        default: return {kGem, "#4f7fa0"};
    }
}

// The first sign of a name that is not a Latin letter or digit.
std::string FirstSign(const std::string& name) {
    auto it = name.begin();
    while (it != name.end()) {
        const auto start = it;
        const uint32_t code = utf8::next(it, name.end());
        if (code > 0x7f) return std::string(start, it);
    }
    return name.empty() ? "?" : name.substr(0, 1);
}

// The last sign of a name.
std::string LastSign(const std::string& name) {
    if (name.empty()) return "?";
    auto it = name.end();
    utf8::prior(it, name.begin());
    return std::string(it, name.end());
}

// The first sign of the name, or for an icon that rows of several names share the last sign they have in common
// (配剑 of two sets), else the first sign of the first name; a shared icon of goods takes the family's own.
std::string SharedSign(const std::vector<std::string>& names, std::string_view fallback) {
    std::set<std::string> firsts, lasts;
    for (const auto& name : names) {
        firsts.insert(FirstSign(name));
        lasts.insert(LastSign(name));
    }
    if (firsts.size() == 1) return *firsts.begin();
    if (lasts.size() == 1) return *lasts.begin();
    return fallback.empty() ? FirstSign(names.front()) : std::string(fallback);
}

std::string ItemSvg(std::string_view what, const Family& family, const std::string& sign) {
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
  {}
  <!-- {} -->
  <defs>
    <filter id="wash" x="-.1" y="-.1" width="1.2" height="1.2">
      <feTurbulence type="fractalNoise" baseFrequency=".06" numOctaves="2" seed="{}"/>
      <feDisplacementMap in="SourceGraphic" scale="4" xChannelSelector="R" yChannelSelector="G"/>
    </filter>
    <linearGradient id="tint" x1="0" y1="0" x2=".4" y2="1">
      <stop offset="0" stop-color="{}" stop-opacity=".55"/>
      <stop offset="1" stop-color="{}" stop-opacity=".95"/>
    </linearGradient>
  </defs>
  <g filter="url(#wash)" fill="url(#tint)" stroke="{}">{}</g>
  <text x="48" y="52" text-anchor="middle" font-family="LXGW WenKai" font-size="42" fill="#1d2326"
        stroke="#f8efe6" stroke-width="6" stroke-linejoin="round" paint-order="stroke">{}</text>
</svg>
)svg",
                       kMark, what, sign.size() % 7 + 1, family.tint, family.tint, family.tint, family.shape, sign);
}

// Removes the drawings of an earlier run, leaving hand-drawn files alone.
void ClearOwn(const fs::path& folder) {
    if (!fs::exists(folder)) return;
    for (const auto& file : fs::directory_iterator(folder)) {
        if (file.path().extension() != ".svg") continue;
        std::ifstream in(file.path());
        std::string first;
        std::getline(in, first);
        std::getline(in, first);
        if (first.find(kMark) != std::string::npos) fs::remove(file.path());
    }
}

bool Write(const fs::path& file, const std::string& text) {
    if (fs::exists(file)) {
        std::fprintf(stderr, "dorvan-item-art: %s is drawn by hand; its name is taken\n", file.c_str());
        return false;
    }
    std::ofstream out(file, std::ios::binary);
    out << text;
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dorvan-item-art ITEM_FOLDER\n");
        return 2;
    }
    const fs::path items = argv[1];
    fs::create_directories(items);
    ClearOwn(items);

    struct Icon {
        Family family;
        std::vector<std::string> names;
        std::string_view fallback;
    };
    std::map<std::string, Icon> icons;
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::Item>()) {
        if (row->Icon.empty()) continue;
        auto& icon = icons.try_emplace(row->Icon, Icon{EquipmentFamily(row->EquipType), {}, ""}).first->second;
        icon.names.push_back(row->Name);
    }
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::Stuff>()) {
        if (row->Icon.empty()) continue;
        auto& icon =
            icons.try_emplace(row->Icon, Icon{GoodsFamily(*row), {}, row->ItemType == 1 ? "籍" : "物"}).first->second;
        icon.names.push_back(row->Name);
    }
    // A drop group's icon is a chest marked with the quality in its name.
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::Drop>()) {
        if (row->ICON.empty() || icons.contains(row->ICON)) continue;
        icons.emplace(row->ICON, Icon{{kChest, "#8a5a3a"}, {row->ICON}, ""});
    }

    bool ok = true;
    for (const auto& [name, icon] : icons) {
        const std::string sign = SharedSign(icon.names, icon.fallback);
        ok &= Write(items / (name + ".svg"),
                    ItemSvg(fmt::format("The icon \"{}\": {}", name, icon.names.front()), icon.family, sign));
    }
    std::printf("%zu item icons\n", icons.size());
    return ok ? 0 : 1;
}
