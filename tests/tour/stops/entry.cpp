// The way in: the sign-in screen with its bulletin, the sign-up dialog, the server choice, the role list, the role
// creation and the main screen, walked by a newcomer.
#include "engine/controls/input_field.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "tour/stop_registry.h"
#include "tour/tour.h"

namespace {

// Ends in a slash, so the stops append a child's path to it directly.
constexpr const char* kLogin = "Game/UIManager/loginNode/LoginPage/";

engine::Node& Find(tour::Tour& tour, std::string_view path) { return tour.Game().Find(path); }

void Settle(tour::Tour& tour) { tour.Game().StepSeconds(0.8); }

// The button of the tip window on top.
void TapWindowButton(tour::Tour& tour, std::string_view button) {
    // The prefix test accepts any name that starts with tipPage. A window that lacks the button,
    // or has it hidden, is passed over and the search goes on to the next child.
    for (engine::Node* child : Find(tour, "Game/UIManager").Children())
        if (child->name.rfind("tipPage", 0) == 0 && child->ActiveSelf() && child->Find("window"))
            if (engine::Node* target = child->Find("window/" + std::string(button));
                target && target->ActiveInHierarchy())
                return tour.Game().TapAt(tour.Game().CentreOf(*target));  // windows share one name: by place
    // The sign-up's wait in stop 33 counts on this throw to tell that the window is not there yet.
    throw driver::DriverError("no tip window shows " + std::string(button));
}

}  // namespace

TOUR_STOP(30, "signin-bulletin") {
    // The page counts as arrived only when its y is exactly 0; a position still short of that
    // keeps the wait going.
    tour.WaitFor([&] { return Find(tour, std::string(kLogin) + "NoticeDialog").anchoredPosition.y == 0; }, 30,
                 "the bulletin");
    Settle(tour);
}

TOUR_STOP(31, "signin") {
    tour.Game().Tap(std::string(kLogin) + "NoticeDialog/Close");
    Settle(tour);
}

TOUR_STOP(32, "signup") {
    tour.Game().Tap(std::string(kLogin) + "Buttons/SignUp");
    Settle(tour);
    // The dialog is left filled in and open, since the next stop begins by tapping its OK.
    tour.Game().Type(std::string(kLogin) + "SignUpDialog/InputUser", "wanderer");
    tour.Game().Type(std::string(kLogin) + "SignUpDialog/InputPassword", "plum-blossom");
    tour.Game().Type(std::string(kLogin) + "SignUpDialog/InputAgain", "plum-blossom");
}

TOUR_STOP(33, "servers") {
    tour.Game().Tap(std::string(kLogin) + "SignUpDialog/OK");
    Settle(tour);
    tour.WaitFor(
        [&] {
            // The condition does the tapping itself: a DriverError means no answer yet and another
            // try, while the first success has already pressed confirmBtn, so nothing after the
            // wait may press it again.
            try {
                TapWindowButton(tour, "confirmBtn");
                return true;
            } catch (const driver::DriverError&) {
                return false;
            }
        },
        30, "the sign-up's answer");
    Settle(tour);
    tour.Game().Tap(std::string(kLogin) + "Buttons/SignIn");
    tour.WaitFor([&] { return Find(tour, "Game/UIManager/loginNode/ServerSelect").anchoredPosition.x == 0; }, 30,
                 "the server choice");
    tour.Game().StepSeconds(2);  // the sun rises
}

TOUR_STOP(34, "roles") {
    tour.Game().Tap("Game/UIManager/loginNode/ServerSelect/ServerScrollView/Viewport/ServerList/ServerItem/TouchLayer");
    tour.WaitFor([&] { return Find(tour, "Game/UIManager/loginNode/rolePage/roleListPage").anchoredPosition.x == 0; },
                 30, "the role list");
    Settle(tour);
}

TOUR_STOP(35, "create-role") {
    tour.Game().Tap("Game/UIManager/loginNode/rolePage/roleListPage/CreateRole");
    Settle(tour);
}

TOUR_STOP(36, "main-screen") {
    tour.Game().Tap("Game/UIManager/loginNode/rolePage/createRole/OK");
    Settle(tour);
    // Tried once, without polling: the question must be up by the end of the settle above, or the
    // stop fails.
    TapWindowButton(tour, "yesBtn");
    tour.WaitFor(
        [&] {
            // Both halves are needed, as the bar may already show while loadingPage is still up.
            return tour.Shows("Game/UIManager/Root/MainButtonBar") && !tour.Shows("Game/UIManager/Root/loadingPage");
        },
        30, "the main screen");
    Settle(tour);
}

TOUR_STOP(37, "main-home") {
    tour.Game().Tap("Game/UIManager/Root/MainButtonBar/Home");
    Settle(tour);
}
