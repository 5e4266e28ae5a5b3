// The affixes the servers roll onto equipment: 82 runs of six rows, one row per level tier 10 to 60. A run shares
// its slot, family, flag and stat columns; its weights follow one of seven sequences and its stats a line a + b*k
// over k = tier / 10, or six values given outright where no line fits.
#include <array>
#include <vector>

#include "tables/config_data.h"

namespace {

using A = PlanTable::EquipAttributeKind;

// One stat of a run: which column to fill, and what to put there at each tier. Holding the column
// as a value lets a single loop fill any mix of stats, without a branch for each stat name.
struct Term {
    // A pointer to a member of the row type, not to a particular row; it takes effect only when
    // joined to a row. Only int32_t columns fit, so the name and the flag cannot be set through a
    // Term.
    int32_t A::* column;
    // Index 0 is tier 10 and index 5 is tier 60, the same order as the columns of kWeights and
    // kNames, so one index serves all three.
    std::array<int32_t, 6> values;  // tiers 10 to 60
};

// Spells out a + b*k for the six tiers. Line(&A::DefRate, 40, 40) gives 80, 120, 160, 200, 240 and
// 280: the first value is a + b, not a.
Term Line(int32_t A::* column, int32_t a, int32_t b) {
    Term term{column, {}};
    // Here k counts from 1, as in the formula, hence the k - 1 when storing. The loop that builds
    // the rows counts from 0 instead.
    for (int k = 1; k <= 6; ++k) term.values[k - 1] = a + b * k;
    return term;
}

// For stats that no line fits. Give all six numbers: a shorter list still compiles and leaves the
// remaining tiers at 0, while a longer one is rejected.
Term Values(int32_t A::* column, std::array<int32_t, 6> values) { return {column, values}; }

// The compact form of six table rows. Fields are filled by position in the runs list, so their
// order here must match the column heads there.
struct AffixRun {
    // Copied to BigKind. It need not be unique to a run: family 44 covers the runs starting at 259
    // and 265.
    int32_t family;
    // The Id of the tier 10 row; the other five follow on. Each run therefore starts six above the
    // one before it, and nothing checks this: a wrong start would repeat or skip Ids.
    int32_t firstId;
    // Copied to EquipType. Runs are grouped by slot but not in numeric order: slot 8 comes between
    // 3 and 4.
    int32_t slot;
    // Set it for each run and do not infer it from the stats: families 7 and 42 both fill only
    // rate columns, yet 7 has true and 42 has false.
    bool types;
    // A letter from 'A' to 'G', turned into a row of kWeights by subtracting 'A'. Any other
    // character would index outside that array.
    char weights;
    int names;  // the name sequence, or -1 for the empty name
    // One to three terms in the runs below. Terms are applied in order, so if two named the same
    // column, the later one would win.
    std::vector<Term> stats;
};

// Columns are the tiers 10 to 60, and each sequence falls as the tier rises. The steepness
// differs: A drops from 30000 to 5000, a sixth, while G drops from 2000 to 100, a twentieth. C and
// D part only at tier 60, with 1000 against 500.
constexpr int32_t kWeights[7][6] = {
    {30000, 25000, 20000, 15000, 10000, 5000},  // A
    {20000, 18000, 16000, 14000, 12000, 10000},  // B
    {10000, 8000, 6000, 4000, 2000, 1000},  // C
    {10000, 8000, 6000, 4000, 2000, 500},  // D
    {6000, 4500, 3000, 1500, 500, 200},  // E
    {5000, 4000, 3000, 2000, 1000, 500},  // F
    {2000, 1500, 1000, 600, 300, 100},  // G
};

// Runs sharing a sequence carry the same name at the same tier, whatever their slot.
constexpr const char* kNames[28][6] = {
    {"意志", "硬气", "横练", "锤炼", "护体", "金刚"},  // 0
    {"铁衫", "天蚕", "神照", "金身", "罗汉", "不灭"},  // 1
    {"铁被", "披甲", "内壮", "腾筋", "流注", "培元"},  // 2
    {"般若", "伏魔", "锭珠", "真气", "混元", "宗气"},  // 3
    {"三才", "三正", "三公", "三川", "三绝", "三和"},  // 4
    {"双忍", "并进", "齐肩", "写手", "双修", "通力"},  // 5
    {"身强", "熊背", "铁骨", "魁梧", "孔武", "奇巨"},  // 6
    {"回复", "虹吸", "生命", "精粹", "长生", "永生"},  // 7
    {"吸心", "夺脉", "吸山", "吞海", "纳宇", "至霸"},  // 8
    {"排打", "锁指", "开合", "立鼎", "遁甲", "幻真"},  // 9
    {"归元", "九守", "混沌", "异变", "中道", "点卯"},  // 10
    {"虎步", "飞奔", "踏雪", "夜袭", "赶月", "神行"},  // 11
    {"躲闪", "转步", "腾挪", "隐匿", "潜身", "辟邪"},  // 12
    {"聚元", "震天", "万石", "落霞", "轩辕", "天工"},  // 13
    {"御敌", "集中", "不屈", "坚贞", "坚韧", "刚毅"},  // 14
    {"健硕", "虎躯", "铜筋", "奇伟", "彪悍", "皓星"},  // 15
    {"横扫", "凶猛", "剑客", "宗师", "万敌", "披靡"},  // 16
    {"卓力", "鹰击", "浪子", "关客", "盖世", "惊天"},  // 17
    {"星辰", "玄功", "丹田", "气海", "调形", "周天"},  // 18
    {"福慧", "仁德", "至善", "得果", "耆寿", "皎合"},  // 19
    {"吐纳", "导引", "静坐", "禅功", "修道", "定神"},  // 20
    {"练形", "蒂踵", "观瞑", "天罡", "铜钟", "乾坤"},  // 21
    {"开智", "通慧", "化音", "克星", "晃海", "去功"},  // 22
    {"移花", "魅影", "易筋", "镇地", "玄定", "顶天"},  // 23
    {"饮气", "滋润", "泉涌", "开光", "不倦", "冥想"},  // 24
    {"归隐", "超然", "星髓", "入圣", "神化", "极乐"},  // 25
    {"天元", "开阖", "拓荒", "绽地", "裂疆", "崩天"},  // 26
    {"反震", "偏斜", "起势", "斗转", "卸力", "神崩"},  // 27
};

}  // namespace

// Writes each run out as six rows, in list order. As the first Ids climb by six, the table comes
// out sorted by Id from 1 to 492 with no gaps.
void ConfigData::EquipAttributeKind() {
    // 82 runs times six tiers. The number is not computed from the list, so a run added or removed
    // must change it by six.
    auto& table = NewTable<PlanTable::EquipAttributeKind>(492);
    // Families 44 and 50 hold two runs each; family 28 stands at a tenth of its neighbours, as does family 40.
    const AffixRun runs[] = {
      // family  firstId  slot  types  weights  names  stats
        {1,      1,       1,    false, 'A',     0,     {Line(&A::Def, 0, 50)}},
        {2,      7,       1,    true,  'A',     1,     {Line(&A::DefRate, 40, 40)}},
        {3,      13,      1,    false, 'A',     2,     {Line(&A::MagicDef, 0, 50)}},
        {4,      19,      1,    true,  'A',     3,     {Line(&A::MagicDefRate, 40, 40)}},
        {5,      25,      1,    false, 'B',     -1,    {Line(&A::Hp, 0, 122), Line(&A::Def, 0, 20), Line(&A::MagicDef, 0, 20)}},
        {6,      31,      1,    false, 'C',     -1,    {Line(&A::Def, 0, 25), Line(&A::MagicDef, 0, 25)}},
        {7,      37,      1,    true,  'F',     4,     {Line(&A::HpRate, 30, 10), Line(&A::DefRate, 20, 20), Line(&A::MagicDefRate, 20, 20)}},
        {8,      43,      1,    true,  'C',     5,     {Line(&A::DefRate, 30, 30), Line(&A::MagicDefRate, 30, 30)}},
        {9,      49,      1,    true,  'A',     6,     {Line(&A::HpRate, 60, 20)}},
        {10,     55,      2,    false, 'A',     0,     {Line(&A::Def, 0, 40)}},
        {11,     61,      2,    true,  'A',     1,     {Line(&A::DefRate, 40, 40)}},
        {12,     67,      2,    false, 'A',     2,     {Line(&A::MagicDef, 0, 40)}},
        {13,     73,      2,    true,  'A',     3,     {Line(&A::MagicDefRate, 40, 40)}},
        {14,     79,      2,    false, 'B',     -1,    {Line(&A::Hp, 0, 45), Line(&A::Def, 0, 15), Line(&A::MagicDef, 0, 15)}},
        {15,     85,      2,    false, 'C',     -1,    {Line(&A::Def, 0, 18), Line(&A::MagicDef, 0, 18)}},
        {16,     91,      2,    true,  'F',     4,     {Line(&A::HpRate, 30, 10), Line(&A::DefRate, 20, 20), Line(&A::MagicDefRate, 20, 20)}},
        {17,     97,      2,    true,  'C',     5,     {Line(&A::DefRate, 30, 30), Line(&A::MagicDefRate, 30, 30)}},
        {18,     103,     2,    true,  'A',     6,     {Line(&A::HpRate, 60, 20)}},
        {19,     109,     3,    false, 'C',     7,     {Line(&A::SiphonBlood, 0, 33)}},
        {20,     115,     3,    true,  'F',     8,     {Values(&A::SuckBlood, {5, 6, 7, 8, 10, 15})}},
        {21,     121,     3,    true,  'F',     9,     {Line(&A::Critical, 30, 5)}},
        {22,     127,     3,    true,  'C',     10,    {Values(&A::CriticalDmg, {180, 200, 250, 300, 350, 400})}},
        {23,     133,     3,    false, 'A',     0,     {Line(&A::Def, 0, 24)}},
        {24,     139,     3,    true,  'A',     1,     {Line(&A::DefRate, 40, 40)}},
        {25,     145,     3,    false, 'A',     2,     {Line(&A::MagicDef, 0, 24)}},
        {26,     151,     3,    true,  'A',     3,     {Line(&A::MagicDefRate, 40, 40)}},
        {27,     157,     8,    false, 'A',     0,     {Line(&A::Def, 0, 28)}},
        {28,     163,     8,    true,  'A',     1,     {Line(&A::DefRate, 4, 4)}},
        {29,     169,     8,    false, 'A',     2,     {Line(&A::MagicDef, 0, 28)}},
        {30,     175,     8,    true,  'A',     3,     {Line(&A::MagicDefRate, 40, 40)}},
        {31,     181,     8,    true,  'F',     11,    {Line(&A::Speed, 10, 5)}},
        {32,     187,     8,    true,  'C',     12,    {Line(&A::Dodge, 8, 2)}},
        {33,     193,     8,    true,  'C',     13,    {Values(&A::HitRate, {35, 37, 40, 42, 45, 50})}},
        {34,     199,     8,    true,  'C',     14,    {Line(&A::antiDebuff, 0, 50)}},
        {35,     205,     8,    false, 'A',     15,    {Line(&A::Hp, 0, 122)}},
        {36,     211,     8,    true,  'A',     6,     {Line(&A::HpRate, 60, 20)}},
        {37,     217,     4,    false, 'A',     16,    {Line(&A::Atk, 0, 35)}},
        {38,     223,     4,    true,  'D',     17,    {Line(&A::AtkRate, 50, 50)}},
        {39,     229,     4,    false, 'A',     -1,    {Line(&A::Magic, 0, 35)}},
        {40,     235,     4,    true,  'D',     18,    {Line(&A::MagicRate, 5, 5)}},
        {41,     241,     4,    false, 'A',     -1,    {Line(&A::Atk, 0, 25), Line(&A::Magic, 0, 25)}},
        {42,     247,     4,    false, 'E',     19,    {Line(&A::AtkRate, 30, 30), Line(&A::MagicRate, 30, 30)}},
        {43,     253,     4,    false, 'E',     20,    {Line(&A::Critical, 15, 5), Values(&A::AtkRate, {40, 60, 80, 100, 120, 150}), Values(&A::MagicRate, {40, 60, 80, 100, 120, 150})}},
        {44,     259,     5,    false, 'A',     16,    {Line(&A::Atk, 0, 45)}},
        {44,     265,     5,    true,  'D',     17,    {Line(&A::AtkRate, 30, 30)}},
        {45,     271,     5,    false, 'A',     -1,    {Line(&A::Magic, 0, 45)}},
        {46,     277,     5,    true,  'D',     18,    {Line(&A::MagicRate, 30, 30)}},
        {47,     283,     5,    false, 'E',     -1,    {Line(&A::Atk, 0, 30), Line(&A::Magic, 0, 30)}},
        {48,     289,     5,    false, 'D',     19,    {Line(&A::AtkRate, 30, 20), Line(&A::MagicRate, 30, 20)}},
        {49,     295,     5,    false, 'E',     20,    {Values(&A::Critical, {15, 17, 20, 22, 25, 30}), Line(&A::AtkRate, 30, 10), Line(&A::MagicRate, 30, 10)}},
        {50,     301,     6,    false, 'A',     16,    {Line(&A::Atk, 0, 50)}},
        {50,     307,     6,    true,  'D',     17,    {Line(&A::AtkRate, 30, 30)}},
        {51,     313,     6,    false, 'A',     -1,    {Line(&A::Magic, 0, 50)}},
        {52,     319,     6,    true,  'D',     18,    {Line(&A::MagicRate, 30, 30)}},
        {53,     325,     6,    false, 'E',     -1,    {Line(&A::Atk, 0, 24), Line(&A::Magic, 0, 24)}},
        {54,     331,     6,    false, 'D',     19,    {Line(&A::AtkRate, 30, 20), Line(&A::MagicRate, 30, 20)}},
        {55,     337,     6,    false, 'E',     10,    {Line(&A::AntiCriticalDmg, 0, 50), Line(&A::AtkRate, 30, 10), Line(&A::MagicRate, 30, 10)}},
        {56,     343,     6,    true,  'D',     6,     {Line(&A::HpRate, 60, 20)}},
        {57,     349,     6,    false, 'A',     7,     {Line(&A::SiphonBlood, 0, 33)}},
        {58,     355,     7,    true,  'A',     21,    {Line(&A::AntiCriticalDmg, 40, 40)}},
        {59,     361,     7,    true,  'A',     22,    {Line(&A::AntiCritical, 30, 10)}},
        {60,     367,     7,    true,  'A',     23,    {Values(&A::antiDmgReturn, {100, 120, 150, 200, 250, 300})}},
        {61,     373,     7,    false, 'A',     24,    {Line(&A::PerSecHp, 0, 20)}},
        {62,     379,     7,    false, 'A',     -1,    {Line(&A::Hp, 0, 122)}},
        {63,     385,     7,    true,  'A',     6,     {Line(&A::Hp, 0, 45), Line(&A::HpRate, 60, 20)}},
        {64,     391,     7,    true,  'D',     15,    {Line(&A::HpRate, 10, 70), Line(&A::Def, 0, 32), Line(&A::MagicDef, 0, 32)}},
        {65,     397,     9,    false, 'D',     25,    {Line(&A::RealDmg, 0, 87)}},
        {66,     403,     9,    true,  'G',     26,    {Line(&A::DmgSplit, 2, 1)}},
        {67,     409,     9,    false, 'A',     16,    {Line(&A::Atk, 0, 62)}},
        {68,     415,     9,    true,  'D',     17,    {Line(&A::AtkRate, 50, 50)}},
        {69,     421,     9,    false, 'A',     -1,    {Line(&A::Magic, 0, 62)}},
        {70,     427,     9,    true,  'D',     18,    {Line(&A::MagicRate, 50, 50)}},
        {71,     433,     9,    false, 'A',     -1,    {Line(&A::Atk, 0, 36), Line(&A::Magic, 0, 36)}},
        {72,     439,     10,   false, 'A',     0,     {Line(&A::Def, 0, 40)}},
        {73,     445,     10,   true,  'D',     1,     {Line(&A::DefRate, 0, 80)}},
        {74,     451,     10,   false, 'A',     2,     {Line(&A::MagicDef, 0, 40)}},
        {75,     457,     10,   true,  'D',     3,     {Line(&A::MagicDefRate, 0, 80)}},
        {76,     463,     10,   false, 'A',     -1,    {Line(&A::Hp, 0, 122), Line(&A::Def, 0, 35), Line(&A::MagicDef, 0, 35)}},
        {77,     469,     10,   false, 'D',     -1,    {Line(&A::Def, 0, 41), Line(&A::MagicDef, 0, 41)}},
        {78,     475,     10,   true,  'D',     4,     {Line(&A::HpRate, 80, 40), Line(&A::DefRate, 80, 20), Line(&A::MagicDefRate, 80, 20)}},
        {79,     481,     10,   true,  'G',     27,    {Values(&A::DmgReturn, {25, 27, 30, 32, 35, 40})}},
        {80,     487,     10,   true,  'D',     23,    {Values(&A::antiDmgReturn, {100, 120, 150, 200, 250, 300})}},
    };
    for (const AffixRun& run : runs) {
        // Here k counts from 0 and picks the same tier from the names, the weights and every term.
        // Family 7 at k = 2 becomes Id 39, name 三公, level 30, weight 3000, HpRate 60, DefRate 80
        // and MagicDefRate 80.
        for (int k = 0; k < 6; ++k) {
            // A new row for every tier, so no stat carries over from the row before. Columns that
            // the run does not name keep what this initialiser gives them.
            A row{};
            row.Id = run.firstId + k;
            // The sign is tested before the lookup, so -1 never reaches kNames. A nameless run
            // still yields its six rows.
            row.AttributeName = run.names < 0 ? "" : kNames[run.names][k];
            row.types = run.types;
            row.EquipType = run.slot;
            // Level 10 at k = 0, up to 60 at k = 5.
            row.Itemlevel = 10 * (k + 1);
            // 'A' selects the first sequence and 'D' the fourth, so family 38 at level 60 gets
            // weight 500.
            row.Weight = kWeights[run.weights - 'A'][k];
            // Two runs may write the same value here, so a single row is identified by its Id, not
            // by family and level.
            row.BigKind = run.family;
            // The member access binds tighter than .*, so this reads as row.*(term.column): the
            // term names the column and the row supplies the storage.
            for (const Term& term : run.stats) row.*term.column = term.values[k];
            // The row is given up here, which is fine because the next pass declares its own.
            table.Add(std::move(row));
        }
    }
}
