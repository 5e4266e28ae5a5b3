// The bridge to the login plug-in: account confirmation, the role report and real-name verification, called by
// method name; the plug-in answers through messages to the scene object "AndroidDelegate", on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "platform/plugin_calls.h"

namespace HotfixHost {

enum class VerifyResultType { LoginSuccess = 0, UserSuccess = 1, GameSuccess = 2, Fail = 3 };

struct RoleInfo {
    std::string ServerID, RoleID, SdkUID, ChannelID;
};

class AndroidDelegate final : public engine::ComponentOf<AndroidDelegate> {
  public:
    using TextHandler = std::function<void(const std::string&)>;
    using VerifyHandler = std::function<void(VerifyResultType, const std::string&)>;

    static constexpr const char* kPluginClass = "com.game.morvexbridge.LibMain";

    AndroidDelegate() = default;
    AndroidDelegate(const AndroidDelegate& other) : ComponentOf(other) {}

    // The one bridge, made with its object "AndroidDelegate" on first use and kept across scenes.
    static AndroidDelegate& Instance();

    void Init();
    void Login(TextHandler loginSucc, TextHandler loginFail);
    void LoginOneButton(TextHandler loginSucc, TextHandler loginFail);
    void LoginByRole(const std::string& roleID, TextHandler loginSucc, TextHandler loginFail);
    void SelectRole(const RoleInfo& roleInfo);
    void NameVerify(VerifyHandler nameVerif);

    // The plug-in's answers, by the names it calls.
    void LoginSuccess(const std::string& userId);
    void LoginFailed(const std::string& reason);
    void NVLoginSuccess();
    void NVUserSuccess();
    void NVGameSuccess(const std::string& info);
    void NVFail();

    void OnDestroy() override;

  private:
    void Call(const char* method, const platform::plugins::Arguments& arguments = {});
    static engine::Ref<AndroidDelegate> _instance;
    std::shared_ptr<platform::plugins::Object> _mainActivity, _libMainInstance;
    TextHandler _loginSuccHandler, _loginFailHandler;
    VerifyHandler _nameVerifyHandler;
};

// The desktop's stand-in for the login plug-in: it accepts every account at once, answering on the main thread at
// the next delivery of plug-in messages, as the device's plug-in does.
void RegisterDesktopLoginPlugin();

}  // namespace HotfixHost
