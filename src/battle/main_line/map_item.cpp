// The cell of one main-line map on the home tab.
#include <fmt/format.h>

#include <cmath>

#include "battle/main_line/battle_manager.h"
#include "boot/assets/load_extend.h"
#include "boot/assets/resources_loader.h"
#include "engine/controls/image.h"
#include "tables/config_manager.h"
#include "tables/records/world.h"
#include "toolkit/number_format.h"
#include "ui/utils.h"

namespace {

constexpr const char* kMapBackAtlas = "common_p/MapBack";

}  // namespace

namespace MapItemTexts {

std::string PassTime(int64_t mills) {
    // 125042 ms gives 02分05秒042: 125042 / 60000 = 2, 125 % 60 = 5 and a rest of 42, padded to
    // three digits. Minutes do not wrap at an hour, so 3725000 ms reads 62分05秒000.
    return fmt::format("平均通关时长\n{:02}分{:02}秒{:03}", mills / 60000, (mills / 1000) % 60, mills % 1000);
}

std::string ExpRate(int32_t monMaxCnt, int32_t normalMonExp, int64_t mills) {
    // A stored pass time of 0 (or less) has no rate; the text stays empty rather than dividing by it.
    if (mills <= 0) return {};
    // Both factors are widened before the product, which could overflow 32 bits. For example, 20
    // monsters at 150 exp make 3000; over 90000 ms that is 3000 / 90 * 60 = 2000 a minute.
    const int64_t exp = int64_t{monMaxCnt} * int64_t{normalMonExp};
    const float perMinute = static_cast<float>(exp) / (static_cast<float>(mills) / 1000.0f) * 60.0f;
    return fmt::format("平均经验量{}/Min", static_cast<int64_t>(std::lround(perMinute)));
}

}  // namespace MapItemTexts

void MapItem::RemapRefs(const engine::RefRemap& remap) {
    remap(back);
    remap(head);
    remap(title);
    remap(passTimeText);
    remap(expInfo);
    remap(battleCnt);
    remap(state);
    remap(state02);
    remap(passTime);
}

void MapItem::FindChildren() {
    if (found) return;
    // Set before the search, so a child the cell lacks is looked for once only and its Ref stays
    // null; UpdateUI tests each one before use.
    found = true;
    engine::Node& self = GetNode();
    back = Utils::FindQuietly<engine::Image>(self, "Back");
    title = Utils::FindQuietly<engine::Text>(self, "Title/Text");
    head = Utils::FindQuietly<engine::Image>(self, "Head");
    state = self.Find("State");
    state02 = self.Find("State02");
    passTime = self.Find("PassTime");
    passTimeText = Utils::FindQuietly<engine::Text>(self, "PassTime/Text");
    expInfo = Utils::FindQuietly<engine::Text>(self, "expInfo");
    battleCnt = Utils::FindQuietly<engine::Text>(self, "BattleCnt/Text");
}

// Fills the cell in two passes: first what holds for a passed map, then the marks of the current
// one. With no table row or no role data, the cell keeps what it showed before.
void MapItem::UpdateUI(int32_t mapId) {
    FindChildren();
    const auto* row = extendOfConfig::GetConfigById<PlanTable::GameMap>(mapId);
    const auto& role = ServerData::GetRoleData();
    if (!row || !role) return;

    if (back) back->sprite = HotfixHost::ResourcesLoader::LoadAtlasSprite(kMapBackAtlas, row->Icon);
    if (title) title->text = fmt::format("{:02}{}", mapId, row->MapName);
    if (battleCnt) battleCnt->text = "战斗要求:" + UtilsExtend::NumShowChinese(row->NeedPower);

    // A cell is reused for another map: every passed-map text is set on every fill, empty when it has nothing.
    const bool passed = role->PassMap.contains(mapId);
    if (state) state->SetActive(passed);
    if (passTime) passTime->SetActive(passed);
    if (expInfo) expInfo->text.clear();
    if (passed) {
        const auto at = role->BossRoundCostTimeMap.find(mapId);
        // A passed map without a stored time counts as 0: the pass time then reads 00分00秒000 and
        // ExpRate returns an empty text.
        const int64_t mills = at == role->BossRoundCostTimeMap.end() ? 0 : at->second;
        if (passTimeText) passTimeText->text = MapItemTexts::PassTime(mills);
        if (expInfo) expInfo->text = MapItemTexts::ExpRate(row->MonMaxCnt, row->NormalMonExp, mills);
    }

    const bool current = role->MapId == mapId;
    const bool fighting = current && BattleManager::instance && BattleManager::instance->InBattle();
    // This must follow the SetActive(passed) above, since the current map hides the passed mark
    // even when it has been passed. At most one of the three marks then shows: State for another
    // passed map, State02 while fighting here, Head when here but not fighting.
    if (current && state) state->SetActive(false);
    if (state02) state02->SetActive(fighting);
    if (head) {
        head->GetNode().SetActive(current && !fighting);
        if (current && !fighting) {
            head->sprite = HotfixHost::LoadExtend::LoadHeadImg(role->HeadImg.str());
            if (head->sprite) head->SetNativeSize();
        }
    }
}
