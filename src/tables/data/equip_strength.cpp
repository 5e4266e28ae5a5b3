// Strengthening levels 1 to 20: the bonus a piece has at each level, and the step that reaches it.
// Disassembly counts one per level in each band of stones; 996 and 997 are kept as the servers hold them.
#include "tables/config_data.h"

// Attribute and value are the totals at a level, not gains to add up. Probability and Need belong
// to the step into that level: row 11 describes going from 10 to 11.
void ConfigData::EquipStrength() {
    auto& table = NewTable<PlanTable::EquipStrength>(20);
            // Id    Attribute  value  Probability  Damage  Disassembly                    Need
    table.Add({{1},  10,        15,    10000,       0,      {"9998#1"},                    9998});
    table.Add({{2},  20,        30,    9000,        0,      {"9998#2"},                    9998});
    table.Add({{3},  30,        45,    8000,        0,      {"9998#3"},                    9998});
    table.Add({{4},  40,        60,    7000,        0,      {"9998#4"},                    9998});
    table.Add({{5},  50,        75,    6000,        0,      {"9998#5"},                    9998});
    table.Add({{6},  60,        100,   5000,        0,      {"9998#6"},                    9998});
    table.Add({{7},  80,        125,   4000,        0,      {"9998#7"},                    9998});
    table.Add({{8},  100,       150,   3000,        0,      {"9998#8"},                    9998});
    table.Add({{9},  120,       180,   2000,        0,      {"9998#9"},                    9998});
    table.Add({{10}, 140,       210,   1000,        0,      {"9998#10"},                   9998});
    // A new band begins: Need moves to 9997 and Probability goes back up to 5000, then falls by
    // 1000 a level. Disassembly keeps the full ten 9998 of the first band and starts a second
    // count.
    table.Add({{11}, 160,       250,   5000,        0,      {"9998#10", "997#1"},          9997});
    table.Add({{12}, 180,       290,   4000,        0,      {"9998#10", "997#2"},          9997});
    table.Add({{13}, 200,       330,   3000,        0,      {"9998#10", "997#3"},          9997});
    table.Add({{14}, 250,       370,   2000,        0,      {"9998#10", "997#4"},          9997});
    table.Add({{15}, 300,       450,   1000,        0,      {"9998#10", "997#5"},          9997});
    // The third band works the same way, with the second count held at five. Level 18 thus returns
    // 10, 5 and 3.
    table.Add({{16}, 350,       530,   5000,        0,      {"9998#10", "997#5", "996#1"}, 9996});
    table.Add({{17}, 400,       610,   4000,        0,      {"9998#10", "997#5", "996#2"}, 9996});
    table.Add({{18}, 500,       780,   3000,        0,      {"9998#10", "997#5", "996#3"}, 9996});
    table.Add({{19}, 650,       1000,  2000,        0,      {"9998#10", "997#5", "996#4"}, 9996});
    // The last step is the largest: Attribute gains 250 and value 500, at a Probability of 1000.
    table.Add({{20}, 900,       1500,  1000,        0,      {"9998#10", "997#5", "996#5"}, 9996});
}
