// The martial arts: the Kungfu panel with its training yard, a kind chosen for training and its first reward, the
// skill page with a skill dragged onto a position, the level-up panel with insight put in, and the panel again.
// The game's pages live in its own module, so the stops reach them by the names of their nodes.
#include <string>
#include <vector>

#include "engine/controls/text.h"
#include "engine/engine.h"
#include "engine/input/event_system.h"
#include "engine/scene/node.h"
#include "tour/stop_registry.h"
#include "tour/tour.h"

namespace {

void Settle(tour::Tour& tour) { tour.Game().StepSeconds(0.8); }

engine::Node* Named(engine::Node& at, std::string_view name) {
    if (at.name == name && at.ActiveInHierarchy()) return &at;
    for (engine::Node* child : at.Children())
        if (engine::Node* found = Named(*child, name)) return found;
    return nullptr;
}

engine::Node& Require(tour::Tour& tour, std::string_view name) {
    if (engine::Node* found = Named(tour.Game().Find("Game"), name)) return *found;
    throw driver::DriverError("no " + std::string(name) + " is shown");
}

// Whether a shown text anywhere says this.
bool Says(engine::Node& at, std::string_view words) {
    if (!at.ActiveInHierarchy()) return false;
    if (const auto* text = at.GetComponent<engine::Text>(); text && text->text.find(words) != std::string::npos)
        return true;
    for (engine::Node* child : at.Children())
        if (Says(*child, words)) return true;
    return false;
}

std::string PathOf(const engine::Node& node) {
    // The scene's own root is no part of a path.
    std::string path = node.name;
    for (const engine::Node* at = node.Parent(); at && at->Parent(); at = at->Parent()) path = at->name + "/" + path;
    return path;
}

void TapWindowButton(tour::Tour& tour, std::string_view button) {
    for (engine::Node* child : tour.Game().Find("Game/UIManager").Children())
        if (child->name.rfind("tipPage", 0) == 0 && child->ActiveSelf() && child->Find("window"))
            if (engine::Node* target = child->Find("window/" + std::string(button));
                target && target->ActiveInHierarchy())
                return tour.Game().TapAt(tour.Game().CentreOf(*target));
    throw driver::DriverError("no tip window shows " + std::string(button));
}

// Closes the windows that training's story events opened meanwhile, which the reward reaches the bag with.
void CloseEventWindows(tour::Tour& tour) {
    for (int open = 0; open < 8; ++open) {
        try {
            TapWindowButton(tour, "confirmBtn");
        } catch (const driver::DriverError&) {
            return;
        }
        tour.Game().StepSeconds(0.5);
    }
}

// The shown cells of the skill grid, in grid order.
std::vector<engine::Node*> GridWidgets(engine::Node& page) {
    std::vector<engine::Node*> widgets;
    engine::Node* content = page.Find("skillList/skillList/grid/Viewport/Content");
    if (!content) return widgets;
    for (engine::Node* row : content->Children())
        for (engine::Node* cell : row->Children())
            if (cell->ActiveInHierarchy() && cell->Child(0) && cell->Child(0)->ActiveSelf())
                widgets.push_back(cell->Child(0));
    return widgets;
}

// The first grid skill that can be levelled, after the placed ones: one that shows the level-up button.
engine::Node& TrainableWidget(tour::Tour& tour, engine::Node& page) {
    const auto widgets = GridWidgets(page);
    for (size_t i = 6; i < widgets.size(); ++i) {
        tour.Game().Tap(PathOf(*widgets[i]));
        if (page.Find("skillInfo/learnBtn")->ActiveSelf()) return *widgets[i];
    }
    throw driver::DriverError("the veteran has no skill to level");
}

}  // namespace

TOUR_STOP(60, "kungfu") {
    tour.Game().Tap("Game/UIManager/Root/MainButtonBar/Kungfu");
    Settle(tour);
}

TOUR_STOP(61, "kungfu-training") {
    engine::Node& panel = Require(tour, "gongfa");
    tour.Game().Tap(PathOf(panel) + "/bg/liangongGroup/lianshangpan_btn");
    Settle(tour);
    TapWindowButton(tour, "yesBtn");
    tour.WaitUntilShown(PathOf(panel) + "/bg/liangongGroup/bar", 10);
    // A reward, and its toast, at the first end of the countdown that finds 11 s passed on the device's clock,
    // which runs at its own pace while the tour hurries the game's.
    tour.WaitFor([&] { return Says(tour.Game().Find("Game"), " exp+"); }, 900, "the training reward");
}

TOUR_STOP(62, "skill-page") {
    CloseEventWindows(tour);
    tour.Game().Tap(PathOf(Require(tour, "gongfa")) + "/bg/beizhanting");
    tour.Game().StepSeconds(2.1);
    engine::Node& page = Require(tour, "SkillPage");
    TrainableWidget(tour, page);
    Settle(tour);
}

TOUR_STOP(63, "skill-drag") {
    CloseEventWindows(tour);
    engine::Node& page = Require(tour, "SkillPage");
    // The selected skill is carried over the third position and held there.
    engine::Node& widget = TrainableWidget(tour, page);
    const auto from = tour.Game().CentreOf(widget);
    const auto to = tour.Game().CentreOf(*page.Find("book/slot2"));
    auto& events = tour.Game().Engine().Events();
    events.PointerDown(0, from);
    tour.Game().Step();
    for (int step = 1; step <= 12; ++step) {
        events.PointerMove(0, from + (to - from) * (step / 12.0f));
        tour.Game().Step();
    }
}

TOUR_STOP(64, "skill-placed") {
    engine::Node& page = Require(tour, "SkillPage");
    engine::Node& target = *page.Find("book/slot2");
    const auto placed = [&] {
        engine::Node* shown = target.Child(0);
        engine::Node* selected = page.Find("skillInfo/skillName");
        return shown && shown->ActiveSelf() && selected &&
               tour.Game().TextOf(PathOf(*shown) + "/Text") == tour.Game().TextOf(PathOf(*selected));
    };
    tour.Game().Engine().Events().PointerUp(0, tour.Game().CentreOf(target));
    tour.WaitFor(placed, 10, "the placement");
    Settle(tour);
}

TOUR_STOP(65, "skill-level-up") {
    CloseEventWindows(tour);
    engine::Node& page = Require(tour, "SkillPage");
    tour.Game().Tap(PathOf(*page.Find("book/slot2")));
    tour.Game().Tap(PathOf(page) + "/skillInfo/learnBtn");
    tour.Game().StepSeconds(2.1);
    engine::Node* content = page.Find("skillLevelUp/page/learnList/list/Viewport/Content");
    if (!content || !content->Child(0) || !content->Child(0)->ActiveSelf())
        throw driver::DriverError("the veteran holds no insight");
    tour.Game().Hold(PathOf(*content->Child(0)) + "/add", 0.45);
    Settle(tour);
}

TOUR_STOP(66, "skill-levelled") {
    CloseEventWindows(tour);
    engine::Node& page = Require(tour, "SkillPage");
    tour.Game().Tap(PathOf(page) + "/skillLevelUp/page/learnList/putBtn");
    Settle(tour);
    TapWindowButton(tour, "yesBtn");
    tour.WaitFor(
        [&] { return tour.Game().TextOf(PathOf(page) + "/skillLevelUp/page/learnList/total") == "共增加 0 点熟练度"; },
        10, "the level-up");
    Settle(tour);
}

TOUR_STOP(67, "kungfu-again") {
    CloseEventWindows(tour);
    engine::Node& page = Require(tour, "SkillPage");
    tour.Game().Tap(PathOf(page) + "/skillLevelUp/page/close");
    tour.Game().StepSeconds(2.1);
    CloseEventWindows(tour);
    tour.Game().Tap(PathOf(page) + "/blackBtn");
    tour.Game().StepSeconds(2.1);
    CloseEventWindows(tour);
}
