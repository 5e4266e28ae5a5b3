// What the settings page asks of the server: a new name for the role, and gift codes, each good once a role.
#include <algorithm>
#include <array>
#include <string_view>

#include "game/game_handlers.h"
#include "game/ledger.h"

namespace sandbox {
namespace {

using Id = LogicSer::MsgId;

// The codes the world hands out, and what each gives.
struct GiftCode {
    std::string_view code;
    std::array<Price, 2> gifts;
};
constexpr GiftCode kGiftCodes[] = {
    {"JIANGHU", {{{kGold, 50000}, {kDiamond, 100}}}},
    {"XIAKE", {{{kDiamond, 300}, {}}}},
};

void ChangeName(Exchange& exchange, const LogicSer::ReqChangeName& request) {
    auto& role = InGame(exchange);
    exchange.world.RenameRole(role, request.NewName.str());
    LogicSer::ResChangeName answer;
    answer.Succeed = true;
    exchange.Reply(answer);
}

void GiftCodeCheck(Exchange& exchange, const LogicSer::ReqGiftCodeCheck& request) {
    auto& role = InGame(exchange);
    const auto code = request.Code.str();
    const auto* found = std::find_if(std::begin(kGiftCodes), std::end(kGiftCodes),
                                     [&](const GiftCode& gift) { return gift.code == code; });
    if (found == std::end(kGiftCodes)) throw Refusal(Fault::BadRequest, "无效激活码");
    if (std::find(role.GiftCodes.begin(), role.GiftCodes.end(), request.Code) != role.GiftCodes.end())
        throw Refusal(Fault::BadRequest, "激活码已使用");
    Ledger ledger(exchange, role);
    for (const auto& gift : found->gifts) ledger.Gain(gift.itemId, gift.count);
    role.GiftCodes.push_back(request.Code);
    ledger.Commit(true);
    exchange.world.Changed();
    exchange.Reply(LogicSer::ResGiftCodeCheck{});
}

const Feature settings([](HandlerTable& table) {
    table.On<LogicSer::ReqChangeName>(Id::ChangeName, ChangeName);
    table.On<LogicSer::ReqGiftCodeCheck>(Id::GiftCodeCheck, GiftCodeCheck);
});

}  // namespace
}  // namespace sandbox
