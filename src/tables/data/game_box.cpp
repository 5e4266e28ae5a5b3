// Chests 1 to 5 with their prices, and the reward bundles 6 to 23 that the arena boxes grant.
// Chest 4 costs 1980 diamonds here, though the chest page asks for 2480: the servers hold 1980.
#include "tables/config_data.h"

void ConfigData::GameBox() {
    auto& table = NewTable<PlanTable::GameBox>(23);
            // Id    NeedItem     Reward
    table.Add({{1},  "3000#2000", {"9998#10"}});
    table.Add({{2},  "3001#250",  {"9997#5"}});
    table.Add({{3},  "3001#750",  {"9996#5"}});
    table.Add({{4},  "3001#1980", {"9996#10", "9997#20", "9998#100"}});
    table.Add({{5},  "3001#500",  {"3000#50000"}});
    table.Add({{6},  "",          {"3000#5000"}});
    table.Add({{7},  "",          {"3001#250"}});
    table.Add({{8},  "",          {"1000047#1"}});
    table.Add({{9},  "",          {"1000042#5"}});
    table.Add({{10}, "",          {"1000036#10"}});
    table.Add({{11}, "",          {"9993#15"}});
    table.Add({{12}, "",          {"3000#100000"}});
    table.Add({{13}, "",          {"3001#500"}});
    table.Add({{14}, "",          {"1000047#5"}});
    table.Add({{15}, "",          {"1000042#20"}});
    table.Add({{16}, "",          {"9995#5"}});
    table.Add({{17}, "",          {"9994#8"}});
    table.Add({{18}, "",          {"3000#150000"}});
    table.Add({{19}, "",          {"3001#1000"}});
    table.Add({{20}, "",          {"1000047#8"}});
    table.Add({{21}, "",          {"1000042#40"}});
    table.Add({{22}, "",          {"9993#50"}});
    table.Add({{23}, "",          {"9994#10"}});
}
