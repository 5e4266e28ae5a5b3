// The battle background and music of each stage; stage s names row s. No stage shows the random-tile layer.
// Rows 8 and 11 name no music, so the music already playing goes on.
#include "tables/config_data.h"

// Writes out the battle scene of each stage as literal rows, ids 1 to 60 in ascending order with
// no gap. Nothing is computed: background and track are both string names, and neither follows
// from the stage number or from the other. Background 2, for example, goes with tracks 3, 3003 and
// 4 and also with none. A change to one stage therefore touches its own row and no other, and a
// new stage needs a full row of its own.
void ConfigData::GameMapBg() {
    // The count matches the 60 rows added below, so it has to change together with them.
    auto& table = NewTable<PlanTable::GameMapBg>(60);
            // Id    BgName  NeedTree  Music
    table.Add({{1},  "2",    false,    "3"});
    table.Add({{2},  "5",    false,    "3003"});
    table.Add({{3},  "8",    false,    "2003"});
    table.Add({{4},  "5",    false,    "2001"});
    table.Add({{5},  "6",    false,    "2002"});
    table.Add({{6},  "9",    false,    "3004"});
    table.Add({{7},  "7",    false,    "1"});
    // An empty track name is a value with a meaning here, not a gap to fill: any name put in its
    // place would switch the music on entering the stage.
    table.Add({{8},  "2",    false,    ""});
    table.Add({{9},  "4",    false,    "1001"});
    table.Add({{10}, "1",    false,    "3002"});
    table.Add({{11}, "9",    false,    ""});
    table.Add({{12}, "2",    false,    "3"});
    table.Add({{13}, "2",    false,    "3003"});
    table.Add({{14}, "5",    false,    "2001"});
    table.Add({{15}, "6",    false,    "4"});
    table.Add({{16}, "2",    false,    "3"});
    table.Add({{17}, "10",    false,    "3003"});
    table.Add({{18}, "9",    false,    "3004"});
    table.Add({{19}, "4",    false,    "4"});
    table.Add({{20}, "2",    false,    "3"});
    table.Add({{21}, "8",    false,    "3003"});
    table.Add({{22}, "5",    false,    "4"});
    table.Add({{23}, "2",    false,    "3003"});
    table.Add({{24}, "9",    false,    "4"});
    table.Add({{25}, "6",    false,    "2002"});
    table.Add({{26}, "7",    false,    "1"});
    // Neighbouring stages may share a scene, as 26 and 27 do, yet each keeps its own row because
    // the id is the stage number.
    table.Add({{27}, "7",    false,    "1"});
    table.Add({{28}, "9",    false,    "3004"});
    table.Add({{29}, "4",    false,    "3003"});
    table.Add({{30}, "1",    false,    "4"});
    table.Add({{31}, "8",    false,    "3003"});
    table.Add({{32}, "9",    false,    "3004"});
    table.Add({{33}, "2",    false,    "3"});
    table.Add({{34}, "8",    false,    "2003"});
    table.Add({{35}, "8",    false,    "2003"});
    // Stages 34 to 36 differ in nothing but the id.
    table.Add({{36}, "8",    false,    "2003"});
    table.Add({{37}, "9",    false,    "3004"});
    table.Add({{38}, "9",    false,    "3004"});
    table.Add({{39}, "10",   false,    "3001"});
    table.Add({{40}, "1",    false,    "3003"});
    table.Add({{41}, "8",    false,    "4"});
    table.Add({{42}, "5",    false,    "4"});
    table.Add({{43}, "2",    false,    "3003"});
    table.Add({{44}, "4",    false,    "1001"});
    table.Add({{45}, "6",    false,    "4"});
    table.Add({{46}, "7",    false,    "1"});
    table.Add({{47}, "10",    false,    "4"});
    table.Add({{48}, "10",   false,    "3001"});
    table.Add({{49}, "4",    false,    "1001"});
    table.Add({{50}, "1",    false,    "4"});
    table.Add({{51}, "8",    false,    "3003"});
    table.Add({{52}, "5",    false,    "4"});
    table.Add({{53}, "2",    false,    "4"});
    table.Add({{54}, "9",    false,    "3004"});
    table.Add({{55}, "7",    false,    "1"});
    table.Add({{56}, "6",    false,    "2002"});
    table.Add({{57}, "9",    false,    "3004"});
    table.Add({{58}, "1",    false,    "3002"});
    table.Add({{59}, "8",    false,    "2003"});
    table.Add({{60}, "10",   false,    "3001"});
}
