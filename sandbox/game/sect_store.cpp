// The sect store and the scripture library: the store's goods in any count at their row's unit price, and a skill
// book at its member price to the sect it belongs to and at the dearer one to everybody else.
#include "game/game_handlers.h"
#include "game/ledger.h"
#include "game/price_text.h"
#include "tables/tables.h"

namespace sandbox {
namespace {

using Id = LogicSer::MsgId;

// The store sells at most this many of a row at once.
constexpr int32_t kMostAtOnce = 9999;

void BuyItem(Exchange& exchange, const LogicSer::ReqMenPaiBuyItem& request) {
    auto& role = InGame(exchange);
    Ledger ledger(exchange, role);
    if (request.Tp == LogicSer::MenPaiShopType::MaterialShop) {
        const auto* row = extendOfConfig::GetConfigById<PlanTable::MenpaiItem>(request.CnfId);
        if (!row || (row->ItemGId != 1 && row->ItemGId != 2)) throw Refusal(Fault::BadRequest, "商品不存在");
        if (request.Count <= 0 || request.Count > kMostAtOnce) throw Refusal(Fault::BadRequest, "数量错误");
        const Price unit = RowPrice(row->Price);
        ledger.Cost({unit.itemId, unit.count * request.Count});
        ledger.Gain(row->ItemId, request.Count);
    } else if (request.Tp == LogicSer::MenPaiShopType::SkillShop) {
        const auto* row = extendOfConfig::GetConfigById<PlanTable::MenpaiBook>(request.CnfId);
        if (!row) throw Refusal(Fault::BadRequest, "秘籍不存在");
        const auto& standing = role.Player->RoleMenPaiData;
        const bool own = standing && standing->MenPai != 0 && standing->MenPai == row->BookGId;
        ledger.Cost({kDiamond, own ? row->Price : row->Price1});
        ledger.Gain(row->BookId, 1);
    } else {
        throw Refusal(Fault::BadRequest, "没有这个商店");
    }
    ledger.Commit(true);
    exchange.world.Changed();
    exchange.Reply(LogicSer::ResMenPaiBuyItem{});
}

const Feature sectStore([](HandlerTable& table) { table.On<LogicSer::ReqMenPaiBuyItem>(Id::MenPaiBuyItem, BuyItem); });

}  // namespace
}  // namespace sandbox
