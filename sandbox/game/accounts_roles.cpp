// The game login with a token, role creation and buying role slots.
#include <charconv>
#include <vector>

#include "game/game_handlers.h"
#include "game/ledger.h"
#include "tables/tables.h"

namespace sandbox {
namespace {

using Id = LogicSer::MsgId;

void Login(Exchange& exchange, const LogicSer::ReqLogin& request) {
    const auto ticket = exchange.world.Redeem(request.Token.str());
    auto* account = ticket ? exchange.world.Account(ticket->accountId) : nullptr;
    if (!account) throw Refusal(Fault::BadToken, "登录已失效，请重新登录", 2);
    if (exchange.session.roleUid != 0) exchange.world.SetOnline(exchange.session.roleUid, false);
    exchange.session = {account->Id, ticket->serverUid, 0};
    LogicSer::ResLogin answer;
    answer.Info = exchange.world.AccountInfoOf(*account, ticket->serverUid);
    exchange.Reply(answer);
}

void CreateRole(Exchange& exchange, const LogicSer::ReqCreateNewRole& request) {
    auto& account = LoggedIn(exchange);
    exchange.world.CreateRole(account, exchange.session.serverUid, request.Sex, request.Name.str(), request.RoleKind);
    LogicSer::ResCreateNewRole answer;
    answer.Succeed = true;
    answer.Info = exchange.world.AccountInfoOf(account, exchange.session.serverUid);
    exchange.Reply(answer);
}

// The numbers of a constants text such as "3001#100#10"; a part that does not read is 0.
std::vector<int64_t> Numbers(const std::string& text) {
    std::vector<int64_t> numbers;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find('#', start);
        if (end == std::string::npos) end = text.size();
        int64_t value = 0;
        std::from_chars(text.data() + start, text.data() + end, value);
        numbers.push_back(value);
        start = end + 1;
    }
    return numbers;
}

// The price of a constants text; one that does not read costs nothing rather than blocking the purchase.
Price PriceOf(const std::vector<int64_t>& numbers) {
    if (numbers.size() < 2) return {};
    return {static_cast<int32_t>(numbers[0]), numbers[1]};
}

void ExtendSlots(Exchange& exchange, const LogicSer::ReqExtendSlotNumWithType& request) {
    auto& account = LoggedIn(exchange);
    const auto& global = ConfigManager::GetGlobalData();
    const bool roles = request.SlotType == LogicSer::SlotType::RoleCnt;
    if (!roles && request.SlotType != LogicSer::SlotType::CommonStorageCnt)
        throw Refusal(Fault::BadRequest, "无法扩充");
    const auto need = Numbers(roles ? global.RoleExtendNeed : global.ExtendNeed);
    // Without a role in the game there is no purse to pay from: the role list of an account that has no role yet
    // gets its slot free.
    if (auto* role = exchange.world.Role(exchange.session.roleUid)) {
        Ledger ledger(exchange, *role);
        ledger.Cost(PriceOf(need));
        ledger.Commit();
    }
    if (roles) {
        ++account.MaxRoleCnt;
    } else {
        // The bag page adds the third number to its own copy, so the server must add the same.
        account.StorageSize += static_cast<uint32_t>(need.size() > 2 ? need[2] : 0);
    }
    exchange.world.Changed();
    exchange.Reply(LogicSer::ResExtendSlotNumWithType{});
}

const Feature accountsAndRoles([](HandlerTable& table) {
    table.On<LogicSer::ReqLogin>(Id::Login, Login);
    table.On<LogicSer::ReqCreateNewRole>(Id::CreateNewRole, CreateRole);
    table.On<LogicSer::ReqExtendSlotNumWithType>(Id::ExtendSlotNumWithType, ExtendSlots);
});

}  // namespace
}  // namespace sandbox
