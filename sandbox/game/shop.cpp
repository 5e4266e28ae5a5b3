// The market: each role's slots per shop type, drawn by weight from the offers of that type; a free refresh once
// the refresh hours of the global row have passed, and paid ones priced by how many were paid since that.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "game/game_handlers.h"
#include "game/ledger.h"
#include "game/price_text.h"
#include "tables/tables.h"

namespace sandbox {
namespace {

using Id = LogicSer::MsgId;

constexpr int32_t kSlots = 6;
constexpr int32_t kShopTypes[] = {static_cast<int32_t>(LogicSer::ShopType::Gold),
                                  static_cast<int32_t>(LogicSer::ShopType::Diamond)};

int64_t Now(Exchange& exchange) { return static_cast<int64_t>(std::floor(exchange.world.Clock().WallSeconds())); }

int64_t RefreshSeconds() { return int64_t{ConfigManager::GetGlobalData().ShopFlashTimeHour} * 3600; }

// Fills the slots with distinct offers of the type, each drawn with the chance of its weight.
void Draw(Exchange& exchange, int32_t shopType, ShopRecord& shop) {
    std::vector<const PlanTable::Shop*> offers;
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::Shop>())
        if (row->ShopType == shopType && row->Weight > 0) offers.push_back(row);
    shop.Slots.clear();
    for (int32_t slot = 1; slot <= kSlots && !offers.empty(); ++slot) {
        int32_t total = 0;
        for (const auto* row : offers) total += row->Weight;
        int32_t draw = exchange.world.Draws().Range(0, total);
        size_t chosen = 0;
        while (draw >= offers[chosen]->Weight) draw -= offers[chosen++]->Weight;
        shop.Slots[slot] = offers[chosen]->Id;
        offers.erase(offers.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
}

// The role's market of that type, opened with a fresh draw the first time it is asked for.
ShopRecord& ShopOf(Exchange& exchange, RoleRecord& role, int32_t shopType) {
    if (std::find(std::begin(kShopTypes), std::end(kShopTypes), shopType) == std::end(kShopTypes))
        throw Refusal(Fault::BadRequest, "没有这个商店");
    auto& shop = role.Shops[shopType];
    if (!shop) {
        shop = Shared<ShopRecord>::Make();
        Draw(exchange, shopType, *shop);
        shop->FreeAt = Now(exchange) + RefreshSeconds();
        exchange.world.Changed();
    }
    return *shop;
}

int32_t SecondsLeft(Exchange& exchange, const ShopRecord& shop) {
    return static_cast<int32_t>(std::max<int64_t>(0, shop.FreeAt - Now(exchange)));
}

Shared<LogicSer::ShopData> Offer(Exchange& exchange, const ShopRecord& shop) {
    auto data = Shared<LogicSer::ShopData>::Make();
    for (const auto& [slot, row] : shop.Slots) data->ShopInfo[slot] = row;
    data->FreeTimeLeft = SecondsLeft(exchange, shop);
    data->DiamondTime = shop.Paid;
    return data;
}

void ShopData(Exchange& exchange, const LogicSer::ReqShopData&) {
    auto& role = InGame(exchange);
    LogicSer::ResShopData answer;
    for (const int32_t type : kShopTypes) answer.ShopList[type] = Offer(exchange, ShopOf(exchange, role, type));
    exchange.Reply(answer);
}

void BuyShopItem(Exchange& exchange, const LogicSer::ReqBuyShopItem& request) {
    auto& role = InGame(exchange);
    auto& shop = ShopOf(exchange, role, static_cast<int32_t>(request.TypeOfShop));
    const std::string_view text = request.SlotId.str();
    int32_t slot = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), slot);
    const auto found =
        read.ec == std::errc{} && read.ptr == text.data() + text.size() ? shop.Slots.find(slot) : shop.Slots.end();
    if (found == shop.Slots.end()) throw Refusal(Fault::BadRequest, "该商品已售出");
    const auto* offer = extendOfConfig::GetConfigById<PlanTable::Shop>(found->second);
    if (!offer) throw Refusal(Fault::BadRequest, "商品数据有误");
    const Price goods = RowPrice(offer->ShopItem);
    Ledger ledger(exchange, role);
    ledger.Cost(RowPrice(offer->ShopNeed));
    ledger.Gain(goods.itemId, goods.count);
    shop.Slots.erase(found);
    ledger.Commit(true);
    exchange.Reply(LogicSer::ResBuyShopItem{});
}

void FlashShopItem(Exchange& exchange, const LogicSer::ReqFlashShopItem& request) {
    auto& role = InGame(exchange);
    const int32_t type = static_cast<int32_t>(request.Tp);
    auto& shop = ShopOf(exchange, role, type);
    const bool due = SecondsLeft(exchange, shop) == 0;
    if (request.Free && !due) throw Refusal(Fault::BadRequest, "免费刷新时间未到");
    Ledger ledger(exchange, role);
    if (due) {
        // A free refresh starts a new period, in which the paid ones are priced from the first again.
        shop.FreeAt = Now(exchange) + RefreshSeconds();
        shop.Paid = 0;
    } else {
        ledger.Cost({kDiamond, int64_t{ConfigManager::GetGlobalData().ShopFlashDiamondNeed} * (shop.Paid + 1)});
        ++shop.Paid;
    }
    Draw(exchange, type, shop);
    ledger.Commit();
    exchange.world.Changed();
    LogicSer::ResFlashShopItem answer;
    answer.Data = Offer(exchange, shop);
    answer.Tp = request.Tp;
    answer.LeftTime = SecondsLeft(exchange, shop);
    answer.DiamondTime = shop.Paid;
    answer.Succeed = true;
    exchange.Reply(answer);
}

const Feature shop([](HandlerTable& table) {
    table.On<LogicSer::ReqShopData>(Id::ShopData, ShopData);
    table.On<LogicSer::ReqBuyShopItem>(Id::BuyShopItem, BuyShopItem);
    table.On<LogicSer::ReqFlashShopItem>(Id::FlashShopItem, FlashShopItem);
});

}  // namespace
}  // namespace sandbox
