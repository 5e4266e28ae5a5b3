/*
 * Exercises calls made by name between game code and plug-in objects. A Registry turns a class
 * name into an Object, an Object finds its methods by text, and SceneMessages carries texts from a
 * plug-in's thread to the thread that calls Deliver. The tests play both sides, so control goes
 * out through Create and Call and comes back through a listener or receiver. What happened is
 * gathered in local vectors captured by reference and compared once the threads are joined.
 */
#include "platform/plugin_calls.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/log.h"

namespace {

using namespace platform::plugins;

// A stand-in advertising plug-in: it keeps the listener it is given and calls it back from a thread of its own.
std::shared_ptr<Object> MakeAdPlugin(std::vector<std::string>& seen) {
    auto plugin = std::make_shared<Object>("com.example.ads.Main");
    // Both methods hold this same outer pointer, so Show finds the listener that Init stored. The
    // inner pointer is null until then, so Init must come first.
    auto listener = std::make_shared<std::shared_ptr<Object>>();
    plugin->Define("Init", [&seen, listener](const Arguments& a) {
        seen.push_back("Init " + MapAt(a, 0).at("AppID") + " " + TextAt(a, 1));
        *listener = ObjectAt(a, 2);
    });
    plugin->Define("Show", [listener](const Arguments& a) {
        const std::string unit = TextAt(a, 0);
        // The join makes Show return only after the listener has run, so a caller can read the
        // results without a lock.
        std::thread([listener, unit] {
            (*listener)->Call("OnRewardVerify", {unit, StringMap{{"Count", "2"}}});
        }).join();
    });
    return plugin;
}

TEST(PluginCalls, ObjectsMadeByClassNameTakeTextsMapsAndObjectsAndCallBack) {
    std::vector<std::string> seen;
    Registry registry;
    registry.Register("com.example.ads.Main", [&](const Arguments& a) {
        EXPECT_TRUE(a.empty());
        return MakeAdPlugin(seen);
    });
    ASSERT_TRUE(registry.Has("com.example.ads.Main"));
    const auto plugin = registry.Create("com.example.ads.Main");

    // The game's listener is a proxy of its own, implementing the plug-in's interface by method name.
    auto listener = std::make_shared<Object>("com.example.ads.IListener");
    // A default-made id equals no running thread's id, so the final comparison proves a callback
    // only together with the check of seen.
    std::thread::id calledOn;
    listener->Define("OnRewardVerify", [&](const Arguments& a) {
        calledOn = std::this_thread::get_id();
        seen.push_back("Reward " + TextAt(a, 0) + " x" + MapAt(a, 1).at("Count"));
    });
    plugin->Call("Init", {StringMap{{"AppID", "app-1"}}, HostObject()->ClassName(), listener});
    plugin->Call("Show", {std::string("unit-9")});
    EXPECT_EQ(seen, (std::vector<std::string>{"Init app-1 dorvan.Host", "Reward unit-9 x2"}));
    EXPECT_NE(calledOn, std::this_thread::get_id());
}

TEST(PluginCalls, UnknownNamesAndWrongArgumentsAreCallErrors) {
    Registry registry;
    EXPECT_THROW(registry.Create("com.example.Missing"), CallError);
    // A factory that yields null counts as a failure like an unknown name, so the caller gets a
    // CallError and not a null object.
    registry.Register("com.example.Null", [](const Arguments&) { return nullptr; });
    EXPECT_THROW(registry.Create("com.example.Null"), CallError);
    registry.Unregister("com.example.Null");
    EXPECT_FALSE(registry.Has("com.example.Null"));

    Object login("com.example.login.LibMain");
    login.Define("LoginByRole", [](const Arguments& a) { static_cast<void>(TextAt(a, 0)); });
    // TextAt counts positions from 0 but the messages count from 1: position 0 of an empty list is
    // reported as argument 1 with 0 given.
    const std::pair<Arguments, std::string> wrong[] = {
        {{}, "argument 1 is missing; 0 were given"},
        {{StringMap{}}, "argument 1 must be a text"},
    };
    for (const auto& [arguments, message] : wrong) {
        try {
            login.Call("LoginByRole", arguments);
            ADD_FAILURE() << message;
        } catch (const CallError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
    try {
        login.Call("Destroy");
        ADD_FAILURE();
    } catch (const CallError& e) {
        EXPECT_STREQ(e.what(), "com.example.login.LibMain has no method Destroy");
    }
    // An empty value read as an object is a null object, not an error.
    EXPECT_EQ(ObjectAt({Value{}}, 0), nullptr);
    EXPECT_THROW(MapAt({std::string("x")}, 0), CallError);
}

TEST(PluginCalls, SceneMessagesWaitForTheMainThreadAndSurviveBadOnes) {
    SceneMessages messages;
    std::vector<std::string> got;
    auto receiver = std::make_shared<Object>("AndroidDelegate");
    receiver->Define("LoginSuccess", [&](const Arguments& a) { got.push_back("ok " + TextAt(a, 0)); });
    receiver->Define("LoginFailed", [&](const Arguments&) { throw std::runtime_error("page gone"); });
    messages.SetReceiver("AndroidDelegate", receiver);

    std::vector<std::string> warnings;
    const int observer = platform::log::AddObserver([&](platform::log::Level level, std::string_view text) {
        if (level >= platform::log::Level::Warning) warnings.emplace_back(text);
    });
    // Three messages fail in different ways: a method that throws, an unknown receiver and an
    // unknown method. The good one goes last, so a delivery that stopped at the first failure
    // would lose it.
    std::thread([&] {
        messages.Send("AndroidDelegate", "LoginFailed", "no network");
        messages.Send("Nobody", "LoginSuccess", "1");
        messages.Send("AndroidDelegate", "NoSuchMethod", "");
        messages.Send("AndroidDelegate", "LoginSuccess", "uid-7");
    }).join();
    EXPECT_TRUE(got.empty());  // nothing runs on the plug-in's thread
    // Only messages whose method ran to its end are counted, here 1 of 4.
    EXPECT_EQ(messages.Deliver(), 1u);
    platform::log::RemoveObserver(observer);
    EXPECT_EQ(got, std::vector<std::string>{"ok uid-7"});
    EXPECT_EQ(warnings.size(), 3u);
    EXPECT_EQ(messages.Deliver(), 0u);

    messages.RemoveReceiver("AndroidDelegate");
    messages.Send("AndroidDelegate", "LoginSuccess", "late");
    EXPECT_EQ(messages.Deliver(), 0u);
    EXPECT_EQ(got.size(), 1u);
}

}  // namespace
