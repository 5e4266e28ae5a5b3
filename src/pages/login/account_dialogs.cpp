/*
 * Checks what the player typed in the registration and password dialogs, sends it through the
 * login service, and reports success back to the sign-in page. Both dialogs bind their buttons in
 * Start, and OK leads to the local checks, the request, and an alert once the request succeeds.
 * The alert's callback passes the account and password to the function the page has set, then
 * hides the dim layer and slides the dialog out. The bulletin dialog just keeps and shows a text.
 */
#include "pages/login/account_dialogs.h"

#include "engine/controls/input_field.h"
#include "engine/controls/text.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "net/login_service.h"
#include "pages/login/new_login_page.h"
#include "toolkit/log_push.h"
#include "ui/extent_of_tips.h"
#include "ui/utils.h"

namespace AccountDialogs {

constexpr double kSlideSeconds = 0.5;

std::string InputText(const engine::Node& dialog, std::string_view path) {
    auto* input = Utils::Find<engine::InputField>(dialog, path);
    return input ? input->GetText() : std::string();
}

void ClearInputs(const engine::Node& dialog, std::initializer_list<std::string_view> paths) {
    for (std::string_view path : paths)
        if (auto* input = Utils::Find<engine::InputField>(dialog, path)) input->SetText("");
}

void SlideOut(engine::Node& dialog) {
    // The target is minus the screen height: with a height of 1280 the dialog goes to y -1280. The
    // node stays active, so the page can bring it back by moving it to y 0.
    engine::TweenAnchoredY(dialog, -engine::Engine::ScreenSize().y, kSlideSeconds).SetEase(engine::Ease::InOutExpo);
}

void CloseAfterSuccess(engine::Node& dialog) {
    // The dim layer belongs to the page, so the dialog must be the page's direct child for it to
    // be hidden; under another parent only the slide happens.
    if (auto* page = dialog.Parent() ? dialog.Parent()->GetComponent<NewLoginPage>() : nullptr) page->HideBackground();
    SlideOut(dialog);
}

}  // namespace AccountDialogs

void NoticeDialog::Notice(std::string text) {
    notice = std::move(text);
    // The operator's text, markup and all: its colour tags colour the words.
    if (auto* shown = Utils::Find<engine::Text>(GetNode(), kNoticePath)) shown->text = notice;
}

void SignUpDialog::Start() {
    engine::Ref<SignUpDialog> self = this;
    if (engine::Node* ok = GetNode().Find("OK"))
        Utils::Btn(*ok, [self] {
            if (self) self->Register();
        });
    if (engine::Node* again = GetNode().Find("ReInput"))
        Utils::Btn(*again, [self] {
            if (self) AccountDialogs::ClearInputs(self->GetNode(), {"InputUser", "InputPassword", "InputAgain"});
        });
}

void SignUpDialog::Register() {
    const std::string account = AccountDialogs::InputText(GetNode(), "InputUser");
    const std::string password = AccountDialogs::InputText(GetNode(), "InputPassword");
    // The checks stop at the first failure, so a bad input costs one tip and no request.
    if (account.empty() || password.empty()) return ExtentOfTips::Fly(kEmpty);
    if (password != AccountDialogs::InputText(GetNode(), "InputAgain")) return ExtentOfTips::Fly(kDifferent);
    auto* login = LoginService::GetInstance();
    if (!login) return;
    engine::Ref<SignUpDialog> self = this;
    login->CreateAccount(account, password, [self, account, password](const auto&) {
        ExtentOfTips::Alert(kDone, [self, account, password] {
            // Logged before the handle is tested: the account exists by now, whether or not the
            // dialog still does.
            LogPush::NewLog(LogPush::LogType::CreateAccount,
                            [account](LogPush::LogBean& bean) { bean.SdkName = account; });
            if (!self) return;
            if (self->SignUpSuccess) self->SignUpSuccess(account, password);
            AccountDialogs::CloseAfterSuccess(self->GetNode());
        });
    });
}

void ChangePwdDialog::Start() {
    engine::Ref<ChangePwdDialog> self = this;
    if (engine::Node* ok = GetNode().Find("OK"))
        Utils::Btn(*ok, [self] {
            if (self) self->Change();
        });
    if (engine::Node* reset = GetNode().Find("ReSet"))
        Utils::Btn(*reset, [self] {
            if (self) AccountDialogs::ClearInputs(self->GetNode(), {"UserName", "OldPwd", "NewPwd", "ReInput"});
        });
}

void ChangePwdDialog::Change() {
    const std::string account = AccountDialogs::InputText(GetNode(), "UserName");
    const std::string oldPwd = AccountDialogs::InputText(GetNode(), "OldPwd");
    const std::string newPwd = AccountDialogs::InputText(GetNode(), "NewPwd");
    if (account.empty()) return ExtentOfTips::Fly(kNoAccount);
    if (oldPwd.empty() || newPwd.empty()) return ExtentOfTips::Fly(kNoPassword);
    // Only the new password is compared with its repetition; the old one goes out with the request
    // as typed.
    if (newPwd != AccountDialogs::InputText(GetNode(), "ReInput")) return ExtentOfTips::Fly(kDifferent);
    auto* login = LoginService::GetInstance();
    if (!login) return;
    engine::Ref<ChangePwdDialog> self = this;
    login->ChangePwd(account, oldPwd, newPwd, [self, account, newPwd](const auto&) {
        ExtentOfTips::Alert(kDone, [self, account, newPwd] {
            if (!self) return;
            // The page's function puts the new password into its own fields, ready for the next
            // sign-in.
            if (self->ChangeSuccess) self->ChangeSuccess(account, newPwd);
            AccountDialogs::CloseAfterSuccess(self->GetNode());
        });
    });
}
