// The items: the bag with its storage, the character sheet and its attribute page, the workshop's four tabs, the
// market and the chest loft, and a pill taken from the bag's pill tab, which the walk leaves showing. The workshop, the
// market and the loft have no door on the main screen: their stops open the page in its frame as the navigator
// does, and the next stop takes it away again.
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "tour/stop_registry.h"
#include "tour/tour.h"

namespace {

constexpr const char* kRoot = "Game/UIManager/Root/";
constexpr const char* kBag = "Game/UIManager/Root/uiGroup/PackagePage/";
constexpr const char* kRole = "Game/UIManager/Root/uiGroup/rolePackage/";
constexpr const char* kWorkshop = "Game/UIManager/Root/SecondaryPage/PageFrame/zhujiantai/";

void Settle(tour::Tour& tour) { tour.Game().StepSeconds(0.8); }
// A slide and the input mask over it.
void SettleSlide(tour::Tour& tour) { tour.Game().StepSeconds(2.1); }

void Tab(tour::Tour& tour, const char* tab) {
    tour.Game().Tap(std::string(kRoot) + "MainButtonBar/" + tab);
    Settle(tour);
}

// The page's template in a frame of the navigator's, on top of the secondary pages.
engine::Node& OpenInFrame(tour::Tour& tour, const char* page) {
    engine::Node& pages = tour.Game().Find(std::string(kRoot) + "SecondaryPage");
    auto& templates = engine::Templates::Current();
    engine::Node* frame = templates.Build("UI/PageFrame", &pages);
    templates.Build(page, frame);
    frame->SetAsLastSibling();
    tour.Game().Step();
    return *frame;
}

void CloseFrame(tour::Tour& tour) {
    engine::Node& frame = tour.Game().Find(std::string(kRoot) + "SecondaryPage/PageFrame");
    frame.Destroy();
    tour.Game().Step();
}

// Slides in the workshop tab and gives it the first piece of its picker.
void WorkshopTab(tour::Tour& tour, const char* tab, const char* page) {
    const std::string view = std::string(kWorkshop) + "secondPage/bg/";
    tour.Game().Tap(view + "btnList/" + tab);
    Settle(tour);
    tour.Game().Tap(view + page + "/weapon");
    Settle(tour);
    tour.Game().Tap(view + "allEquipList/page/list/Viewport/Content/item_0/slot0");
    Settle(tour);
}

}  // namespace

TOUR_STOP(50, "bag") {
    tour.Game().StepSeconds(1);  // the rewards of the stop before have landed
    Tab(tour, "Package");
    tour.WaitUntilShown(std::string(kBag) + "Package/View/Viewport/Content/item_0/c0");
}

TOUR_STOP(51, "role") { Tab(tour, "Role"); }

TOUR_STOP(52, "role-attributes") {
    tour.Game().Tap(std::string(kRole) + "pageTitle/right");
    Settle(tour);
}

TOUR_STOP(53, "workshop-decompose") {
    tour.Game().Tap(std::string(kRole) + "pageTitle/left");
    Settle(tour);
    OpenInFrame(tour, "shimen/zhujiantai");
    tour.Game().Tap(std::string(kWorkshop) + "page/takePart");
    SettleSlide(tour);
}

TOUR_STOP(54, "workshop-reroll") { WorkshopTab(tour, "xilian", "xilianpage"); }

TOUR_STOP(55, "workshop-strengthen") { WorkshopTab(tour, "qianghua", "qianghuapage"); }

TOUR_STOP(56, "workshop-raise") { WorkshopTab(tour, "duanda", "duandapage"); }

TOUR_STOP(57, "market") {
    CloseFrame(tour);
    OpenInFrame(tour, "shimen/shopPage");
    // The market asks for its offers once it is built.
    engine::Node& offers =
        tour.Game().Find(std::string(kRoot) + "SecondaryPage/PageFrame/shopPage/equipList/Viewport/Content");
    tour.WaitFor(
        [&] {
            for (engine::Node* row : offers.Children())
                if (row->ActiveSelf()) return true;
            return false;
        },
        30, "the market's offers");
    Settle(tour);
}

TOUR_STOP(58, "chest-loft") {
    CloseFrame(tour);
    OpenInFrame(tour, "UI/Secondary/BoxLoftPage");
    Settle(tour);
}

TOUR_STOP(59, "bag-pill") {
    CloseFrame(tour);
    Tab(tour, "Package");
    tour.Game().Tap(std::string(kBag) + "Package/ToggleBar/Drug");
    Settle(tour);
    tour.Game().Tap(std::string(kBag) + "Package/View/Viewport/Content/item_0/c0");
    Settle(tour);
    engine::Node& layout = tour.Game().Find("Game/UIManager/equipAttribute/layOut");
    tour.Game().Tap("Game/UIManager/equipAttribute/layOut/" + layout.Child(0)->name + "/btnList/btn");
    tour.Game().StepSeconds(2);  // the answer, and the tab redrawn from what the server left
}
