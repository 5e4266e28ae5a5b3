// The settings page played against the sandbox: renaming, the switches and volumes kept across a restart, the keep
// level held up and down, gift codes and the advert count.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "engine/engine.h"
#include "net/server_data.h"
#include "pages/settings/option_page.h"
#include "pages/settings/setting_page.h"
#include "social_fixture.h"
#include "toolkit/player_cache.h"

namespace {

using ::testing::Contains;

class Settings : public SocialTest {
  protected:
    // Opens the page on the first call and returns the same node later. Enter and Control go
    // through it, so a test may start with either without opening the page itself.
    engine::Node& Page() {
        if (page) return *page;
        // As the top bar and the home tab open it: no Return seal, no frame of its own.
        PageArgs args;
        args._buttonPlace = ButtonPlace::None;
        args._showBack = false;
        page = UIManager::OpenSystemPage(PageType::Setting, args);
        if (!page) throw driver::DriverError("the settings page did not open");
        Settle();
        return *page;
    }
    // Opens the input window of a button, types and confirms.
    void Enter(std::string_view button, const std::string& text) {
        TapOn(Page(), button);
        TypeAndConfirm(text);
    }
    // Finds a control by its path within the settings page. It looks at the page opened by Page(),
    // not at a second one shown later in the same test.
    template <class T>
    T& Control(std::string_view path) {
        return *game.Find(PathOf(Page(), path)).GetComponent<T>();
    }
    // Reads the rate the engine aims for, not a measured one; -1 stands for the platform's
    // default.
    static int FrameRate() { return engine::Engine::Current().GetTime().TargetFrameRate(); }

    engine::Node* page = nullptr;
};

TEST_F(Settings, ANameIsSentOnlyWhenShortEnoughAndTheServersNameShowsOnThePage) {
    // Four characters pass and five are too long. The name with the emoji looks like four but is
    // refused: in UTF-16 units it is 1 + 2 + 1 + 1 = 5. Bytes cannot be the measure, as the
    // accepted name takes 12 in UTF-8 and the refused one 7.
    struct Case {
        std::string name;
        const char* toast;  // none: sent
    } cases[] = {{"", "名字无法为空"}, {"青衫客行", nullptr}, {"青衫客行者", "名字过长"}, {"a😀bc", "名字过长"}};
    for (const auto& c : cases) {
        Enter("ReNameBar/Brush", c.name);
        if (c.toast) {
            EXPECT_THAT(Toasts(), Contains(c.toast)) << c.name;
            // A refused name leaves the input window open, so it is closed here before the next
            // case opens its own.
            TapWindow("noBtn");
            continue;
        }
        // The page is checked after the client's role data has taken over the name, which happens
        // with the server's answer and not on confirming.
        Pump([&] { return ServerData::GetRoleData()->Name.str() == c.name; }, "the new name");
        game.StepSeconds(0.3);
        EXPECT_EQ(TextAt(Page(), "ReNameBar/Text"), c.name);
        EXPECT_EQ(ServerRole()->Name.str(), c.name);
    }
    EXPECT_EQ(TextAt(Page(), "ReNameBar/Uid"), "ID:" + std::to_string(roleUid));
    Shot("settings");
}

TEST_F(Settings, TheFirstOpeningTurnsTheShellsDefaultFrameRateIntoSixtyAndPowerSavingIntoThirty) {
    // The shell left the platform's default when power saving was off.
    EXPECT_EQ(FrameRate(), -1);
    Page();
    // Opening the page is enough to apply the rate; no switch has been touched yet.
    EXPECT_EQ(FrameRate(), SettingPage::kFrameRate);
    EXPECT_FALSE(PlayerCache::RestoreInLocal<bool>("PowerSaving"));
    TapOn(Page(), "PowerSaving");
    game.StepSeconds(0.3);
    EXPECT_EQ(FrameRate(), SettingPage::kPowerSavingFrameRate);
    EXPECT_TRUE(PlayerCache::RestoreInLocal<bool>("PowerSaving"));
}

TEST_F(Settings, MutingTheMusicBySliderTurnsItsToggleOffAndTheToggleBringsItBackWholeAfterARestart) {
    auto& bar = Control<engine::Slider>("MusicBar");
    auto& toggle = Control<engine::Toggle>("MusicToggle");
    EXPECT_FLOAT_EQ(bar.Value(), 1);
    // One change of the slider has to reach three places: its own value, the toggle beside it and
    // the volume of the music playing.
    bar.SetValue(0);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FLOAT_EQ(bar.Value(), 0);
    EXPECT_FLOAT_EQ(shell->bgAudio->volume, 0);
    Control<engine::Slider>("SoundBar").SetValue(0.25f);
    // Both taps flip a switch from its default: the drop effect goes off and power saving goes on,
    // as the page after the restart must show.
    TapOn(Page(), "DropEffect");
    TapOn(Page(), "PowerSaving");
    game.StepSeconds(0.3);

    // A restart reads the preferences file afresh, and a new page shows what the old one left.
    preferences.emplace(folder / "prefs.json");
    // emplace has destroyed the old preferences and read new ones from the file, so whatever was
    // held in memory alone is lost. The cache must be given them before the new page is built,
    // since the page takes its state from there.
    PlayerCache::Use(&*preferences);
    // A second page built from the template. bar and toggle still belong to the first, so the
    // checks below look their controls up under this node.
    engine::Node& again = game.Show(SettingPage::kTemplatePath);
    game.Step();
    EXPECT_FLOAT_EQ(again.Find("MusicBar")->GetComponent<engine::Slider>()->Value(), 0);
    EXPECT_FALSE(again.Find("MusicToggle")->GetComponent<engine::Toggle>()->IsOn());
    EXPECT_FLOAT_EQ(again.Find("SoundBar")->GetComponent<engine::Slider>()->Value(), 0.25f);
    EXPECT_FALSE(again.Find("DropEffect")->GetComponent<engine::Toggle>()->IsOn());
    EXPECT_TRUE(again.Find("PowerSaving")->GetComponent<engine::Toggle>()->IsOn());
    EXPECT_EQ(FrameRate(), SettingPage::kPowerSavingFrameRate);

    // Switching the toggle on moves the slider from 0 to full volume, and the music follows.
    again.Find("MusicToggle")->GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_FLOAT_EQ(again.Find("MusicBar")->GetComponent<engine::Slider>()->Value(), 1);
    EXPECT_FLOAT_EQ(shell->bgAudio->volume, 1);
}

// The level stays within 0 and 999. 995 + 7 would be 1002 and stops at 999, 990 + 10 stops there
// too, and 3 - 5 would be -2 and stops at 0.
TEST(SettingsKeepLevel, StepsGrowWithEachRepeatAndStopAtTheEnds) {
    struct Case {
        int32_t level, step;
        bool up;
        int32_t expected;
    } cases[] = {{0, 1, true, 1},      {45, 10, true, 55}, {995, 7, true, 999},
                 {990, 10, true, 999}, {3, 5, false, 0},   {10, 4, false, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(SettingPage::SteppedLevel(c.level, c.step, c.up), c.expected) << c.level << " " << c.step;
}

TEST_F(Settings, HoldingAddForASecondRaisesTheKeepLevelByTheGrowingStepsAndTheFiltersBelongToTheRole) {
    Page();
    game.Hold(PathOf(Page(), "SaveByLevel/Add"), 1.0);
    const int32_t level = ServerData::takPart_minLevel();
    // Each repeat of a held button adds one more than the last. Counted from 0, nine repeats give
    // 1 + 2 + ... + 9 = 45 and eleven give 66, so the bounds leave room for nine to eleven repeats
    // in the second.
    EXPECT_GE(level, 45);
    EXPECT_LE(level, 66);
    EXPECT_EQ(TextAt(Page(), "SaveByLevel"), "保留等级      " + std::to_string(level) + "      以上装备");
    // A new hold starts again from a step of one.
    game.Hold(PathOf(Page(), "SaveByLevel/desc"), 0.05);
    // The short hold lasts for a single step, so the level drops by exactly one; had the step size
    // carried over from the long hold, it would drop by far more.
    EXPECT_EQ(ServerData::takPart_minLevel(), level - 1);
    // At most 65 is left, which eleven growing steps already use up, so two seconds reach the
    // lower end and the level must rest at 0.
    game.Hold(PathOf(Page(), "SaveByLevel/desc"), 2.0);
    EXPECT_EQ(ServerData::takPart_minLevel(), 0);

    TapOn(Page(), "02");
    game.StepSeconds(0.3);
    EXPECT_TRUE(ServerData::takePart_shangpin());
    // The key begins with the role's id, so the filters of two roles on one device are kept apart.
    EXPECT_TRUE(PlayerCache::RestoreInLocal<bool>(std::to_string(roleUid) + "_takPart_shangpin"));
}

TEST_F(Settings, AGiftCodeIsCreditedOnceAndTheAdvertCheckWarnsOnlyWhenTheDayIsUsedUp) {
    // An empty code is turned down with a toast and the input window stays, so it has to be closed
    // before the next entry.
    Enter("ActiveCode", "");
    EXPECT_THAT(Toasts(), Contains("无效激活码"));
    TapWindow("noBtn");
    const int64_t gold = Held(3000);
    Enter("ActiveCode", "JIANGHU");
    // The code adds 50000 to whatever the role held before, and the line after compares the
    // client's amount with the server's.
    Pump([&] { return Held(3000) == gold + 50000; }, "the gift");
    EXPECT_EQ(ServerHeld(3000), Held(3000));
    game.StepSeconds(0.5);
    TapWindow("confirmBtn");  // the reward window

    // The button named Agreement is the one that runs the advert check.
    TapOn(Page(), "Agreement");
    Settled();
    EXPECT_THAT(Toasts(), ::testing::Not(Contains("今日广告已达上限")));
    // The count is changed on the server alone, so the warning after the second tap shows that the
    // page asks the server and does not rely on a number of its own.
    ChangeServerAds([](LogicSer::AdTimesInfo& ads) { ads.TodayFanPinAdTimes = 1; });
    TapOn(Page(), "Agreement");
    Settled();
    EXPECT_THAT(Toasts(), Contains("今日广告已达上限"));
}

TEST_F(Settings, TheSecondOptionsPanelStepsThroughTheTracksWithinTheListAndClosesItself) {
    OptionPage::Open();
    Settle();
    auto* panel = UIManager::GetUI<OptionPage>(UIManager::UIType::OptionPage);
    ASSERT_NE(panel, nullptr);
    // Stepping forward needs a second track, so a list of one would make the rest of the test
    // meaningless.
    ASSERT_GT(panel->tracks.size(), 1u);
    EXPECT_EQ(shell->bgAudio->clip, panel->tracks.front());
    // "last" steps back one track. On the first it gives a toast and leaves the index at 0 instead
    // of wrapping round to the end.
    TapOn(panel->GetNode(), "soundList/last");
    EXPECT_THAT(Toasts(), Contains("当前第一首"));
    EXPECT_EQ(panel->trackIndex, 0);
    TapOn(panel->GetNode(), "soundList/next");
    // The chosen track is saved as soon as it changes, under its index in the list.
    EXPECT_EQ(PlayerCache::RestoreInLocal<int32_t>("areaSoundIndex"), 1);
    EXPECT_EQ(shell->bgAudio->clip, panel->tracks[1]);

    // Its frame-rate level: the platform's rate, or 30 once the low one is chosen.
    EXPECT_EQ(FrameRate(), -1);
    TapOn(panel->GetNode(), "gameLevel/off");
    EXPECT_EQ(FrameRate(), OptionPage::kLowFrameRate);
    EXPECT_FALSE(PlayerCache::RestoreInLocal<bool>("gameLevelVal"));
    // Nothing was typed, so this panel turns down an empty code with the same words as the
    // settings page.
    TapOn(panel->GetNode(), "input/btn");
    EXPECT_THAT(Toasts(), Contains("无效激活码"));

    TapOn(panel->GetNode(), "close");
    game.StepSeconds(1);
    // Closing hides the panel and leaves its node in place, which is why it can still be read here
    // after the second given for closing.
    EXPECT_FALSE(panel->GetNode().ActiveSelf());
}

}  // namespace
