/*
 * Asks before leaving the sect and sends the request only once the question is confirmed. Start
 * binds both buttons; the connection is looked up at the confirmation, not when the dialog is
 * built. The role's sect data is cleared in the answer's handler, so until then the client still
 * counts the role as a member.
 */
#include "items/sect/shi_men_option.h"

#include "engine/scene/node.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "ui/extent_of_tips.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

void ShiMenOption::Start() {
    engine::Node& self = GetNode();
    if (engine::Node* close = self.Find("Close")) Utils::Btn(*close, [] { UIManager::CloseSecondaryPage(); });
    engine::Node* ok = self.Find("OK");
    if (!ok) return;
    Utils::Btn(*ok, [] {
        ExtentOfTips::Confirm(kQuestion, [] {
            if (!LogicService::instance || !LogicService::instance->net) return;
            // The dialog stays open; the hub shows the sect list the next time it is shown.
            LogicService::instance->net->SendAndListen<LogicSer::ReqMenPaiLeaveMenPai, LogicSer::ResMenPaiLeaveMenPai>(
                LogicSer::MsgId::MenPaiLeaveMenPai,
                [](const auto&) {
                    ExtentOfTips::Fly("叛变成功", ExtentOfTips::kYellow);
                    ServerData::LeaveMenPai();
                },
                true);
        });
    });
}
