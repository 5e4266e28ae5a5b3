// Every non-player combatant: for each main-line stage an ordinary monster (1-60), an elite (61-120) and a boss
// (121-180); their endless-tower copies (row 180 + k copies row k); the sect boss (361), seven named bosses, four of
// them the world bosses (362-368), and the sect leader (369). L is a row's level within its group. The curves are
// running products in double precision that keep the fraction, each row storing the whole part; the elite and boss
// curves take 2, 4, 6 or 16 times the base before the whole part is taken. The tower's curves are powers taken
// exactly.
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "tables/config_data.h"
#include "tables/data/world_names.h"

namespace {

// The tower copies' defences, regeneration and reflection, set row by row.
struct TowerRow {
    // Id is there for the reader and is not searched: Monster() finds a row by its position.
    int32_t Id;
    // PerSecHp comes before DmgReturn here, while the Monster table takes DmgReturn first;
    // Monster() passes them by name, which puts them right.
    int32_t Def, MagicDef, PerSecHp, DmgReturn;
};
// Row id must stand at index id - 181, with no gap and no change of order from 181 to 360. A
// missing line would shift each later copy onto its neighbour's figures and make the last lookup
// read past the end.
constexpr TowerRow kTower[] = {
  // Id   Def       MagicDef  PerSecHp  DmgReturn
    {181, 0,        0,        0,        0},
    {182, 2,        2,        0,        0},
    {183, 7,        8,        0,        0},
    {184, 18,       21,       0,        0},
    {185, 36,       43,       0,        0},
    {186, 63,       75,       0,        0},
    {187, 100,      120,      0,        0},
    {188, 149,      178,      0,        0},
    {189, 212,      254,      0,        0},
    {190, 292,      350,      615,      0},
    {191, 388,      465,      744,      0},
    {192, 504,      604,      886,      0},
    {193, 641,      769,      1040,     0},
    {194, 801,      961,      1206,     0},
    {195, 985,      1182,     1385,     0},
    {196, 1196,     1435,     1575,     0},
    {197, 1435,     1722,     1779,     0},
    {198, 1703,     2043,     1994,     0},
    {199, 2003,     2403,     2222,     0},
    {200, 2337,     2804,     2462,     0},
    {201, 2705,     3110,     2714,     0},
    {202, 3110,     3554,     2979,     0},
    {203, 3554,     4038,     3256,     0},
    {204, 4038,     4564,     3545,     0},
    {205, 4564,     5134,     3847,     0},
    {206, 5134,     5750,     4161,     0},
    {207, 5750,     6413,     4487,     0},
    {208, 6413,     7125,     4826,     0},
    {209, 7125,     7887,     5176,     0},
    {210, 7887,     8703,     5540,     0},
    {211, 8703,     9572,     5915,     0},
    {212, 9572,     10498,    6303,     0},
    {213, 10498,    11482,    6703,     0},
    {214, 11482,    12525,    7116,     0},
    {215, 12525,    13630,    7540,     0},
    {216, 13630,    14797,    7977,     0},
    {217, 14797,    16030,    8427,     0},
    {218, 16030,    17329,    8888,     0},
    {219, 17329,    18697,    9362,     0},
    {220, 18697,    20134,    9849,     0},
    {221, 20134,    21644,    10347,    0},
    {222, 21644,    23227,    10858,    2},
    {223, 23227,    24885,    11381,    4},
    {224, 24885,    26621,    11917,    6},
    {225, 26621,    28436,    12465,    8},
    {226, 28436,    30331,    13025,    10},
    {227, 30331,    32308,    13598,    12},
    {228, 32308,    34370,    14182,    14},
    {229, 34370,    36517,    14779,    16},
    {230, 36517,    38753,    15389,    18},
    {231, 38753,    41077,    16011,    20},
    {232, 41077,    43493,    16645,    22},
    {233, 43493,    46001,    17291,    24},
    {234, 46001,    48605,    17950,    26},
    {235, 48605,    51304,    18621,    28},
    {236, 51304,    54102,    19304,    30},
    {237, 54102,    57000,    20000,    32},
    {238, 57000,    60000,    15000,    34},
    {239, 60000,    31187,    10000,    36},
    {240, 31187,    58811,    7500,     50},
    {241, 0,        0,        0,        0},
    {242, 22,       19,       0,        0},
    {243, 26,       23,       0,        0},
    {244, 32,       28,       0,        0},
    {245, 38,       34,       0,        0},
    {246, 46,       41,       0,        0},
    {247, 55,       49,       0,        0},
    {248, 66,       59,       0,        0},
    {249, 80,       72,       0,        0},
    {250, 96,       86,       157,      0},
    {251, 115,      103,      209,      0},
    {252, 138,      124,      272,      0},
    {253, 166,      149,      345,      0},
    {254, 199,      179,      431,      0},
    {255, 239,      215,      531,      0},
    {256, 287,      258,      644,      0},
    {257, 345,      497,      773,      0},
    {258, 414,      597,      917,      0},
    {259, 497,      716,      1079,     0},
    {260, 597,      859,      1259,     0},
    {261, 716,      1031,     1457,     0},
    {262, 859,      1238,     1676,     0},
    {263, 1031,     1486,     1915,     0},
    {264, 1238,     1783,     2176,     0},
    {265, 1486,     2139,     2459,     0},
    {266, 1783,     2567,     2766,     0},
    {267, 2139,     3081,     3098,     0},
    {268, 2567,     3697,     3455,     0},
    {269, 3081,     4437,     3839,     0},
    {270, 3697,     5324,     4250,     0},
    {271, 4437,     6389,     4689,     0},
    {272, 5324,     7667,     5157,     0},
    {273, 6389,     9200,     5656,     0},
    {274, 7667,     11041,    6186,     0},
    {275, 9200,     13249,    6748,     0},
    {276, 11041,    15899,    7343,     0},
    {277, 13249,    19079,    7973,     0},
    {278, 15899,    22894,    8637,     0},
    {279, 19079,    27473,    9337,     0},
    {280, 22894,    32968,    10074,    0},
    {281, 27473,    39562,    10848,    0},
    {282, 32968,    47475,    11661,    5},
    {283, 39562,    56970,    12514,    9},
    {284, 47475,    68364,    13408,    13},
    {285, 56970,    70,       14343,    17},
    {286, 68364,    82037,    15321,    21},
    {287, 82037,    98444,    16342,    25},
    {288, 98444,    118132,   17408,    29},
    {289, 118132,   141759,   18518,    33},
    {290, 141759,   170111,   19675,    37},
    {291, 170111,   204133,   20880,    41},
    {292, 204133,   244960,   22132,    45},
    {293, 244960,   293952,   23434,    49},
    {294, 293952,   352743,   24786,    53},
    {295, 352743,   423291,   800000,   57},
    {296, 423291,   507950,   27643,    61},
    {297, 507950,   609540,   29150,    65},
    {298, 609540,   731448,   1000000,  69},
    {299, 731448,   853361,   32328,    73},
    {300, 853361,   99,       34000,    90},
    {301, 20,       0,        0,        0},
    {302, 25,       12,       0,        0},
    {303, 32,       16,       0,        0},
    {304, 41,       20,       0,        0},
    {305, 53,       25,       48,       0},
    {306, 68,       32,       100,      0},
    {307, 86,       41,       185,      0},
    {308, 111,      53,       316,      0},
    {309, 141,      68,       506,      0},
    {310, 181,      86,       771,      0},
    {311, 231,      111,      1129,     0},
    {312, 295,      141,      1600,     0},
    {313, 377,      181,      2203,     0},
    {314, 482,      231,      2964,     0},
    {315, 616,      295,      3906,     0},
    {316, 787,      377,      5056,     0},
    {317, 1006,     804,      6444,     0},
    {318, 1285,     1028,     8100,     0},
    {319, 1642,     1313,     10055,    0},
    {320, 2098,     1006,     12345,    0},
    {321, 2680,     1285,     15006,    0},
    {322, 3424,     1642,     18075,    0},
    {323, 4374,     2098,     21592,    0},
    {324, 5588,     2680,     25600,    0},
    {325, 7139,     3424,     30140,    0},
    {326, 9121,     4374,     35260,    0},
    {327, 11652,    5588,     41006,    0},
    {328, 14885,    7139,     47427,    0},
    {329, 19016,    9121,     54574,    0},
    {330, 24293,    11652,    62500,    0},
    {331, 31035,    14885,    71259,    0},
    {332, 39647,    19016,    80908,    0},
    {333, 50649,    24293,    91506,    0},
    {334, 64705,    31035,    103112,   0},
    {335, 82661,    39647,    115788,   0},
    {336, 105599,   50649,    129600,   0},
    {337, 134903,   64705,    144611,   0},
    {338, 172339,   137871,   160890,   0},
    {339, 220163,   176130,   178506,   0},
    {340, 281258,   225006,   197530,   0},
    {341, 359307,   172339,   218037,   0},
    {342, 459015,   220163,   240099,   0},
    {343, 586392,   281258,   263796,   0},
    {344, 749116,   359307,   289204,   0},
    {345, 956995,   459015,   316406,   0},
    {346, 1222561,  586392,   345482,   0},
    {347, 1561822,  749116,   376518,   0},
    {348, 1995228,  1596182,  409600,   0},
    {349, 2548904,  2039123,  444814,   0},
    {350, 3256225,  2604980,  482253,   20},
    {351, 4159828,  1995228,  522006,   25},
    {352, 5314181,  2548904,  564167,   30},
    {353, 6788866,  3256225,  608833,   35},
    {354, 8672776,  6938220,  656100,   40},
    {355, 11079472, 8863577,  706066,   45},
    {356, 14154025, 11323220, 758834,   55},
    {357, 18081767, 8672776,  814506,   66},
    {358, 23099458, 12187419, 873186,   77},
    {359, 29509558, 15569427, 934981,   88},
    {360, 37565009, 31304174, 1000000,  99},
};

// Regeneration of the elites (61-120) and bosses (121-180), set row by row.
constexpr int32_t kPerSecHp[120] = {
         0,      0,      0,      0,      0,      0,      0,      0,      0,    157,  // 61-70
       209,    272,    345,    431,    531,    644,    773,    917,   1079,   1259,  // 71-80
      1457,   1676,   1915,   2176,   2459,   2766,   3098,   3455,   3839,   4250,  // 81-90
      4689,   5157,   5656,   6186,   6748,   7343,   7973,   8637,   9337,  10074,  // 91-100
     10848,  11661,  12514,  13408,  14343,  15321,  16342,  17408,  18518,  19675,  // 101-110
     20880,  22132,  23434,  24786,  80000,  27643,  29150, 100000,  32328,  34000,  // 111-120
         0,      0,      0,      0,     65,    112,    178,    266,    380,    521,  // 121-130
       693,    900,   1145,   1430,   1759,   2135,   2561,   3040,   3575,   4170,  // 131-140
      4828,   5551,   6343,   7207,   8146,   9163,  10261,  11444,  12715,  14076,  // 141-150
     15531,  17083,  18735,  20491,  22352,  24324,  26408,  28607,  30926,  33366,  // 151-160
     35932,  38625,  41451,  44410,  47508,  50746,  54128,  57657,  61336,  65168,  // 161-170
     69157,  73306,  77617,  82094,  86739,  91557,  96550, 101722, 107074, 112612,  // 171-180
};

// Critical chance and damage; every row not listed holds neither.
struct CriticalRow {
    // Unlike the tower rows these are searched by Id, so gaps are allowed and the order does not
    // affect the result. If an Id stood twice, the first row would win.
    int32_t Id;
    int32_t Critical, CriticalDmg;
};
// Story rows and tower copies share this list but have separate entries: a copy does not inherit
// from the row 180 below it. Row 179 has a chance of 33, its copy 359 has 100. Either figure may
// be zero alone, as in rows 60 and 292.
constexpr CriticalRow kCritical[] = {
  // Id   Critical  CriticalDmg
    {5,   7,        120},
    {11,  5,        150},
    {17,  10,       200},
    {23,  6,        220},
    {29,  5,        250},
    {35,  7,        200},
    {41,  8,        250},
    {47,  9,        300},
    {53,  10,       320},
    {59,  12,       350},
    {60,  2,        0},
    {65,  6,        175},
    {71,  7,        205},
    {77,  8,        235},
    {83,  9,        265},
    {89,  10,       295},
    {95,  12,       325},
    {101, 13,       355},
    {104, 13,       370},
    {107, 14,       385},
    {110, 15,       400},
    {113, 15,       415},
    {116, 16,       430},
    {119, 16,       445},
    {125, 11,       225},
    {131, 13,       255},
    {137, 15,       285},
    {143, 17,       315},
    {149, 19,       345},
    {155, 21,       375},
    {158, 22,       390},
    {161, 23,       405},
    {164, 24,       420},
    {167, 25,       435},
    {170, 26,       450},
    {173, 27,       465},
    {175, 60,       400},
    {176, 80,       450},
    {177, 90,       500},
    {178, 99,       600},
    {179, 33,       700},
    {180, 33,       1000},
    {185, 7,        120},
    {190, 16,       310},
    {191, 5,        150},
    {197, 10,       200},
    {200, 19,       320},
    {203, 6,        220},
    {209, 5,        250},
    {210, 15,       330},
    {215, 7,        200},
    {220, 18,       340},
    {221, 8,        250},
    {227, 9,        300},
    {230, 21,       350},
    {233, 10,       320},
    {239, 12,       350},
    {240, 2,        0},
    {245, 6,        175},
    {250, 20,       370},
    {251, 7,        205},
    {257, 8,        235},
    {260, 16,       380},
    {263, 9,        265},
    {269, 10,       295},
    {270, 19,       300},
    {275, 12,       325},
    {280, 15,       310},
    {281, 13,       355},
    {284, 13,       370},
    {287, 14,       385},
    {288, 16,       300},
    {290, 15,       400},
    {292, 0,        5000},
    {293, 15,       415},
    {296, 16,       430},
    {297, 0,        2000},
    {299, 16,       445},
    {305, 11,       225},
    {306, 20,       300},
    {310, 17,       340},
    {311, 13,       255},
    {315, 15,       300},
    {317, 15,       285},
    {320, 20,       350},
    {323, 17,       315},
    {325, 18,       310},
    {329, 19,       345},
    {330, 16,       360},
    {335, 26,       375},
    {338, 22,       390},
    {340, 19,       370},
    {341, 23,       405},
    {344, 24,       420},
    {345, 17,       330},
    {347, 25,       435},
    {350, 26,       450},
    {351, 16,       300},
    {352, 17,       310},
    {353, 27,       465},
    {355, 60,       400},
    {356, 80,       450},
    {357, 90,       500},
    {358, 99,       600},
    {359, 100,      700},
    {360, 100,      1000},
};

// Skills of the story monsters; rows not listed have none. 73139 and 74100 are no skills, and stay as stored.
struct SkillRow {
    // Story ids only, 1 to 180. Tower copies reach this list through TowerSkills, which subtracts
    // 180 first.
    int32_t Id;
    std::vector<int32_t> SkillList;
};
// The vectors allocate memory, so this array is const and not constexpr and is built when the
// program starts. Code that runs in another file's static initialisation could call Monster()
// before it is ready.
const SkillRow kSkills[] = {
  // Id   SkillList
    {3,   {55}},
    {5,   {56}},
    {7,   {57}},
    {9,   {190}},
    {11,  {59}},
    {13,  {60}},
    {15,  {192}},
    {17,  {65}},
    {19,  {66}},
    {21,  {190}},
    {23,  {69}},
    {25,  {70}},
    {27,  {193}},
    {29,  {72}},
    {31,  {73}},
    {33,  {190}},
    {35,  {75}},
    {36,  {77}},
    {39,  {192}},
    {41,  {79}},
    {43,  {80}},
    {45,  {193}},
    {47,  {83}},
    {49,  {84}},
    {51,  {92, 93, 94}},
    {53,  {86}},
    {55,  {87}},
    {57,  {88, 89}},
    {59,  {90, 91}},
    {60,  {70, 192}},
    {62,  {95}},
    {64,  {96}},
    {66,  {97}},
    {68,  {98}},
    {69,  {192}},
    {70,  {100}},
    {72,  {73139}},
    {74,  {104}},
    {76,  {105}},
    {78,  {108}},
    {80,  {110}},
    {81,  {193}},
    {82,  {138}},
    {84,  {65}},
    {86,  {66}},
    {88,  {67}},
    {90,  {190}},
    {92,  {71}},
    {94,  {73}},
    {96,  {192}},
    {98,  {76}},
    {100, {76, 77}},
    {104, {78, 79}},
    {110, {137, 138}},
    {125, {80}},
    {127, {81}},
    {129, {82}},
    {131, {83}},
    {133, {84}},
    {135, {85}},
    {137, {86}},
    {138, {80, 87}},
    {139, {87}},
    {140, {82, 89}},
    {141, {88}},
    {142, {84, 91}},
    {143, {89}},
    {144, {86, 93}},
    {145, {90}},
    {146, {88, 95}},
    {147, {74100}},
    {148, {90, 97}},
    {149, {59, 76, 95}},
    {150, {92, 99}},
    {151, {92}},
    {152, {94, 81}},
    {153, {93}},
    {154, {96, 83}},
    {155, {94}},
    {156, {56, 67, 86}},
    {157, {57, 69, 87}},
    {158, {58, 70, 88}},
    {159, {59, 71, 89}},
    {160, {99, 88, 89}},
    {161, {61, 73, 91}},
    {162, {65, 74, 92}},
    {163, {66, 75, 93}},
    {164, {67, 77, 94}},
    {165, {69, 78, 95}},
    {166, {70, 79, 96}},
    {167, {71, 80, 97}},
    {168, {72, 81, 98}},
    {169, {73, 82, 99}},
    {170, {74, 83, 100}},
    {171, {75, 84, 102}},
    {172, {77, 86, 104}},
    {173, {78, 87, 105}},
    {174, {78, 82, 57}},
    {175, {94, 74, 85}},
    {176, {65, 55, 58}},
    {177, {67, 79, 57}},
    {178, {100, 65, 58}},
    {179, {95, 92, 91}},
    {180, {96, 67, 57}},
};

// floor(base * (num / den)^n), exactly: the power in whole numbers of any size, then n floor divisions.
int64_t ExactPowerFloor(int64_t base, uint32_t num, uint32_t den, int n) {
    // Each digit stays below 10^9, so a digit times a 32-bit factor plus the carry fits in 64
    // bits.
    std::vector<uint32_t> digits;  // little-endian, base 10^9
    // A base of zero or less leaves the vector empty, and the result is then 0. The bases used
    // here, 25 to 50000, each fill one digit.
    for (int64_t b = base; b > 0; b /= 1000000000) digits.push_back(static_cast<uint32_t>(b % 1000000000));
    // All multiplications come before the first division, so nothing is rounded while the power
    // grows. With n = 0 both loops are skipped and the base comes back unchanged, which the curves
    // use for their first level.
    for (int i = 0; i < n; ++i) {
        uint64_t carry = 0;
        for (auto& d : digits) {
            const uint64_t v = uint64_t{d} * num + carry;
            d = static_cast<uint32_t>(v % 1000000000);
            carry = v / 1000000000;
        }
        // The carry left over is always below num, so with the factors 5 and 6 used here this adds
        // at most one digit. It runs after the loop over the digits because push_back could
        // invalidate that loop's iterators.
        while (carry > 0) {
            digits.push_back(static_cast<uint32_t>(carry % 1000000000));
            carry /= 1000000000;
        }
    }
    // Dividing n times by den and dropping the remainder each time gives the same whole part as
    // one division by den^n. For base 25, 6/5 and n = 5: 25 * 7776 = 194400, then 38880, 7776,
    // 1555, 311, 62; the true value is 62.208.
    for (int i = 0; i < n; ++i) {
        uint64_t rest = 0;
        // Long division runs from the highest digit down, hence the reverse iterators.
        for (auto d = digits.rbegin(); d != digits.rend(); ++d) {
            // rest is below den, so v is below den * 10^9: it fits in 64 bits, and the quotient
            // fits in one digit.
            const uint64_t v = rest * 1000000000 + *d;
            *d = static_cast<uint32_t>(v / den);
            // The remainder moves on to the next lower digit. What is left after the lowest one is
            // dropped, and that is the floor.
            rest = v % den;
        }
    }
    int64_t value = 0;
    // Divisions can leave zeros in the highest digits; they add nothing here. The final value must
    // fit in int64_t, though the digits in between may be far larger.
    for (auto d = digits.rbegin(); d != digits.rend(); ++d) value = value * 1000000000 + *d;
    return value;
}

// The base curves of the story rows, indexed by level 1 to 60.
struct Curves {
    // Index 0 is never assigned or read, so a level can be used directly as the index; that is why
    // there are 61 places for 60 levels.
    double hp[61], atk[61], def[61], magicDef[61], eliteDef[61], eliteMagicDef[61], bossDef[61], bossMagicDef[61];
};

// Builds eight curves in one pass. Each begins with preset values and then multiplies the level
// before it, so levels must be filled in ascending order. Fractions stay in the arrays; Monster()
// applies the group factors and takes the whole part later.
Curves StoryCurves() {
    Curves c{};
    // The size of each preset array must agree with the limit in its formula in the loop below,
    // since level L reads index L - 1. A higher limit would read past the end, and an array
    // declared larger than its list would be padded with zeros.
    static constexpr double kHp[20] = {150,  225,  300,  450,  600,   900,   1200,  1500,  2250,  3000,
                                       3750, 4500, 6000, 7500, 9000, 12000, 13500, 15000, 16500, 19800};
    static constexpr double kAtk[31] = {3,   5,   10,  15,  20,  30,  40,  60,  80,   120,  160,  200,  250,  300,  350, 400,
                                        450, 500, 550, 600, 650, 700, 800, 900, 1000, 1100, 1200, 1400, 1600, 1800, 2000};
    static constexpr double kDef[24] = {1,   7,   15,  20,  25,  30,  35,  40,  50,  80,   150,  250,
                                        350, 450, 500, 550, 600, 650, 700, 800, 900, 1000, 1100, 1200};
    static constexpr double kMagicDef[21] = {10,  20,  60,  80,  110, 120, 150, 200, 300,  350, 400,
                                             450, 550, 600, 650, 700, 800, 900, 1000, 1100, 1200};
    static constexpr double kEliteMagicDef[25] = {0,  0,  0,  60, 0,  0,  0,  0,   70,  0,   5,   10, 10,
                                                  15, 100, 10, 20, 30, 40, 60, 80, 120, 160, 240, 320};
    for (int L = 1; L <= 60; ++L) {
        // Level 21 is 19800 * 1.3 = 25740, level 22 is 30888 and level 23 is 37065.6. The .6 is
        // kept and goes on into level 24.
        c.hp[L] = L <= 20 ? kHp[L - 1] : c.hp[L - 1] * (L == 21 ? 1.3 : L <= 30 ? 1.2 : L <= 37 ? 1.3 : 1.15);
        // The presets end at 2000 on level 31; level 32 is then 2200 and level 33 is 2420. The
        // slower factor 1.06 starts with level 41.
        c.atk[L] = L <= 31 ? kAtk[L - 1] : c.atk[L - 1] * (L <= 40 ? 1.1 : 1.06);
        c.def[L] = L <= 24 ? kDef[L - 1] : c.def[L - 1] * 1.1;
        c.magicDef[L] = L <= 21 ? kMagicDef[L - 1] : c.magicDef[L - 1] * 1.1;
        // Level 19 needs its own start value, because multiplying the zero of level 18 would keep
        // the curve at zero. It continues with 96 and 115.2.
        c.eliteDef[L] = L <= 18 ? 0 : L == 19 ? 80 : c.eliteDef[L - 1] * 1.2;
        // The presets end at 320 on level 25, so level 26 is 384 and level 27 is 460.8, stored as
        // 460.
        c.eliteMagicDef[L] = L <= 25 ? kEliteMagicDef[L - 1] : c.eliteMagicDef[L - 1] * 1.2;
        // Levels 1 to 4 are 20, 24, 28.8 and 34.56, so the level 4 boss stores 34. Rounding at
        // each level would give 28 * 1.2 = 33.6 and store 33.
        c.bossDef[L] = L == 1 ? 20 : c.bossDef[L - 1] * (L <= 48 ? 1.2 : 1.1);
        c.bossMagicDef[L] = L == 1 ? 25 : c.bossMagicDef[L - 1] * (L <= 48 ? 1.2 : 1.1);
    }
    return c;
}

// The value must fit in int32_t, as casting a larger double is undefined. Hit points therefore do
// not go through here but are cast to int64_t by the caller.
int32_t Whole(double value) { return static_cast<int32_t>(std::floor(value)); }

// The tests run upwards, so each line covers only the levels the earlier ones left. The pieces run
// 2000 to 1900, 1800 to 1200, 1150 to 900, 890 to 770 and 765 to 635 at level 60. Level 1 stands
// apart at 20000.
int32_t OrdinarySpeed(int L) {
    if (L == 1) return 20000;
    if (L <= 7) return 2000 - 20 * (L - 2);
    if (L <= 14) return 1800 - 100 * (L - 8);
    if (L <= 20) return 1150 - 50 * (L - 15);
    if (L <= 33) return 890 - 10 * (L - 21);
    return 765 - 5 * (L - 34);
}

// Elites and bosses share these steps. After level 1 each step lasts 14 levels and is 100 lower
// than the one before; the last, 600, covers levels 58 to 60.
int32_t StrongSpeed(int L) {
    return L == 1 ? 20000 : L <= 15 ? 1000 : L <= 29 ? 900 : L <= 43 ? 800 : L <= 57 ? 700 : 600;
}

// The tower copies' attack: a curve per group, with single rows holding a preset value.
int32_t TowerAttack(int group, int L) {
    // A level within the group, not a row id, and the attack it holds.
    struct Preset {
        int level;
        int32_t value;
    };
    // One list per group, in the order ordinary, elite, boss. The group is used as an index
    // without a check and must be 0, 1 or 2.
    static const std::vector<Preset> kPresets[3] = {
        {{11, 500}, {20, 2000}, {33, 20000}, {46, 200000}, {54, 1000000}, {60, 5000000}},
        {{27, 120000}, {35, 500000}, {41, 2000000}, {49, 7000000}, {57, 30000000}, {60, 50000000}},
        {{8, 10000}, {17, 80000}, {26, 600000}, {32, 2000000}, {39, 10000000}, {46, 50000000}, {52, 210000000},
         {56, 500000000}, {60, 1000000000}},
    };
    // Presets are tried first and replace the curve for that one level only; the curve does not
    // continue from them. In group 0 level 10 has 154, level 11 has the preset 500, and level 12
    // is back on the curve with 222.
    for (const Preset& p : kPresets[group]) {
        if (p.level == L) return p.value;
    }
    // The first levels of each group, before its curve begins. The array sizes must match the
    // limits tested in the switch.
    static constexpr int32_t kStart0[4] = {5, 10, 20, 40};
    static constexpr int32_t kStart1[7] = {10, 30, 80, 150, 300, 800, 1200};
    static constexpr int32_t kStart2[6] = {30, 50, 150, 1000, 2000, 3000};
    switch (group) {
        // The exponent here is the level itself, so the curve enters at level 5 with 25 * 1.2^5 =
        // 62. The other two groups count from the first level of their curve.
        case 0: return L <= 4 ? kStart0[L - 1] : static_cast<int32_t>(ExactPowerFloor(25, 6, 5, L));
        // Level 8 has exponent 0 and gives 2000 exactly; level 9 gives 2400.
        case 1: return L <= 7 ? kStart1[L - 1] : static_cast<int32_t>(ExactPowerFloor(2000, 6, 5, L - 8));
        // Level 7 gives 5000, and level 9 gives 7812 from 7812.5. The highest value taken from
        // this curve, at level 59, is about 547 million, so the cast to int32_t holds; level 60 is
        // a preset.
        default: return L <= 6 ? kStart2[L - 1] : static_cast<int32_t>(ExactPowerFloor(5000, 5, 4, L - 7));
    }
}

// Ten blocks of 24 ids carry resistance to critical hits at nine fixed offsets; the block at 172 runs on into the
// tower copies.
int32_t AntiCritical(int32_t id) {
    // Neighbouring starts lie at least 27 apart and a block spans 24 ids, so blocks never overlap
    // and an id matches at most once. Closer starts would let the earlier block win. The last
    // block ends at 357, within the tower copies.
    static constexpr int32_t kStarts[10] = {37, 76, 109, 144, 172, 204, 232, 269, 296, 334};
    // Offsets and values are read in pairs by the same index, so they must change together.
    static constexpr int32_t kOffsets[9] = {0, 4, 7, 11, 14, 17, 19, 22, 23};
    static constexpr int32_t kValues[9] = {14, 80, 20, 30, 50, 90, 21, 22, 15};
    for (int32_t start : kStarts) {
        for (int k = 0; k < 9; ++k) {
            // Id 41 is 37 + 4 and gets 80. Id 183 is 172 + 11 and gets 30, although it is already
            // a tower copy.
            if (id == start + kOffsets[k]) return kValues[k];
        }
    }
    return 0;
}

// Linear search for any row type with an Id member. It returns a pointer into the caller's array,
// so nothing is copied and the pointer lives as long as that array. The caller must handle
// nullptr, which means the id is not listed.
template <class Row>
const Row* FindRow(const Row* first, const Row* last, int32_t id) {
    // last is one past the final row, as std::end gives it, and is never read.
    for (const Row* row = first; row != last; ++row) {
        if (row->Id == id) return row;
    }
    return nullptr;
}

// Returns a copy, so callers may change the list without touching kSkills.
std::vector<int32_t> StorySkills(int32_t id) {
    const SkillRow* row = FindRow(std::begin(kSkills), std::end(kSkills), id);
    // An unlisted id is normal and gives an empty list. Its type is spelled out because both sides
    // of the conditional need a common type.
    return row ? row->SkillList : std::vector<int32_t>{};
}

// A tower copy learns its story row's skills without the ranged attacks, and with the sword styles as a fist skill.
std::vector<int32_t> TowerSkills(int32_t id) {
    // Three copies get a fixed list that skips the filter below. Row 252 copies row 72, whose
    // stored entry is 73139.
    if (id == 252) return {73, 76};
    // Differs from story row 149 in the first skill only: 99 instead of 59.
    if (id == 329) return {99, 76, 95};
    // Differs from story row 160 in the first skill only: 59 instead of 99.
    if (id == 340) return {59, 88, 89};
    std::vector<int32_t> skills;
    // The argument is the tower id, and the story row is found here by subtracting 180. A caller
    // that subtracted it as well would look up the wrong row.
    for (int32_t skill : StorySkills(id - 180)) {
        // Removing a skill can leave the list empty: row 9 has only 190, so copy 189 has none. Row
        // 60 with 70 and 192 leaves copy 240 with 70.
        if (skill == 190 || skill == 192 || skill == 193) continue;
        // Order is kept and repeats are not merged: row 110 with 137 and 138 becomes 76 twice in
        // copy 290.
        skills.push_back(skill == 137 || skill == 138 ? 76 : skill);
    }
    return skills;
}

}  // namespace

// Adds the rows in id order in three parts: story rows from the curves, tower copies from exact
// powers and kTower, then nine literal rows. The parts share only the table and the critical
// lookup, yet copies depend on story ids through the fixed distance of 180, so renumbering one
// part means changing the other.
void ConfigData::Monster() {
    // 180 story rows, 180 copies and 9 single rows make 369.
    auto& table = NewTable<PlanTable::Monster>(369);
    // Computed once and read by all three story groups, so a change to a shared curve moves elites
    // and bosses along with the ordinary monsters.
    const Curves c = StoryCurves();
    // Returns by value, so an unlisted id can be answered with a fresh row of zeros and the
    // callers need no null check.
    auto critical = [](int32_t id) {
        const CriticalRow* row = FindRow(std::begin(kCritical), std::end(kCritical), id);
        return row ? *row : CriticalRow{id, 0, 0};
    };

    for (int32_t id = 1; id <= 180; ++id) {
        // Subtracting 1 first keeps the last row of a group in its group: id 60 gives group 0 and
        // level 60, id 61 gives group 1 and level 1.
        const int group = (id - 1) / 60;  // ordinary, elite, boss
        const int L = (id - 1) % 60 + 1;
        static constexpr int kHpFactor[3] = {1, 4, 16};
        static constexpr int kAtkFactor[3] = {1, 2, 6};
        // The factor is applied before the floor. At level 23 the curve holds 37065.6: the boss
        // gets 593049, where 16 times the stored 37065 would be 593040.
        const auto hp = static_cast<int64_t>(std::floor(kHpFactor[group] * c.hp[L]));
        // Same order as for hit points: level 35 holds 2928.2, so the elite stores 5856 and the
        // boss 17569, not 6 * 2928 = 17568.
        const int32_t atk = Whole(kAtkFactor[group] * c.atk[L]);
        int32_t def = 0;
        int32_t magicDef = 0;
        int32_t perSecHp = 0;
        if (group == 0) {
            def = Whole(c.def[L]);
            magicDef = Whole(c.magicDef[L]);
            // Regeneration starts at level 23 as the defence of 21 levels below; three earlier levels have a little.
            perSecHp = L >= 23 ? Whole(c.magicDef[L - 21]) : L == 7 ? 20 : L == 15 ? 40 : L == 19 ? 50 : 0;
        } else {
            // Elites and bosses have defence curves of their own, not multiples of the ordinary
            // one, so no factor applies here.
            def = Whole(group == 1 ? c.eliteDef[L] : c.bossDef[L]);
            magicDef = Whole(group == 1 ? c.eliteMagicDef[L] : c.bossMagicDef[L]);
            // Ids 61 to 180 map to places 0 to 119. The lookup must stay in this branch, as an
            // ordinary id would give a negative index.
            perSecHp = kPerSecHp[id - 61];
        }
        const std::string name(PlanTable::Lore::MonsterName(id));
        const CriticalRow crit = critical(id);
        // name fills both Name and Icon, atk fills both Atk and Skill, and the 0 is DmgReturn:
        // story rows reflect nothing.
        table.Add({{id}, name, name, L, group == 0 ? OrdinarySpeed(L) : StrongSpeed(L), hp, atk, atk, def, magicDef, 0,
                   perSecHp, AntiCritical(id), crit.Critical, crit.CriticalDmg, StorySkills(id)});
    }

    for (int32_t id = 181; id <= 360; ++id) {
        // The same split as for the story rows, counted from 181, so a copy has the group and
        // level of the row it copies.
        const int group = (id - 181) / 60;
        const int L = (id - 181) % 60 + 1;
        static constexpr int64_t kHpBase[3] = {2000, 10000, 50000};
        // Level 1 holds the base itself; id 183, at level 3, has 2000 * 1.44 = 2880. Level 60 of
        // the third group reaches about 2.35 billion, more than int32_t can hold.
        const int64_t hp = ExactPowerFloor(kHpBase[group], 6, 5, L - 1);
        const int32_t atk = TowerAttack(group, L);
        // Direct access by position, which relies on kTower being complete and in id order.
        const TowerRow& t = kTower[id - 181];
        const std::string name = std::string(PlanTable::Lore::MonsterName(id - 180)) + "(塔)";
        // Looked up with the copy's own id, as is AntiCritical below; only the name and the skills
        // are taken from the story row.
        const CriticalRow crit = critical(id);
        // Icon gets the plain story name without the suffix, so it matches the story row's Icon.
        // The speed is 2000 on every copy, whatever its level.
        table.Add({{id}, name, std::string(PlanTable::Lore::MonsterName(id - 180)), L, 2000, hp, atk, atk, t.Def,
                   t.MagicDef, t.DmgReturn, t.PerSecHp, AntiCritical(id), crit.Critical, crit.CriticalDmg,
                   TowerSkills(id)});
    }

    // The name of row 180 serves as its icon too, so the sect boss follows if that name changes.
    const std::string lastBossHead(PlanTable::Lore::MonsterName(180));
    // The sect boss wears the last boss's head and is the one row whose skill figure differs from its attack.
    //         Id     Name        Icon          Level Speed Hp            Atk  Skill Def    MagicDef DmgReturn PerSecHp AntiCtrical Critical CriticalDmg SkillList
    table.Add({{361}, "门派BOSS", lastBossHead,   99,   2000, 9000000000,   5,   0,    5,     5,       0,        0,       0,          0,       0,          {}});
    // Rows 362 to 368 repeat the skill lists of story bosses 174 to 180 in order, but as literals:
    // a change in kSkills does not reach them. Their hit points exceed the 32-bit range, and their
    // critical figures are written here and not looked up.
    table.Add({{362}, "独眼神龙", "独眼神龙1",  99,   8000, 10000000000,  800, 800,  5000,  5000,    40,       0,       0,          5,       1200,       {78, 82, 57}});
    table.Add({{363}, "疤面飞天", "疤面飞天1",  99,   8000, 15000000000,  800, 800,  8000,  5000,    40,       0,       0,          5,       1200,       {94, 74, 85}});
    table.Add({{364}, "断背三爷", "断背三爷1",  99,   8000, 20000000000,  800, 800,  20000, 5000,    40,       0,       0,          5,       1200,       {65, 55, 58}});
    table.Add({{365}, "白莲魔女", "白莲魔女1",  99,   8000, 30000000000,  800, 800,  50000, 5000,    40,       0,       0,          30,      1200,       {67, 79, 57}});
    table.Add({{366}, "叛军统领", "叛军统领1",  99,   8000, 20000000000,  800, 800,  5000,  5000,    40,       0,       0,          5,       1200,       {100, 65, 58}});
    table.Add({{367}, "邪教教主", "邪教教主1",  99,   8000, 50000000000,  800, 800,  5000,  5000,    40,       0,       0,          5,       1200,       {95, 92, 91}});
    table.Add({{368}, "异域道长", "异域道长1",  99,   8000, 10000000000,  800, 800,  5000,  5000,    40,       0,       0,          5,       1200,       {96, 67, 57}});
    // Carries the skills of story boss 178 plus 98, and is the only one of these nine rows that
    // regenerates.
    table.Add({{369}, "门派首领", "左护法1",    99,   2000, 50000,        2000, 2000, 2000, 2000,    0,        1000,    0,          15,      1000,       {100, 65, 58, 98}});
}
