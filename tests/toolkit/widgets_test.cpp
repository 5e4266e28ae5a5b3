/*
 * Runs small interface components on real nodes inside a driven game and reads the effect back
 * from the nodes. A test makes its node in code with Make or from template text with Build, steps
 * the game by frames or seconds, and then compares alpha, position, rotation or recorded callbacks
 * with tolerances that allow for whole frames. The two tween tests drive the shared runner from
 * MyTween::Tween::Instance() instead, and look at what happens when callbacks add and remove
 * states while it is stepping.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/controls/toggle.h"
#include "support/game_driver.h"
#include "toolkit/active_state_listener.h"
#include "toolkit/components.h"
#include "toolkit/endless_looks.h"
#include "toolkit/my_tween.h"
#include "toolkit/progress_bars.h"
#include "toolkit/root_mark.h"
#include "toolkit/seamless_move.h"
#include "toolkit/toggle_followers.h"

namespace {

class Widgets : public ::testing::Test {
  protected:
    // Templates name their components as text, such as type="Rolling", so the types are registered
    // before a test calls Build.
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
    // The second call replaces the callback on the same component, so no report below starts with
    // "first".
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
    // From alpha 1 at half a unit a second, two seconds reach 0 and two more climb back to 1.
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
    // The second spent inactive must not count: had the fade gone on, alpha would be near 0 by now
    // and not at the half where it stopped.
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
    // The template gives neither image a position, so the gap of 800 comes from the component,
    // which lays them side by side.
    game.StepSeconds(1);
    EXPECT_NEAR(first->anchoredPosition.x, -100, 2);
    EXPECT_NEAR(second->anchoredPosition.x - first->anchoredPosition.x, 800, 0.01);
    // After 8.2 seconds at 100 a second the first image has gone 820 to the left. Past -800, its
    // own width, it moves to the right of the second: about 780 against -20.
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
    // The offset is applied again on activation, not just when the component is added, so the
    // zeroed position goes back to 720.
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
        // CurTime less this frame's step is zero or below just in the first step of a run, so this
        // counts the runs and notes where each one began.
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
    // PingPong swaps the ends between runs: 0 to 10, 10 to 0, then 0 to 10 again. Three runs of
    // 0.5 seconds fit in the 2 seconds stepped.
    EXPECT_EQ(starts, (std::vector<float>{0, 10, 0}));
    EXPECT_EQ(completions, 1);
    EXPECT_GT(lateSteps, 0);
    EXPECT_EQ(MyTween::Tween::Instance().Running(), 0u);
}

// Fault mended: a completion that queued another removal grew the list the runner was walking.
TEST_F(Widgets, ACompletionMayRemoveOtherStatesAndStartNewOnes) {
    auto& runner = MyTween::Tween::Instance();
    std::map<std::string, int> steps, completions;
    auto make = [&](const std::string& name, uint32_t loop) {
        auto state = std::make_shared<MyTween::TweenState>();
        state->Loop = loop;
        state->TweenTime = 0.1f;
        state->LerpFunc = [&steps, name](MyTween::TweenState&) { ++steps[name]; };
        state->OnCompletCallBack = [&completions, name] { ++completions[name]; };
        return state;
    };
    // One that ends on its own, and endless ones that only a removal ends.
    auto first = make("first", 1);
    std::vector<std::shared_ptr<MyTween::TweenState>> endless;
    for (const char* name : {"a", "b", "c"}) endless.push_back(make(name, 0));
    auto next = make("next", 1);
    // This replaces the callback from make, so it has to count the completion itself. It changes
    // the runner's states in the middle of a step: it removes the state that is ending and three
    // others, and adds one.
    first->OnCompletCallBack = [&] {
        ++completions["first"];
        runner.RemoveTweenState(*first);  // itself again: it completes once all the same
        for (const auto& state : endless) runner.RemoveTweenState(state);
        runner.AddTweenState(next);
    };
    // A removal queued by a completion that was itself queued by one.
    endless[0]->OnCompletCallBack = [&] {
        ++completions["a"];
        auto last = make("last", 0);
        runner.AddTweenState(last);
        runner.RemoveTweenState(last);
    };
    runner.AddTweenState(first);
    for (const auto& state : endless) runner.AddTweenState(state);

    // The loop stops at the frame in which first completes, with a cap in case it does not. The
    // counts then show that the whole chain of removals, from first to a to last, is worked off
    // within that one step.
    for (int frame = 0; frame < 60 && !completions.count("first"); ++frame) game.Step();
    EXPECT_EQ(completions, (std::map<std::string, int>{{"a", 1}, {"b", 1}, {"c", 1}, {"first", 1}, {"last", 1}}));
    // A removed state still gets its completion call, even one that was not stepped once.
    EXPECT_EQ(steps.count("last"), 0u);
    EXPECT_EQ(steps.count("next"), 0u) << "added during the step: first stepped in the next frame";
    const std::map<std::string, int> stepped = steps;
    game.StepSeconds(0.5);
    // at throws for a name without steps, so this also shows that each of the four ran before it
    // ended.
    for (const char* name : {"a", "b", "c", "first"}) EXPECT_EQ(steps[name], stepped.at(name)) << name;
    EXPECT_GT(steps["next"], 0) << "the state a completion added runs";
    EXPECT_EQ(completions["next"], 1);
    EXPECT_EQ(runner.Running(), 0u);
}

TEST_F(Widgets, RollingSpinsAboutZFromItsTemplate) {
    engine::Node* button = Build(R"(<node name="start"><component type="Rolling" perAngle="0.9" z="true"/></node>)");
    engine::Node* still = Build(R"(<node name="still"><component type="Rolling" perAngle="0.9" x="true"/></node>)");
    game.Step();
    const float before = button->localRotation;
    game.StepSeconds(1);
    // A turn of 90 in one second is 100 times perAngle, so the step is not tied to the frame: 0.9
    // on each of 60 frames would give 54.
    EXPECT_NEAR(button->localRotation - before, 90, 0.5);
    EXPECT_EQ(still->localRotation, 0);
}

TEST_F(Widgets, ARootMarkStretchesBetweenItsPointsWithAnUprightChild) {
    engine::Node* bar = Make("bar");
    engine::Node* label = Make("label", bar);
    auto* mark = bar->AddComponent<RootMark>();
    mark->SetStartPoint({0, 0});
    mark->SetEndPoint({3, 4});
    mark->FlashPosition();
    // The points are 5 apart, which gives a size of 500, so one unit of distance is 100 of size.
    // The bar sits at the midpoint and turns by atan2(4, 3), 53.13 degrees; the child turns back
    // by the same angle to stay upright.
    EXPECT_NEAR(bar->Size().x, 500, 1e-3);
    EXPECT_NEAR(bar->Size().y, 12, 1e-3);
    EXPECT_NEAR(bar->LocalPosition().x, 1.5, 1e-4);
    EXPECT_NEAR(bar->LocalPosition().y, 2, 1e-4);
    EXPECT_NEAR(bar->localRotation, 53.13, 0.01);
    EXPECT_NEAR(label->localRotation, -53.13, 0.01);
    EXPECT_NEAR(label->WorldRotation(), 0, 1e-4);
    mark->SetEndPoint({0, 0});  // no direction: the bar shrinks where the points are
    mark->FlashPosition();
    EXPECT_EQ(bar->Size().x, 0);
}

}  // namespace
