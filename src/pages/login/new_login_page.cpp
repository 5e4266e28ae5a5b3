/*
 * Runs the sign-in page from its entry animation to the handover to the server choice. Start
 * restores the remembered account and password, binds the buttons and wires the dialogs; once the
 * connection is up the page asks for the bulletin. A sign-in passes through a chain of callbacks:
 * SignIn sends the fields, OnServerList takes the account to the platform plugin, and
 * OnPluginAccepted remembers the fields, fills the server list and swaps the two pages. The
 * dialogs share one dim layer, and currentDialog tells a tap on it what to close.
 */
#include "pages/login/new_login_page.h"

#include <array>

#include "boot/plugins/android_delegate.h"
#include "engine/controls/image.h"
#include "engine/controls/input_field.h"
#include "engine/controls/text.h"
#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "net/login_service.h"
#include "pages/login/account_dialogs.h"
#include "pages/login/server_select.h"
#include "platform/credential_store.h"
#include "toolkit/player_cache.h"
#include "ui/extent_of_tips.h"
#include "ui/markers.h"
#include "ui/tips_manager.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

constexpr std::array<const char*, 4> kFadedButtons = {"Buttons/SignIn", "Buttons/SignUp", "Buttons/ChangePassword",
                                                      "Buttons/Exit"};
constexpr engine::Vec2 kInputBoxSize{610, 86};
constexpr double kBackSeconds = 0.8;
constexpr double kFadeSeconds = 0.8;
constexpr double kGrowSeconds = 1.6;
constexpr float kDimAlpha = 0.5f;

engine::InputField* Input(const engine::Node& page, std::string_view path) {
    return Utils::Find<engine::InputField>(page, path);
}

// Only one graphic is faded, the image before the text. The tween runs from the alpha the node has
// now up to 1, so a node must start out transparent for the fade to show.
void FadeIn(engine::Node& node, double seconds, engine::Ease ease) {
    if (auto* graphic = node.GetComponent<engine::Image>())
        engine::TweenAlpha(*graphic, 1, seconds).SetEase(ease);
    else if (auto* text = node.GetComponent<engine::Text>())
        engine::TweenAlpha(*text, 1, seconds).SetEase(ease);
}

}  // namespace

// One store for the whole program, built at the first call. It wraps the platform's credential
// store in two functions, and callers test each before use.
PasswordStore& NewLoginPage::Passwords() {
    static PasswordStore passwords{
        [](std::string_view entry) { return platform::CredentialStore().Load(entry); },
        [](std::string_view entry, std::string_view secret) {
            return platform::CredentialStore().Store(entry, secret);
        },
    };
    return passwords;
}

void NewLoginPage::RemapRefs(const engine::RefRemap& remap) {
    // A new node handle of the page belongs in this list, or it keeps pointing where it did before
    // the remap.
    for (auto* ref : {&background, &signUpDialog, &changePwdDialog, &noticeDialog, &serverSelect, &currentDialog})
        remap(*ref);
}

void NewLoginPage::Start() {
    engine::Ref<NewLoginPage> self = this;
    // Set first, so a connection that comes up from here on asks for the bulletin.
    if (auto* login = LoginService::GetInstance())
        login->NetConnected = [self] {
            if (self) self->RequestBulletin();
        };
    // Comes before BindButtons and the dialog wiring below, which read the handles found here.
    FindControls();
    if (PlayerCache::HasKey(kAccountKey))
        if (auto* account = Input(GetNode(), "InputBox01/InputUser"))
            account->SetText(PlayerCache::RestoreInLocal<std::string>(kAccountKey));
    if (const auto password = Passwords().load ? Passwords().load(kPasswordEntry) : std::nullopt)
        if (auto* field = Input(GetNode(), "InputBox02/InputPassword")) field->SetText(*password);
    BindButtons();
    PlayEntryAnimation();

    // Both dialogs report through this one function, so a new account or a changed password lands
    // in the sign-in fields.
    auto fill = [self](const std::string& account, const std::string& password) {
        if (self) self->FillInputs(account, password);
    };
    if (auto* dialog = signUpDialog ? signUpDialog->GetComponent<SignUpDialog>() : nullptr)
        dialog->SignUpSuccess = fill;
    if (auto* dialog = changePwdDialog ? changePwdDialog->GetComponent<ChangePwdDialog>() : nullptr)
        dialog->ChangeSuccess = fill;
    // The bulletin's Close button is bound in BindButtons, so that dialog is not in this list.
    for (const auto& dialog : {signUpDialog, changePwdDialog}) {
        if (!dialog) continue;
        engine::Ref<engine::Node> target = dialog;
        if (engine::Node* close = dialog->Find("Close"))
            Utils::Btn(*close, [self, target] {
                if (!self || !target) return;
                self->HideBackground();
                AccountDialogs::SlideOut(*target);
            });
    }
}

void NewLoginPage::FindControls() {
    engine::Node& page = GetNode();
    background = page.Find("Background");
    signUpDialog = page.Find("SignUpDialog");
    changePwdDialog = page.Find("ChangePwdDialog");
    noticeDialog = page.Find("NoticeDialog");
    // A sibling of this page, hence the way through the parent.
    serverSelect = page.Parent() ? page.Parent()->Find("ServerSelect") : nullptr;
}

void NewLoginPage::BindButtons() {
    engine::Node& page = GetNode();
    engine::Ref<NewLoginPage> self = this;
    auto bind = [&page, self](std::string_view path, void (NewLoginPage::*action)()) {
        if (engine::Node* button = page.Find(path))
            Utils::Btn(*button, [self, action] {
                if (self) (self.Get()->*action)();
            });
    };
    bind("Buttons/SignIn", &NewLoginPage::SignIn);
    bind("Buttons/SignUp", &NewLoginPage::SignUp);
    bind("Buttons/ChangePassword", &NewLoginPage::ChangePwd);
    if (engine::Node* exit = page.Find("Buttons/Exit"))
        Utils::Btn(*exit, [] { ExtentOfTips::Confirm(kExitQuestion, [] { engine::Engine::Current().Quit(); }); });
    if (engine::Node* show = page.Find("Buttons/ShowNotice")) {
        engine::Ref<engine::Node> button = show;
        Utils::Btn(*show, [self, button] {
            if (!self) return;
            if (button) Extend::SetRedDotOff(*button);
            if (!self->noticeDialog) return;
            // The latest text is handed over at each opening, so the dialog also shows a bulletin
            // that OnBulletin did not raise because it had been seen.
            if (auto* dialog = self->noticeDialog->GetComponent<NoticeDialog>()) dialog->Notice(self->notice);
            self->ShowDialog(*self->noticeDialog);
        });
    }
    if (noticeDialog)
        if (engine::Node* close = noticeDialog->Find("Close")) {
            engine::Ref<engine::Node> dialog = noticeDialog;
            Utils::Btn(*close, [self, dialog] {
                if (self && dialog) self->HideDialog(*dialog);
            });
        }
    if (background)
        Utils::Btn(*background, [self] {
            // The handle is cleared after use, so a second tap on the layer does nothing until
            // ShowDialog sets it again.
            if (!self || !self->currentDialog) return;
            self->HideDialog(*self->currentDialog);
            self->currentDialog = nullptr;
        });
}

// The steps overlap: the backdrop takes 0.8 s and the buttons fade in over the next 0.8 s, ending
// with the mountains at 1.6 s. The input boxes start at 0.2 and 0.4 s and so end at 1.8 and 2.0 s.
void NewLoginPage::PlayEntryAnimation() {
    engine::Node& page = GetNode();
    engine::Ref<engine::Node> pageRef = &page;
    if (engine::Node* back = page.Find("Back"))
        engine::TweenScale(*back, {1, 1}, kBackSeconds).SetEase(engine::Ease::OutExpo).OnComplete([pageRef] {
            if (!pageRef) return;
            for (const char* path : kFadedButtons) {
                engine::Node* button = pageRef->Find(path);
                if (!button) continue;
                FadeIn(*button, kFadeSeconds, engine::Ease::OutQuart);
                if (engine::Node* label = button->Find("Text")) FadeIn(*label, kFadeSeconds, engine::Ease::OutQuart);
            }
        });
    if (engine::Node* box = page.Find("InputBox01"))
        engine::TweenSize(*box, kInputBoxSize, kGrowSeconds).SetEase(engine::Ease::OutExpo).SetDelay(0.2);
    if (engine::Node* box = page.Find("InputBox02"))
        engine::TweenSize(*box, kInputBoxSize, kGrowSeconds).SetEase(engine::Ease::OutExpo).SetDelay(0.4);
    for (const char* path : {"Mountains/Left", "Mountains/Right"})
        if (engine::Node* mountain = page.Find(path))
            engine::TweenAnchoredX(*mountain, 0, kGrowSeconds).SetEase(engine::Ease::OutExpo);
    if (engine::Node* logo = page.Find("Logo")) FadeIn(*logo, kGrowSeconds, engine::Ease::OutExpo);
}

void NewLoginPage::ShowBackgound() {
    if (!background) return;
    background->SetActive(true);
    auto* dim = background->GetComponent<engine::Image>();
    if (!dim) return;
    // A fade-out still running would pull the alpha down and then switch the layer off, so it is
    // stopped first.
    engine::KillTweens(*dim);
    engine::TweenAlpha(*dim, kDimAlpha, kDialogSeconds);
}

// The layer is switched off only when the fade is done, or the fade would not be seen. Without an
// image there is nothing to fade, and it goes at once.
void NewLoginPage::HideBackground() {
    if (!background) return;
    auto* dim = background->GetComponent<engine::Image>();
    if (!dim) return background->SetActive(false);
    engine::KillTweens(*dim);
    engine::Ref<engine::Node> target = background;
    engine::TweenAlpha(*dim, 0, kDialogSeconds).OnComplete([target] {
        if (target) target->SetActive(false);
    });
}

void NewLoginPage::ShowDialog(engine::Node& dialog) {
    currentDialog = &dialog;
    ShowBackgound();
    TipsHandle mask = TipsManager::GetInstance().Mask(kMaskSeconds);
    // The completion holds its own copy of the mask handle and ends the mask when the dialog has
    // arrived at y 0.
    engine::TweenAnchoredY(dialog, 0, kDialogSeconds).SetEase(engine::Ease::InOutExpo).OnComplete([mask]() mutable {
        mask.EndMask();
    });
}

void NewLoginPage::HideDialog(engine::Node& dialog) {
    HideBackground();
    AccountDialogs::SlideOut(dialog);
}

void NewLoginPage::SignUp() {
    if (signUpDialog) ShowDialog(*signUpDialog);
}

void NewLoginPage::ChangePwd() {
    if (changePwdDialog) ShowDialog(*changePwdDialog);
}

void NewLoginPage::RequestBulletin() {
    auto* login = LoginService::GetInstance();
    if (!login) return;
    engine::Ref<NewLoginPage> self = this;
    login->ReqBulletin([self](const Shared<LoginSer::ResBulletin>& bulletin) {
        if (self && bulletin) self->OnBulletin(*bulletin);
    });
}

void NewLoginPage::OnBulletin(const LoginSer::ResBulletin& bulletin) {
    // Kept even when the dialog is not raised, for the ShowNotice button.
    notice = bulletin.Line.str();
    const std::string seen =
        PlayerCache::HasKey(kNoticeKey) ? PlayerCache::RestoreInLocal<std::string>(kNoticeKey) : std::string();
    // With nothing stored, seen is empty, so an empty bulletin on the first run counts as seen. A
    // changed text is stored right below, so it rises by itself just once.
    if (notice == seen) return;
    PlayerCache::StoreInLocal(kNoticeKey, notice);
    if (!noticeDialog) return;
    TipsHandle mask = TipsManager::GetInstance().Mask(kMaskSeconds);
    if (auto* dialog = noticeDialog->GetComponent<NoticeDialog>()) dialog->Notice(notice);
    engine::TweenAnchoredY(*noticeDialog, 0, kDialogSeconds)
        .SetEase(engine::Ease::InOutExpo)
        .OnComplete([mask]() mutable { mask.EndMask(); });
}

void NewLoginPage::SignIn() {
    auto* account = Input(GetNode(), "InputBox01/InputUser");
    auto* password = Input(GetNode(), "InputBox02/InputPassword");
    // One test covers missing fields and empty texts, so below it both pointers can be used.
    if (!account || !password || account->GetText().empty() || password->GetText().empty())
        return ExtentOfTips::Fly(kEmpty);
    auto* login = LoginService::GetInstance();
    if (!login) return;
    engine::Ref<NewLoginPage> self = this;
    login->LoginToServer(account->GetText(), password->GetText(),
                         [self](const Shared<LoginSer::ResLoginToSer>& answer) {
                             if (self && answer) self->OnServerList(answer);
                         });
}

// The answer must not be null, which SignIn has tested. The plugin's callback captures it, so the
// server list is still at hand when the plugin replies.
void NewLoginPage::OnServerList(const Shared<LoginSer::ResLoginToSer>& answer) {
    TipsHandle loading = TipsManager::GetInstance().Loading("loading", kPluginLoadingSeconds);
    engine::Ref<NewLoginPage> self = this;
    HotfixHost::AndroidDelegate::Instance().LoginByRole(
        std::to_string(answer->AccountId),
        [self, loading, answer](const std::string& userId) mutable {
            loading.EndMask();
            if (self) self->OnPluginAccepted(userId, answer);
        },
        [](const std::string& reason) { ExtentOfTips::Alert(reason); });
}

void NewLoginPage::OnPluginAccepted(const std::string& userId, const Shared<LoginSer::ResLoginToSer>& answer) {
    UIManager::SDKUID = userId;
    // The account and password are remembered only here, after the login server has answered and
    // the plugin has accepted the player; the next Start puts them back into the fields.
    if (auto* account = Input(GetNode(), "InputBox01/InputUser"))
        PlayerCache::StoreInLocal(kAccountKey, account->GetText());
    if (auto* password = Input(GetNode(), "InputBox02/InputPassword"); password && Passwords().store)
        Passwords().store(kPasswordEntry, password->GetText());

    auto* servers = serverSelect ? serverSelect->GetComponent<ServerSelect>() : nullptr;
    if (servers) {
        // Called before the entries are added, so that those of an earlier sign-in do not pile up
        // with them.
        servers->ClearServerInfo();
        for (const auto& server : answer->ServerList) {
            if (!server) continue;  // an absent entry of the list is skipped
            servers->AddServerInfo(server->Name.str(), server->Uid.str(), server->State);
        }
        servers->UpdateUI();
        servers->ShowSun();
        servers->CreateBrid();
    }

    TipsHandle leaving = TipsManager::GetInstance().Mask(kMaskSeconds);
    engine::Ref<engine::Node> page = &GetNode();
    // Both pages share delay, duration and easing, so one leaves as the other arrives. This one is
    // switched off only at the end of its slide, and each tween ends its own mask.
    engine::TweenAnchoredX(GetNode(), kPageOut, kPageSlideSeconds)
        .SetEase(engine::Ease::InOutExpo)
        .SetDelay(kPageSlideDelay)
        .OnComplete([leaving, page]() mutable {
            leaving.EndMask();
            if (page) page->SetActive(false);
        });
    if (!serverSelect) return;
    TipsHandle arriving = TipsManager::GetInstance().Mask(kMaskSeconds);
    engine::TweenAnchoredX(*serverSelect, 0, kPageSlideSeconds)
        .SetEase(engine::Ease::InOutExpo)
        .SetDelay(kPageSlideDelay)
        .OnComplete([arriving]() mutable { arriving.EndMask(); });
}

// Changes the fields alone; nothing is stored until a sign-in goes through.
void NewLoginPage::FillInputs(const std::string& account, const std::string& password) {
    if (auto* field = Input(GetNode(), "InputBox01/InputUser")) field->SetText(account);
    if (auto* field = Input(GetNode(), "InputBox02/InputPassword")) field->SetText(password);
}
