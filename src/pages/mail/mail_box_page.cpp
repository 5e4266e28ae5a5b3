/*
 * Draws the mail list and the detail of one mail, and sends the read, take and delete requests.
 * LoadMailList rebuilds the rows from ServerData::mailBox and sorts the mails into deletable and
 * receivable, the two lists that the bulk buttons work from. A tap on a row passes its mail to the
 * detail page through OpenMail. Rows, lists and detail page share the same Mail objects, so a flag
 * set by an answer shows wherever that mail is drawn next. Taking rewards ends in
 * Mail_StateChanged, which brings a visible mail box back to LoadMailList.
 */
#include "pages/mail/mail_box_page.h"

#include <algorithm>

#include "boot/assets/resources_loader.h"
#include "engine/controls/text.h"
#include "items/widgets/item_slot.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "pages/mail/mail_rules.h"
#include "toolkit/event_manager.h"
#include "toolkit/scene_tree.h"
#include "toolkit/time_helpers.h"
#include "ui/extent_of_tips.h"
#include "ui/markers.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

// A take answer names the mails it covers. A mail whose id is not among them keeps its flags and
// can be asked for again.
bool HasMail(const Serializer::List<Text>& ids, const Text& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void MailItem::InitUI(const Shared<LogicSer::Mail>& mail) {
    if (!mail) return;
    engine::Node& row = GetNode();
    // The clock is read once, so that title, time and marker agree even if the mail expires while
    // the row is being filled.
    const int64_t now = UtilsExtend::CurTimeOfSeconds();
    Utils::SetText(row, "Title", MailRules::TitleText(*mail, now));
    UtilsExtend::TryActive(row.Find("Icon/Readed"), mail->Read);
    Utils::SetText(row, "Time", MailRules::TimeText(*mail, now));
    // Rows are reused: the marker is set for every kind of mail.
    UtilsExtend::TryActive(row.Find("Append"), MailRules::CanReceiv(*mail, now));
}

void MailPage::Awake() {
    engine::Node& page = GetNode();
    // The button handlers hold a Ref and test it, so a click that comes after the page is
    // destroyed does nothing.
    engine::Ref<MailPage> self = this;
    if (engine::Node* take = page.Find("Window/GetAppend"))
        Utils::Btn(*take, [self] {
            if (self) self->GetAppend();
        });
    if (engine::Node* close = page.Find("Window/Close"))
        Utils::Btn(*close, [self] {
            if (self) self->GetNode().SetActive(false);
        });
}

void MailPage::Refresh() {
    // OnEnable can run before OpenMail has handed over a mail. The page then keeps what it has.
    if (!mail) return;
    engine::Node& page = GetNode();
    const int64_t now = UtilsExtend::CurTimeOfSeconds();
    Utils::SetText(page, "Window/Mail/Title", mail->Title.str());
    Utils::SetText(page, "Window/Mail/Text/Viewport/Content/Text", mail->Msg.str());
    engine::Node* append = page.Find("Window/Mail/Text/AppendList");
    UtilsExtend::TryActive(append, !mail->ItemList.empty());
    if (append && !mail->ItemList.empty()) {
        engine::Node* items = append->Find("Viewport/Content");
        engine::Node* widget = HotfixHost::ResourcesLoader::getItemSlotTemplate();
        int index = 0;
        for (const auto& item : mail->ItemList) {
            if (!item) continue;
            // The returned index is passed to the next call. A null item is skipped without using
            // up a slot, so the slots stay contiguous.
            index = UtilsExtend::ReloadViewListWithOldChild(items, index, widget, [&](engine::Node* slot) {
                if (auto* view = slot->GetComponent<ItemSlot>()) view->Show(item->ItemId, item->Count);
            });
        }
    }
    Utils::SetText(page, "Window/Mail/Time", MailRules::TimeText(*mail, now));
    engine::Node* take = page.Find("Window/GetAppend");
    if (!take) return;
    // The button is hidden for a taken or expired mail before attachments are looked at. A mail
    // without attachments also loses the button's red dot.
    if (mail->TakeReward || MailRules::Expired(*mail, now)) return take->SetActive(false);
    if (mail->ItemList.empty()) {
        Extend::SetRedDotOff(*take);
        return take->SetActive(false);
    }
    take->SetActive(true);
}

// Asks for the attachments of the mail on show. TakeReward is set by the answer and not here, so
// after a refusal the mail can still be taken.
void MailPage::GetAppend() {
    if (!mail || mail->TakeReward || !LogicService::instance) return;
    engine::Ref<MailPage> self = this;
    // The page may show another mail by the time the answer comes. The callback therefore marks
    // the mail that was asked for, and does so even if the page is gone.
    Shared<LogicSer::Mail> asked = mail;
    const std::vector<std::string> ids{mail->MailId.str()};
    LogicService::instance->TakeMailReward(
        [self, asked](const Shared<LogicSer::ResTakeRewardMail>& answer) {
            if (HasMail(answer->MailUidList, asked->MailId)) {
                asked->Read = true;
                asked->TakeReward = true;
            }
            // Refresh comes after the flags are set, since it hides the button by TakeReward. The
            // event then lets the mail list redraw its row and rebuild its bulk lists.
            if (self) self->Refresh();
            EventManager::Invoke(EventManager::EType::Mail_StateChanged);
        },
        ids);
}

bool MailBoxPage::CanDelete(const LogicSer::Mail& mail) {
    return MailRules::CanDelete(mail, UtilsExtend::CurTimeOfSeconds());
}

bool MailBoxPage::CanReceiv(const LogicSer::Mail& mail) {
    return MailRules::CanReceiv(mail, UtilsExtend::CurTimeOfSeconds());
}

void MailBoxPage::RemapRefs(const engine::RefRemap& remap) {
    remap(content);
    remap(mailPage);
}

// Finds the rows' parent and the detail page, then wires the buttons and events. Without the rows'
// parent LoadMailList stops after clearing its lists, and without the detail page OpenMail still
// marks the mail read but shows nothing.
void MailBoxPage::Awake() {
    engine::Node& page = GetNode();
    content = page.Find(kRows);
    if (engine::Node* detail = page.Find("MailPage")) mailPage = detail->GetComponent<MailPage>();
    engine::Ref<MailBoxPage> self = this;
    if (engine::Node* remove = page.Find("Window/DeleteReaded"))
        Utils::Btn(*remove, [self] {
            if (self) self->DeleteReaded();
        });
    if (engine::Node* takeAll = page.Find("Window/GetAll"))
        Utils::Btn(*takeAll, [self] {
            if (self) self->GetAllAppend();
        });
    if (engine::Node* close = page.Find("Window/Close")) Utils::Btn(*close, [] { UIManager::CloseSecondaryPage(); });
    EventManager::Add(EventManager::EType::NewMail_Received, this, &MailBoxPage::OnMailsChanged);
    EventManager::Add(EventManager::EType::Mail_StateChanged, this, &MailBoxPage::OnMailsChanged);
}

void MailBoxPage::OnMailsChanged() {
    // A hidden mail box skips the rebuild, because OnEnable loads the list when it is shown again.
    if (GetNode().ActiveInHierarchy()) LoadMailList();
}

void MailBoxPage::LoadMailList() {
    // Both lists are emptied before the check of content, so the bulk actions cannot work on mails
    // from an earlier load.
    deletable.clear();
    receivable.clear();
    if (!content) return;
    // Old rows are closed first and then reused from index 0, so a list that shrank from 5 mails
    // to 3 does not keep showing the last two.
    UtilsExtend::CloseAllChild(&*content, false);
    int index = 0;
    for (const auto& mail : ServerData::mailBox) {
        if (!mail) continue;
        if (CanDelete(*mail)) deletable.push_back(mail);
        if (CanReceiv(*mail)) receivable.push_back(mail);
        engine::Ref<MailBoxPage> self = this;
        index = UtilsExtend::ReloadViewListWithOldChild(&*content, index, [&](engine::Node* row) {
            auto* item = row->GetComponent<MailItem>();
            if (!item) item = row->AddComponent<MailItem>();
            item->InitUI(mail);
            // The handler holds the mail itself and not its position, so it opens the right one
            // even if mailBox has changed since the row was drawn.
            Utils::Btn(*row, [self, mail] {
                if (self) self->OpenMail(mail);
            });
        });
    }
    engine::Node& page = GetNode();
    // A button's red dot follows its list: on while there is something to delete or take, off when
    // the list is empty.
    for (const auto& [path, list] : {std::pair{"Window/DeleteReaded", &deletable}, {"Window/GetAll", &receivable}}) {
        engine::Node* button = page.Find(path);
        if (!button) continue;
        if (list->empty())
            Extend::SetRedDotOff(*button);
        else
            Extend::SetOnRedDot(*button);
    }
}

void MailBoxPage::OpenMail(const Shared<LogicSer::Mail>& mail) {
    if (!mail->Read && LogicService::instance) {
        engine::Ref<MailBoxPage> self = this;
        const std::vector<std::string> ids{mail->MailId.str()};
        // Read is set when the answer comes, and the reload then updates the row. It can also make
        // the mail deletable, as CanDelete requires Read.
        LogicService::instance->ReadMail(
            [self, mail](const auto&) {
                mail->Read = true;
                if (self) self->LoadMailList();
            },
            ids);
    }
    if (!mailPage) return;
    mailPage->mail = mail;
    // SetActive(true) reaches Refresh through OnEnable, but a page that is already active gets no
    // OnEnable and is refreshed directly. The mail must be assigned before either call.
    if (mailPage->GetNode().ActiveSelf())
        mailPage->Refresh();
    else
        mailPage->GetNode().SetActive(true);
}

void MailBoxPage::GetAllAppend() {
    if (receivable.empty()) return ExtentOfTips::Fly("没有可以领取的附件");
    if (!LogicService::instance) return;
    std::vector<std::string> ids;
    for (const auto& mail : receivable) ids.push_back(mail->MailId.str());
    LogicService::instance->TakeMailReward(
        [](const Shared<LogicSer::ResTakeRewardMail>& answer) {
            // The answer is matched against mailBox and not against receivable, which a reload may
            // have rebuilt while the request was under way.
            for (const auto& mail : ServerData::mailBox) {
                if (mail && HasMail(answer->MailUidList, mail->MailId)) {
                    mail->Read = true;
                    mail->TakeReward = true;
                }
            }
            EventManager::Invoke(EventManager::EType::Mail_StateChanged);
        },
        ids);
}

void MailBoxPage::DeleteReaded() {
    if (deletable.empty()) return ExtentOfTips::Fly("没有已读邮件");
    std::vector<std::string> ids;
    for (const auto& mail : deletable) {
        ids.push_back(mail->MailId.str());
        // The mail leaves the client state at once, while deletable still holds it, so its id
        // stays readable through the loop.
        ServerData::DeleteMail(mail->MailId.str());
    }
    // A refusal is not put back: the mails stay gone until the next mail list.
    if (LogicService::instance) LogicService::instance->DeleteMail([](const auto&) {}, ids);
    // Rebuilds the rows and empties deletable of the mails just removed, so a second tap does not
    // send them again.
    LoadMailList();
}
