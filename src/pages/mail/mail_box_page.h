// The mail box: the role's mails as the server sent them, each row marked read, waiting or expired, with the two
// bulk actions (delete the read ones that may go, take every waiting attachment) and the detail page of one mail.
// The mails themselves live in the client state; their flags change only by the server's answers, except that a
// deletion takes the mails out at once.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/protocol.h"

class MailPage;

// One row of the list.
class MailItem final : public engine::ComponentOf<MailItem> {
  public:
    void InitUI(const Shared<LogicSer::Mail>& mail);
};

// The detail page of one mail, a child of the mail box.
class MailPage final : public engine::ComponentOf<MailPage> {
  public:
    Shared<LogicSer::Mail> mail;

    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Refresh();

  private:
    void GetAppend();
};

class MailBoxPage final : public engine::ComponentOf<MailBoxPage> {
  public:
    static constexpr const char* kRows = "Window/MailBox/Viewport/Content";

    engine::Ref<engine::Node> content;
    engine::Ref<MailPage> mailPage;
    std::vector<Shared<LogicSer::Mail>> deletable, receivable;

    void Awake() override;
    void OnEnable() override { LoadMailList(); }
    void RemapRefs(const engine::RefRemap& remap) override;

    void LoadMailList();
    void DeleteReaded();
    void GetAllAppend();
    static bool CanDelete(const LogicSer::Mail& mail);
    static bool CanReceiv(const LogicSer::Mail& mail);

  private:
    void OnMailsChanged();
    void OpenMail(const Shared<LogicSer::Mail>& mail);
};
