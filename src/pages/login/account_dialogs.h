// The three dialogs that rise over the sign-in page: the bulletin, registration and the password change.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

class NewLoginPage;

class NoticeDialog final : public engine::ComponentOf<NoticeDialog> {
  public:
    static constexpr const char* kNoticePath = "Scroll View/Viewport/Content/Notice";

    const std::string& Notice() const { return notice; }
    // Keeps the text and shows it, as written: a bulletin is the server's text, not markup.
    void Notice(std::string text);

  private:
    std::string notice;
};

class SignUpDialog final : public engine::ComponentOf<SignUpDialog> {
  public:
    static constexpr const char* kEmpty = "用户名或密码不能为空";
    static constexpr const char* kDifferent = "两次密码不相同";
    static constexpr const char* kDone = "账号注册成功！";

    std::function<void(const std::string& account, const std::string& password)> SignUpSuccess;

    void Start() override;

  private:
    void Register();
};

class ChangePwdDialog final : public engine::ComponentOf<ChangePwdDialog> {
  public:
    static constexpr const char* kNoAccount = "账号不能为空";
    static constexpr const char* kNoPassword = "密码不能为空";
    static constexpr const char* kDifferent = "两次密码不相同";
    static constexpr const char* kDone = "修改密码成功！";

    std::function<void(const std::string& account, const std::string& password)> ChangeSuccess;

    void Start() override;

  private:
    void Change();
};

namespace AccountDialogs {

// The text of the input at a path under the dialog; empty when there is none.
std::string InputText(const engine::Node& dialog, std::string_view path);
void ClearInputs(const engine::Node& dialog, std::initializer_list<std::string_view> paths);
// Slides a dialog down below the screen over half a second.
void SlideOut(engine::Node& dialog);
// Hides the sign-in page's dim layer and slides the dialog away, after a success.
void CloseAfterSuccess(engine::Node& dialog);

}  // namespace AccountDialogs
