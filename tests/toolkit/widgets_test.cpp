#include <gtest/gtest.h>

#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/controls/toggle.h"
#include "support/game_driver.h"
#include "toolkit/active_state_listener.h"
#include "toolkit/components.h"
#include "toolkit/endless_looks.h"
#include "toolkit/my_tween.h"
#include "toolkit/progress_bars.h"
#include "toolkit/seamless_move.h"
#include "toolkit/toggle_followers.h"

namespace {

class Widgets : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { toolkit::RegisterComponents(); }
    engine::Node* Make(std::string name, engine::Node* parent = nullptr) {
        return engine::Node::Create(std::move(name), parent ? parent : &game.Scene().Root());
    }
    engine::Node* Build(std::string_view xml) {
        return game.Engine().GetTemplates().BuildFromText(xml, "widget" + std::to_string(++built) + ".xml",
                                                          &game.Scene().Root());
    }
    std::vector<std::string> reports;  // outlives the scene, whose teardown still reports
    driver::GameDriver game;
    int built = 0;
};

TEST_F(Widgets, AnActiveStateListenerKeepsOnlyItsLastCallback) {
    engine::Node* buff = Make("buff");
    game.Step();
    _ActiveStateListener::ListenActiveEvent(*buff, [&](bool on) { reports.push_back("first " + std::to_string(on)); });
    auto& listener =
        _ActiveStateListener::ListenActiveEvent(*buff, [&](bool on) { reports.push_back(std::to_string(on)); });
    EXPECT_EQ(&listener, buff->GetComponent<ActiveStateListener>());
    EXPECT_TRUE(reports.empty());  // nothing at once for an object already shown
    buff->SetActive(false);
    buff->SetActive(true);
    EXPECT_EQ(reports, (std::vector<std::string>{"0", "1"}));
}

TEST_F(Widgets, ShrinkBlinksAtHalfAnAlphaASecond) {
    engine::Node* node = Make("glow");
    node->AddComponent<engine::Image>()->color.a = 1;
    node->AddComponent<Shrink>();
    game.StepSeconds(2);
    EXPECT_NEAR(node->GetComponent<engine::Image>()->color.a, 0, 0.02);
    game.StepSeconds(2);
    EXPECT_NEAR(node->GetComponent<engine::Image>()->color.a, 1, 0.02);
    Make("bare")->AddComponent<Shrink>();  // without an image it does nothing
    game.Step();
}

TEST_F(Widgets, FadeHelperPausesWhileDisabled) {
    engine::Node* node = Make("mist");
    auto* image = node->AddComponent<engine::Image>();
    node->AddComponent<FadeHelper>();
    game.StepSeconds(1);
    const float halfway = image->color.a;
    EXPECT_NEAR(halfway, 0.5f, 0.05f);
    node->SetActive(false);
    game.StepSeconds(1);
    EXPECT_FLOAT_EQ(image->color.a, halfway);
    node->SetActive(true);
    game.StepSeconds(1);
    EXPECT_NEAR(image->color.a, 0, 0.05f);
    game.StepSeconds(1);
    EXPECT_NEAR(image->color.a, 0.5f, 0.05f);  // and back
}

TEST_F(Widgets, ASeamlessBackgroundScrollsAndWrapsTheLeftImage) {
    engine::Node* node = Build(R"(<node name="sky" size="800 200">
  <image name="Image01" anchor="left" pivot="0 0.5" size="800 200"/>
  <image name="Image02" anchor="left" pivot="0 0.5" size="800 200"/>
  <component type="SeamlessMove" Speed="100"/>
</node>)");
    engine::Node* first = node->Find("Image01");
    engine::Node* second = node->Find("Image02");
    game.StepSeconds(1);
    EXPECT_NEAR(first->anchoredPosition.x, -100, 2);
    EXPECT_NEAR(second->anchoredPosition.x - first->anchoredPosition.x, 800, 0.01);
    game.StepSeconds(7.2);  // past -800: the first image goes behind the second
    EXPECT_GT(first->anchoredPosition.x, second->anchoredPosition.x);
    EXPECT_NEAR(first->anchoredPosition.x - second->anchoredPosition.x, 800, 2);
}

TEST_F(Widgets, TogglesShowAPartAndColourAText) {
    engine::Node* node = Build(R"(<toggle name="tab" size="100 60">
  <text name="word" text="门派"/>
  <node name="panel" active="false"/>
  <component type="ToggleChange_BottomUI" Object="@panel"/>
  <component type="ToggleTextChange" text="@word" on="#dcbd00" off="#4a3826"/>
</toggle>)");
    game.Step();
    auto* toggle = node->GetComponent<engine::Toggle>();
    toggle->SetIsOn(true);
    EXPECT_TRUE(node->Find("panel")->ActiveSelf());
    EXPECT_EQ(node->Find("word")->GetComponent<engine::Text>()->color, *engine::Color::FromHex("#dcbd00"));
    toggle->SetIsOn(false);
    EXPECT_FALSE(node->Find("panel")->ActiveSelf());
    EXPECT_EQ(node->Find("word")->GetComponent<engine::Text>()->color, *engine::Color::FromHex("#4a3826"));
}

TEST_F(Widgets, PlacersAndBars) {
    engine::Node* page = Make("page");
    page->AddComponent<MoveToScreenRight>();
    EXPECT_FLOAT_EQ(page->anchoredPosition.x, 720);
    page->anchoredPosition = {0, 0};
    page->SetActive(false);
    page->SetActive(true);
    EXPECT_FLOAT_EQ(page->anchoredPosition.x, 720);

    auto* progress = Make("progress")->AddComponent<ScrollBar>();
    progress->SetProgress(0.25f);
    EXPECT_FLOAT_EQ(progress->GetNode().localScale.x, 0.25f);
    EXPECT_FLOAT_EQ(progress->GetNode().localScale.y, 1);
}

TEST_F(Widgets, TweenStatesRunTheirLoopsAndCompleteOnce) {
    auto state = std::make_shared<MyTween::TweenState>();
    state->LoopType = MyTween::LoopType::PingPong;
    state->Loop = 3;
    state->TweenTime = 0.5f;
    state->StartState = 0.f;
    state->EndState = 10.f;
    std::vector<float> starts;
    int completions = 0, runs = 0;
    state->LerpFunc = [&](MyTween::TweenState& s) {
        if (s.CurTime - float(game.Engine().GetTime().DeltaTime()) <= 0) {
            ++runs;
            starts.push_back(std::any_cast<float>(s.StartState));
        }
    };
    state->OnCompletCallBack = [&] { ++completions; };
    auto late = std::make_shared<MyTween::TweenState>();
    int lateSteps = 0;
    late->LerpFunc = [&](MyTween::TweenState&) { ++lateSteps; };
    state->OnStartCallBack = [&] {
        if (!lateSteps && runs == 0) MyTween::Tween::Instance().AddTweenState(late);
    };
    MyTween::Tween::Instance().AddTweenState(state);
    game.Step();
    EXPECT_EQ(lateSteps, 0);  // added while the runner stepped: first stepped next frame
    game.StepSeconds(2);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(starts, (std::vector<float>{0, 10, 0}));
    EXPECT_EQ(completions, 1);
    EXPECT_GT(lateSteps, 0);
    EXPECT_EQ(MyTween::Tween::Instance().Running(), 0u);
}

}  // namespace
