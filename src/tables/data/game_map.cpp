// The 60 main-line stages in order of play. Every column but the names and the monster counts follows a rule over the
// stage number s; the stages form twelve blocks of five, block b = (s - 1) / 5 and place p = (s - 1) % 5.
#include <string>
#include <vector>

#include "tables/config_data.h"
#include "tables/data/world_names.h"

namespace {

// Monsters counted for one clear; no rule, and the last stage fields more than twice any other.
constexpr int32_t kMonMaxCnt[60] = {30, 6,  12, 6,  7,  7,  21, 7,  8,  8,  10, 15, 10, 10, 15, 15, 15, 20, 20, 15,
                                    20, 33, 20, 20, 25, 20, 25, 20, 20, 25, 45, 20, 30, 20, 45, 20, 25, 20, 25, 30,
                                    20, 30, 20, 20, 30, 25, 25, 20, 25, 30, 45, 25, 30, 25, 30, 35, 35, 40, 40, 122};

// Offsets of the six equipment groups of a monster list, by place, for even and odd blocks.
constexpr int kOffsets[2][5][6] = {
    {{0, 0, 0, 1, 1, 2}, {0, 0, 0, 1, 2, 2}, {0, 0, 1, 1, 2, 2}, {0, 0, 1, 1, 2, 3}, {0, 1, 1, 2, 2, 3}},
    {{0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 2}, {0, 0, 1, 1, 2, 2}, {0, 0, 1, 2, 1, 2}, {0, 1, 1, 1, 2, 2}},
};
constexpr int kEquipBase[12] = {1, 2, 3, 4, 5, 6, 7, 8, 8, 9, 9, 10};

std::string Ref(int32_t id, int count) { return std::to_string(id) + "#" + std::to_string(count); }
// Equipment group k in its chance form (behind an empty entry) and in its sure form.
int32_t Chance(int k) { return 1000000 + 2 * k - 1; }
int32_t Sure(int k) { return 1000000 + 2 * k; }

int32_t NormalExp(int s) {
    if (s == 1) return 5;
    if (s <= 13) return 2 * s + 4;
    if (s <= 25) return 5 * s - 35;
    if (s <= 40) return 10 * s - 160;
    return 20 * s - 560;
}

int32_t NeedPower(int s) {
    if (s <= 4) return 1000 * (s - 1);
    if (s <= 7) return s == 5 ? 5000 : s == 6 ? 8000 : 10000;
    if (s <= 11) return 1000 * s + 4000;
    if (s <= 16) return 2000 * s - 7000;
    if (s <= 21) return 5000 * s - 55000;
    if (s <= 26) return 10000 * s - 160000;
    if (s <= 30) return 20000 * s - 420000;
    return 1000 * s + 4000;
}

int32_t LevelNeed(int s) {
    if (s <= 4) return 2 * (s - 1);
    if (s == 5) return 9;
    if (s <= 15) return 3 * s - 5;
    if (s <= 18) return 2 * s + 10;
    return s + 28;
}

}  // namespace

void ConfigData::GameMap() {
    auto& table = NewTable<PlanTable::GameMap>(60);
    for (int32_t s = 1; s <= 60; ++s) {
        const int b = (s - 1) / 5;
        const int p = (s - 1) % 5;
        const int32_t n = NormalExp(s);
        const int32_t experiences = n * (s <= 30 ? 11 : s <= 40 ? 16 : s <= 50 ? 26 : 36);
        const int32_t progress = b <= 8 ? 10 + 5 * b : b == 9 ? 60 : b == 10 ? 70 : 80;
        // Stages 11 and 12, and 30 and 31, field each other's monsters.
        const int t = s == 11 ? 12 : s == 12 ? 11 : s == 30 ? 31 : s == 31 ? 30 : s;
        const int32_t material = s <= 19 ? 1000035 : s <= 39 ? 1000037 : 1000039;

        std::vector<int32_t> groups;
        for (int offset : kOffsets[b % 2][p]) groups.push_back(Chance(kEquipBase[b] + offset));
        groups.insert(groups.end(), {1000041, material, 1000033});
        std::vector<std::string> normal;
        std::vector<std::string> elite;
        std::vector<std::string> boss;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            normal.push_back(Ref(groups[i], 1));
            elite.push_back(Ref(groups[i], 3));
            boss.push_back(Ref(groups[i], i + 1 < groups.size() ? 10 : 1));
        }
        // Every fifth stage up to 40 adds a set group to the boss's list.
        if (s % 5 == 0 && s >= 10 && s <= 40) boss.push_back(Ref(1000025 + 2 * ((s - 10) / 10), 1));

        std::vector<std::string> must;
        if (b <= 7) {
            for (int k = 1; k <= 4; ++k) must.push_back(Ref(Sure(b + k), 1));
            if (p == 4) must[3] = Ref(1000026 + 2 * (b / 2), 1);  // the set group's sure form
        } else if (b % 2 == 0) {
            for (int k = 9; k <= 12; ++k) must.push_back(Ref(Sure(k), 1));
        } else {
            for (int k : {10, 11, 12, 12}) must.push_back(Ref(Sure(k), 1));
        }
        must.push_back(Ref(1000042, 1));
        must.push_back(Ref(material + 1, 1));
        // Six stages also yield a skill book outright.
        switch (s) {
            case 30: must.push_back("6401#1"); break;
            case 37: must.push_back("6404#1"); break;
            case 43: must.push_back("6402#1"); break;
            case 47: must.push_back("6403#1"); break;
            case 53: must.push_back("6407#1"); break;
            case 58: must.push_back("6409#1"); break;
            default: break;
        }

        char icon[3] = {static_cast<char>('0' + s / 10), static_cast<char>('0' + s % 10), '\0'};
        table.Add({{s},
                   std::string(PlanTable::Lore::StageName(s)),
                   icon,
                   s,
                   NeedPower(s),
                   "",
                   experiences,
                   kMonMaxCnt[s - 1],
                   progress,
                   {},
                   s <= 25 ? "1" : s <= 50 ? "2" : "3",
                   LevelNeed(s),
                   "",
                   std::string(PlanTable::Lore::MonsterName(t)),
                   n,
                   std::move(normal),
                   std::string(PlanTable::Lore::MonsterName(60 + t)),
                   2 * n,
                   std::move(elite),
                   std::string(PlanTable::Lore::MonsterName(120 + t)),
                   4 * n,
                   std::move(boss),
                   std::move(must)});
    }
}
