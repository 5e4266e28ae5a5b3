// The 24 starting characters of role creation: twelve men, then twelve women. The page shows name, style, head and
// the six growth values; the servers take recovery, starting skills and starting items.
#include <string>
#include <vector>

#include "tables/config_data.h"

namespace {

// 500 gold, cloth armour, a sword and a shield; the last character starts with the gold alone.
std::vector<std::string> StartingItems() { return {"3000#500", "100001#1", "100004#1", "100010#1"}; }

// Text kN goes with the row whose Id is N, from k1 up to k24. The pairing is made by hand in the
// rows below, so a character moved to another Id must take its text along, or the row will
// describe someone else.
constexpr const char* k1 = "捕快通常身经百战，虽内功平庸，但是身法卓著，游刃有余。";
constexpr const char* k2 = "道人对身法的掌控异于常人，内力雄厚能力卓著。";
constexpr const char* k3 = "富足人家的公子哥，出身就含着金钥匙，富足异常但是体弱多病(慎选)。";
constexpr const char* k4 = "寺庙内繁杂的体力劳动造就了和尚强壮的体魄和非比寻常的防御。";
constexpr const char* k5 = "大内护卫通常都受过严格的训练，各项属性都比较平均。";
constexpr const char* k6 = "一把宝剑行天下，一把宝刀斩邪魔，江湖是仁者的天下！";
constexpr const char* k7 = "因为身怀绝技，被东厂追杀，那本秘籍竟然是失传神功？";
constexpr const char* k8 = "用智慧去战斗的人们，往往拥有超高的双攻以及极低的血量。";
constexpr const char* k9 = "一身横练的筋骨，初始攻击很高，防御很高，但是攻速很慢。";
constexpr const char* k10 = "百无一用是书生，不屑一顾最相思，青衣少年能否成就江湖梦？";
constexpr const char* k11 = "内力与攻力相辅相成，似乎没有什么弱点，也没有特别的地方。";
constexpr const char* k12 = "拥有很强的内力和防御，为人邪恶狠毒，为江湖人所不齿。";
constexpr const char* k13 = "女侠士擅长使用刀法，与她的宝刀相辅相成成就一方江湖佳话。";
constexpr const char* k14 = "道姑虽然资质平庸，但是她拥有师傅传授的绝世宝剑。";
constexpr const char* k15 = "自幼被青城派收养长大，门派覆灭后仍不忘师门的教诲。";
constexpr const char* k16 = "娇身冠养逃出宫廷,一身本领却形似花把势。";
constexpr const char* k17 = "习惯了颠沛流离的生活，让原本资质平平的她竟超越常人。";
constexpr const char* k18 = "多年攒下的积蓄，为寻找亲人赎身后行走江湖，希望与家人团聚。";
constexpr const char* k19 = "身为王员外家丫鬟，忍受常人不能忍受的饥饿和艰辛，资质平平无奇。";
constexpr const char* k20 = "自幼与慕容家少爷形影不离，偷学了绝技，侥幸逃过一劫。";
constexpr const char* k21 = "身份不明，喜欢独来独往，身手不凡注定绝非等闲之辈。";
constexpr const char* k22 = "父母被贪官陷害，不得不行走江湖，被迫成为时代的弄潮儿。";
constexpr const char* k23 = "劫富济贫惩恶扬善，往往能力越大责任越大。";
constexpr const char* k24 = "资质怪异，能力卓著，单是两手空空已让敌人闻风丧胆。";

}  // namespace

// Rows are positional: the inner braces hold the Id, and the values after it follow the column
// heads. Swapping Attack and Magic in a row would still compile, so check a changed row against
// the heads. StartingItems() builds a new list on each call, so no two rows share one.
void ConfigData::CreateRole() {
    // The 24 is written by hand and equals the number of rows added below; adding or removing a
    // character changes both.
    auto& table = NewTable<PlanTable::CreateRole>(24);
            // Id    Name    Gender  HeadImg   Info  Hit  Hp   Attack  Magic  Def  MagicDef  Recovery  Speed  SkillInit             Item
    table.Add({{1},  "捕快", 0,      "男捕快", k1,   1,   50,  12,     5,     10,  10,       2,        565,   {131},                StartingItems()});
    table.Add({{2},  "道人", 0,      "男道人", k2,   2,   45,  3,      12,    6,   12,       2,        550,   {132},                StartingItems()});
    // The text tells the player to choose him with care, and the figures bear it out: Hp 10,
    // Attack and Magic 1, both defences and Recovery 0. Skills 178 and 179 start with no other
    // character.
    table.Add({{3},  "公子", 0,      "男公子", k3,   3,   10,  1,      1,     0,   0,        0,        540,   {178, 179},           StartingItems()});
    // Hp 200 is the highest in the table, and 20 in both defences is matched only by row 19, in
    // line with the text's sturdy monk.
    table.Add({{4},  "和尚", 0,      "男和尚", k4,   1,   200, 5,      5,     20,  20,       3,        565,   {133},                StartingItems()});
    table.Add({{5},  "护卫", 0,      "男护卫", k5,   3,   150, 6,      6,     5,   10,       1,        560,   {181},                StartingItems()});
    table.Add({{6},  "剑客", 0,      "男剑客", k6,   2,   50,  4,      12,    4,   15,       1,        550,   {184},                StartingItems()});
    table.Add({{7},  "浪人", 0,      "男浪人", k7,   1,   50,  2,      30,    0,   0,        1,        555,   {186},                StartingItems()});
    // The text promises high attack of both sorts and very little health: Attack 18 and Magic 10
    // against Hp 20.
    table.Add({{8},  "谋士", 0,      "男谋士", k8,   2,   20,  18,     10,    1,   1,        2,        560,   {132},                StartingItems()});
    // The text calls his attacks slow, yet Speed 570 is the highest here, shared with row 12. A
    // larger Speed therefore cannot be taken to mean a faster character.
    table.Add({{9},  "士兵", 0,      "男士兵", k9,   1,   90,  15,     1,     10,  1,        3,        570,   {181, 131},           StartingItems()});
    table.Add({{10}, "书生", 0,      "男书生", k10,  3,   50,  6,      6,     6,   6,        1,        550,   {184},                StartingItems()});
    // Attack, Magic and both defences all stand at 8, which is the text's "no weakness, nothing
    // special" in numbers.
    table.Add({{11}, "侠士", 0,      "男侠士", k11,  1,   50,  8,      8,     8,   8,        1,        545,   {183},                StartingItems()});
    table.Add({{12}, "邪士", 0,      "男邪士", k12,  2,   20,  0,      16,    8,   0,        3,        570,   {132, 133},           StartingItems()});
    // From here Gender is 1 and the HeadImg prefix changes from 男 to N. The two columns must
    // agree, since the portrait name is spelled out and not derived from Gender.
    table.Add({{13}, "刀客", 1,      "N刀客",  k13,  1,   50,  15,     10,    10,  5,        1,        550,   {134},                StartingItems()});
    table.Add({{14}, "道姑", 1,      "N道姑",  k14,  3,   30,  6,      6,     8,   8,        1,        550,   {131},                StartingItems()});
    table.Add({{15}, "飞贼", 1,      "N飞贼",  k15,  1,   40,  10,     10,    5,   5,        3,        565,   {133, 134},           StartingItems()});
    // Magic 40 is the table's peak, paid for with Attack 1 and no defence or Recovery.
    table.Add({{16}, "公主", 1,      "N公主",  k16,  1,   25,  1,      40,    0,   0,        0,        555,   {186},                StartingItems()});
    table.Add({{17}, "浪客", 1,      "N浪客",  k17,  1,   60,  10,     5,     10,  10,       1,        545,   {131},                StartingItems()});
    table.Add({{18}, "丽人", 1,      "N丽人",  k18,  2,   45,  8,      8,     10,  10,       2,        550,   {184},                StartingItems()});
    table.Add({{19}, "仆人", 1,      "N仆人",  k19,  3,   50,  3,      3,     20,  20,       4,        565,   {132, 133},           StartingItems()});
    table.Add({{20}, "随从", 1,      "N随从",  k20,  2,   60,  6,      8,     6,   8,        1,        550,   {130},                StartingItems()});
    table.Add({{21}, "隐士", 1,      "N隐士",  k21,  1,   50,  8,      20,    3,   3,        1,        560,   {182},                StartingItems()});
    // Hp 5 is the lowest in the table, and 93 is the only starting skill with an id below 130.
    table.Add({{22}, "村姑", 1,      "N村姑",  k22,  3,   5,   8,      8,     0,   0,        2,        550,   {93},                 StartingItems()});
    table.Add({{23}, "义士", 1,      "N义士",  k23,  2,   65,  15,     15,    0,   0,        2,        550,   {132, 132},           StartingItems()});
    // The text has this character fight with empty hands, so the item list is written out here
    // instead of calling StartingItems(). Four skills, Attack 40 and Recovery 5 are each the most
    // any row has.
    table.Add({{24}, "邪氏", 1,      "N邪氏",  k24,  2,   40,  40,     5,     0,   0,        5,        560,   {131, 132, 133, 134}, {"3000#500"}});
}
