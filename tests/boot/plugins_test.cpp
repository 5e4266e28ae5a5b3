// The two plug-in bridges over their desktop stand-ins: calls and maps as the plug-ins expect them, answers as
// they arrive (login on the main thread, adverts on the plug-in's own thread).
#include <gtest/gtest.h>

#include <thread>

#include "boot/plugins/android_delegate.h"
#include "boot/plugins/gmu_delegate.h"
#include "support/game_driver.h"

namespace {

using HotfixHost::AndroidDelegate;
namespace plugins = platform::plugins;
using namespace GroMoreBridge;

// The desktop plug-in is registered anew before each test, so a recording plug-in put in its place
// by one test does not stay for the next.
class LoginBridge : public testing::Test {
  protected:
    void SetUp() override { HotfixHost::RegisterDesktopLoginPlugin(); }
    driver::GameDriver game;
};

TEST_F(LoginBridge, AnswersOnTheMainThreadAndOnlyTheLatestHandlersRun) {
    auto& bridge = AndroidDelegate::Instance();
    EXPECT_EQ(&bridge, &AndroidDelegate::Instance());
    // Answers are addressed to a scene node by name, so the bridge's node must carry exactly this
    // name, and it hangs under the persistent root.
    EXPECT_EQ(game.Engine().GetScene().PersistentRoot().Find("AndroidDelegate"), &bridge.GetNode());

    // An answer before any login finds no handler.
    plugins::SceneMessages::Instance().Send("AndroidDelegate", "LoginSuccess", "early");
    // The message counts as delivered although no handler takes it, and it is gone from the queue
    // before the logins below.
    EXPECT_EQ(plugins::SceneMessages::Instance().Deliver(), 1u);

    std::vector<std::string> first, second;
    bridge.LoginByRole("42", [&](const std::string& id) { first.push_back(id); }, {});
    bridge.LoginByRole("43", [&](const std::string& id) { second.push_back(id); }, {});
    EXPECT_TRUE(second.empty());  // nothing answers inside the call
    plugins::SceneMessages::Instance().Deliver();
    EXPECT_TRUE(first.empty());
    // One delivery brings both answers. The second login replaced the handlers of the first, and
    // an answer is not matched to the login that asked for it, so the second handler receives both
    // ids.
    EXPECT_EQ(second, (std::vector<std::string>{"desktop-42", "desktop-43"}));
}

TEST_F(LoginBridge, SendsTheRoleAsFourTextsEvenWithoutAnSdkId) {
    plugins::Arguments sent;
    std::string receiver;
    // Takes the place of the desktop plug-in under the same class name and records what the bridge
    // passes to it.
    plugins::Registry::Instance().Register(AndroidDelegate::kPluginClass, [&](const plugins::Arguments&) {
        auto plugin = std::make_shared<plugins::Object>("recording");
        // The second argument of Init is the name of the node that answers are sent to.
        plugin->Define("Init", [&](const plugins::Arguments& a) { receiver = plugins::TextAt(a, 1); })
            .Define("SelectRole", [&](const plugins::Arguments& a) { sent = a; })
            .Define("Destory", [](const plugins::Arguments&) {});
        return plugin;
    });
    AndroidDelegate::Instance().SelectRole({"青龙服", "1234567890", "", ""});
    EXPECT_EQ(receiver, "AndroidDelegate");
    // The empty texts are passed on and not dropped, so the plug-in can rely on four arguments in
    // a fixed order.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(plugins::TextAt(sent, 0), "青龙服");
    EXPECT_EQ(plugins::TextAt(sent, 2), "");
}

// Values become texts in the form the plug-in reads: flags as "True" and "False" with a capital,
// numbers in decimal. A setting without a value is an empty text under its key; at() would throw
// if the key were absent.
TEST(AdvertMaps, CarryTheSettingsAsTexts) {
    ConfigUserInfo user;
    user.Gender = GenderType::Male;
    user.Age = 20;
    EXPECT_EQ(UserMap(user).at("Gender"), "male");
    EXPECT_EQ(UserMap(user).at("Age"), "20");
    const GMAdInfo app;
    EXPECT_EQ(AppMap(app).at("IsDebug"), "True");
    EXPECT_EQ(AppMap(app).at("OpenAdnTest"), "False");
    const auto network = NetworkMap(app.PangleOption);
    EXPECT_EQ(network.at("IsPaid"), "False");
    EXPECT_EQ(network.at("AllowPopupNotify"), "True");
    EXPECT_EQ(network.at("ExData"), "");
    EXPECT_EQ(network.at("Keywords"), "");
}

class AdvertBridge : public testing::Test {
  protected:
    void SetUp() override { DesktopAdvert::Register(); }
    // The plug-in answers from its own thread, which must have ended before the game and the
    // fixture are destroyed.
    void TearDown() override { DesktopAdvert::Join(); }

    struct Seen {
        int played = 0;
        std::vector<std::string> errors;
        std::thread::id thread;
    };
    // Shows one advert with the given outcome and returns what the caller's handlers saw. A test
    // must set helper and step the game before calling it.
    Seen Show(DesktopAdvert::Outcome outcome, const std::string& adType = {}) {
        DesktopAdvert::SetOutcome(outcome);
        Seen seen;
        helper->ShowAd(
            [&] {
                ++seen.played;
                seen.thread = std::this_thread::get_id();
            },
            [&](const std::string& error) {
                seen.errors.push_back(error);
                seen.thread = std::this_thread::get_id();
            },
            adType);
        // The handlers write to the local result from the plug-in's thread. Joining first makes
        // those writes complete and visible without a lock, and keeps a late handler from touching
        // a result that is gone.
        DesktopAdvert::Join();
        return seen;
    }

    driver::GameDriver game;
    AdHelper* helper = nullptr;
};

TEST_F(AdvertBridge, ARewardArrivesFromThePluginsThreadWithTheMapsItExpects) {
    auto* node = engine::Node::Create("ads", &game.Engine().GetScene().Root());
    helper = node->AddComponent<AdHelper>();
    game.Step();  // its first frame initialises the plug-in
    const auto init = DesktopAdvert::LastInit();
    // Five maps are passed at the start, with the user's first and the app's third.
    ASSERT_EQ(init.size(), 5u);
    EXPECT_EQ(init[0].at("Gender"), "male");
    EXPECT_EQ(init[2].at("AppName"), "Veltharo2");

    const auto seen = Show(DesktopAdvert::Outcome::Rewarded);
    EXPECT_EQ(seen.played, 1);
    EXPECT_TRUE(seen.errors.empty());
    // A thread id that was never set would differ as well, so it is the count of 1 above that
    // shows a handler really ran.
    EXPECT_NE(seen.thread, std::this_thread::get_id());
    const auto show = DesktopAdvert::LastShow();
    ASSERT_EQ(show.size(), 2u);
    // The whole map is compared, so an added, missing or renamed key fails the test too.
    EXPECT_EQ(show[0], (TextMap{{"UnitID", ""},
                                {"Volume", "0"},
                                {"IsMute", "False"},
                                {"Orientation", "2"},
                                {"Name", "奖励"},
                                {"Count", "1"}}));
    // With no advert type given, a fixed text takes its place; "chest" below is passed on as it
    // is.
    EXPECT_EQ(show[1].at("adType"), "未设定广告场景");
    EXPECT_EQ(Show(DesktopAdvert::Outcome::Rewarded, "chest").played, 1);
    EXPECT_EQ(DesktopAdvert::LastShow()[1].at("adType"), "chest");
}

TEST_F(AdvertBridge, FailuresReachTheCallerAndASkippedVideoCallsNothing) {
    auto* node = engine::Node::Create("ads", &game.Engine().GetScene().Root());
    helper = node->AddComponent<AdHelper>();
    game.Step();
    struct Case {
        DesktopAdvert::Outcome outcome;
        std::vector<std::string> errors;
    };
    // A failed load has a prefix of its own, while a failed show and a video error share one. A
    // skipped video calls neither handler, so the caller cannot wait for an answer in that case.
    const Case cases[] = {
        {DesktopAdvert::Outcome::LoadFails, {"广告加载失败：no advert to show"}},
        {DesktopAdvert::Outcome::ShowFails, {"广告展示失败：the player is busy"}},
        {DesktopAdvert::Outcome::VideoError, {"广告展示失败：视频播放失败"}},
        {DesktopAdvert::Outcome::Skipped, {}},
    };
    // One helper serves all the cases in turn, so a failure must not keep the next advert from
    // being shown.
    for (const auto& c : cases) {
        const auto seen = Show(c.outcome);
        EXPECT_EQ(seen.played, 0);
        EXPECT_EQ(seen.errors, c.errors);
    }
}

}  // namespace
