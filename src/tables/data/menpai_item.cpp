// The sect store's fixed price list: list 1 holds the equipment stones, list 2 the alchemy and forging materials.
// Rows 36 and 37, the two gold prices, stand directly after row 3: the store lists rows in this order.
#include "tables/config_data.h"

// Fills the price list from literals. Id is unique to a row but ItemId is not: 9997 and 9998 each
// stand twice, once priced in 3001 and once in 3000, so a search by item can meet two prices.
void ConfigData::MenpaiItem() {
    // The 37 matches the rows added below, 8 in list 1 and 29 in list 2, so a new row should raise
    // it too. The reference makes the rows reach the table itself and not a copy.
    auto& table = NewTable<PlanTable::MenpaiItem>(37);
            // Id    ItemGId  ItemId  Price
    table.Add({{1},  1,       9996,   "3001#300"});
    table.Add({{2},  1,       9997,   "3001#100"});
    table.Add({{3},  1,       9998,   "3001#15"});
    table.Add({{36}, 1,       9998,   "3000#1000"});
    table.Add({{37}, 1,       9997,   "3000#8000"});
    // From here on a row's zero-based position is Id + 1, while rows 1 to 3 stand at Id - 1.
    table.Add({{4},  1,       9993,   "3001#100"});
    table.Add({{5},  1,       9994,   "3001#500"});
    table.Add({{6},  1,       9995,   "3001#500"});
    table.Add({{7},  2,       4001,   "3001#10"});
    table.Add({{8},  2,       4002,   "3001#15"});
    table.Add({{9},  2,       4003,   "3001#20"});
    table.Add({{10}, 2,       4004,   "3001#20"});
    table.Add({{11}, 2,       4005,   "3001#20"});
    table.Add({{12}, 2,       4006,   "3001#25"});
    table.Add({{13}, 2,       4007,   "3001#25"});
    table.Add({{14}, 2,       4008,   "3001#25"});
    table.Add({{15}, 2,       4009,   "3001#30"});
    table.Add({{16}, 2,       4010,   "3001#30"});
    table.Add({{17}, 2,       4011,   "3001#40"});
    table.Add({{18}, 2,       4012,   "3001#40"});
    table.Add({{19}, 2,       4013,   "3001#50"});
    table.Add({{20}, 2,       4014,   "3001#50"});
    table.Add({{21}, 2,       4015,   "3001#60"});
    table.Add({{22}, 2,       4016,   "3001#80"});
    // Items 2001 to 2013 repeat the prices of 4001 to 4013 one for one.
    table.Add({{23}, 2,       2001,   "3001#10"});
    table.Add({{24}, 2,       2002,   "3001#15"});
    table.Add({{25}, 2,       2003,   "3001#20"});
    table.Add({{26}, 2,       2004,   "3001#20"});
    table.Add({{27}, 2,       2005,   "3001#20"});
    table.Add({{28}, 2,       2006,   "3001#25"});
    table.Add({{29}, 2,       2007,   "3001#25"});
    table.Add({{30}, 2,       2008,   "3001#25"});
    table.Add({{31}, 2,       2009,   "3001#30"});
    table.Add({{32}, 2,       2010,   "3001#30"});
    table.Add({{33}, 2,       2011,   "3001#40"});
    table.Add({{34}, 2,       2012,   "3001#40"});
    table.Add({{35}, 2,       2013,   "3001#50"});
}
