// Telling cells of the tables: the exceptions, the last rows, and the sums and counts the designers stated.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tables/tables.h"

namespace {

using namespace PlanTable;

// Compares chosen cells, sums and counts of the tables with values written out here. Rows are
// fetched by id through a helper that throws when the row is missing, with the table's name and
// the id in the message. Single cells are turned into text and compared one by one in a loop that
// catches such a throw, so one missing row does not hide the results of the rest. Whole-table
// checks go through the listings instead, and the larger tables of expected values are sampled at
// the rows where a rule starts, ends or breaks.
template <class T>
const T& Row(int32_t id) {
    const T* row = extendOfConfig::GetConfigById<T>(id);
    if (row == nullptr) throw std::runtime_error(fmt::format("no {} row {}", T::kTableName, id));
    return *row;
}

// Joins with single spaces and gives an empty string for an empty list, so an expected "" means
// that the list has no entries.
std::string Join(const std::vector<std::string>& texts) { return fmt::format("{}", fmt::join(texts, " ")); }
std::string Join(const std::vector<int32_t>& ids) { return fmt::format("{}", fmt::join(ids, " ")); }
// Prints numbers without padding and a bool as "true" or "false". The cells below often put
// several results together without a separator: a true comparison followed by skill 188 reads
// "true188".
template <class V>
std::string S(const V& value) {
    return fmt::format("{}", value);
}

// One check: a label for the failure message, a function that reads the cell, and the expected
// text. The reading is a function so that it runs later, inside the loop's try block; a value
// computed while the list is being built would throw outside it and end the test.
struct Cell {
    const char* what;
    std::function<std::string()> read;
    std::string expected;
};

TEST(TableRows, TellingCellsHoldTheirStoredValues) {
    // Each entry stands by itself and reads the tables afresh, so entries can be added, moved or
    // dropped freely. The expected text must repeat the order in which the reader puts its parts
    // together.
    const std::vector<Cell> cells = {
        // Goods.
        {"the pill 5008 lasts five battles", [] { return S(Row<Stuff>(5008).DrugDuration); }, "5"},
        {"the pill 5022 carries buff 231", [] { return Join(Row<Stuff>(5022).BuffInfo); }, "231#100#-1#1"},
        {"pill 5000 thins the monsters", [] { return S(Row<Stuff>(5000).monster); }, "2"},
        {"insight 1025 is worth 200", [] { return S(Row<Stuff>(1025).Price); }, "200"},
        {"books 6496 and 6499 share name and skill",
         [] { return S(Row<Stuff>(6499).Name == Row<Stuff>(6496).Name) + S(Row<Stuff>(6499).SkillId); }, "true188"},
        {"book 6497 teaches 189", [] { return S(Row<Stuff>(6497).SkillId); }, "189"},
        {"the last basic book", [] { return Row<Stuff>(6436).Name + Row<Stuff>(6436).Icon; }, "基本身法1 (5)"},
        {"the last training book", [] { return Row<Stuff>(6483).Name + Row<Stuff>(6483).Icon; }, "归隐身法5 (5)"},
        {"6479 is tagged an ultimate book", [] { return Row<Stuff>(6479).explain.substr(0, 41); },
         "<color=#ff1493>【终极秘籍】</color>"},
        {"6433's text says basic", [] { return Row<Stuff>(6433).explain; },
         "【心得秘籍】通过练剑法，你逐渐掌握了基本的剑法要领，练武器越高深你的剑法越精湛。"},
        {"6429 is an ultimate book in shu_3", [] { return Row<Stuff>(6429).Icon; }, "shu_3"},
        // Equipment.
        {"100105 holds item type 0", [] { return S(Row<Item>(100105).ItemType) + S(Row<Item>(100104).ItemType); },
         "02"},
        {"100011 decomposes from 38 gold",
         [] { return Join(Row<Item>(100011).Decompose3) + "|" + Join(Row<Item>(100011).Decompose2); },
         "3000#1140 9998#1 9998#1 9997#1|3000#570 9998#1"},
        {"100130 decomposes from 188 gold", [] { return Join(Row<Item>(100130).Decompose3); },
         "3000#5640 9998#1 9996#1 9997#1"},
        {"tier-1 gloves decompose from 43", [] { return Join(Row<Item>(100035).Decompose1); }, "3000#129"},
        {"a graded piece sells for nothing", [] { return S(Row<Item>(100050).Selling.size()); }, "0"},
        {"the starter sword", [] { return Row<Item>(100004).Name + Row<Item>(100004).Icon; }, "出仕配剑4001"},
        {"the last shield icon", [] { return Row<Item>(100130).Icon; }, "00113"},
        {"set 3's clothes wear tier 7's icon", [] { return Row<Item>(100151).Icon + S(Row<Item>(100151).DropGroup); },
         "10087"},
        {"100207 alone splashes", [] { return S(Row<Item>(100207).DmgSplit) + Row<Item>(100207).Icon; }, "104032"},
        {"100202 is tier 12", [] { return S(Row<Item>(100202).DropGroup) + S(Row<Item>(100202).Atk); }, "12720"},
        {"100183 is tier 2", [] { return S(Row<Item>(100183).DropGroup) + S(Row<Item>(100183).Magic); }, "290"},
        {"100206 has no stats", [] { return S(Row<Item>(100206).Hp + Row<Item>(100206).Atk) + Row<Item>(100206).Icon; },
         "09015"},
        {"set 5 yield", [] { return Join(Row<Item>(100175).Decompose); }, "3000#1800 9993#1 9995#1"},
        // Affixes.
        {"affix 3", [] { return Row<EquipAttributeKind>(3).AttributeName + S(Row<EquipAttributeKind>(3).Def); },
         "横练150"},
        {"affix 168, a tenth of its neighbours", [] { return S(Row<EquipAttributeKind>(168).DefRate); }, "28"},
        {"affix 266",
         [] { return Row<EquipAttributeKind>(266).AttributeName + S(Row<EquipAttributeKind>(266).AtkRate); }, "鹰击90"},
        {"affix 403 splashes", [] { return S(Row<EquipAttributeKind>(403).DmgSplit); }, "3"},
        {"affix 492",
         [] {
             const auto& a = Row<EquipAttributeKind>(492);
             return a.AttributeName + S(a.antiDmgReturn) + S(a.Weight) + S(a.Itemlevel) + S(a.types);
         },
         "顶天30050060true"},
        {"affix 258, the line that is not",
         [] {
             // The commas keep the four numbers apart, which read 45, 150, 150 and 200.
             const auto& a = Row<EquipAttributeKind>(258);
             return S(a.Critical) + "," + S(a.AtkRate) + "," + S(a.MagicRate) + "," + S(a.Weight);
         },
         "45,150,150,200"},
        {"affix 25 has no name",
         [] { return Row<EquipAttributeKind>(25).AttributeName + S(Row<EquipAttributeKind>(25).Hp); }, "122"},
        // Strengthening, shop, alchemy, rewards, chests.
        {"strength 20", [] { return Join(Row<EquipStrength>(20).Disassembly) + " " + S(Row<EquipStrength>(20).Need); },
         "9998#10 997#5 996#5 9996"},
        {"shop 128",
         [] {
             const auto& s = Row<Shop>(128);
             return s.ItemShowName + s.ShopItem + s.ShopNeed + S(s.Weight);
         },
         "Dorvan盘缠3000#100003001#502100"},
        {"shop 80 and 106 break their runs",
         [] { return Row<Shop>(80).ShopItem + Row<Shop>(106).ShopItem + Row<Shop>(104).ShopItem; }, "57#2057#2055#30"},
        {"shop 121 sells fifty", [] { return Row<Shop>(121).ShopItem; }, "73#50"},
        {"shop yields 25 and 26 repeat the names of 17 and 23",
         [] {
             // Compares the names of two pairs of rows instead of writing them out. A name changed
             // in both rows of a pair would still pass; a name changed in one of them would not.
             return S(Row<Shop>(53).ItemShowName == Row<Shop>(7).ItemShowName) +
                    S(Row<Shop>(54).ItemShowName == Row<Shop>(13).ItemShowName);
         },
         "truetrue"},
        {"shop 75 names 17 again", [] { return S(Row<Shop>(75).ItemShowName != Row<Shop>(7).ItemShowName); }, "true"},
        {"shop 164", [] { return Row<Shop>(164).ShopNeed + S(Row<Shop>(164).Weight); }, "3001#25000450"},
        {"recipe 26",
         [] {
             // Reads the first and third ingredient, the product and the times; need2 is not part
             // of this check.
             const auto& r = Row<Synthesis>(26);
             return r.need1 + r.need3 + r.Item + S(r.Times);
         },
         "4016#444016#445001#11200"},
        {"furnace level 11", [] { return Join(Row<SynthesisLevel>(11).ItemNeed); },
         "3000#200000 2008#24 2001#19 2008#11"},
        {"sign-in 31", [] { return Row<Sign>(31).Reward; }, "9996#5"},
        {"seven days 7", [] { return Row<SevenDays>(7).Rewards; }, "6413#1"},
        {"welcome 2 breaks its line",
         [] { return S(Row<NewRoleReward>(2).Content.find("极品（蓝紫色）、\n无双") != std::string::npos); }, "true"},
        {"chest 4's price", [] { return Row<GameBox>(4).NeedItem + Join(Row<GameBox>(4).Reward); },
         "3001#19809996#10 9997#20 9998#100"},
        {"box 18 grants chest 4", [] { return Row<ArenaPointBox>(18).Info + S(Row<ArenaPointBox>(18).BoxId); },
         "你将获得高级强化宝箱4"},
        {"chest weight 13", [] { return S(Row<ChestWeight>(13).QualityId) + S(Row<ChestWeight>(13).rate); }, "41000"},
        {"global",
         [] {
             // Find gives a pointer: the value is read through it for key 4, while key 0 must give
             // null, which is the "true" at the end of the expected text. The first quality pair
             // is taken by position, so the order in which the pairs are kept matters as well.
             const auto& g = ConfigManager::GetGlobalData();
             return S(g.MenPaiBossHp) + g.ExtendNeed + S(*g.Power.Find(4)) +
                    S(g.QualityProbability.pairs.front().first) + S(g.Power.Find(0) == nullptr);
         },
         "90000000003001#100#103002true"},
        // Skills and buffs.
        {"skill 131's four buff entries", [] { return Join(Row<Skill>(131).BuffInfo); },
         "250#5#2500#1 251#5#2500#1 252#5#2500#1 253#5#2500#1"},
        {"skill 120's last buff is on the target",
         [] { return Row<Skill>(120).BuffInfo.back() + S(Row<Skill>(120).BuffInfo.size()); }, "249#7#2000#08"},
        {"skill 100 twelve forms", [] { return Row<Skill>(100).BuffInfo.front() + S(Row<Skill>(100).BuffInfo.size()); },
         "265#8#3000#112"},
        {"skill 43 keeps its malformed cell", [] { return Join(Row<Skill>(43).AttributeValueUpgrade); },
         "20#2 2#32 21-2"},
        {"skill 111 holds a buff entry as a bonus", [] { return Join(Row<Skill>(111).AttributeValue); },
         "260#100#-1#1"},
        {"skills 128 to 130 carry other books",
         [] { return S(Row<Skill>(128).ItemID) + S(Row<Skill>(129).ItemID) + S(Row<Skill>(130).ItemID); },
         "640364116421"},
        {"skills 190, 192, 193",
         [] {
             // The three ids read 6498, 6500 and 6499. The first two belong to no goods, and the
             // third is a book that teaches skill 188, not 193.
             return S(Row<Skill>(190).ItemID) + S(Row<Skill>(192).ItemID) + S(Row<Skill>(193).ItemID) +
                    Row<Skill>(193).Name;
         },
         "649865006499远程攻击"},
        {"skill 191 has no cooldown",
         [] {
             // Reads as 0, 1200 and true: the two skills share a name but not a cooldown, so the
             // name alone cannot tell them apart.
             return S(Row<Skill>(191).SkillCd) + S(Row<Skill>(188).SkillCd) +
                    S(Row<Skill>(191).Name == Row<Skill>(188).Name);
         },
         "01200true"},
        {"skill 110", [] { return S(Row<Skill>(110).Times) + S(Row<Skill>(110).SkillCd); }, "50005500"},
        {"skill 60 clones once", [] { return Row<Skill>(60).CloneSelf + Row<Skill>(48).CloneSelf; }, "50#110#3"},
        {"the last training fist",
         [] {
             const auto& s = Row<Skill>(170);
             return s.Name + S(s.TargetCnt) + S(s.DmgNum) + S(s.DmgRateUpgrade) + S(s.Weight);
         },
         "归隐拳法6400171900"},
        {"the basic footwork",
         [] { return Join(Row<Skill>(127).AttributeValue) + "|" + Join(Row<Skill>(127).BuffInfo); },
         "24#100 1#100 26#50 7#70|112#100#-1#1"},
        {"the last inner art",
         [] { return Join(Row<Skill>(173).AttributeValue) + "|" + Join(Row<Skill>(173).AttributeValueUpgrade); },
         "3#150 5#150 22#500 23#500|3#150 5#150"},
        {"the stolen arts cannot be trained", [] { return S(Row<Skill>(131).Practice) + S(Row<Skill>(135).Practice); },
         "falsetrue"},
        {"skill 159's angle-bracket tag", [] { return Row<Skill>(159).explain.substr(0, 14); }, "<武林秘籍>"},
        {"skill 96 pulls", [] { return S(Row<Skill>(96).attract) + S(Row<Skill>(106).TargetCnt); }, "true99"},
        {"buff 19's scale and effect",
         [] {
             // The scale is compared with a float literal on purpose: 0.8 as a double is a
             // slightly different number, and the comparison would be false. The last three bytes
             // of the effect's name are its last character, since a Chinese character takes three
             // bytes in UTF-8.
             return S(Row<Buff>(19).EffectScale == 0.8f) +
                    Row<Buff>(19).BuffEffect.substr(Row<Buff>(19).BuffEffect.size() - 3);
         },
         "true阵"},
        {"buff 206 has no icon",
         [] { return Row<Buff>(206).Icon + S(Row<Buff>(206).SecDmgRound) + S(Row<Buff>(206).RoundDmgRange); }, "1000"},
        {"buff 248's shifted icon", [] { return Row<Buff>(248).Icon + Row<Buff>(248).OnceEffect; },
         "连击Icon_buff_004"},
        {"buff 257 stops its holder", [] { return S(Row<Buff>(257).StopMove) + S(Row<Buff>(257).Def); }, "true-999"},
        {"buff 278",
         [] { return S(Row<Buff>(278).DuraMax) + S(Row<Buff>(278).BuffDamge) + S(Row<Buff>(278).Hprecovery); },
         "995-1"},
        {"buff 214 carries pill 5002's name",
         [] { return S(Row<Buff>(214).Name == Row<Stuff>(5002).Name) + S(Row<Buff>(214).DuraMax); }, "true20"},
        {"skill level 8 and 300",
         [] {
             // Takes a low, a middle and the last skill level, 8, 239 and 300, which need 70, 1500
             // and 5000.
             return S(Row<SkillUpNeed>(8).UpNeed) + "," + S(Row<SkillUpNeed>(239).UpNeed) + "," +
                    S(Row<SkillUpNeed>(300).UpNeed);
         },
         "70,1500,5000"},
        // Growth.
        {"level 466, 488 and 496 carry the double product",
         [] { return S(Row<Level>(466).upNeed) + "," + S(Row<Level>(488).upNeed) + "," + S(Row<Level>(496).upNeed); },
         "2876290521061,5511270072279,6981512038010"},
        {"level 222 and 223", [] { return S(Row<Level>(222).upNeed) + "," + S(Row<Level>(223).upNeed); },
         "2121045192,2184676548"},
        {"level 500",
         [] {
             // The last role level, with spaces between its values. The first needs a 64-bit
             // field, being far above 2147483647.
             const auto& l = Row<Level>(500);
             return fmt::format("{} {} {} {} {} {}", l.upNeed, l.HP, l.Atk, l.Armor, l.AntiDodge, l.RecoveryHP);
         },
         "7857753305901 362000 15797 7893 50 484"},
        {"level 189",
         [] {
             const auto& l = Row<Level>(189);
             return fmt::format("{} {} {}", l.upNeed, l.Atk, l.RecoveryHP);
         },
         "799689708 1325 98"},
        {"level 23", [] { return S(Row<Level>(23).Atk) + S(Row<Level>(22).Atk) + S(Row<Level>(2).Armor); }, "76740"},
        {"monster 184 is the power taken exactly", [] { return S(Row<Monster>(184).Hp); }, "3456"},
        {"the level-60 story monsters",
         [] {
             // The story monsters come in three runs of sixty, and 60, 120 and 180 are the last of
             // each. Health goes up fourfold from run to run: 20744050, 82976200, 331904800.
             // Attack roughly doubles and then triples.
             return fmt::format("{} {} {} {} {} {}", Row<Monster>(60).Hp, Row<Monster>(120).Hp, Row<Monster>(180).Hp,
                                Row<Monster>(60).Atk, Row<Monster>(120).Atk, Row<Monster>(180).Atk);
         },
         "20744050 82976200 331904800 15124 30249 90747"},
        {"monster 60",
         [] {
             const auto& m = Row<Monster>(60);
             return fmt::format("{} {} {} {} {} {} {}", m.Speed, m.Def, m.MagicDef, m.PerSecHp, m.AntiCtrical,
                                m.Critical, Join(m.SkillList));
         },
         "635 37095 49373 6671 15 2 70 192"},
        {"monster 37",
         [] {
             const auto& m = Row<Monster>(37);
             return fmt::format("{} {} {} {} {} {}", m.Speed, m.Hp, m.Atk, m.Def, m.MagicDef, m.PerSecHp);
         },
         "750 833380 3543 4142 5513 700"},
        {"monster 180",
         [] {
             const auto& m = Row<Monster>(180);
             return fmt::format("{} {} {} {} {}", m.Def, m.MagicDef, m.PerSecHp, m.CriticalDmg, Join(m.SkillList));
         },
         "330567 413209 112612 1000 96 67 57"},
        {"the tower's last copies",
         [] {
             // The last monster of each of the tower's three runs. Health grows about fivefold
             // from run to run, and the third value, 2347813098, no longer fits a signed 32-bit
             // integer.
             return fmt::format("{} {} {} {}", Row<Monster>(240).Hp, Row<Monster>(300).Hp, Row<Monster>(360).Hp,
                                Row<Monster>(360).Atk);
         },
         "93912523 469562619 2347813098 1000000000"},
        {"monster 240",
         [] {
             const auto& m = Row<Monster>(240);
             return fmt::format("{} {} {} {} {} {}", m.Atk, m.Def, m.MagicDef, m.DmgReturn, m.PerSecHp,
                                Join(m.SkillList));
         },
         "5000000 31187 58811 50 7500 70"},
        {"monster 300",
         [] {
             const auto& m = Row<Monster>(300);
             return fmt::format("{} {} {} {} {}", m.Def, m.MagicDef, m.DmgReturn, m.PerSecHp, m.AntiCtrical);
         },
         "853361 99 90 34000 80"},
        {"monster 285 between its neighbours",
         [] {
             // The neighbours are read along with it to show the break in the run: 68364, then 70,
             // then 82037. The stored 70 is what the table must keep.
             return fmt::format("{} {} {}", Row<Monster>(284).MagicDef, Row<Monster>(285).MagicDef,
                                Row<Monster>(286).MagicDef);
         },
         "68364 70 82037"},
        {"monsters 295 and 298 regenerate tenfold",
         [] { return S(Row<Monster>(295).PerSecHp) + "," + S(Row<Monster>(298).PerSecHp); }, "800000,1000000"},
        {"monster 361",
         [] {
             const auto& m = Row<Monster>(361);
             return m.Icon + S(m.Hp) + S(m.Skill) + S(m.Atk);
         },
         "王重阳900000000005"},
        {"monster 369", [] { return Row<Monster>(369).Icon + Join(Row<Monster>(369).SkillList); },
         "左护法1100 65 58 98"},
        {"the tower's odd skills",
         [] {
             // Monsters 327 and 72 hold the numbers 74100 and 73139, which belong to no skill.
             // They are kept in the lists as they stand, so code that walks a skill list can meet
             // an id without a row.
             return Join(Row<Monster>(252).SkillList) + "|" + Join(Row<Monster>(327).SkillList) + "|" +
                    Join(Row<Monster>(72).SkillList);
         },
         "73 76|74100|73139"},
        {"monster 181", [] { return Row<Monster>(181).Name + Row<Monster>(181).Icon; }, "沙袋(塔)沙袋"},
        {"practice 139 and 140",
         [] { return Join(Row<Practice>(139).Attribute3) + "|" + Join(Row<Practice>(140).Attribute5); },
         "1#4167 2#1388 4#694|1#28280 3#1414 2#707"},
        {"practice 200", [] { return S(Row<Practice>(200).Exp) + Join(Row<Practice>(200).Attribute4); },
         "800001#8144 4#4072 5#2036"},
        {"practice 1", [] { return Join(Row<Practice>(1).Attribute1) + "|" + Join(Row<Practice>(3).Attribute2); },
         "1#5 2#1|1#15 4#1"},
        {"training event 30", [] { return Row<Practicevalue>(30).Items + S(Row<Practicevalue>(30).Exp); }, "1025#125"},
        {"training kind 5", [] { return Row<LianGong>(5).Group + S(Row<LianGong>(5).ForceValue); }, "锻体池50000"},
        {"sect 9's name", [] { return Row<MenPai>(9).Name.substr(6) + Row<MenPai>(9).Icon; }, "府1 (9)"},
        {"sect 6's rank list", [] { return Join(Row<MenPai>(6).Zhangmen); }, "1#20 2#50 3#50 20#50 21#-40"},
        {"scripture 18",
         [] {
             // The row's group is 9, the last sect; book row 9 is the other one that group would
             // hold if the pattern of groups 1 and 3, rows 1 and 10, 3 and 12, goes on.
             const auto& b = Row<MenpaiBook>(18);
             return fmt::format("{} {} {} {}", b.BookGId, b.BookId, b.Price, b.Price1);
         },
         "9 6019 500 5000"},
        {"character 24", [] { return Join(Row<CreateRole>(24).Item) + "|" + Join(Row<CreateRole>(24).SkillInit); },
         "3000#500|131 132 133 134"},
        {"character 23 learns 132 twice",
         [] { return Join(Row<CreateRole>(23).SkillInit) + Row<CreateRole>(13).HeadImg; }, "132 132N刀客"},
        // World.
        {"stage 7 keeps its ideographic space",
         [] {
             const auto& n = Row<GameMap>(7).MapName;
             // The last three bytes are one ideographic space, U+3000, which takes three bytes in
             // UTF-8. The name is stored with it, so an exact comparison with a trimmed name
             // fails.
             return n.substr(n.size() - 3);
         },
         "\u3000"},
        {"stage 60",
         [] {
             const auto& m = Row<GameMap>(60);
             return fmt::format("{} {} {} {} {} {} {}", m.MapName, m.NeedPower, m.ProgressMax, m.MonMaxCnt,
                                m.Experiences, m.levelneed, m.BoxIcon);
         },
         "Dorvan断崖 64000 80 122 23040 88 3"},
        {"stage 31",
         [] {
             const auto& m = Row<GameMap>(31);
             return fmt::format("{} {} {} {} {}", m.NeedPower, m.ProgressMax, m.MonMaxCnt, m.Experiences, m.levelneed);
         },
         "35000 40 45 2400 59"},
        {"stage 11 fields level 12",
         [] {
             // A stage's number is not its monster's id: stage 11 fields monster 12, and the boss
             // of stage 31 is monster 150. Code that needs the monster has to go by the name in
             // the row.
             return S(Row<GameMap>(11).NormalMon == Row<Monster>(12).Name) +
                    S(Row<GameMap>(31).Boss == Row<Monster>(150).Name);
         },
         "truetrue"},
        {"stage 1 lists",
         [] {
             // Three lists with a bar between them. Repeated entries are kept and not merged into
             // a larger count: group 1000001 stands three times in a row in the first two lists.
             const auto& m = Row<GameMap>(1);
             return Join(m.NormalMonDrop) + "|" + Join(m.BossDrop) + "|" + Join(m.BossMustDrop);
         },
         "1000001#1 1000001#1 1000001#1 1000003#1 1000003#1 1000005#1 1000041#1 1000035#1 1000033#1|"
         "1000001#10 1000001#10 1000001#10 1000003#10 1000003#10 1000005#10 1000041#10 1000035#10 1000033#1|"
         "1000002#1 1000004#1 1000006#1 1000008#1 1000042#1 1000036#1"},
        {"stage 9's monster groups",
         [] {
             // Compares the first six entries only, so the list must have at least six. They show
             // that groups alternate and are not sorted by id.
             return Join(std::vector<std::string>(Row<GameMap>(9).NormalMonDrop.begin(),
                                                  Row<GameMap>(9).NormalMonDrop.begin() + 6));
         },
         "1000003#1 1000003#1 1000005#1 1000007#1 1000005#1 1000007#1"},
        {"stage 40's boss adds set 5",
         [] { return Row<GameMap>(40).BossDrop.back() + S(Row<GameMap>(40).BossDrop.size()); }, "1000031#110"},
        {"stage 58's book", [] { return Join(Row<GameMap>(58).BossMustDrop); },
         "1000020#1 1000022#1 1000024#1 1000024#1 1000042#1 1000040#1 6409#1"},
        {"stage 8 plays no music", [] { return Row<GameMapBg>(8).BgName + "|" + Row<GameMapBg>(8).Music; }, "2|"},
        {"zone 1", [] { return Row<Zones>(1).Name; }, "光明顶之战"},
        {"unlock 1", [] { return Row<SystemUnlock>(1).UnlockDesc; }, "通关主线第三关【赤霞殿】后解锁"},
        {"unlock 5 drops the space", [] { return Row<SystemUnlock>(5).UnlockDesc; }, "通关主线第七关【翠竹林】后解锁"},
        {"unlock 10", [] { return Row<SystemUnlock>(10).UnlockDesc + S(Row<SystemUnlock>(10).OpenCross); },
         "通关主线第十八关【华山巅】后解锁18"},
        {"event 8", [] { return Row<GameEventTrigger>(8).SkillChange + Row<GameEventTrigger>(8).Contain; },
         "6432#1#6446#1对于拳法的精进让你领悟了更深层次的【入门拳法】"},
        {"event 42",
         [] {
             return Row<GameEventTrigger>(42).SkillChange + S(Row<GameEventTrigger>(42).Value) +
                    Row<GameEventTrigger>(42).Contain;
         },
         "6478#1#6483#1299忍常人所不能忍，成常人所不能成！你领悟了终极技能【归隐身法】"},
        {"event 44", [] { return Row<GameEventTrigger>(44).SkillChange + Row<GameEventTrigger>(44).Reward; },
         "6445#16467#1"},
        {"event 70",
         [] {
             return Row<GameEventTrigger>(70).EventType + S(Row<GameEventTrigger>(70).Value) +
                    Row<GameEventTrigger>(70).Reward;
         },
         "1#4002155019#1"},
        {"world boss 4", [] { return Row<WorldBoss>(4).Img + Row<WorldBoss>(4).Explain + S(Row<WorldBoss>(4).Mon); },
         "白莲魔女掉落炼丹材料及金币。365"},
        {"damage tier 22", [] { return S(Row<WorldBossDamge>(22).Damge) + Join(Row<WorldBossDamge>(22).DropList2); },
         "5000000001000050#1 1000051#1"},
        {"rank 1", [] { return Join(Row<WorldBossDamgeRank>(1).DropList2); }, "1000051#10 1000051#5"},
        {"floor 5",
         [] {
             // The floor draws on each of the three tower runs, with monsters 181, 241 and 301,
             // the first of each sixty.
             const auto& f = Row<EndlessTower>(5);
             return Join(f.MonList) + "|" + Join(f.DropList) + "|" + Join(f.PassReward);
         },
         "181#100 241#5 301#2|1000042#4|3001#45"},
        {"floor 281",
         [] {
             // Monster 237 stands three times in one list, with 20, 1 and 1. The id is therefore
             // no unique key within a floor, and the order of the entries is checked too.
             const auto& f = Row<EndlessTower>(281);
             return Join(f.MonList) + "|" + Join(f.DropList) + "|" + Join(f.PassReward);
         },
         "237#20 237#1 237#1|1000042#8|3001#258"},
        {"floor 300",
         [] {
             // The last floor takes the last monster of each run: 240, 300 and 360.
             const auto& f = Row<EndlessTower>(300);
             return Join(f.MonList) + "|" + Join(f.DropList) + "|" + Join(f.PassReward);
         },
         "240#100 300#5 360#2|1000042#11|3001#366"},
    };
    for (const Cell& cell : cells) {
        std::string value;
        try {
            value = cell.read();
        } catch (const std::exception& e) {
            // The message of a missing row becomes the value, for example "no Stuff row 9". It
            // then differs from the expected text, fails this cell with the reason in view, and
            // the loop goes on to the next one.
            value = e.what();
        }
        EXPECT_EQ(value, cell.expected) << cell.what;
    }
}

// Adds up what the function gives for each row of a table, in 64 bits. A function that returns a
// bool makes it a count, since true adds one: the skills with SkillType 2 add up to 66.
template <class T, class F>
int64_t Sum(F value) {
    int64_t total = 0;
    for (const T* row : ConfigManager::GetConfigList<T>()) total += value(*row);
    return total;
}

// Reads the number after the first '#', so "3001#45" gives 45. A text without '#' is read from its
// start, because npos plus one wraps round to zero, and stoi throws when it finds no digits.
int32_t Count(const std::string& reference) { return std::stoi(reference.substr(reference.find('#') + 1)); }

TEST(TableRows, StatedSumsAndCountsHold) {
    EXPECT_EQ(Sum<Practice>([](const Practice& p) { return p.Exp; }), 3633860);
    EXPECT_EQ(Sum<Practicevalue>([](const Practicevalue& p) { return p.Weight; }), 30905);
    // Adds the count of each floor's first pass reward over the 300 floors, so floor 5 brings in
    // 45 and floor 300 brings in 366.
    EXPECT_EQ(Sum<EndlessTower>([](const EndlessTower& f) { return Count(f.PassReward[0]); }), 43219);
    EXPECT_EQ(Sum<Skill>([](const Skill& s) { return s.SkillType == 2; }), 66);
    EXPECT_EQ(Sum<Skill>([](const Skill& s) { return s.SkillCd == 1500; }), 93);
    EXPECT_EQ(Sum<Skill>([](const Skill& s) { return s.AttributeValue.empty(); }), 78);
    EXPECT_EQ(Sum<Skill>([](const Skill& s) { return s.sound.empty(); }), 71);
    EXPECT_EQ(Sum<Skill>([](const Skill& s) { return s.ReleaseEffect.empty(); }), 53);
    EXPECT_EQ(Sum<Skill>([](const Skill& s) { return int64_t(s.BuffInfo.size()); }), 60);
    for (int kind = 0; kind <= 3; ++kind) {
        static constexpr int kRows[4] = {69, 29, 30, 27};
        // The four counts add up to 155, the number of skills, so no skill has a damage kind
        // outside 0 to 3.
        EXPECT_EQ(Sum<Skill>([kind](const Skill& s) { return s.DmgType == kind; }), kRows[kind])
            << "damage kind " << kind;
    }
    EXPECT_EQ(Sum<Buff>([](const Buff& b) { return b.OnceEffect.empty(); }), 32);
    EXPECT_EQ(Sum<Buff>([](const Buff& b) { return b.BuffEffect.empty(); }), 105);
    EXPECT_EQ(Sum<Buff>([](const Buff& b) { return b.DuraMax == 1; }), 105);
    EXPECT_EQ(Sum<Buff>([](const Buff& b) { return b.BuffDamge == 0; }), 107);
    EXPECT_EQ(Sum<Monster>([](const Monster& m) { return m.SkillList.empty(); }), 164);
    EXPECT_EQ(Sum<Monster>([](const Monster& m) { return m.Critical == 0 && m.CriticalDmg == 0; }), 255);
    EXPECT_EQ(Sum<Monster>([](const Monster& m) { return m.Speed == 2000; }), 183);
    // Nine monsters have more health than a signed 32-bit integer can hold, so health must be
    // carried in 64 bits wherever it is read or added up.
    EXPECT_EQ(Sum<Monster>([](const Monster& m) { return m.Hp > 2147483647; }), 9);
    EXPECT_EQ(Sum<EquipAttributeKind>([](const EquipAttributeKind& a) { return a.types; }), 252);
    EXPECT_EQ(Sum<EquipAttributeKind>([](const EquipAttributeKind& a) { return a.AttributeName.empty(); }), 90);
    EXPECT_EQ(Sum<Shop>([](const Shop& s) { return s.ShopType == 1; }), 85);
    std::set<std::string> heads;
    for (const auto* monster : ConfigManager::GetConfigList<Monster>()) heads.insert(monster->Icon);
    // There are 369 monsters but 188 pictures, so a picture does not identify a monster.
    EXPECT_EQ(heads.size(), 188u);
    std::set<std::string> affixNames;
    for (const auto* affix : ConfigManager::GetConfigList<EquipAttributeKind>())
        affixNames.insert(affix->AttributeName);
    EXPECT_EQ(affixNames.size(), 169u);  // 168 names and the empty one
    int64_t quality = 0;
    // The shares must add up to exactly 10000. Raising one rank's share means lowering another's
    // by the same amount.
    for (const auto& [rank, share] : ConfigManager::GetGlobalData().QualityProbability) quality += share;
    EXPECT_EQ(quality, 10000);
}

// The drop groups as the designers summed them: entries, total weight, picture and the weight of the empty entry.
TEST(TableRows, DropGroupsMatchTheirStatedTotals) {
    // One group's expected figures. An empty weight of 0 means that the group has no empty entry
    // and yields something from each of its rows.
    struct Group {
        int32_t id;
        std::size_t entries;
        int64_t total;
        const char* icon;
        int32_t empty;
    };
    // Up to 1000042 the odd ids have an empty entry and the even ones have none; of the later
    // groups just 1000050 has one. The total includes the empty weight: group 1000033 holds
    // 5300140, of which 5000000 is empty, which leaves 300140 for its other eight entries. Ids
    // 1000048 and 1000049 are not in use.
    static constexpr Group kGroups[] = {
        {1000001, 11, 3001000, "1凡品", 3000000},   {1000002, 10, 1000, "1凡品", 0},
        {1000003, 11, 3001000, "1凡品", 3000000},   {1000004, 10, 10000, "1凡品", 0},
        {1000005, 11, 3001000, "1凡品", 3000000},   {1000006, 10, 10000, "2精品", 0},
        {1000007, 11, 3001000, "2精品", 3000000},   {1000008, 10, 10000, "2精品", 0},
        {1000009, 11, 3001000, "2精品", 3000000},   {1000010, 10, 10000, "2精品", 0},
        {1000011, 11, 3001000, "2精品", 3000000},   {1000012, 10, 10000, "3上品", 0},
        {1000013, 11, 3001000, "3上品", 3000000},   {1000014, 10, 10000, "3上品", 0},
        {1000015, 11, 3001000, "3上品", 3000000},   {1000016, 10, 10000, "3上品", 0},
        {1000017, 11, 3001000, "3上品", 3000000},   {1000018, 10, 10000, "4极品", 0},
        {1000019, 11, 3001000, "4极品", 3000000},   {1000020, 10, 10000, "4极品", 0},
        {1000021, 11, 3001000, "4极品", 3000000},   {1000022, 10, 10000, "4极品", 0},
        {1000023, 11, 3001000, "4极品", 3000000},   {1000024, 10, 10000, "4极品", 0},
        {1000025, 11, 3000100, "1凡品", 3000000},   {1000026, 10, 10000, "1凡品", 0},
        {1000027, 11, 4000100, "2精品", 4000000},   {1000028, 10, 10000, "2精品", 0},
        {1000029, 11, 5000100, "3上品", 5000000},   {1000030, 10, 10000, "3上品", 0},
        {1000031, 11, 6000100, "4极品", 6000000},   {1000032, 10, 10000, "4极品", 0},
        {1000033, 9, 5300140, "2精品", 5000000},    {1000034, 6, 3870, "2精品", 0},
        {1000035, 6, 1500870, "1凡品", 1500000},    {1000036, 5, 870, "1凡品", 0},
        {1000037, 6, 1500870, "2精品", 1500000},    {1000038, 5, 870, "2精品", 0},
        {1000039, 4, 1500800, "3上品", 1500000},    {1000040, 3, 800, "3上品", 0},
        {1000041, 23, 20026553, "1凡品", 20000000}, {1000042, 30, 7563, "1凡品", 0},
        {1000043, 40, 13000, "1凡品", 0},           {1000044, 40, 13000, "2精品", 0},
        {1000045, 40, 13000, "3上品", 0},           {1000046, 70, 70000, "4极品", 0},
        {1000047, 26, 11730, "3上品", 0},           {1000050, 76, 14260000, "3上品", 11900000},
        {1000051, 9, 172000, "3上品", 0},           {1000052, 12, 173600, "3上品", 0},
        {1000053, 19, 570000, "3上品", 0},
    };
    const auto& manager = ConfigManager::GetInstance();
    std::size_t entries = 0;
    for (const Group& g : kGroups) {
        const auto* list = manager.GetDropListByGid(g.id);
        // Stops the test at a missing group, because the lines below read through the pointer.
        ASSERT_NE(list, nullptr) << g.id;
        EXPECT_EQ(list->size(), g.entries) << g.id;
        int64_t total = 0;
        int32_t empty = 0;
        for (const Drop* entry : *list) {
            total += entry->Weight;
            EXPECT_EQ(entry->ICON, g.icon) << g.id;
            // The weight is remembered here and compared once after the loop. It stays 0 when no
            // entry is empty, which matches the 0 in the list above.
            if (entry->DropItem.empty()) empty = entry->Weight;
        }
        EXPECT_EQ(total, g.total) << g.id;
        EXPECT_EQ(empty, g.empty) << g.id;
        entries += list->size();
    }
    // The entries of the listed groups add up to 765, the row count of the Drop table. A row put
    // into a new group would break the count of rows there, and a group added here without rows
    // would stop the test earlier.
    EXPECT_EQ(entries, 765u);
}

// The role levels' telling rows: the running products carried in double precision, the piecewise lines and steps.
TEST(TableRows, RoleLevelsFollowTheirRules) {
    // The need and the health are 64-bit, as the need passes seven million million at level 500.
    // One attack figure stands for two columns of the table, and so does one armour figure.
    struct Expected {
        int32_t id;
        int64_t upNeed, hp;
        int32_t atk, armor, antiDodge, recovery;
    };
    // Many rows stand in pairs on both sides of a change of step. Health rises by 40 from level 45
    // to 46 but by 200 from 70 to 71, and by 900 from 109 to 110. The need grows by about a tenth
    // from level 90 to 91, by 5 percent from 100 to 101 and by 3 percent from 222 to 223. The
    // anti-dodge figure in these rows is the level divided by ten and rounded up: 120 gives 12,
    // 121 gives 13.
    static constexpr Expected kRows[] = {
        {1, 50, 30, 10, 0, 1, 1},
        {2, 100, 50, 11, 0, 1, 1},
        {3, 150, 70, 12, 1, 1, 2},
        {4, 200, 90, 13, 1, 1, 2},
        {5, 300, 100, 14, 2, 1, 3},
        {10, 1500, 200, 23, 6, 1, 5},
        {12, 2500, 240, 28, 9, 2, 6},
        {13, 3000, 260, 31, 10, 2, 7},
        {20, 10749, 400, 61, 25, 2, 10},
        {21, 11824, 420, 67, 28, 3, 11},
        {22, 13006, 440, 74, 32, 3, 11},
        {23, 14307, 460, 76, 33, 3, 12},
        {25, 17312, 500, 83, 36, 3, 13},
        {26, 19043, 540, 86, 38, 3, 13},
        {45, 116468, 1300, 182, 86, 5, 23},
        {46, 128114, 1340, 187, 88, 5, 23},
        {70, 1261897, 2300, 381, 185, 7, 35},
        {71, 1388087, 2500, 389, 189, 8, 36},
        {90, 8489418, 6300, 567, 278, 9, 45},
        {91, 9338360, 6500, 573, 281, 10, 46},
        {100, 22019364, 8300, 626, 308, 10, 50},
        {101, 23120333, 8500, 633, 311, 11, 51},
        {109, 34159262, 10100, 685, 337, 11, 55},
        {110, 35867225, 11000, 692, 341, 11, 55},
        {120, 58423930, 20000, 764, 377, 12, 60},
        {121, 61345127, 20900, 770, 380, 13, 61},
        {150, 252504861, 47000, 971, 480, 15, 75},
        {151, 260080006, 47900, 979, 484, 16, 76},
        {188, 776397774, 81200, 1314, 652, 19, 94},
        {189, 799689708, 82100, 1325, 657, 19, 98},
        {190, 823680399, 83000, 1336, 663, 19, 98},
        {191, 848390811, 83900, 1346, 668, 20, 99},
        {193, 900057811, 85700, 1368, 679, 20, 103},
        {222, 2121045192, 111800, 1724, 857, 23, 138},
        {223, 2184676548, 112700, 1737, 863, 23, 139},
        {246, 4311648166, 133400, 2087, 1038, 25, 168},
        {300, 21274210347, 182000, 3209, 1599, 30, 234},
        {400, 408861219348, 272000, 7120, 3555, 40, 359},
        {466, 2876290521061, 331400, 12048, 6019, 47, 443},
        {488, 5511270072279, 351200, 14357, 7173, 49, 469},
        {496, 6981512038010, 358400, 15302, 7646, 50, 479},
        {500, 7857753305901, 362000, 15797, 7893, 50, 484},
    };
    for (const Expected& e : kRows) {
        const auto& level = Row<Level>(e.id);
        EXPECT_EQ(level.upNeed, e.upNeed) << e.id;
        EXPECT_EQ(level.HP, e.hp) << e.id;
        EXPECT_EQ(level.Atk, e.atk) << e.id;
        // Spell power must equal attack in each of these rows, and magic defence must equal
        // armour, so a change to one column needs the same change to the other.
        EXPECT_EQ(level.Spell, e.atk) << e.id;
        EXPECT_EQ(level.Armor, e.armor) << e.id;
        EXPECT_EQ(level.MagicDef, e.armor) << e.id;
        EXPECT_EQ(level.AntiDodge, e.antiDodge) << e.id;
        EXPECT_EQ(level.RecoveryHP, e.recovery) << e.id;
    }
}

// Names that stand twice are the ones the designers doubled; every other name of a table is its own.
TEST(TableRows, OnlyTheKnownNamesRepeat) {
    // Groups the ids of a table by name and gives back the groups with more than one id. Within a
    // group the ids keep the order of the listing, while the groups themselves come out in the
    // order of their names. It works for tables whose rows have a Name and an Id.
    auto doubled = [](const auto& rows) {
        std::map<std::string, std::vector<int32_t>> byName;
        for (const auto* row : rows) byName[row->Name].push_back(row->Id);
        std::vector<std::vector<int32_t>> repeats;
        for (const auto& [name, ids] : byName) {
            if (ids.size() > 1) repeats.push_back(ids);
        }
        return repeats;
    };
    using Ids = std::vector<std::vector<int32_t>>;
    EXPECT_EQ(doubled(ConfigManager::GetConfigList<Item>()), (Ids{{100154, 100183}}));
    auto skills = doubled(ConfigManager::GetConfigList<Skill>());
    // Two names repeat among the skills, and the groups come out in the byte order of those names.
    // Sorting puts the group with the smaller first id in front, so the expected list does not
    // depend on the spelling.
    std::sort(skills.begin(), skills.end());
    EXPECT_EQ(skills, (Ids{{188, 191}, {190, 192, 193}}));
    EXPECT_EQ(doubled(ConfigManager::GetConfigList<CreateRole>()), Ids{});
    EXPECT_EQ(doubled(ConfigManager::GetConfigList<MenPai>()), Ids{});
    auto goods = doubled(ConfigManager::GetConfigList<Stuff>());
    EXPECT_EQ(goods, (Ids{{6496, 6499}}));
    std::set<std::string> stages;
    // Stages hold their name in MapName, so the helper above does not fit. Counting distinct names
    // does the same work: 60 names for 60 rows means that none repeats.
    for (const auto* stage : ConfigManager::GetConfigList<GameMap>()) stages.insert(stage->MapName);
    EXPECT_EQ(stages.size(), 60u);
}

// Seventeen skills name their effect folder after themselves, six after another skill; 91 folders in all.
TEST(TableRows, SkillEffectFoldersAreNamedAsStated) {
    std::set<std::string> folders;
    std::vector<int32_t> own;
    std::vector<int32_t> another;
    std::map<std::string, int32_t> names;
    // Emplace keeps the first id when a name comes up again. That makes no difference here, as the
    // loop below just asks whether a name exists. The map has to be complete before that loop,
    // since a skill may use the name of one that stands later in the table.
    for (const auto* skill : ConfigManager::GetConfigList<Skill>()) names.emplace(skill->Name, skill->Id);
    for (const auto* skill : ConfigManager::GetConfigList<Skill>()) {
        // 53 skills have no effect folder. Without this line the empty text would count as one
        // more folder.
        if (skill->ReleaseEffect.empty()) continue;
        folders.insert(skill->ReleaseEffect);
        // The skill's own name is tested first, because that name is in the map too and would
        // otherwise count as another skill's. A folder that matches no skill name goes into the
        // total of 91 and into neither list.
        if (skill->ReleaseEffect == skill->Name) {
            own.push_back(skill->Id);
        } else if (names.count(skill->ReleaseEffect) != 0) {
            another.push_back(skill->Id);
        }
    }
    EXPECT_EQ(folders.size(), 91u);
    EXPECT_EQ(own,
              (std::vector<int32_t>{44, 51, 68, 74, 82, 94, 105, 113, 115, 116, 120, 121, 122, 175, 187, 188, 191}));
    EXPECT_EQ(another, (std::vector<int32_t>{86, 100, 102, 128, 131, 135}));
    std::map<std::size_t, int> lengths;
    // Dividing the bytes by three gives the characters, as these names are written in Chinese
    // characters of three bytes each in UTF-8. The counts 13, 135 and 4 add up to 152 distinct
    // names: 155 skills less the three that repeat an earlier name.
    for (const auto& [name, id] : names) ++lengths[name.size() / 3];
    EXPECT_EQ(lengths, (std::map<std::size_t, int>{{3, 13}, {4, 135}, {5, 4}}));
}

TEST(TableRows, MonstersAndStagesFollowTheirRules) {
    // The expected figures of one monster. The skills are given as joined text, with "" for a
    // monster that has none, and the single attack figure is compared with both Atk and Skill.
    struct Fighter {
        int32_t id, level, speed;
        int64_t hp;
        int32_t atk, def, magicDef, dmgReturn, perSecHp, antiCritical, critical, criticalDmg;
        const char* skills;
    };
    // Takes the first and last monster of each run of sixty, and a few between. In these rows the
    // level starts again with each run: monster 120 is level 60, monster 121 is level 1, monster
    // 181 is level 1 again.
    static constexpr Fighter kMonsters[] = {
        {1, 1, 20000, 150, 3, 1, 10, 0, 0, 0, 0, 0, ""},
        {2, 2, 2000, 225, 5, 7, 20, 0, 0, 0, 0, 0, ""},
        {21, 21, 890, 25740, 650, 900, 1200, 0, 0, 0, 0, 0, "190"},
        {37, 37, 750, 833380, 3543, 4142, 5513, 0, 700, 14, 0, 0, ""},
        {60, 60, 635, 20744050, 15124, 37095, 49373, 0, 6671, 15, 2, 0, "70 192"},
        {61, 1, 20000, 600, 6, 0, 0, 0, 0, 0, 0, 0, ""},
        {120, 60, 600, 82976200, 30249, 141098, 189013, 0, 34000, 30, 0, 0, ""},
        {121, 1, 20000, 2400, 18, 20, 25, 0, 0, 0, 0, 0, ""},
        {180, 60, 600, 331904800, 90747, 330567, 413209, 0, 112612, 0, 33, 1000, "96 67 57"},
        {181, 1, 2000, 2000, 5, 0, 0, 0, 0, 0, 0, 0, ""},
        {240, 60, 2000, 93912523, 5000000, 31187, 58811, 50, 7500, 0, 2, 0, "70"},
        {241, 1, 2000, 10000, 10, 0, 0, 0, 0, 0, 0, 0, ""},
        {300, 60, 2000, 469562619, 50000000, 853361, 99, 90, 34000, 80, 0, 0, ""},
        {301, 1, 2000, 50000, 30, 20, 0, 0, 0, 0, 0, 0, ""},
        {360, 60, 2000, 2347813098, 1000000000, 37565009, 31304174, 99, 1000000, 0, 100, 1000, "96 67 57"},
    };
    for (const Fighter& e : kMonsters) {
        const auto& m = Row<Monster>(e.id);
        // The whole row is put into one text, so a failure shows all its figures side by side. The
        // order of the fields must be the same in both calls, and the brackets make an empty skill
        // list visible as [].
        EXPECT_EQ(fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} [{}]", m.Level, m.Speed, m.Hp, m.Atk, m.Skill, m.Def,
                              m.MagicDef, m.DmgReturn, m.PerSecHp, m.AntiCtrical, m.Critical, m.CriticalDmg,
                              Join(m.SkillList)),
                  fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} [{}]", e.level, e.speed, e.hp, e.atk, e.atk, e.def,
                              e.magicDef, e.dmgReturn, e.perSecHp, e.antiCritical, e.critical, e.criticalDmg,
                              std::string(e.skills)))
            << "monster " << e.id;
    }
    // The expected figures of one stage. The experience for elite monsters and bosses is not
    // listed, because the check below works it out from the normal one.
    struct Stage {
        int32_t id, needPower, progressMax, monMaxCnt, normalMonExp, experiences, levelneed;
        const char* boxIcon;
    };
    // The needed power does not rise all the way: it reaches 180000 at stage 30 and falls back to
    // 35000 at stage 31. From there the sampled rows gain 1000 a stage, so 41 needs 45000 and 60
    // needs 64000.
    static constexpr Stage kStages[] = {
        {1, 0, 10, 30, 5, 55, 0, "1"},
        {3, 2000, 10, 12, 10, 110, 4, "1"},
        {4, 3000, 10, 6, 12, 132, 6, "1"},
        {5, 5000, 10, 7, 14, 154, 9, "1"},
        {9, 13000, 15, 8, 22, 242, 22, "1"},
        {26, 100000, 35, 20, 100, 1100, 54, "2"},
        {30, 180000, 35, 25, 140, 1540, 58, "2"},
        {31, 35000, 40, 45, 150, 2400, 59, "2"},
        {41, 45000, 50, 20, 260, 6760, 69, "2"},
        {51, 55000, 70, 45, 460, 16560, 79, "3"},
        {60, 64000, 80, 122, 640, 23040, 88, "3"},
    };
    for (const Stage& e : kStages) {
        const auto& m = Row<GameMap>(e.id);
        // Elite monsters must give twice and bosses four times the normal experience. For stage 60
        // the normal 640 makes 1280 and 2560, and these two are compared as the last figures of
        // the text.
        EXPECT_EQ(fmt::format("{} {} {} {} {} {} {} {} {}", m.NeedPower, m.ProgressMax, m.MonMaxCnt, m.NormalMonExp,
                              m.Experiences, m.levelneed, m.BoxIcon, m.EliteMonExp, m.BossExp),
                  fmt::format("{} {} {} {} {} {} {} {} {}", e.needPower, e.progressMax, e.monMaxCnt, e.normalMonExp,
                              e.experiences, e.levelneed, e.boxIcon, 2 * e.normalMonExp, 4 * e.normalMonExp))
            << "stage " << e.id;
    }
    // The three names are joined without a separator, three characters each, and compared in one
    // go.
    EXPECT_EQ(Row<GameMap>(1).MapName + Row<GameMap>(3).MapName + Row<GameMap>(9).MapName, "桃源镇赤霞殿冠盖居");
}

}  // namespace
