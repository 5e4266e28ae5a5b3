/*
 * Turns the game's requests into plug-in calls by method name, and the plug-in's messages back
 * into the handlers the game gave. Instance makes the scene object and runs Init, which creates
 * the plug-in, tells it the object's name and sets a receiver under that same name. A login or
 * verification stores its handlers and then calls the plug-in; the answer comes through the
 * receiver and runs what is stored. The desktop plug-in registers under the same class name, so it
 * has to be registered before the first call of Instance.
 */
#include "boot/plugins/android_delegate.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "platform/log.h"

namespace HotfixHost {

namespace plugins = platform::plugins;

engine::Ref<AndroidDelegate> AndroidDelegate::_instance;

AndroidDelegate& AndroidDelegate::Instance() {
    // The handle gives null once the object is gone, and the next call then builds a new bridge.
    if (auto* existing = _instance.Get()) return *existing;
    auto* scene = engine::Scene::Current();
    auto* node = engine::Node::Create("AndroidDelegate", &scene->Root());
    auto* bridge = node->AddComponent<AndroidDelegate>();
    // Set before Init, so that a call of Instance made during Init finds this bridge instead of
    // making a second one.
    _instance = bridge;
    bridge->Init();
    scene->KeepAcrossScenes(*node);
    return *bridge;
}

void AndroidDelegate::Init() {
    _mainActivity = plugins::HostObject();
    _libMainInstance = plugins::Registry::Instance().Create(kPluginClass);
    // The second argument is where the plug-in sends its answers; it must equal the receiver's
    // name set at the end of Init, or no answer arrives.
    Call("Init", {_mainActivity, std::string("AndroidDelegate")});

    // The plug-in's messages reach this component by method name; the receiver holds only a handle to it.
    auto receiver = std::make_shared<plugins::Object>("AndroidDelegate");
    engine::Ref<AndroidDelegate> self = this;
    // Wraps a call on the bridge as a plug-in method; a message that comes after the component is
    // destroyed finds no bridge and is dropped.
    auto forward = [self](auto call) {
        return [self, call](const plugins::Arguments& arguments) {
            if (auto* bridge = self.Get()) call(*bridge, arguments);
        };
    };
    receiver->Define("LoginSuccess", forward([](AndroidDelegate& b, const plugins::Arguments& a) {
                         b.LoginSuccess(plugins::TextAt(a, 0));
                     }));
    receiver->Define("LoginFailed", forward([](AndroidDelegate& b, const plugins::Arguments& a) {
                         b.LoginFailed(plugins::TextAt(a, 0));
                     }));
    receiver->Define("NVLoginSuccess",
                     forward([](AndroidDelegate& b, const plugins::Arguments&) { b.NVLoginSuccess(); }));
    receiver->Define("NVUserSuccess",
                     forward([](AndroidDelegate& b, const plugins::Arguments&) { b.NVUserSuccess(); }));
    receiver->Define("NVGameSuccess", forward([](AndroidDelegate& b, const plugins::Arguments& a) {
                         b.NVGameSuccess(plugins::TextAt(a, 0));
                     }));
    receiver->Define("NVFail", forward([](AndroidDelegate& b, const plugins::Arguments&) { b.NVFail(); }));
    plugins::SceneMessages::Instance().SetReceiver("AndroidDelegate", receiver);
}

void AndroidDelegate::Call(const char* method, const plugins::Arguments& arguments) {
    // With no plug-in the request is dropped silently, so its handlers never hear from it.
    if (_libMainInstance) _libMainInstance->Call(method, arguments);
}

// The handlers are stored before the call, so even an immediate answer would find them. The three
// kinds of login share this one pair: a second login replaces the first one's handlers, and a late
// answer to the first then reaches the second's.
void AndroidDelegate::Login(TextHandler loginSucc, TextHandler loginFail) {
    _loginSuccHandler = std::move(loginSucc);
    _loginFailHandler = std::move(loginFail);
    Call("Login");
}

void AndroidDelegate::LoginOneButton(TextHandler loginSucc, TextHandler loginFail) {
    _loginSuccHandler = std::move(loginSucc);
    _loginFailHandler = std::move(loginFail);
    Call("LoginOneButton");
}

void AndroidDelegate::LoginByRole(const std::string& roleID, TextHandler loginSucc, TextHandler loginFail) {
    _loginSuccHandler = std::move(loginSucc);
    _loginFailHandler = std::move(loginFail);
    Call("LoginByRole", {roleID});
}

void AndroidDelegate::SelectRole(const RoleInfo& roleInfo) {
    // The plug-in reads these by position: the server is argument 0 and the role argument 1.
    Call("SelectRole", {roleInfo.ServerID, roleInfo.RoleID, roleInfo.SdkUID, roleInfo.ChannelID});
}

void AndroidDelegate::NameVerify(VerifyHandler nameVerif) {
    _nameVerifyHandler = std::move(nameVerif);
    Call("NameVerify");
}

// Each handler is copied before it runs: it may start another login, which replaces it.
void AndroidDelegate::LoginSuccess(const std::string& userId) {
    // An empty handler is skipped. The stored one is not cleared, so a repeated answer runs it
    // again.
    if (auto handler = _loginSuccHandler) handler(userId);
}
void AndroidDelegate::LoginFailed(const std::string& reason) {
    if (auto handler = _loginFailHandler) handler(reason);
}
// The four verification answers share one handler and differ by the result type; only
// NVGameSuccess passes text on.
void AndroidDelegate::NVLoginSuccess() {
    if (auto handler = _nameVerifyHandler) handler(VerifyResultType::LoginSuccess, "");
}
void AndroidDelegate::NVUserSuccess() {
    if (auto handler = _nameVerifyHandler) handler(VerifyResultType::UserSuccess, "");
}
void AndroidDelegate::NVGameSuccess(const std::string& info) {
    if (auto handler = _nameVerifyHandler) handler(VerifyResultType::GameSuccess, info);
}
void AndroidDelegate::NVFail() {
    if (auto handler = _nameVerifyHandler) handler(VerifyResultType::Fail, "");
}

void AndroidDelegate::OnDestroy() {
    // A copied component has no plug-in of its own, so it leaves here and does not remove the
    // receiver of the original.
    if (!_libMainInstance) return;
    // The spelling is the method name the plug-in defines, so both sides must change together.
    Call("Destory");
    plugins::SceneMessages::Instance().RemoveReceiver("AndroidDelegate");
}

void RegisterDesktopLoginPlugin() {
    plugins::Registry::Instance().Register(AndroidDelegate::kPluginClass, [](const plugins::Arguments&) {
        auto plugin = std::make_shared<plugins::Object>(AndroidDelegate::kPluginClass);
        // One string shared by the closures below: Init fills it with the object's name and each
        // answer reads it, so Init has to come before any login.
        auto receiver = std::make_shared<std::string>();
        auto answer = [receiver](std::string method, std::string argument = {}) {
            plugins::SceneMessages::Instance().Send(*receiver, std::move(method), std::move(argument));
        };
        // Argument 1 is the object's name, as the bridge's Init passes it. A login by role puts
        // the role in its answer: role "7" gives the user "desktop-7".
        plugin->Define("Init", [receiver](const plugins::Arguments& a) { *receiver = plugins::TextAt(a, 1); })
            .Define("Login", [answer](const plugins::Arguments&) { answer("LoginSuccess", "desktop-player"); })
            .Define("LoginOneButton", [answer](const plugins::Arguments&) { answer("LoginSuccess", "desktop-player"); })
            .Define(
                "LoginByRole",
                [answer](const plugins::Arguments& a) { answer("LoginSuccess", "desktop-" + plugins::TextAt(a, 0)); })
            .Define("SelectRole",
                    [](const plugins::Arguments& a) {
                        platform::log::Info("login plug-in: role {} of server {} entered", plugins::TextAt(a, 1),
                                            plugins::TextAt(a, 0));
                    })
            .Define("NameVerify", [answer](const plugins::Arguments&) { answer("NVLoginSuccess"); })
            .Define("Destory", [](const plugins::Arguments&) {});
        return plugin;
    });
}

}  // namespace HotfixHost
