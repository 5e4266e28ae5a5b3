// The boxes that the week's arena points open; each grants the chest or bundle of its BoxId.
// Box 18 describes chest 3 and grants chest 4: both as the servers hold them.
#include "tables/config_data.h"

// Works only while a ConfigData is being constructed, because NewTable reaches the table through
// building. The 30 is the number of rows added below and must change with them. In each row the
// inner braces set the Id of the base record and the other values follow in column order.
void ConfigData::ArenaPointBox() {
    auto& table = NewTable<PlanTable::ArenaPointBox>(30);
            // Id    NeedPoint  Icon       Info                      BoxId
    table.Add({{1},  100,       "item_30", "你将获得初级强化宝箱",   1});
    // BoxId names what is granted and may repeat, while Id is the row's own key: boxes 1, 7 and 9
    // all grant BoxId 1, the last under another icon.
    table.Add({{2},  200,       "item_36", "你将获得铜钱5000",       6});
    table.Add({{3},  300,       "item_38", "你将获得珍宝250",        7});
    table.Add({{4},  400,       "item_15", "你将获得草药5个",        9});
    table.Add({{5},  500,       "item_38", "你将获得珍宝250",        7});
    table.Add({{6},  600,       "item_25", "你将获得丹药一个",       8});
    // NeedPoint rises with Id throughout, in widening steps: 100 up to box 6, 200 up to box 11,
    // 400 up to box 17, 500 up to box 23 and 1000 after that.
    table.Add({{7},  800,       "item_30", "你将获得初级强化宝箱",   1});
    table.Add({{8},  1000,      "item_15", "你将获得草药5个",        9});
    table.Add({{9},  1200,      "item_4",  "你将获得初级强化宝箱",   1});
    table.Add({{10}, 1400,      "item_31", "你将获得中级强化宝箱",   2});
    table.Add({{11}, 1600,      "item_1",  "你将获得词缀石15个",     11});
    // Info is plain text that nothing here ties to BoxId, so a changed reward needs both edited.
    // 10万 reads as 100,000.
    table.Add({{12}, 2000,      "item_37", "你将获得铜钱10万",       12});
    table.Add({{13}, 2400,      "item_20", "你将获得珍宝500",        13});
    table.Add({{14}, 2800,      "item_31", "你将获得中级强化宝箱",   2});
    table.Add({{15}, 3200,      "item_26", "你将获得丹药5个",        14});
    table.Add({{16}, 3600,      "item_22", "你将获得草药20个",       15});
    table.Add({{17}, 4000,      "item_37", "你将获得铜钱10万",       12});
    table.Add({{18}, 4500,      "item_47", "你将获得高级强化宝箱",   4});
    table.Add({{19}, 5000,      "item_5",  "你将获得重置石5枚",      16});
    table.Add({{20}, 5500,      "item_20", "你将获得珍宝500",        13});
    table.Add({{21}, 6000,      "item_2",  "你将获得高级词缀石8个",  17});
    // Shares its icon with boxes 12 and 17 but promises 150,000 instead of 100,000, hence a BoxId
    // of its own.
    table.Add({{22}, 6500,      "item_37", "你将获得铜钱15万",       18});
    table.Add({{23}, 7000,      "item_48", "你将获得高级强化宝箱",   3});
    table.Add({{24}, 8000,      "item_20", "你将获得珍宝1000",       19});
    table.Add({{25}, 9000,      "item_26", "你将获得丹药8个",        20});
    table.Add({{26}, 10000,     "item_22", "你将获得草药40个",       21});
    table.Add({{27}, 11000,     "item_6",  "你将获得词缀石50",       22});
    table.Add({{28}, 12000,     "item_20", "你将获得珍宝1000",       19});
    table.Add({{29}, 13000,     "item_3",  "你将获得高级词缀石10个", 23});
    table.Add({{30}, 14000,     "item_48", "你将获得皇室宝箱",       4});
}
