// The one row of game-wide constants. Of its 28 values the client reads eight; the others are the servers'.
#include "tables/config_data.h"

void ConfigData::Global() {
    auto& table = NewTable<PlanTable::Global>(1);
    PlanTable::Global row;
    row.Id                    = 1;
    row.MenPaiReward          = 50000;          // daily sect welfare, times (seat + 1)
    row.DefBasicNum           = 15000;
    row.Power                 = {{{1, 100}, {2, 130}, {3, 180}, {4, 300}}};  // quality bonus percent, by quality
    row.LevelPower            = 4;
    row.FastBattleNeed        = 20;
    row.DefDescRate           = 30;
    row.Correct               = 5;
    row.ReCorrect             = 30;
    row.BuffSkillRangeDmgDesc = 50;
    row.ShopFlashTimeHour     = 2;
    row.ShopFlashDiamondNeed  = 20;             // a paid market refresh, times (paid refreshes + 1)
    row.YaoZha                = 5004;
    row.Guanggao              = "8#200";
    row.InitStorageSize       = 20;
    row.InitRoleStorageSize   = 200;
    row.EndlessTowerTime      = 5;              // tower battles a role may lose per day
    row.MenPaiBossHp          = 9000000000;     // beyond 32 bits
    row.EquipPackageSize      = 200;
    row.MaterialPackageSize   = 100;
    row.DrugPackageSize       = 100;
    row.EquipWashNeed         = 9993;           // the stone one affix re-roll consumes
    row.EquipWashAll          = 9994;
    row.EquipQuality          = 9995;
    row.QualityProbability    = {{{2, 6000}, {3, 3000}, {4, 1000}}};
    row.MenPaiPlacementMon    = 369;
    row.ExtendNeed            = "3001#100#10";  // storage expansion: currency, amount, cells
    row.RoleExtendNeed        = "3001#500";     // one more role slot
    row.Based                 = 100;            // re-roll gold: Based * Rank * Lv / 2
    table.Add(std::move(row));
}
