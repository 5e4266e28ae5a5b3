// The secondary pages and dialogs that open over the main panels, by type, and the names their frames give them.
#pragma once

#include <array>
#include <string_view>

enum class PageType {
    Tower = 0,
    InstanceBattle = 1,
    TowerBattle = 2,
    MasterHome = 3,
    MasterHomeBattle = 4,
    Setting = 5,
    GoodsInfo = 6,
    SkillPage = 7,
    CountSelect = 8,
    DrugPage = 9,
    GetWelfare = 10,
    Donate = 11,
    ZHUJIANTAI = 12,
    GMPage = 13,
    ShopPage = 14,
    ZhenBaoGe = 15,
    WorldBoss = 16,
    AwardListPage = 17,
    MailBoxPage = 18,
    MailPage = 19,
    RankPage = 20,
    SignInPage = 21,
    CangBaoGe = 22,
    YanWuChange = 23,
    MenPaiOption = 24,
};

inline constexpr int kPageTypeCount = 25;

// The enumeration value's own name ("Setting"); a page instance inside its frame is named so.
std::string_view PageTypeName(PageType type);

// Where a frame's Return button goes.
enum class ButtonPlace { None = 0, Left_Top = 1, Left_Bottom = 2 };
