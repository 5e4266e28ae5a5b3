/*
 * Shows the daily welfare gold and the donations left, and sends the welfare claim. In both
 * dialogs Awake binds the buttons, while OnEnable writes the text afresh from ServerData each time
 * the dialog is shown. The gold shown is the client's own calculation; the claim sends no amount.
 */
#include "items/sect/welfare_dialogs.h"

#include <fmt/format.h>

#include "engine/controls/text.h"
#include "engine/scene/node.h"
#include "items/sect/sect_rules.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "tables/tables.h"
#include "toolkit/number_format.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

void GetWelfareDialog::Awake() {
    engine::Node& self = GetNode();
    if (engine::Node* close = self.Find("Close")) Utils::Btn(*close, [] { UIManager::CloseSecondaryPage(); });
    if (engine::Node* ok = self.Find("OK"))
        Utils::Btn(*ok, [] {
            if (!LogicService::instance || !LogicService::instance->net) return;
            // The client checks nothing: the server refuses a second claim of the day, or one without a sect, and
            // the answer changes nothing here.
            LogicService::instance->net->SendAndListen<LogicSer::ReqMenPaiReward, LogicSer::ResMenPaiReward>(
                LogicSer::MsgId::MenPaiReward, [](const auto&) {});
        });
}

void GetWelfareDialog::OnEnable() {
    auto* welfare = Utils::FindQuietly<engine::Text>(GetNode(), "Welfare");
    if (!welfare) return;
    // Without sect data the rank falls to 0, so the text still names one unit: at a unit of 1000,
    // rank 0 works out at 1000 and rank 4 at 5000.
    const int32_t rank = ServerData::menPaiData ? static_cast<int32_t>(ServerData::menPaiData->MenPaiLv) : 0;
    welfare->text = "每日获得" +
                    UtilsExtend::NumShowChinese(sect::WelfareGold(ConfigManager::GetGlobalData().MenPaiReward, rank)) +
                    "金币";
}

void DonateDialog::Awake() {
    engine::Node& self = GetNode();
    if (engine::Node* close = self.Find("Close")) Utils::Btn(*close, [] { UIManager::CloseSecondaryPage(); });
    // No donation exists yet: the buttons stand there and do nothing.
    for (const char* path : {"Item01/OK", "Item02/OK", "Item03/OK"})
        if (engine::Node* ok = self.Find(path)) Utils::Btn(*ok, [] {});
}

void DonateDialog::OnEnable() {
    auto* tip = Utils::FindQuietly<engine::Text>(GetNode(), "Tip");
    if (!tip) return;
    const auto& player = ServerData::GetRoleData();
    // Missing role or sect data shows as 0 left; the 3 in the text is fixed and does not come from
    // the data.
    const int32_t left = player && player->RoleMenPaiData ? player->RoleMenPaiData->LeftBuildTime : 0;
    tip->text = fmt::format("今日可捐献次数：{}/3", left);
}
