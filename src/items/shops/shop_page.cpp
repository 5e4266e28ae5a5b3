/*
 * Fetches the shops' offers, draws one shop from the page's own copy, and sends purchases and
 * refreshes once the player confirms. Awake asks for the data, and Show runs when the answer is
 * stored. After that, each purchase or refresh answer patches the copy and calls Show again, which
 * redraws the list without fetching it anew. The time left is not stored: it is worked out from
 * LastcurTimeSec and the record's FreeTimeLeft, so both must be current before Show is called.
 */
#include "items/shops/shop_page.h"

#include <string>

#include <utf8.h>

#include "boot/assets/load_extend.h"
#include "engine/controls/image.h"
#include "items/widgets/item_slot.h"
#include "items/widgets/item_views.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "platform/log.h"
#include "toolkit/motion_helpers.h"
#include "toolkit/number_format.h"
#include "toolkit/scene_tree.h"
#include "toolkit/time_helpers.h"
#include "ui/extent_of_tips.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

using LogicSer::ShopType;

// "id#count" of a table row: the id and the count; nothing when it is not that.
std::optional<std::pair<int32_t, int64_t>> SplitReference(std::string_view text) {
    // "12#2000" gives 12 and 2000. The number parsers stop at the first character that does not
    // fit, so "12#30#7" gives 12 and 30.
    const auto hash = text.find('#');
    if (hash == std::string_view::npos) return std::nullopt;
    // stoi and stoll throw when there are no digits or the number is out of range. "#5" has an
    // empty id, so it ends in the catch and yields nothing.
    try {
        return std::pair{std::stoi(std::string(text.substr(0, hash))),
                         static_cast<int64_t>(std::stoll(std::string(text.substr(hash + 1))))};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The first character of a name, for the frame of goods that have no icon of their own.
std::string FirstCharacter(const std::string& name) {
    // Works on whole code points, since a common Chinese character takes three bytes in UTF-8 and
    // cutting after one would leave broken text. utf8::next throws on malformed input, so validity
    // is tested first; an empty or malformed name gives an empty string.
    if (name.empty() || !utf8::is_valid(name.begin(), name.end())) return {};
    auto end = name.begin();
    utf8::next(end, name.end());
    return std::string(name.begin(), end);
}

}  // namespace

// Received at 1000 with 600 seconds to go, the result is 400 at 1200 and -100 at 1700.
int64_t ShopSecondsLeft(int64_t receivedAt, int32_t freeTimeLeft, int64_t now) {
    return receivedAt + int64_t{freeTimeLeft} - now;
}

// With a unit of 20 and two paid refreshes the next costs 20 * 3 = 60. Exactly 0 seconds left
// already counts as free. The factors are widened before multiplying, so the product is not
// limited to 32 bits.
int64_t ShopRefreshCost(int64_t secondsLeft, int32_t paidRefreshes, int32_t unit) {
    if (secondsLeft <= 0) return 0;
    return int64_t{unit} * (int64_t{paidRefreshes} + 1);
}

void ShopPage::RemapRefs(const engine::RefRemap& remap) {
    remap(content);
    remap(flashBtn);
    remap(timeText);
}

void ShopPage::Awake() {
    engine::Node& self = GetNode();
    content = self.Find("equipList/Viewport/Content");
    flashBtn = self.Find("flashBtn");
    timeText = Utils::Find<engine::Text>(self, "timeShow/timeText");
    UIManager::SetUI(self, UIManager::UIType::ShopPage);
    for (const char* button : {"back", "jishi", "heishi"}) {
        if (engine::Node* node = self.Find(std::string("btnList/") + button))
            Utils::Btn(*node, [] { UIManager::CloseSecondaryPage(); });
    }
    engine::Ref<ShopPage> self_ = this;
    FetchData([self_] {
        if (self_) self_->Show(ShopType::Gold);
    });
}

// Without a connection this returns silently: succeed does not run and shopData stays as it was.
// The same holds if the page is gone when the answer arrives.
void ShopPage::FetchData(const std::function<void()>& succeed) {
    if (!LogicService::instance || !LogicService::instance->net) return;
    auto& net = *LogicService::instance->net;
    net.SendDataToServer<LogicSer::ReqShopData>(LogicSer::MsgId::ShopData);
    engine::Ref<ShopPage> self = this;
    net.RegistFunc<LogicSer::ResShopData>(LogicSer::MsgId::ShopData,
                                          [self, succeed](const Shared<LogicSer::ResShopData>& answer) {
                                              if (!self) return;
                                              // The page patches its own copy; the answer's records stay as they came.
                                              std::map<int32_t, Shared<LogicSer::ShopData>> copy;
                                              for (const auto& [type, data] : answer->ShopList)
                                                  if (data) copy[type] = Proto::CloneObject(*data);
                                              self->shopData = std::move(copy);
                                              // FreeTimeLeft is a duration that starts at this
                                              // moment, so the time of receipt has to be stored
                                              // together with the offers.
                                              self->LastcurTimeSec = UtilsExtend::CurTimeOfSeconds();
                                              if (succeed) succeed();
                                          });
}

// Null before the first answer and for a shop that answer did not bring. The pointer leads into
// the page's copy, where a refresh can replace the record, so the callbacks look it up again
// instead of keeping it.
LogicSer::ShopData* ShopPage::Entry(ShopType tp) {
    if (!shopData) return nullptr;
    const auto found = shopData->find(static_cast<int32_t>(tp));
    return found == shopData->end() || !found->second ? nullptr : found->second.get();
}

void ShopPage::Show(ShopType tp) {
    if (!shopData) return;
    GetNode().SetActive(true);
    LogicSer::ShopData* entry = Entry(tp);
    if (!entry) return;
    // A countdown still running from the last Show would go on writing to timeText next to the new
    // one.
    lastNumAnimation.Kill();
    const int64_t left = ShopSecondsLeft(LastcurTimeSec, entry->FreeTimeLeft, UtilsExtend::CurTimeOfSeconds());
    if (timeText) {
        timeText->text = "0";
        // A timer that is already due keeps the "0" set above and starts no tween. Otherwise the
        // tween lasts as many seconds as it has to count, so 90 reaches 0 after 90 seconds.
        if (left > 0) {
            timeText->text = std::to_string(left);
            lastNumAnimation = UtilsExtend::NumTo(*timeText, int64_t{0}, static_cast<float>(left));
        }
    }
    engine::Ref<ShopPage> self = this;
    if (flashBtn)
        Utils::Btn(*flashBtn, [self, tp] {
            if (self) self->Refresh(tp);
        });
    if (!content) return;
    // The first child of content doubles as the template for the rows, so it is picked up before
    // the children are closed.
    engine::Node* rowTemplate = content->Child(0);
    UtilsExtend::CloseAllChild(&*content, false);
    int index = 0;
    for (const auto& [slot, rowId] : entry->ShopInfo) {
        // An offer whose row this build does not know is left out rather than drawn from nothing.
        const auto* offer = extendOfConfig::GetConfigById<PlanTable::Shop>(rowId);
        if (!offer) {
            platform::log::Warning("shop offer {} has no design row", rowId);
            continue;
        }
        // index moves on only for offers that are drawn, so a skipped one leaves no gap in the
        // list. slot is copied by name because a lambda could not capture a structured binding
        // before C++20.
        index = UtilsExtend::ReloadViewListWithOldChild(
            &*content, index, rowTemplate, [&, slot = slot](engine::Node* row) { DrawRow(*row, tp, slot, *offer); });
    }
}

void ShopPage::DrawRow(engine::Node& row, ShopType tp, int32_t slot, const PlanTable::Shop& offer) {
    // A price that cannot be parsed becomes id 0 and count 0, so the row is still drawn; the goods
    // below are handled in the same way.
    const auto price = SplitReference(offer.ShopNeed).value_or(std::pair{0, int64_t{0}});
    const std::string priceText = UtilsExtend::NumShowChinese(price.second);
    if (auto* icon = Utils::FindQuietly<engine::Image>(row, "gold"))
        icon->sprite = HotfixHost::LoadExtend::LoadItemEquipImage(price.first);
    if (auto* value = Utils::FindQuietly<engine::Text>(row, "gold/val")) value->text = priceText;
    if (engine::Node* holder = row.Find("img")) {
        const auto goods = SplitReference(offer.ShopItem).value_or(std::pair{0, int64_t{0}});
        if (ItemSlot* widget = items::SlotIn(*holder)) {
            widget->GetNode().SetActive(true);  // a reused row's widget may have hidden itself
            auto item = Shared<LogicSer::Item>::Make();
            item->ItemId = goods.first;
            item->Count = goods.second;
            widget->Show(item);
        }
    }
    if (auto* name = Utils::FindQuietly<engine::Text>(row, "name")) name->text = offer.ItemShowName;
    if (auto* glyph = Utils::FindQuietly<engine::Text>(row, "slot/glyph"))
        glyph->text = FirstCharacter(offer.ItemShowName);
    engine::Ref<ShopPage> self = this;
    // The click comes long after this method has returned, so the price id and text are captured
    // as copies and not by reference to the local values.
    Utils::Btn(row, [self, tp, slot, priceId = price.first, priceText] {
        if (self) self->Buy(tp, slot, priceId, priceText);
    });
}

// The price and currency serve the question alone. The request names the shop and the slot, with
// the slot number sent as text, so slot 3 goes out as "3".
void ShopPage::Buy(ShopType tp, int32_t slot, int32_t priceId, const std::string& price) {
    const std::string currency = HotfixHost::LoadExtend::GetCnfigNameByItemId(priceId).value_or("");
    engine::Ref<ShopPage> self = this;
    ExtentOfTips::Confirm("购买该道具\n需要花费" + UtilsExtend::ColorText(currency, "red") + " " +
                              UtilsExtend::ColorText(" * " + price, "red"),
                          [self, tp, slot] {
                              if (!self || !LogicService::instance || !LogicService::instance->net) return;
                              auto& net = *LogicService::instance->net;
                              net.SendDataToServer<LogicSer::ReqBuyShopItem>(
                                  LogicSer::MsgId::BuyShopItem, [tp, slot](LogicSer::ReqBuyShopItem& request) {
                                      request.SlotId = Text(std::to_string(slot));
                                      request.TypeOfShop = tp;
                                  });
                              net.RegistFunc<LogicSer::ResBuyShopItem>(
                                  LogicSer::MsgId::BuyShopItem, [self, tp, slot](const auto&) {
                                      if (!self) return;
                                      // Taking the bought slot out of the page's copy lets Show
                                      // redraw the list without fetching it again. The entry is
                                      // looked up anew because the record may have been replaced
                                      // while the answer was pending.
                                      if (LogicSer::ShopData* entry = self->Entry(tp)) entry->ShopInfo.erase(slot);
                                      self->Show(tp);
                                  });
                          });
}

void ShopPage::Refresh(ShopType tp) {
    LogicSer::ShopData* entry = Entry(tp);
    if (!entry) return;
    // The cost is settled at the tap. The question and the Free flag in the request both come from
    // this one value, so they agree even if the timer runs out while the question is open.
    const int64_t cost =
        ShopRefreshCost(ShopSecondsLeft(LastcurTimeSec, entry->FreeTimeLeft, UtilsExtend::CurTimeOfSeconds()),
                        entry->DiamondTime, ConfigManager::GetGlobalData().ShopFlashDiamondNeed);
    // With a cost of 40, 39 diamonds are refused here before the question and 40 pass.
    if (cost > 0 && cost > ServerData::diamondCnt) return ExtentOfTips::Fly("珍宝不足");
    const std::string line = std::string("本次刷新") + (cost == 0 ? "免费" : "需求珍宝*" + std::to_string(cost));
    engine::Ref<ShopPage> self = this;
    ExtentOfTips::Confirm(line, [self, tp, free = cost == 0] {
        if (!self || !LogicService::instance || !LogicService::instance->net) return;
        auto& net = *LogicService::instance->net;
        net.SendDataToServer<LogicSer::ReqFlashShopItem>(LogicSer::MsgId::FlashShopItem,
                                                         [tp, free](LogicSer::ReqFlashShopItem& request) {
                                                             request.Tp = tp;
                                                             request.Free = free;
                                                         });
        net.RegistFunc<LogicSer::ResFlashShopItem>(
            LogicSer::MsgId::FlashShopItem, [self, tp](const Shared<LogicSer::ResFlashShopItem>& answer) {
                if (!self || !self->shopData) return;
                // A refresh that names no new offer keeps the old ones, but its timer and count still hold.
                if (answer->Succeed && answer->Data)
                    (*self->shopData)[static_cast<int32_t>(tp)] = Proto::CloneObject(*answer->Data);
                // Looked up after the swap above, so the count and timer land in the record that
                // Show is about to read.
                if (LogicSer::ShopData* shown = self->Entry(tp)) {
                    shown->DiamondTime = answer->DiamondTime;
                    shown->FreeTimeLeft = answer->LeftTime;
                }
                // Must be renewed along with FreeTimeLeft and before Show. With an old receipt
                // time of 1000, a new timer of 600 seconds set at 1500 would show 100 left.
                self->LastcurTimeSec = UtilsExtend::CurTimeOfSeconds();
                self->Show(tp);
            });
    });
}
