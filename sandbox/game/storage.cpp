// The storage that the roles of one account share.
#include "game/game_handlers.h"

namespace sandbox {
namespace {

using Id = LogicSer::MsgId;

void StorageData(Exchange& exchange, const LogicSer::ReqGetStorageData&) {
    // The role returned here goes unused, since the items are read from the account.
    InGame(exchange);
    const auto& account = LoggedIn(exchange);
    LogicSer::ResGetStorageData answer;
    for (const auto& item : account.Storage) {
        // Null entries are skipped, so positions in the answer can differ from those in the
        // account's list.
        if (item) answer.CommonStorage.push_back(Proto::CloneObject(*item));
    }
    // Sent as stored, not counted from the items above.
    answer.CommonPackageSize = account.StorageSize;
    exchange.Reply(answer);
}

const Feature storage([](HandlerTable& table) {
    table.On<LogicSer::ReqGetStorageData>(Id::GetStorageData, StorageData);
});

}  // namespace
}  // namespace sandbox
