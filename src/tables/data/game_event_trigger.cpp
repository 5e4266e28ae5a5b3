// The story events the servers raise: a condition (kind, parameter, threshold), the message, the reward, and for
// the self-taught skills the swap of one tier's book for the next. The kinds: 5 training a kind, 2 defeating a
// monster, 1 gathering an alchemy material. Rows 8 to 42 advance each training kind tier by tier, by rule.
#include <string>

#include "tables/config_data.h"
#include "tables/data/skill_names.h"

namespace {

// The book of a training kind k (1 to 5) in tier t (1 to 8): the skill's id plus 6309.
int32_t TrainingBook(int tier, int kind) { return PlanTable::Lore::kTierFirstSkill[tier - 1] + kind - 1 + 6309; }

std::string Str(int32_t value) { return std::to_string(value); }

// The message of a training row, grander with each tier.
std::string TrainingMessage(int tier, const std::string& style, const std::string& book) {
    if (tier == 2) return "对于" + style + "的精进让你领悟了更深层次的【" + book + "】";
    if (tier <= 5) return "由于不断的修炼，让你对" + style + "的理解更深一层，理解了【" + book + "】的奥秘！";
    if (tier <= 7) return "对" + style + "的极致追求，使你摒弃一切杂念的桎梏领悟了无上技能【" + book + "】";
    return "忍常人所不能忍，成常人所不能成！你领悟了终极技能【" + book + "】";
}

}  // namespace

void ConfigData::GameEventTrigger() {
    auto& table = NewTable<PlanTable::GameEventTrigger>(70);
    //         Id    Group  EventType  Value  Contain
    table.Add({{1},  0,     "5#1",     10,    "对于拳法的理解让你参透了基本拳法（武功需要在功法练功房上阵后使用）",                 "6432#1", ""});
    table.Add({{2},  0,     "5#2",     10,    "由于对剑法的修炼，你对剑术逐渐有了自己的了解（武功需要在功法练功房上阵后使用）",     "6433#1", ""});
    table.Add({{3},  0,     "5#3",     10,    "你逐渐有了对腿法的理解，拥有了自己的腿法套路（武功需要在功法练功房上阵后使用）",     "6434#1", ""});
    // Rows 4 and 5 name each other's footwork and inner art in their texts: both stored as the servers hold them.
    table.Add({{4},  0,     "5#4",     10,    "以横克直，以弱借强，对内功的练习让你领悟了基本身法（武功需要在功法练功房上阵后使用）", "6435#1", ""});
    table.Add({{5},  0,     "5#5",     10,    "你忍住了常人所不能忍受之苦，因此你也领悟了基本心法（武功需要在功法练功房上阵后使用）", "6436#1", ""});
    table.Add({{6},  0,     "2#129",   1,     "你击败了冠盖老人，从他的身上你找到了一本功夫秘籍。",                                 "6444#1", ""});
    table.Add({{7},  0,     "2#146",   1,     "邪僧眼见并非是你的对手，慌忙逃窜，在逃跑时落下了一本武功秘籍。",                     "6445#1", ""});

    static constexpr int32_t kThreshold[9] = {0, 10, 20, 50, 100, 150, 200, 250, 299};
    for (int32_t r = 8; r <= 42; ++r) {
        const int kind = (r - 8) % 5 + 1;
        const int tier = (r - 8) / 5 + 2;
        const std::string style(PlanTable::Lore::kStyleWords[kind - 1]);
        const std::string book = PlanTable::Lore::SkillName(PlanTable::Lore::kTierFirstSkill[tier - 1] + kind - 1);
        table.Add({{r}, 0, "5#" + Str(kind), kThreshold[tier], TrainingMessage(tier, style, book), "",
                   Str(TrainingBook(tier - 1, kind)) + "#1#" + Str(TrainingBook(tier, kind)) + "#1"});
    }

    //         Id    Group  EventType  Value  Contain                                                                   Reward    SkillChange
    table.Add({{43}, 0,     "2#129",   99,    "你与冠盖老人争斗不下百余回合，切磋数日，亦敌亦友，他便将神功传授与你。", "6466#1", "6444#1"});
    table.Add({{44}, 0,     "2#146",   99,    "邪僧见你乃执着之人，便有意与你结交，将他的心法正本传授于你。",           "6467#1", "6445#1"});

    // Alchemy materials: rows 58 to 70 repeat the materials of rows 45 to 57, ten higher but for the last pair.
    const char* kMaterialText = "你获得了炼丹材料，通过丹药，你可以短时间提高自身的对应属性。";
    struct Material {
        int32_t Id;
        int32_t material;
        int32_t Value;
        const char* Reward;
    };
    static constexpr Material kMaterials[] = {
        // Id  material  Value  Reward
        {45,   4016,     3,     "5020#1"},
        {46,   4004,     2,     "5012#1"},
        {47,   4005,     3,     "5019#1"},
        {48,   4008,     4,     "5025#1"},
        {49,   4009,     5,     "5014#1"},
        {50,   4010,     6,     "5009#1"},
        {51,   4013,     3,     "5016#1"},
        {52,   4011,     4,     "5001#1"},
        {53,   4003,     5,     "5002#1"},
        {54,   4012,     6,     "5015#1"},
        {55,   4015,     7,     "5002#1"},
        {56,   4014,     8,     "5011#1"},
        {57,   4002,     15,    "5011#1"},
        {58,   4016,     13,    "5002#1"},
        {59,   4004,     12,    "5010#1"},
        {60,   4005,     13,    "5012#1"},
        {61,   4008,     14,    "5013#1"},
        {62,   4009,     15,    "5011#1"},
        {63,   4010,     16,    "5006#1"},
        {64,   4013,     13,    "5015#1"},
        {65,   4011,     14,    "5002#1"},
        {66,   4003,     15,    "5009#1"},
        {67,   4012,     16,    "5013#1"},
        {68,   4015,     17,    "5017#1"},
        {69,   4014,     18,    "5011#1"},
        {70,   4002,     15,    "5019#1"},
    };
    for (const Material& m : kMaterials) {
        table.Add({{m.Id}, 0, "1#" + Str(m.material), m.Value, kMaterialText, m.Reward, ""});
    }
}
