// The role's mailbox: the list, reading, deleting, and taking the attachments.
#include "game/game_handlers.h"
#include "game/ledger.h"

namespace sandbox {
namespace {

using Id = LogicSer::MsgId;

Shared<LogicSer::Mail> Find(RoleRecord& role, const Text& mailId) {
    for (const auto& mail : role.Mails) {
        if (mail && mail->MailId == mailId) return mail;
    }
    return {};
}

bool Expired(const LogicSer::Mail& mail, const World& world) {
    return mail.EndTime > 0 && mail.EndTime < static_cast<int64_t>(world.Clock().WallSeconds());
}

void MailList(Exchange& exchange, const LogicSer::ReqMailList&) {
    const auto& role = InGame(exchange);
    LogicSer::ResMailList answer;
    for (const auto& mail : role.Mails) {
        if (mail) answer.MailList.push_back(Proto::CloneObject(*mail));
    }
    exchange.Reply(answer);
}

void Read(Exchange& exchange, const LogicSer::ReqReadMail& request) {
    auto& role = InGame(exchange);
    LogicSer::ResReadMail answer;
    for (const auto& [mailId, ignored] : request.MailUidList) {
        if (const auto mail = Find(role, mailId)) {
            mail->Read = true;
            answer.MailUidList.push_back(mailId);
        }
    }
    exchange.world.Changed();
    exchange.Reply(answer);
}

// A mail whose attachments were never taken stays, so that a slip of the delete button loses nothing.
void Delete(Exchange& exchange, const LogicSer::ReqDeleteMail& request) {
    auto& role = InGame(exchange);
    LogicSer::ResDeleteMail answer;
    for (const auto& [mailId, ignored] : request.MailUidList) {
        const auto mail = Find(role, mailId);
        if (!mail || (!mail->ItemList.empty() && !mail->TakeReward && !Expired(*mail, exchange.world))) continue;
        std::erase(role.Mails, mail);
        answer.MailUidList.push_back(mailId);
    }
    exchange.world.Changed();
    exchange.Reply(answer);
}

void TakeAttachments(Exchange& exchange, const LogicSer::ReqTakeRewardMail& request) {
    auto& role = InGame(exchange);
    Ledger ledger(exchange, role);
    LogicSer::ResTakeRewardMail answer;
    for (const auto& [mailId, ignored] : request.MailUidList) {
        const auto mail = Find(role, mailId);
        if (!mail || mail->TakeReward) continue;
        if (Expired(*mail, exchange.world)) {
            answer.TimeOutList.push_back(mailId);
            continue;
        }
        for (const auto& item : mail->ItemList) {
            if (item) ledger.Gain(item->ItemId, item->Count);
        }
        mail->Read = true;
        mail->TakeReward = true;
        answer.MailUidList.push_back(mailId);
    }
    ledger.Commit(true);
    exchange.Reply(answer);
}

const Feature mail([](HandlerTable& table) {
    table.On<LogicSer::ReqMailList>(Id::MailList, MailList);
    table.On<LogicSer::ReqReadMail>(Id::ReadMail, Read);
    table.On<LogicSer::ReqDeleteMail>(Id::DeleteMail, Delete);
    table.On<LogicSer::ReqTakeRewardMail>(Id::TakeRewardMail, TakeAttachments);
});

}  // namespace
}  // namespace sandbox
