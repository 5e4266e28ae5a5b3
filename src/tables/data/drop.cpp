// The drop groups: weighted pools of item references, ids 1000001 to 1000053 (no groups 1000048 and 1000049). Entries
// take consecutive ids, group after group; group 1000042 alone comes in two runs, its second after group 1000047.
// Most groups follow a rule over tiers and sets; the others are written out entry by entry.
#include <initializer_list>
#include <string>
#include <utility>

#include "tables/config_data.h"

namespace {

// The graded piece of slot e and tier t, and the piece of slot e in set k.
int32_t Graded(int slot, int tier) { return 100010 + 12 * (slot - 1) + tier; }
int32_t SetPiece(int set, int slot) { return 100130 + 10 * (set - 1) + slot; }

std::string One(int32_t id) { return std::to_string(id) + "#1"; }

class Groups {
  public:
    explicit Groups(PlanTable::Table<PlanTable::Drop>& table) : table(table) {}

    void Entry(int32_t group, const char* icon, std::string item, int32_t weight) {
        table.Add({{++id}, icon, group, std::move(item), weight});
    }
    void Empty(int32_t group, const char* icon, int32_t weight) { Entry(group, icon, "", weight); }
    void Tier(int32_t group, const char* icon, int tier, int32_t weight) {
        for (int slot = 1; slot <= 10; ++slot) Entry(group, icon, One(Graded(slot, tier)), weight);
    }
    void Set(int32_t group, const char* icon, int set, int32_t weight) {
        for (int slot = 1; slot <= 10; ++slot) Entry(group, icon, One(SetPiece(set, slot)), weight);
    }
    void List(int32_t group, const char* icon, std::initializer_list<std::pair<const char*, int32_t>> entries) {
        for (const auto& [item, weight] : entries) Entry(group, icon, item, weight);
    }
    // Consecutive goods ids with count 1, one weight each.
    void Goods(int32_t group, const char* icon, int32_t first, std::initializer_list<int32_t> weights) {
        int32_t goods = first;
        for (int32_t weight : weights) Entry(group, icon, One(goods++), weight);
    }

  private:
    PlanTable::Table<PlanTable::Drop>& table;
    int32_t id = 0;
};

constexpr const char* kCommon = "1凡品";
constexpr const char* kFine = "2精品";
constexpr const char* kSuperior = "3上品";
constexpr const char* kRare = "4极品";

}  // namespace

void ConfigData::Drop() {
    auto& table = NewTable<PlanTable::Drop>(765);
    Groups g(table);

    // A. Tier pairs: the odd group of tier t is mostly empty, the even group always yields one of the tier's pieces.
    static constexpr const char* kTierIcon[12] = {kCommon, kCommon, kCommon, kFine, kFine, kFine,
                                                  kSuperior, kSuperior, kSuperior, kRare, kRare, kRare};
    for (int tier = 1; tier <= 12; ++tier) {
        const int32_t odd = 1000000 + 2 * tier - 1;
        // The icon turns over one group early: the even group of tiers 3, 6 and 9 already shows the next quality.
        const char* evenIcon = tier % 3 == 0 && tier < 12 ? kTierIcon[tier] : kTierIcon[tier - 1];
        g.Empty(odd, kTierIcon[tier - 1], 3000000);
        g.Tier(odd, kTierIcon[tier - 1], tier, 100);
        g.Tier(odd + 1, evenIcon, tier, tier == 1 ? 100 : 1000);
    }

    // B. Set pairs for sets 2 to 5; set 1 drops nowhere.
    static constexpr const char* kSetIcon[4] = {kCommon, kFine, kSuperior, kRare};
    for (int set = 2; set <= 5; ++set) {
        const int32_t odd = 1000025 + 2 * (set - 2);
        g.Empty(odd, kSetIcon[set - 2], 1000000 * (set + 1));
        g.Set(odd, kSetIcon[set - 2], set, 10);
        g.Set(odd + 1, kSetIcon[set - 2], set, 1000);
    }

    // E. Experience, money and workshop stones; workshop stones alone.
    g.List(1000033, kFine, {{"", 5000000}, {"9999#20", 200000}, {"3000#20", 100000}, {"9993#1", 5}, {"9994#1", 10},
                            {"9995#1", 20}, {"9996#1", 5}, {"9997#1", 20}, {"9998#1", 80}});
    g.List(1000034, kFine, {{"9993#1", 20}, {"9994#1", 100}, {"9995#1", 200}, {"9996#1", 50}, {"9997#1", 500},
                            {"9998#1", 3000}});

    // D. Basic-material pairs; the odd group of each pair starts with an empty entry.
    static constexpr const char* kMaterialIcon[3] = {kCommon, kFine, kSuperior};
    static constexpr int32_t kMaterialWeight[5] = {500, 200, 100, 50, 20};
    for (int pair = 0; pair < 3; ++pair) {
        const int32_t first = 2001 + 5 * pair;
        const int count = pair == 2 ? 3 : 5;
        for (int32_t group : {1000035 + 2 * pair, 1000036 + 2 * pair}) {
            if (group % 2 == 1) g.Empty(group, kMaterialIcon[pair], 1500000);
            for (int k = 0; k < count; ++k) g.Entry(group, kMaterialIcon[pair], One(first + k), kMaterialWeight[k]);
        }
    }

    // E. Alchemy materials and workshop stones.
    g.Empty(1000041, kCommon, 20000000);
    g.Goods(1000041, kCommon, 4001, {5000, 1000, 2000, 2000, 2000, 500, 5000, 5000, 500, 500, 500, 800, 300, 600, 500, 200});
    g.List(1000041, kCommon, {{"9996#1", 10}, {"9997#1", 30}, {"9998#1", 100}, {"9993#1", 8}, {"9994#1", 4},
                              {"9995#1", 1}});
    g.Goods(1000042, kCommon, 4001, {1000, 200, 400, 400, 400, 100, 1000, 1000, 100, 100, 100, 400, 50, 200, 1000, 200});

    // C. Equipment mixes.
    for (int32_t group : {1000043, 1000044}) {
        static constexpr int32_t kMixWeight[4] = {100, 200, 400, 600};
        for (int tier = 1; tier <= 4; ++tier) g.Tier(group, group == 1000043 ? kCommon : kFine, tier, kMixWeight[tier - 1]);
    }
    static constexpr int32_t kMixWeight[4] = {100, 200, 400, 600};
    for (int tier = 4; tier <= 7; ++tier) g.Tier(1000045, kSuperior, tier, kMixWeight[tier - 4]);
    for (int tier = 4; tier <= 10; ++tier) g.Tier(1000046, kRare, tier, 1000);

    // E. Pills.
    g.Goods(1000047, kSuperior, 5000, {1000, 30, 800, 1000, 2000, 1000, 900, 800, 300, 600, 1000, 500, 200, 200, 100,
                                       50, 20, 50, 30, 50, 50, 500, 200, 100, 200, 50});

    // The second run of 1000042: stones, then the basic materials 2006 to 2013.
    g.List(1000042, kCommon, {{"9998#1", 50}, {"9997#1", 10}, {"9996#1", 5}, {"9995#1", 20}, {"9994#1", 20},
                              {"9993#1", 2}});
    g.Goods(1000042, kCommon, 2006, {400, 200, 100, 50, 30, 20, 5, 1});

    // Skill books 6101 to 6439 in id order (there is no book 6107), the rarer the later.
    g.Empty(1000050, kSuperior, 11900000);
    for (int32_t book = 6101; book <= 6439; ++book) {
        const bool exists = (book >= 6101 && book <= 6110 && book != 6107) || (book >= 6201 && book <= 6218) ||
                            (book >= 6301 && book <= 6309) || book >= 6401;
        if (!exists) continue;
        const int32_t weight = book <= 6209 ? 50000 : book <= 6307 ? 40000 : book <= 6413 ? 30000
                             : book <= 6425 ? 20000 : book <= 6437 ? 10000 : 5000;
        g.Entry(1000050, kSuperior, One(book), weight);
    }

    // E. Insight points; strengthening stones; money and basic materials.
    g.List(1000051, kSuperior, {{"1001#3", 50000}, {"1007#2", 30000}, {"1013#1", 10000}, {"1007#5", 30000},
                                {"1013#3", 15000}, {"1019#1", 5000}, {"1013#6", 20000}, {"1019#4", 10000},
                                {"1025#2", 2000}});
    g.List(1000052, kSuperior, {{"9996#3", 50000}, {"9997#2", 30000}, {"9998#1", 10000}, {"9996#5", 30000},
                                {"9997#3", 15000}, {"9998#1", 5000}, {"9996#6", 20000}, {"9997#4", 10000},
                                {"9998#2", 2000}, {"9993#1", 1000}, {"9994#1", 500}, {"9995#1", 100}});
    g.List(1000053, kSuperior, {{"3000#200", 100000}, {"3000#500", 80000}, {"3000#1000", 60000}, {"3000#2000", 40000},
                                {"3000#5000", 20000}, {"3000#10000", 10000}});
    g.Goods(1000053, kSuperior, 2001, {20000, 20000, 20000, 20000, 20000, 20000, 20000, 20000, 20000, 20000, 20000,
                                       20000, 20000});
}
