#include "pages/components.h"

#include "engine/templates/templates.h"
#include "pages/home/home_page.h"
#include "pages/login/account_dialogs.h"
#include "pages/login/brid.h"
#include "pages/login/create_role_page.h"
#include "pages/login/new_login_page.h"
#include "pages/login/role_select_page.h"
#include "pages/login/server_select.h"
#include "pages/main/battle_cnt_fly.h"
#include "pages/main/top_ui.h"

namespace pages {

void RegisterComponents() {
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
}

}  // namespace pages
