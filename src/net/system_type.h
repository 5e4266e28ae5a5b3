// The systems that open with main-line progress, keyed by the id of their unlock row.
#pragma once

#include <cstdint>

enum class SystemType : int32_t {
    ShiMen = 1,
    CangeBaoGe = 2,
    ShiJieFaYan = 3,
    ZhenBaoGe = 4,
    JuYiGe = 5,
    YanWuChange = 6,
    FastBattle = 7,
    LianDan = 8,
    Tower = 9,
    WorldBoss = 10,
};
