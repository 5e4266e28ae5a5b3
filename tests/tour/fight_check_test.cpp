// The tour's fight check on a fight stop's layout made by hand: units apart pass, and it fails a stop where two heads
// overlap, a plate lies under another head or a hit text leaves the screen, also while the scene shakes and when two
// units stand on one point; a unit in the middle of a blow may pass over another.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "support/game_driver.h"
#include "tour/fight_check.h"

namespace tour {
namespace {

using testing::HasSubstr;

// Moves its node to and fro across its parent, resting every so many frames for one, as a lunge rests on its
// target's place before it turns back.
struct Sway : engine::ComponentOf<Sway> {
    engine::Vec2 step;
    int restEvery = 0;
    int frames = 0;
    void Update() override {
        ++frames;
        if (restEvery && frames % restEvery == 0) return;
        GetNode().SetLocalPosition(GetNode().LocalPosition() + (frames % 2 ? step : -step));
    }
};

class FightCheck : public testing::Test {
  protected:
    void SetUp() override {
        scene = Stretched("battleInstance", game.Scene().Root());
        field = Stretched("battleField", *scene);
        pool = Stretched("recyclePool", *scene);
    }

    static engine::Node* Stretched(const char* name, engine::Node& parent) {
        engine::Node* node = engine::Node::Create(name, &parent);
        node->anchorMin = {0, 0};
        node->anchorMax = {1, 1};
        node->sizeDelta = {0, 0};
        return node;
    }

    // A unit as the battle's template lays it out: the head, the bar and the name plate under it.
    engine::Node& Unit(const char* name, engine::Vec2 at) {
        engine::Node* unit = engine::Node::Create("battleRole", field);
        unit->sizeDelta = {140, 150};
        unit->SetLocalPosition(at);
        engine::Node* head = engine::Node::Create("img", unit);
        head->sizeDelta = {104, 104};
        head->anchoredPosition = {0, 6};
        head->AddComponent<engine::Image>();
        engine::Node::Create("fashion", unit)->SetActive(false);
        engine::Node* bar = engine::Node::Create("hpBar", unit);
        bar->sizeDelta = {104, 14};
        bar->anchoredPosition = {0, -50};
        bar->AddComponent<engine::Image>();
        engine::Node* plate = engine::Node::Create("name", unit);
        plate->sizeDelta = {240, 30};
        plate->anchoredPosition = {0, -76};
        auto* words = plate->AddComponent<engine::Text>();
        words->text = name;
        words->fontSize = 22;
        words->ground = true;
        return *unit;
    }

    void HitText(const char* words, engine::Vec2 at) {
        engine::Node* node = engine::Node::Create("bloodHit", pool);
        node->sizeDelta = {340, 48};
        node->SetLocalPosition(at);
        auto* text = node->AddComponent<engine::Text>();
        text->text = words;
        text->fontSize = 34;
        text->outline = true;
    }

    std::string Check() {
        game.Step();
        return CheckFights(game);
    }

    driver::GameDriver game;
    engine::Node* scene = nullptr;
    engine::Node* field = nullptr;
    engine::Node* pool = nullptr;
};

TEST_F(FightCheck, PassesUnitsThatStandApartAndTextsOnTheScreen) {
    Unit("明刚", {-150, 0});
    Unit("独眼神龙", {150, 0});
    Unit("山猫", {-150, -200});
    HitText("吸血+3994", {-250, 60});
    HitText("-25801暴击", {250, 60});
    EXPECT_EQ(Check(), "");
    EXPECT_EQ(UnitsStanding(game), 3);
    EXPECT_TRUE(HitTextsFly(game));
}

TEST_F(FightCheck, FailsOverlappingHeadsAPlateUnderAHeadAndATextOffTheScreen) {
    struct Case {
        const char* what;
        const char* second;  // the name of the second unit
        engine::Vec2 at;     // where it stands, the first standing in the middle
        engine::Vec2 text;   // where a hit text flies
        const char* says;
    };
    for (const Case& c : {
             Case{"heads", "刀疤客", {60, 20}, {0, 300}, "the heads of \"明刚\" and \"刀疤客\" overlap"},
             Case{"one point", "刀疤客", {0, 0}, {0, 300}, "the heads of \"明刚\" and \"刀疤客\" overlap (0 apart)"},
             Case{"plates",
                  "刀疤客刀疤客刀疤客",
                  {150, 10},
                  {0, 300},
                  "the name plates of \"明刚\" and \"刀疤客刀疤客刀疤客\" overlap"},
             Case{"plate under a head",
                  "刀疤客",
                  {0, -100},
                  {0, 300},
                  "the name plate of \"明刚\" lies on the head of \"刀疤客\""},
             Case{"text", "刀疤客", {200, 200}, {330, 300}, "the hit text \"-2365暴击\" leaves the screen"},
         }) {
        SCOPED_TRACE(c.what);
        SetUp();
        Unit("明刚", {0, 0});
        Unit(c.second, c.at);
        HitText("-2365暴击", c.text);
        EXPECT_THAT(Check(), HasSubstr(c.says));
        scene->Destroy();
        game.Step();
    }
}

TEST_F(FightCheck, HoldsAShakenSceneToItsUnitsAndLetsABlowPassOverItsTarget) {
    Unit("明刚", {0, 0});
    Unit("刀疤客", {60, 0});
    scene->AddComponent<Sway>()->step = {6, 4};
    EXPECT_THAT(Check(), HasSubstr("the heads of \"明刚\" and \"刀疤客\" overlap"));
    scene->Destroy();
    game.Step();

    SetUp();
    Unit("明刚", {0, 0});
    auto* lunge = Unit("刀疤客", {20, 0}).AddComponent<Sway>();
    lunge->step = {8, 0};
    lunge->restEvery = 3;
    EXPECT_EQ(Check(), "");
}

}  // namespace
}  // namespace tour
