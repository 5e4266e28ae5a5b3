#include "social_fixture.h"

#include "engine/controls/text.h"
#include "net/logic_service.h"
#include "world/world.h"

std::string SocialTest::PathOf(const engine::Node& node, std::string_view child) {
    std::string path;
    for (const engine::Node* at = &node; at && at->Parent(); at = at->Parent())
        path = at->name + (path.empty() ? "" : "/") + path;
    return child.empty() ? path : path + "/" + std::string(child);
}

void SocialTest::TapOn(const engine::Node& node, std::string_view child) { game.Tap(PathOf(node, child)); }

std::string SocialTest::TextAt(const engine::Node& node, std::string_view child) {
    return game.TextOf(PathOf(node, child));
}

bool SocialTest::ActiveAt(const engine::Node& node, std::string_view child) {
    return game.Find(PathOf(node, child)).ActiveInHierarchy();
}

void SocialTest::ChangeServerRecord(const std::function<void(sandbox::RoleRecord&)>& change) {
    servers->Inspect([&](sandbox::World& world) {
        change(*world.Role(roleUid));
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
