// The goods: every item that is not a piece of equipment. Rows are added in the order below, which readers see:
// the stones, experience, the two currencies and the insight points first, then every other row by id.
#include <string>

#include "tables/config_data.h"
#include "tables/data/skill_names.h"

namespace {

// Builds the goods table from two sources: rows spelled out one by one, and a loop over kBooks for
// the skill books. Pill supplies the name and icon of the pills from the shared list in
// skill_names.h. A book row holds just id, icon and tag; its skill id comes from a counter, and
// its name and text from the lore functions called with that id. The order of kBooks is therefore
// data in itself: a row inserted or moved there changes what the books after it teach.
constexpr const char* kBasicMaterial = "炼丹和锻造装备的基本材料。";
// Shared by the sixteen rows 4001 to 4016, as the text above is by the thirteen rows 2001 to 2013.
// An item that needs wording of its own takes a literal in its row, since an edit here changes the
// whole group.
constexpr const char* kAlchemyMaterial = "炼丹用的材料，不同的材料可以合成不同的丹药，听说此物还可以留着喂养虫蛊。";

// The id must lie between 5000 and 5025: it is turned into an index into the 26 pill names with no
// range check, so 5008 reads entry 8 and 5026 would read past the end. A new pill therefore needs
// its name appended to kPillNames first. The explicit std::string is needed because a string_view
// does not convert to one implicitly.
std::string Pill(int32_t id) { return std::string(PlanTable::Lore::kPillNames[id - 5000]); }

// A skill book: its icon and the category tag that opens its explanation; the training books (no icon, no tag) are
// drawn by rule. Each book teaches the next skill: 38 for 6001, rising by one, with no book for skill 185.
struct Book {
    // Ascending through the array, because the books are added as they stand here and the table
    // promises them by id. Gaps in the ids use up no skill: 6009 teaches skill 46 and 6011, the
    // next row, teaches 47.
    int32_t Id;
    // Null exactly in the rows whose skill belongs to the training series; there the icon is
    // composed from tier and style. In the other rows it must be set, since a std::string is built
    // from it.
    const char* Icon;
    // Put in front of the skill's text unchanged, so the brackets and the colour markup of 6429
    // belong to the value. It is null together with Icon, because a training text already brings
    // its own tag.
    const char* Tag;
};

// The skill a row teaches follows from its position: up to 6493 it is 38 plus the number of rows
// before it. 6432 has 85 rows before it and so teaches 123, the first skill of the first training
// tier. The rows with null fields must stay on the training skills: 6432 to 6436 on 123 to 127,
// 6446 to 6465 on 137 to 156, and 6469 to 6483 on 160 to 174. One row too many above them would
// shift them off these ranges, and a null would reach the std::string constructor, which is
// undefined behaviour.
constexpr Book kBooks[] = {
  // Id    Icon      Tag
    {6001, "shu_1",  "【心法类秘籍】"},
    {6002, "shu_1",  "【心法类秘籍】"},
    {6003, "shu_1",  "【心法类秘籍】"},
    {6004, "shu_1",  "【心法类秘籍】"},
    {6005, "shu_1",  "【心法类秘籍】"},
    {6006, "shu_1",  "【心法类秘籍】"},
    {6007, "shu_1",  "【心法类秘籍】"},
    {6008, "shu_1",  "【心法类秘籍】"},
    {6009, "shu_1",  "【心法类秘籍】"},
    {6011, "shu_1",  "【心法类秘籍】"},
    {6012, "shu_1",  "【心法类秘籍】"},
    {6013, "shu_1",  "【心法类秘籍】"},
    {6014, "shu_1",  "【心法类秘籍】"},
    {6015, "shu_1",  "【心法类秘籍】"},
    {6016, "shu_1",  "【心法类秘籍】"},
    {6017, "shu_1",  "【心法类秘籍】"},
    {6018, "shu_1",  "【心法类秘籍】"},
    {6019, "shu_1",  "【心法类秘籍】"},
    {6101, "shu_2",  "【身法类秘籍】"},
    {6102, "shu_2",  "【身法类秘籍】"},
    {6103, "shu_2",  "【身法类秘籍】"},
    {6104, "shu_2",  "【身法类秘籍】"},
    {6105, "shu_2",  "【身法类秘籍】"},
    {6106, "shu_2",  "【身法类秘籍】"},
    {6108, "shu_2",  "【身法类秘籍】"},
    {6109, "shu_2",  "【身法类秘籍】"},
    {6110, "shu_2",  "【身法类秘籍】"},
    {6201, "shu_3",  "【功夫类秘籍】"},
    {6202, "shu_3",  "【功夫类秘籍】"},
    {6203, "shu_3",  "【功夫类秘籍】"},
    {6204, "shu_3",  "【功夫类秘籍】"},
    {6205, "shu_3",  "【功夫类秘籍】"},
    {6206, "shu_3",  "【功夫类秘籍】"},
    {6207, "shu_3",  "【功夫类秘籍】"},
    {6208, "shu_3",  "【功夫类秘籍】"},
    {6209, "shu_3",  "【功夫类秘籍】"},
    {6210, "shu_3",  "【功夫类秘籍】"},
    {6211, "shu_3",  "【功夫类秘籍】"},
    {6212, "shu_3",  "【功夫类秘籍】"},
    {6213, "shu_3",  "【功夫类秘籍】"},
    {6214, "shu_3",  "【功夫类秘籍】"},
    {6215, "shu_3",  "【功夫类秘籍】"},
    {6216, "shu_3",  "【功夫类秘籍】"},
    {6217, "shu_3",  "【功夫类秘籍】"},
    {6218, "shu_3",  "【功夫类秘籍】"},
    {6301, "shu_4",  "【口诀类秘籍】"},
    {6302, "shu_4",  "【口诀类秘籍】"},
    {6303, "shu_4",  "【口诀类秘籍】"},
    {6304, "shu_4",  "【口诀类秘籍】"},
    {6305, "shu_4",  "【口诀类秘籍】"},
    {6306, "shu_4",  "【口诀类秘籍】"},
    {6307, "shu_4",  "【口诀类秘籍】"},
    {6308, "shu_4",  "【口诀类秘籍】"},
    {6309, "shu_4",  "【口诀类秘籍】"},
    {6401, "shu_3",  "【武林秘籍】"},
    {6402, "shu_3",  "【武林秘籍】"},
    {6403, "shu_3",  "【武林秘籍】"},
    {6404, "shu_3",  "【武林秘籍】"},
    {6405, "shu_3",  "【武林秘籍】"},
    {6406, "shu_3",  "【武林秘籍】"},
    {6407, "shu_5",  "【武林秘籍】"},
    {6408, "shu_5",  "【武林秘籍】"},
    {6409, "shu_3",  "【武林秘籍】"},
    {6410, "shu_5",  "【武林秘籍】"},
    {6411, "shu_3",  "【武林秘籍】"},
    {6412, "shu_5",  "【武林秘籍】"},
    {6413, "shu_3",  "【武林秘籍】"},
    {6414, "shu_3",  "【武林秘籍】"},
    {6415, "shu_3",  "【武林秘籍】"},
    {6416, "shu_5",  "【武林秘籍】"},
    {6417, "shu_3",  "【武林秘籍】"},
    {6418, "shu_5",  "【武林秘籍】"},
    {6419, "shu_5",  "【武林秘籍】"},
    {6420, "shu_5",  "【武林秘籍】"},
    {6421, "shu_5",  "【武林秘籍】"},
    {6422, "shu_5",  "【武林秘籍】"},
    {6423, "shu_5",  "【武林秘籍】"},
    {6424, "shu_5",  "【武林秘籍】"},
    {6425, "shu_5",  "【武林秘籍】"},
    {6426, "shu_5",  "【武林秘籍】"},
    {6427, "shu_5",  "【武林秘籍】"},
    {6428, "shu_5",  "【武林秘籍】"},
    {6429, "shu_3",  "<color=#ff1493>【终极秘籍】</color>"},
    {6430, "shu_5",  "【武林秘籍】"},
    {6431, "shu_5",  "【武林秘籍】"},
    {6432, nullptr,  nullptr},
    {6433, nullptr,  nullptr},
    {6434, nullptr,  nullptr},
    {6435, nullptr,  nullptr},
    {6436, nullptr,  nullptr},
    {6437, "shu_3",  "【武林秘籍】"},
    {6438, "shu_4",  "【武林秘籍】"},
    {6439, "shu_4",  "【武林秘籍】"},
    {6440, "shu_0",  "【偷学来的武术】"},
    {6441, "shu_0",  "【偷学来的武术】"},
    {6442, "shu_0",  "【偷学来的武术】"},
    {6443, "shu_0",  "【偷学来的武术】"},
    {6444, "shu_01", "【冠盖老人神功】"},
    {6445, "shu_01", "【邪僧的内功心法】"},
    {6446, nullptr,  nullptr},
    {6447, nullptr,  nullptr},
    {6448, nullptr,  nullptr},
    {6449, nullptr,  nullptr},
    {6450, nullptr,  nullptr},
    {6451, nullptr,  nullptr},
    {6452, nullptr,  nullptr},
    {6453, nullptr,  nullptr},
    {6454, nullptr,  nullptr},
    {6455, nullptr,  nullptr},
    {6456, nullptr,  nullptr},
    {6457, nullptr,  nullptr},
    {6458, nullptr,  nullptr},
    {6459, nullptr,  nullptr},
    {6460, nullptr,  nullptr},
    {6461, nullptr,  nullptr},
    {6462, nullptr,  nullptr},
    {6463, nullptr,  nullptr},
    {6464, nullptr,  nullptr},
    {6465, nullptr,  nullptr},
    {6466, "shu_02", "【冠盖老人神功】"},
    {6467, "shu_02", "【藏于灵隐寺的神功】"},
    {6468, "shu_03", "<武林秘籍>"},
    {6469, nullptr,  nullptr},
    {6470, nullptr,  nullptr},
    {6471, nullptr,  nullptr},
    {6472, nullptr,  nullptr},
    {6473, nullptr,  nullptr},
    {6474, nullptr,  nullptr},
    {6475, nullptr,  nullptr},
    {6476, nullptr,  nullptr},
    {6477, nullptr,  nullptr},
    {6478, nullptr,  nullptr},
    {6479, nullptr,  nullptr},
    {6480, nullptr,  nullptr},
    {6481, nullptr,  nullptr},
    {6482, nullptr,  nullptr},
    {6483, nullptr,  nullptr},
    {6484, "shu_3",  "【功夫类秘籍】"},
    {6485, "shu_4",  "【武林秘籍】"},
    {6486, "shu_4",  "【功夫类秘籍】"},
    {6487, "shu_0",  "【公子藏书】"},
    {6488, "shu_0",  "【公子藏书】"},
    {6489, "shu_0",  "【傍身秘技】"},
    {6490, "shu_5",  "【传世秘籍】"},
    {6491, "shu_0",  "【邪典秘籍】"},
    {6492, "shu_0",  "【偷学来的武功】"},
    {6493, "shu_0",  "【偷学来的武功】"},
    {6494, "shu_5",  "【功夫类秘籍】"},
    {6495, "shu_5",  "【功夫类秘籍】"},
    {6496, "shu_5",  "【功夫类秘籍】"},
    {6497, "shu_5",  "【功夫类秘籍】"},
    {6499, "shu_5",  "【功夫类秘籍】"},
};

}  // namespace

// Rows go in by group, and the item type follows the group: 8 for the stones, 6 for experience and
// the currencies, 3 for insight points, 7 for materials, 5 for pills and 1 for books. A new item
// belongs inside its group at the place its id gives it, because the order of the calls is the
// order of the rows.
void ConfigData::Stuff() {
    // The figure equals the rows added below: 14 up to the insight points, 29 materials, 26 pills
    // and 152 books make 221. Adding or removing a row, in kBooks as well, means adjusting it.
    auto& table = NewTable<PlanTable::Stuff>(221);
            // Id      ItemType  Name          SkillId  Icon      DrugDuration  Price  Attribute  BuffInfo  monster  explain
    table.Add({{9993}, 8,        "词缀石",     0,       "词缀1",  0,            0,     {},        {},       0,       "可以将装备的词条属性，随机变化一条。"});
    table.Add({{9994}, 8,        "高级词缀石", 0,       "词缀2",  0,            0,     {},        {},       0,       "可以将装备的所有词条属性，随机变化为其他随机词条。"});
    table.Add({{9995}, 8,        "重置石",     0,       "重铸石", 0,            0,     {},        {},       0,       "可以将这件装备进行重铸，随机该装备的品质类型。"});
    // The three strengthening stones divide the levels between them without overlap: 9998 up to
    // +6, 9997 from +7 to +12, and this one from +13. The bounds stand here just as text for the
    // player, so a change of the rule elsewhere has to be repeated in these explanations.
    table.Add({{9996}, 8,        "高级强化石", 0,       "白升绿", 0,            0,     {},        {},       0,       "可以用装备强化，强化+13及以上的材料需求。"});
    table.Add({{9997}, 8,        "精密强化石", 0,       "绿升蓝", 0,            0,     {},        {},       0,       "可以将装备强化，强化+7至强化+12的材料需求。"});
    table.Add({{9998}, 8,        "初级强化石", 0,       "蓝升橙", 0,            0,     {},        {},       0,       "可以将装备强化，强化+6及以下的材料需求。"});
    table.Add({{9999}, 6,        "经验",       0,       "经验",   0,            0,     {},        {},       0,       "经验类道具每个增加一点经验"});
    table.Add({{3000}, 6,        "金钱",       0,       "金钱",   0,            0,     {},        {},       0,       "基本的交易商品"});
    table.Add({{3001}, 6,        "珍宝",       0,       "珍宝",   0,            0,     {},        {},       0,       "购买高级商品的货币"});
    // The five insight points are the only goods with a price other than 0: 1, 5, 20, 100 and 200
    // from the lowest grade to the highest. Their ids rise in steps of 6, and the icons are
    // numbered 101 to 105, so neither can be derived from the other by a fixed offset.
    table.Add({{1001}, 3,        "初级领悟点", 0,       "101",    0,            1,     {},        {},       0,       "练功获取的领悟点，用于提升技能等级。"});
    table.Add({{1007}, 3,        "中级领悟点", 0,       "102",    0,            5,     {},        {},       0,       "练功获取的领悟点，用于提升技能等级。"});
    table.Add({{1013}, 3,        "高级领悟点", 0,       "103",    0,            20,    {},        {},       0,       "练功获取的领悟点，用于提升技能等级。"});
    table.Add({{1019}, 3,        "超级领悟点", 0,       "104",    0,            100,   {},        {},       0,       "练功获取的领悟点，用于提升技能等级。"});
    table.Add({{1025}, 3,        "顶级领悟点", 0,       "105",    0,            200,   {},        {},       0,       "练功获取的领悟点，用于提升技能等级。"});

    // Materials: icon equal to the name; the basic ones are also the furnace's upgrade costs.
            // Id      ItemType  Name        SkillId  Icon        DrugDuration  Price  Attribute  BuffInfo  monster  explain
    table.Add({{2001}, 7,        "桃木",     0,       "桃木",     0,            0,     {},        {},       0,       kBasicMaterial});
    table.Add({{2002}, 7,        "燧石",     0,       "燧石",     0,            0,     {},        {},       0,       kBasicMaterial});
    table.Add({{2003}, 7,        "兽皮",     0,       "兽皮",     0,            0,     {},        {},       0,       kBasicMaterial});
    table.Add({{2004}, 7,        "精铁",     0,       "精铁",     0,            0,     {},        {},       0,       kBasicMaterial});
    table.Add({{2005}, 7,        "玄晶",     0,       "玄晶",     0,            0,     {},        {},       0,       kBasicMaterial});
    table.Add({{2006}, 7,        "绿玉",     0,       "绿玉",     0,            0,     {},        {},       0,       kBasicMaterial});
    table.Add({{2007}, 7,        "陨铁",     0,       "陨铁",     0,            0,     {},        {},       0,       kBasicMaterial});
    table.Add({{2008}, 7,        "魔金",     0,       "魔金",     0,            0,     {},        {},       0,       kBasicMaterial});
    table.Add({{2009}, 7,        "火玉",     0,       "火玉",     0,            0,     {},        {},       0,       kBasicMaterial});
    table.Add({{2010}, 7,        "金刚砂",   0,       "金刚砂",   0,            0,     {},        {},       0,       kBasicMaterial});
    table.Add({{2011}, 7,        "翡翠",     0,       "翡翠",     0,            0,     {},        {},       0,       kBasicMaterial});
    table.Add({{2012}, 7,        "龙晶",     0,       "龙晶",     0,            0,     {},        {},       0,       kBasicMaterial});
    table.Add({{2013}, 7,        "荧光石",   0,       "荧光石",   0,            0,     {},        {},       0,       kBasicMaterial});
    table.Add({{4001}, 7,        "毒蘑菇",   0,       "毒蘑菇",   0,            0,     {},        {},       0,       kAlchemyMaterial});
    table.Add({{4002}, 7,        "断肠草",   0,       "断肠草",   0,            0,     {},        {},       0,       kAlchemyMaterial});
    table.Add({{4003}, 7,        "枫露",     0,       "枫露",     0,            0,     {},        {},       0,       kAlchemyMaterial});
    table.Add({{4004}, 7,        "葛根",     0,       "葛根",     0,            0,     {},        {},       0,       kAlchemyMaterial});
    table.Add({{4005}, 7,        "何首乌",   0,       "何首乌",   0,            0,     {},        {},       0,       kAlchemyMaterial});
    table.Add({{4006}, 7,        "孔雀尾",   0,       "孔雀尾",   0,            0,     {},        {},       0,       kAlchemyMaterial});
    table.Add({{4007}, 7,        "莲子",     0,       "莲子",     0,            0,     {},        {},       0,       kAlchemyMaterial});
    table.Add({{4008}, 7,        "獠牙",     0,       "獠牙",     0,            0,     {},        {},       0,       kAlchemyMaterial});
    table.Add({{4009}, 7,        "龙涎香",   0,       "龙涎香",   0,            0,     {},        {},       0,       kAlchemyMaterial});
    table.Add({{4010}, 7,        "曼陀罗",   0,       "曼陀罗",   0,            0,     {},        {},       0,       kAlchemyMaterial});
    table.Add({{4011}, 7,        "雪莲花",   0,       "雪莲花",   0,            0,     {},        {},       0,       kAlchemyMaterial});
    table.Add({{4012}, 7,        "天竺果",   0,       "天竺果",   0,            0,     {},        {},       0,       kAlchemyMaterial});
    table.Add({{4013}, 7,        "无根之水", 0,       "无根之水", 0,            0,     {},        {},       0,       kAlchemyMaterial});
    table.Add({{4014}, 7,        "五步蛇",   0,       "五步蛇",   0,            0,     {},        {},       0,       kAlchemyMaterial});
    table.Add({{4015}, 7,        "香木",     0,       "香木",     0,            0,     {},        {},       0,       kAlchemyMaterial});
    table.Add({{4016}, 7,        "蝎尾",     0,       "蝎尾",     0,            0,     {},        {},       0,       kAlchemyMaterial});

    // Pills: each buff entry names the Buff row that carries the pill's effect, on self and lasting.
            // Id      ItemType  Name        SkillId  Icon        DrugDuration  Price  Attribute  BuffInfo          monster  explain
    table.Add({{5000}, 5,        Pill(5000), 0,       Pill(5000), 100,          0,     {},        {},               2,       "100回合内临时降低当前关怪物刷新的数量至2个，持续100场战斗。（仅在主线地图有效）"});
    // This pill and the one before it work through the monster column, which holds the number of
    // monsters, 200 here and 2 there, and so they carry no buff. In every other row of the table
    // the column is 0.
    table.Add({{5001}, 5,        Pill(5001), 0,       Pill(5001), 100,          0,     {},        {},               200,     "100回合内临时增加当前关怪物刷新的数量至200个，持续100场战斗。（仅在主线地图有效）"});
    // DrugDuration is the number of battles the explanation gives after "持续", here 50. The two are
    // written separately, so they have to be changed together, in this row and in the other pills.
    table.Add({{5002}, 5,        Pill(5002), 0,       Pill(5002), 50,           0,     {},        {"214#100#-1#1"}, 0,       "每秒回复少许气血，最多叠加使用20次，持续50场战斗。（仅在主线地图有效）"});
    table.Add({{5003}, 5,        Pill(5003), 0,       Pill(5003), 20,           0,     {},        {"215#100#-1#1"}, 0,       "20回合内内外功攻击大增，但每秒损耗气血，持续20场战斗。（仅在主线地图有效）"});
    table.Add({{5004}, 5,        Pill(5004), 0,       Pill(5004), 10,           0,     {},        {"216#100#-1#1"}, 0,       "炼丹剩下的残渣，20回合内内外功攻击暴涨，气血流失更快，持续10场战斗。（仅在主线地图有效）"});
    table.Add({{5005}, 5,        Pill(5005), 0,       Pill(5005), 20,           0,     {},        {"217#100#-1#1"}, 0,       "20回合内提升外功防御，持续20场战斗。（仅在主线地图有效）"});
    table.Add({{5006}, 5,        Pill(5006), 0,       Pill(5006), 20,           0,     {},        {"218#100#-1#1"}, 0,       "20回合内同时提升外功与内功防御，持续20场战斗。（仅在主线地图有效）"});
    table.Add({{5007}, 5,        Pill(5007), 0,       Pill(5007), 10,           0,     {},        {"219#100#-1#1"}, 0,       "10回合内提升内功防御并每秒回复气血，持续10场战斗。（仅在主线地图有效）"});
    // The buff id cannot be computed from the pill id. Most pills take the next number from 214 to
    // 234 in turn, but this one uses buff 8, 5010 uses 101 and 5012 uses 111, and the run carries
    // on after each: 5007 has 219 and 5009 has 220.
    table.Add({{5008}, 5,        Pill(5008), 0,       Pill(5008), 5,            0,     {},        {"8#100#-1#1"},   0,       "5回合内大幅提升暴击概率与暴击伤害，持续5场战斗。（仅在主线地图有效）"});
    table.Add({{5009}, 5,        Pill(5009), 0,       Pill(5009), 20,           0,     {},        {"220#100#-1#1"}, 0,       "20回合内每秒回复大量气血，持续20场战斗。（仅在主线地图有效）"});
    table.Add({{5010}, 5,        Pill(5010), 0,       Pill(5010), 50,           0,     {},        {"101#100#-1#1"}, 0,       "50回合内以气血为代价，换取惊人的内外功攻击，持续50场战斗。（仅在主线地图有效）"});
    table.Add({{5011}, 5,        Pill(5011), 0,       Pill(5011), 20,           0,     {},        {"221#100#-1#1"}, 0,       "20回合内大幅提升内外功防御，持续20场战斗。（仅在主线地图有效）"});
    table.Add({{5012}, 5,        Pill(5012), 0,       Pill(5012), 10,           0,     {},        {"111#100#-1#1"}, 0,       "10回合内化解不良状态，减免反弹伤害，持续10场战斗。（仅在主线地图有效）"});
    table.Add({{5013}, 5,        Pill(5013), 0,       Pill(5013), 50,           0,     {},        {"222#100#-1#1"}, 0,       "50回合内攻击溅射周围敌人，攻击距离增加，持续50场战斗。（仅在主线地图有效）"});
    table.Add({{5014}, 5,        Pill(5014), 0,       Pill(5014), 50,           0,     {},        {"223#100#-1#1"}, 0,       "50回合内反弹的伤害不再伤及自身，气血与闪避提升，持续50场战斗。（仅在主线地图有效）"});
    table.Add({{5015}, 5,        Pill(5015), 0,       Pill(5015), 50,           0,     {},        {"224#100#-1#1"}, 0,       "50回合内攻防俱增，兼能吸血与反弹伤害，持续50场战斗。（仅在主线地图有效）"});
    table.Add({{5016}, 5,        Pill(5016), 0,       Pill(5016), 100,          0,     {},        {"225#100#-1#1"}, 0,       "100回合内气血、攻击、防御与攻速全面提升，持续100场战斗。（仅在主线地图有效）"});
    table.Add({{5017}, 5,        Pill(5017), 0,       Pill(5017), 100,          0,     {},        {"226#100#-1#1"}, 0,       "100回合内气血与防御提升并每秒回血，可叠加2次，持续100场战斗。（仅在主线地图有效）"});
    table.Add({{5018}, 5,        Pill(5018), 0,       Pill(5018), 50,           0,     {},        {"227#100#-1#1"}, 0,       "50回合内气血与内外功防御大幅提升，持续50场战斗。（仅在主线地图有效）"});
    table.Add({{5019}, 5,        Pill(5019), 0,       Pill(5019), 100,          0,     {},        {"228#100#-1#1"}, 0,       "100回合内气血提升，并减免反弹伤害，持续100场战斗。（仅在主线地图有效）"});
    table.Add({{5020}, 5,        Pill(5020), 0,       Pill(5020), 50,           0,     {},        {"229#100#-1#1"}, 0,       "剧毒之物，50回合内吸血大增、攻速提升，气血与防御却大减，持续50场战斗。（仅在主线地图有效）"});
    table.Add({{5021}, 5,        Pill(5021), 0,       Pill(5021), 50,           0,     {},        {"230#100#-1#1"}, 0,       "50回合内心神安定，气血提升，攻击与攻速下降，持续50场战斗。（仅在主线地图有效）"});
    table.Add({{5022}, 5,        Pill(5022), 0,       Pill(5022), 50,           0,     {},        {"231#100#-1#1"}, 0,       "50回合内舍弃攻防，换取强力的伤害反弹，持续50场战斗。（仅在主线地图有效）"});
    table.Add({{5023}, 5,        Pill(5023), 0,       Pill(5023), 10,           0,     {},        {"232#100#-1#1"}, 0,       "涂于双目，10回合内暴击概率、暴击伤害与攻速提升，持续10场战斗。（仅在主线地图有效）"});
    table.Add({{5024}, 5,        Pill(5024), 0,       Pill(5024), 20,           0,     {},        {"233#100#-1#1"}, 0,       "20回合内外功攻击与攻速暴涨，气血与防御大减，持续20场战斗。（仅在主线地图有效）"});
    table.Add({{5025}, 5,        Pill(5025), 0,       Pill(5025), 10,           0,     {},        {"234#100#-1#1"}, 0,       "10回合内吸血大增，暴击伤害成倍提升，持续10场战斗。（仅在主线地图有效）"});

    // Skill books. The training books name tier and style: "1 (3)" is the first tier's fist book, the style numbers
    // running 3, 1, 2, 4, 5 for fist, sword, legs, inner art and footwork.
    int32_t skillId = 38;
    // The counter and the array advance together, one skill per book, apart from the two
    // corrections at the top of the body. These must come before anything reads skillId, since
    // name, icon, text and the SkillId column all depend on it.
    for (const Book& book : kBooks) {
        // Without this the count would reach 185 here, as 6493 teaches 184. From here it runs on
        // to 187, 188 and 189 for 6495, 6496 and 6497.
        if (book.Id == 6494) skillId = 186;  // no book teaches skill 185
        // The count stands at 190 after 6497 and is set back, so that two books, 6496 and 6499,
        // share one skill, name and text. A book appended after this one would continue with 189,
        // which 6497 already teaches, and so needs a correction of its own.
        if (book.Id == 6499) skillId = 188;  // the second copy of 6496
        // Filled in by TrainingSkill and read only where it returned true, so the zeros are never
        // taken for a real tier and style.
        int tier = 0;
        int style = 0;
        std::string icon;
        std::string explain;
        // The choice goes by the skill id and not by the null fields of the row, which is why
        // array and counter must agree. An icon or tag written into a training row would simply be
        // ignored.
        if (PlanTable::Lore::TrainingSkill(skillId, tier, style)) {
            // Indexed by tier, 0 to 7. The second and third tiers share digit 2, the fourth and
            // fifth 3, the sixth and seventh 4, so books of two tiers can have the same icon: 6446
            // (skill 137) and 6451 (skill 142) both get "2 (3)".
            static constexpr int kTierDigit[8] = {1, 2, 2, 3, 3, 4, 4, 5};
            static constexpr int kStyleNumber[5] = {3, 1, 2, 4, 5};
            // The space before the bracket is part of the icon's name. The last training book,
            // 6483 with skill 174, has tier 7 and style 4 and gets "5 (5)".
            icon = std::to_string(kTierDigit[tier]) + " (" + std::to_string(kStyleNumber[style]) + ")";
            explain = PlanTable::Lore::TrainingText(tier, style);
        } else {
            icon = book.Icon;
            // SkillText comes without a category tag, so the tag is added here; TrainingText in
            // the other branch includes it, and adding one there would show it twice.
            explain = std::string(book.Tag) + std::string(PlanTable::Lore::SkillText(skillId));
        }
        // The name is looked up by skill, which keeps book and skill named alike. An id that is no
        // skill gives an empty name and no error, so a miscounted row shows up only in the
        // finished table. Duration, price and monster stay 0, and the attribute and buff lists
        // empty.
        table.Add({{book.Id}, 1, PlanTable::Lore::SkillName(skillId), skillId, icon, 0, 0, {}, {}, 0, explain});
        ++skillId;
    }
}
