/*
 * Decides from a mail's flags, items and EndTime what may be done with it and how it is labelled,
 * with the caller supplying the time.
 */
#include "pages/mail/mail_rules.h"

#include "toolkit/time_helpers.h"

namespace MailRules {

// The end second itself counts as expired: with EndTime 1000 a mail is valid at 999 and expired at
// 1000. CanDelete and CanReceiv use the same boundary, so for one time no mail passes both.
bool Expired(const LogicSer::Mail& mail, int64_t now) { return mail.EndTime <= now; }

bool CanDelete(const LogicSer::Mail& mail, int64_t now) {
    return mail.Read && (now >= mail.EndTime || mail.ItemList.empty() || mail.TakeReward);
}

bool CanReceiv(const LogicSer::Mail& mail, int64_t now) {
    return !mail.ItemList.empty() && !mail.TakeReward && now < mail.EndTime;
}

std::string TimeText(const LogicSer::Mail& mail, int64_t now) {
    if (Expired(mail, now)) return "已过期，下次登录时自动<color=#C33535>删除</color>";
    return "有效时长：" + UtilsExtend::GetDay(mail.EndTime - now);
}

std::string TitleText(const LogicSer::Mail& mail, int64_t now) {
    std::string title = mail.Title.str();
    if (Expired(mail, now)) return title + " <color=#C33535>已过期</color>";
    if (!mail.ItemList.empty() && !mail.TakeReward) title += " <color=#4C8DAE>待领取</color>";
    return title;
}

}  // namespace MailRules
