// The role's mailbox.
#include "game/game_handlers.h"

namespace sandbox {
namespace {

using Id = LogicSer::MsgId;

// Answers with copies of the stored mails, leaving out null entries; an empty mailbox gives an
// empty list. Nothing is marked or changed by asking.
void MailList(Exchange& exchange, const LogicSer::ReqMailList&) {
    const auto& role = InGame(exchange);
    LogicSer::ResMailList answer;
    for (const auto& mail : role.Mails) {
        if (mail) answer.MailList.push_back(Proto::CloneObject(*mail));
    }
    exchange.Reply(answer);
}

const Feature mail([](HandlerTable& table) { table.On<LogicSer::ReqMailList>(Id::MailList, MailList); });

}  // namespace
}  // namespace sandbox
