/*
 * Lets a test work from a node it holds: a child is looked up beneath it, then tapped, read or
 * checked for visibility, and a failed lookup throws with the path it tried. The input window is
 * searched for anew on each call, so nothing about it is kept between calls. Changes to the role's
 * record are made in the sandbox world itself, and the wait for the server relies on its answering
 * requests in order.
 */
#include "social_fixture.h"

#include "engine/controls/text.h"
#include "net/logic_service.h"
#include "world/world.h"

std::string SocialTest::PathOf(const engine::Node& node, std::string_view child) {
    std::string path;
    // Stops before the node without a parent, so the root's name is left out: a Page under
    // UIManager under the root gives "UIManager/Page".
    for (const engine::Node* at = &node; at && at->Parent(); at = at->Parent())
        path = at->name + (path.empty() ? "" : "/") + path;
    return child.empty() ? path : path + "/" + std::string(child);
}

// Rows of a list share one name, so children are reached from their node rather than by path.
engine::Node& SocialTest::ChildOf(const engine::Node& node, std::string_view child) {
    // An empty child means the node itself; the cast lets callers that hold a const node still get
    // one they can act on.
    engine::Node* found = child.empty() ? const_cast<engine::Node*>(&node) : node.Find(child);
    if (!found) throw driver::DriverError("no node " + PathOf(node, child));
    return *found;
}

void SocialTest::TapOn(const engine::Node& node, std::string_view child) {
    engine::Node& target = ChildOf(node, child);
    game.CheckReachable(target);
    game.TapAt(game.CentreOf(target));
    game.StepSeconds(0.3);  // past the press feedback, when a button's action runs
}

std::string SocialTest::TextAt(const engine::Node& node, std::string_view child) {
    auto* text = ChildOf(node, child).GetComponent<engine::Text>();
    if (!text) throw driver::DriverError(PathOf(node, child) + " is no text");
    return text->text;
}

bool SocialTest::ActiveAt(const engine::Node& node, std::string_view child) {
    return ChildOf(node, child).ActiveInHierarchy();
}

::testing::AssertionResult SocialTest::ShownAt(const engine::Node& node, std::string_view child) {
    return game.OnScreen(ChildOf(node, child));
}

namespace {

engine::Node* InputWindow(driver::GameDriver& game) {
    // Windows in use without an active input field are passed over, so a plain message on top does
    // not count.
    for (engine::Node* child : game.Find("UIManager").Children())
        if (auto* window = child->GetComponent<TipsNode>(); window && window->InUse() && child->ActiveInHierarchy())
            if (window->inputField && window->inputField->ActiveInHierarchy()) return child;
    return nullptr;
}

}  // namespace

bool SocialTest::InputWindowOpen() { return InputWindow(game) != nullptr; }

void SocialTest::TypeAndConfirm(const std::string& text) {
    engine::Node* window = InputWindow(game);
    if (!window) throw driver::DriverError("no input window opened");
    // The driver types and taps by path, so the path is built from the name of the window just
    // found.
    const std::string base = "UIManager/" + window->name + "/window/";
    game.Type(base + "input", text);
    game.Tap(base + "yesBtn");
    game.StepSeconds(0.3);
}

void SocialTest::ChangeServerRecord(const std::function<void(sandbox::RoleRecord&)>& change) {
    servers->Inspect([&](sandbox::World& world) {
        change(*world.Role(roleUid));
        // Comes after the edit and inside the same Inspect call, so the world is told once the
        // record holds its new values.
        world.Changed();
    });
}

void SocialTest::Settled() {
    // A request the server answers last: once its answer is in, every earlier one is.
    bool answered = false;
    LogicService::instance->net->SendAndListen<LogicSer::ReqInstanceData, LogicSer::ResInstanceData>(
        LogicSer::MsgId::InstanceData, [&](const auto&) { answered = true; });
    Pump([&] { return answered; }, "the server's answers");
    game.StepSeconds(0.5);
}
