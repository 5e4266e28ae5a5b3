// The boot: the update screen while the content is brought up to date, then the game scene it hands over to.
#include "engine/scene/scene.h"
#include "tour/stop_registry.h"
#include "tour/tour.h"

TOUR_STOP(10, "update") { tour.WaitUntilShown("ScriptLoader/hotupdate"); }

TOUR_STOP(20, "game") {
    tour.WaitFor([&] { return tour.Game().Scene().ActiveSceneName() == "Game"; }, 60, "the game scene");
    tour.WaitUntilShown("Game/UIManager/loginNode/LoginPage");
}
