// The reward of each monthly sign-in, from the first to the 31st.
#include "tables/config_data.h"

// Fills the sign-in table with one row per day number, keyed 1 to 31, each holding a single reward
// written as goods id, "#" and amount: "3000#30000" is 30000 of item 3000. The ids used here are
// all rows of the goods table in stuff.cpp, so an id renumbered there has to be changed here too.
void ConfigData::Sign() {
    auto& table = NewTable<PlanTable::Sign>(31);
            // Id    Reward
    table.Add({{1},  "3000#30000"});
    table.Add({{2},  "5018#2"});
    table.Add({{3},  "9998#20"});
    table.Add({{4},  "9993#20"});
    table.Add({{5},  "3001#300"});
    table.Add({{6},  "9995#3"});
    // Money (3000) grows as the days go on: 30000, 40000, 50000, 70000 and 100000 on days 1, 7,
    // 15, 22 and 26.
    table.Add({{7},  "3000#40000"});
    table.Add({{8},  "5002#2"});
    table.Add({{9},  "9998#12"});
    table.Add({{10}, "5017#2"});
    table.Add({{11}, "9993#2"});
    table.Add({{12}, "3001#500"});
    table.Add({{13}, "5024#2"});
    table.Add({{14}, "9997#5"});
    table.Add({{15}, "3000#50000"});
    table.Add({{16}, "5005#2"});
    table.Add({{17}, "9998#15"});
    table.Add({{18}, "9993#3"});
    table.Add({{19}, "3001#800"});
    table.Add({{20}, "5010#3"});
    table.Add({{21}, "9997#7"});
    table.Add({{22}, "3000#70000"});
    table.Add({{23}, "5014#3"});
    table.Add({{24}, "9995#3"});
    table.Add({{25}, "9998#20"});
    table.Add({{26}, "3000#100000"});
    table.Add({{27}, "3001#1000"});
    table.Add({{28}, "9994#2"});
    table.Add({{29}, "9997#10"});
    table.Add({{30}, "5001#3"});
    table.Add({{31}, "9996#5"});
}
