/*
 * Opens the sect's facilities from the buildings on the grounds and lets a role without a sect
 * pick one from a list laid over them. Awake finds the list and binds the buildings once; each
 * OnEnable then asks InMenPai whether to hide the list or fetch it again. A row's enter button
 * leads to Join, which after the server's answer changes ServerData first and the panel second, so
 * membership is recorded even if the panel has gone by then.
 */
#include "items/sect/shi_men.h"

#include <fmt/format.h>

#include "boot/assets/resources_loader.h"
#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "items/sect/sect_rules.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "net/system_type.h"
#include "toolkit/scene_tree.h"
#include "ui/extent_of_tips.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

constexpr const char* kIconAtlas = "common_p/menPaiIcon";

// A building of the grounds, its gate (none for an open door) and the page it opens.
struct Door {
    // Looked up from the panel's own node; a building the template lacks is skipped in Awake.
    const char* path;
    std::optional<SystemType> gate;
    PageType page;
};
constexpr Door kDoors[] = {
    {"bg/liandanlu", SystemType::LianDan, PageType::DrugPage},
    {"bg/shizunju", SystemType::JuYiGe, PageType::MasterHome},
    {"bg/zhujiange", std::nullopt, PageType::ZHUJIANTAI},
    {"bg/zhenbaoge", SystemType::ZhenBaoGe, PageType::ZhenBaoGe},
    {"bg/yanwuchang", SystemType::YanWuChange, PageType::YanWuChange},
};

// Null while there is no service or connection, so callers test it before sending.
net::SocketTcp* Net() { return LogicService::instance ? LogicService::instance->net.get() : nullptr; }

PageArgs NoReturn() {
    PageArgs args;
    args._buttonPlace = ButtonPlace::None;
    return args;
}

}  // namespace

// Sect data that has not arrived counts as no sect, the same as a sect id of 0.
bool InMenPai() { return ServerData::menPaiData && ServerData::menPaiData->MenPai != 0; }

void ShiMen::RemapRefs(const engine::RefRemap& remap) {
    remap(menpaiList);
    remap(rowParent);
}

void ShiMen::Awake() {
    engine::Node& self = GetNode();
    menpaiList = self.Find("menpaiList");
    rowParent = self.Find("menpaiList/list/view/tent");
    for (const Door& door : kDoors) {
        engine::Node* node = self.Find(door.path);
        if (!node) continue;
        std::function<bool()> gate;
        if (door.gate) gate = UIManager::CheckUnlockSystem(*node, *door.gate);
        Utils::Btn(*node, [gate, page = door.page] {
            // The gate is called at each tap; an empty one, which would throw if called, stands
            // for an open door.
            if (gate && !gate()) return;
            UIManager::OpenSecondaryPage(page, NoReturn());
        });
    }
    // The teaching platform stands for the look of the grounds; nothing is taught there yet.
    for (const char* locked : {"mask/lock", "mask/lock2"})
        if (engine::Node* node = self.Find(locked)) Utils::Btn(*node, [] { ExtentOfTips::Fly(kLockedText); });
}

void ShiMen::OnEnable() {
    if (InMenPai()) {
        UtilsExtend::TryActive(menpaiList.Get(), false);
        return;
    }
    loadMenList();
}

void ShiMen::loadMenList() {
    if (!menpaiList || !rowParent) return;
    UtilsExtend::CloseAllChild(rowParent.Get(), false);
    // The list goes up before the connection is tested, so it is on show while the answer is
    // awaited and also when no request can be sent.
    menpaiList->SetActive(true);
    menpaiList->SetAsLastSibling();
    net::SocketTcp* net = Net();
    if (!net) return;
    engine::Ref<ShiMen> self = this;
    net->SendAndListen<LogicSer::ReqMenPaiList, LogicSer::ResMenPaiList>(
        LogicSer::MsgId::MenPaiList, [self](const Shared<LogicSer::ResMenPaiList>& answer) {
            // Tested again here, since the panel may have been destroyed before the answer came.
            if (!self || !self->rowParent) return;
            // The index returned for one sect is passed in for the next, so the rows follow the
            // sorted order.
            int index = 0;
            for (const auto& info : sect::SortedSects(answer->List))
                index = UtilsExtend::ReloadViewListWithOldChild(&*self->rowParent, index,
                                                                [&](engine::Node* row) { self->DrawRow(*row, info); });
        });
}

void ShiMen::DrawRow(engine::Node& row, const Shared<LogicSer::MenPaiBaseInfo>& info) {
    row.name = fmt::format("sect_{}", info->MenPaiId);  // copied rows would otherwise share the template's name
    if (auto* name = Utils::FindQuietly<engine::Text>(row, "menName")) name->text = info->Name.str();
    if (auto* icon = Utils::FindQuietly<engine::Image>(row, "icon"))
        icon->sprite = HotfixHost::ResourcesLoader::LoadAtlasSprite(kIconAtlas, info->Icon.str());
    if (auto* level = Utils::FindQuietly<engine::Text>(row, "menLevel"))
        level->text = fmt::format("等级.{}", info->Level);
    if (auto* owner = Utils::FindQuietly<engine::Text>(row, "zhangmen")) owner->text = "掌门\n" + info->Owner.str();
    if (engine::Node* look = row.Find("look"))
        Utils::Btn(*look, [id = info->MenPaiId] {
            // The text is looked up by the sect's id at the tap; a sect the table lacks gets the
            // general text.
            const auto* cnf = extendOfConfig::GetConfigById<PlanTable::MenPai>(id);
            ExtentOfTips::Alert(cnf ? cnf->Info : std::string(kNoInfoText));
        });
    engine::Ref<ShiMen> self = this;
    if (engine::Node* enter = row.Find("enter"))
        Utils::Btn(*enter, [self, info] {
            if (self) self->Join(info);
        });
}

// Makes two requests in a row: the first asks for membership, and only its answer sends the
// second, which fetches the sect's page data for ServerData. Nothing is sent until the question is
// confirmed.
void ShiMen::Join(const Shared<LogicSer::MenPaiBaseInfo>& info) {
    engine::Ref<ShiMen> self = this;
    ExtentOfTips::Confirm("确定加入" + info->Name.str(), [self, info] {
        net::SocketTcp* net = Net();
        if (!net) return;
        net->SendAndListen<LogicSer::ReqMenPaiRequest, LogicSer::ResMenPaiRequest>(
            LogicSer::MsgId::MenPaiRequest,
            [id = info->MenPaiId](LogicSer::ReqMenPaiRequest& request) { request.MenPaiId = id; },
            // Succeed is not read: a refusal comes as an error notice, which never reaches this handler.
            [self, info](const auto&) {
                ServerData::JoinMenPai(info->MenPaiId, info->Name);
                if (self) UtilsExtend::TryActive(self->menpaiList.Get(), false);
                // Fetched anew, since the connection used for the first request may have gone by
                // the time its answer is handled.
                net::SocketTcp* again = Net();
                if (!again) return;
                again->SendAndListen<LogicSer::ReqSelfMenPaiData, LogicSer::ResSelfMenPaiData>(
                    LogicSer::MsgId::SelfMenPaiData,
                    [](const Shared<LogicSer::ResSelfMenPaiData>& data) { ServerData::menPaiPageData(data); }, true);
            });
    });
}
