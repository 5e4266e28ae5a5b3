// The rules on one mail that the mail pages draw by: what may be deleted, what may be taken, and the texts of its
// time and title. Plain functions of the mail and the time, free of the scene.
#pragma once

#include <cstdint>
#include <string>

#include "protocol/protocol.h"

namespace MailRules {

// Read, and expired, without attachments or with them taken.
bool CanDelete(const LogicSer::Mail& mail, int64_t now);
// Attachments not yet taken, before it expires.
bool CanReceiv(const LogicSer::Mail& mail, int64_t now);
bool Expired(const LogicSer::Mail& mail, int64_t now);
// "有效时长：" and the time left, or the notice of an expired mail.
std::string TimeText(const LogicSer::Mail& mail, int64_t now);
// The title with the mark of an expired mail or of attachments waiting.
std::string TitleText(const LogicSer::Mail& mail, int64_t now);

}  // namespace MailRules
