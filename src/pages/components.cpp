/*
 * Connects the page classes to layers that do not know them. RegisterComponents enters each
 * component type in the engine's registry under a string name, then fills the hook of the
 * world-boss page and the set of top-bar hooks with small functions that forward to the pages. The
 * hooks capture nothing and look up their target at each call, so they stay usable while pages
 * come and go.
 */
#include "pages/components.h"

#include "battle/challenges/world_boss_page.h"
#include "engine/templates/templates.h"
#include "pages/chat/chat_list.h"
#include "pages/home/home_page.h"
#include "pages/login/account_dialogs.h"
#include "pages/login/brid.h"
#include "pages/login/create_role_page.h"
#include "pages/login/new_login_page.h"
#include "pages/login/role_select_page.h"
#include "pages/login/server_select.h"
#include "pages/mail/mail_box_page.h"
#include "pages/main/battle_cnt_fly.h"
#include "pages/main/top_ui.h"
#include "pages/ranks/rank_page.h"
#include "pages/rewards/sign_in_page.h"
#include "pages/settings/option_page.h"
#include "pages/settings/setting_page.h"
#include "ui/top_bar_hooks.h"

namespace pages {

// Must run before anything looks up one of these names or uses one of the hooks. The reward list
// type is a static member, so the world-boss hook can set it while no reward page exists.
void RegisterComponents() {
    // The template argument and the string are independent, and the compiler does not check that
    // they agree. When a class is renamed, a lookup by the old string keeps working only if the
    // string is left alone.
    engine::ComponentRegistry::Register<NewLoginPage>("NewLoginPage");
    engine::ComponentRegistry::Register<NoticeDialog>("NoticeDialog");
    engine::ComponentRegistry::Register<SignUpDialog>("SignUpDialog");
    engine::ComponentRegistry::Register<ChangePwdDialog>("ChangePwdDialog");
    engine::ComponentRegistry::Register<Brid>("Brid");
    engine::ComponentRegistry::Register<ServerSelect>("ServerSelect");
    engine::ComponentRegistry::Register<ServerItem>("ServerItem");
    engine::ComponentRegistry::Register<RoleSelectPage>("RoleSelectPage");
    engine::ComponentRegistry::Register<PlayerItemInfo>("PlayerItemInfo");
    engine::ComponentRegistry::Register<CreateRolePage>("CreateRolePage");
    engine::ComponentRegistry::Register<TopUI>("TopUI");
    engine::ComponentRegistry::Register<BattleCntFly>("BattleCntFly");
    engine::ComponentRegistry::Register<HomePage>("HomePage");
    engine::ComponentRegistry::Register<SettingPage>("SettingPage");
    engine::ComponentRegistry::Register<OptionPage>("OptionPage");
    engine::ComponentRegistry::Register<MailBoxPage>("MailBoxPage");
    engine::ComponentRegistry::Register<MailPage>("MailPage");
    engine::ComponentRegistry::Register<MailItem>("MailItem");
    engine::ComponentRegistry::Register<ChatList>("ChatList");
    engine::ComponentRegistry::Register<SignInPage>("SignInPage");
    engine::ComponentRegistry::Register<DayItem>("DayItem");
    engine::ComponentRegistry::Register<EveryDay>("EveryDay");
    engine::ComponentRegistry::Register<RankPage>("RankPage");
    engine::ComponentRegistry::Register<RankItem>("RankItem");
    engine::ComponentRegistry::Register<AwardListPage>("AwardListPage");
    engine::ComponentRegistry::Register<AwardItem>("AwardItem");
    // The world-boss page sits below the pages and cannot see the reward list; it tells it which list to show here.
    WorldBossPage::SetAwardListType = [](const std::string& listType) { AwardListPage::_listType = listType; };
    // What the client state asks of the top bar and its combat-power popup reaches them when they are built.
    TopBar::Install({
        [] {
            // The functions are matched to their hooks by position. This one and the next have the
            // same signature, so swapping them would still compile and would flash the level where
            // the bar should show. A call made while no bar exists is dropped, not queued for the
            // next one.
            if (TopUI* bar = TopUI::GetInstance()) bar->Show();
        },
        [] {
            if (TopUI* bar = TopUI::GetInstance()) bar->FlashRoleLevel();
        },
        [](int32_t itemId, int64_t count) {
            if (TopUI* bar = TopUI::GetInstance()) bar->GoodsAnimation(itemId, count);
        },
        [](const LogicSer::Attribute& attribute) {
            // Show needs a live popup and is skipped without one, while the baseline in the next
            // function is set through a static call and so is not lost when the popup is absent.
            if (auto* popup = BattleCntFly::instance.Get()) popup->Show(attribute);
        },
        [](const LogicSer::Attribute& attribute) { BattleCntFly::SetBaseline(attribute); },
    });
}

}  // namespace pages
