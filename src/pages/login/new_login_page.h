// The sign-in page: account and password, sign-in through the login server and then the login plug-in, sign-up,
// password change, the bulletin, and the ink-wash entry animation. Once both have accepted the account the server
// list goes to the server choice page, which slides in.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/catalogue/login_messages.h"

// Where the sign-in keeps the password: the platform's secure store, never the ordinary preferences. Tests put
// one of their own in its place.
struct PasswordStore {
    std::function<std::optional<std::string>(std::string_view entry)> load;
    std::function<bool(std::string_view entry, std::string_view secret)> store;
};

class NewLoginPage final : public engine::ComponentOf<NewLoginPage> {
  public:
    static constexpr const char* kAccountKey = "server_account";
    static constexpr const char* kPasswordEntry = "server_pwd";
    static constexpr const char* kNoticeKey = "New_Notice";
    static constexpr const char* kEmpty = "用户名或密码为空";
    static constexpr const char* kExitQuestion = "确定退隐江湖吗？";
    static constexpr double kPluginLoadingSeconds = 5;
    static constexpr double kMaskSeconds = 2;
    static constexpr double kDialogSeconds = 0.5;
    static constexpr double kPageSlideSeconds = 0.2;
    static constexpr double kPageSlideDelay = 0.2;
    static constexpr float kPageOut = -720;

    // The store the page uses; the platform's own unless one was installed.
    static PasswordStore& Passwords();

    void Start() override;
    void RemapRefs(const engine::RefRemap& remap) override;

    void SignIn();
    void SignUp();
    void ChangePwd();
    void ShowBackgound();
    void HideBackground();

    const std::string& LastNotice() const { return notice; }

  private:
    void FindControls();
    void BindButtons();
    void PlayEntryAnimation();
    void ShowDialog(engine::Node& dialog);
    void HideDialog(engine::Node& dialog);
    void RequestBulletin();
    void OnBulletin(const LoginSer::ResBulletin& bulletin);
    void OnServerList(const Shared<LoginSer::ResLoginToSer>& answer);
    void OnPluginAccepted(const std::string& userId, const Shared<LoginSer::ResLoginToSer>& answer);
    void FillInputs(const std::string& account, const std::string& password);

    engine::Ref<engine::Node> background, signUpDialog, changePwdDialog, noticeDialog, serverSelect;
    engine::Ref<engine::Node> currentDialog;
    std::string notice;
};
