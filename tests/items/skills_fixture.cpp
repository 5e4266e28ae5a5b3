/*
 * Gives a role learnt skills, shows the skill page or the martial-arts panel for it, and reads
 * placements back from both sides. The constructor writes the role into the sandbox world and then
 * enters the game again, so that ServerData starts from the same state. Page and Panel build their
 * view on the first call and return the kept pointer afterwards, so a test must call Page before
 * it reads page directly. Answers arrive in real time, so Settled has to come between an action
 * and a look at ServerPlacement.
 */
#include "skills_fixture.h"

#include "engine/templates/templates.h"
#include "items/skills/skill_components.h"
#include "items/skills/skill_slot.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "world/new_role.h"
#include "world/world.h"

SkillsTest::SkillsTest() {
    skills::RegisterComponents();
    servers->Inspect([&](sandbox::World& world) {
        auto& player = *world.Role(roleUid)->Player;
        // Clearing first makes the lists hold exactly the entries below, whatever the role began
        // with.
        player.SkillList.clear();
        player.PosSkill.clear();
        const std::pair<int32_t, int32_t> learnt[] = {{kStolen, 1}, {38, 1}, {39, 2}, {40, 3}, {kPlaced, 5}};
        for (const auto& [id, level] : learnt) {
            auto skill = Shared<LogicSer::SkillInfo>::Make();
            skill->SkillId = id;
            skill->Level = level;
            player.SkillList.push_back(skill);
        }
        for (const auto& [position, id] : {std::pair{0, kStolen}, std::pair{4, kPlaced}}) {
            auto placed = Shared<LogicSer::PosSkill>::Make();
            placed->PosIndex = position;
            placed->SkillId = id;
            player.PosSkill.push_back(placed);
        }
        for (const auto& [id, count] : {std::pair{kInsight, kInsightHeld}, std::pair{kLesserInsight, int64_t{3}}}) {
            auto insight = sandbox::MakeItem(world, id, count);
            player.Package->Items[insight->ItemUUID] = insight;
        }
        world.Changed();
    });
    ReEnter();
}

void SkillsTest::ReEnter() {
    // The answer's callback writes this local by reference, so the function has to wait in Pump
    // until it has run.
    bool done = false;
    LogicService::instance->net->SendAndListen<LogicSer::ReqSelectRoleEnterGame, LogicSer::ResSelectRoleEnterGame>(
        LogicSer::MsgId::SelectRoleEnterGame,
        [&](LogicSer::ReqSelectRoleEnterGame& request) { request.SelectRoleUid = roleUid; },
        [&](const Shared<LogicSer::ResSelectRoleEnterGame>& answer) {
            ServerData::SetRoleData(answer->PlayerInfo);
            done = true;
        });
    Pump([&] { return done; }, "entering the game again");
}

SkillPage& SkillsTest::Page() {
    if (page) return *page;
    page = Open(PageType::SkillPage).GetComponent<SkillPage>();
    Settle();
    return *page;
}

GongFa& SkillsTest::Panel() {
    if (panel) return *panel;
    panel = engine::Templates::Current().Build(GongFa::kTemplate, &shell->GetNode())->GetComponent<GongFa>();
    game.Step();
    return *panel;
}

std::string SkillsTest::PathOf(const engine::Node& node) {
    // The scene's own root is no part of a path.
    std::string path = node.name;
    // The walk ends at the node without a parent: for a root holding a, which holds b, node b
    // gives a/b.
    for (const engine::Node* at = node.Parent(); at && at->Parent(); at = at->Parent()) path = at->name + "/" + path;
    return path;
}

engine::Node& SkillsTest::GridWidget(int32_t skillId) {
    // Widgets are matched by the name they show, and only among the shown ones, so a skill whose
    // cell is hidden ends in the throw.
    const auto* row = extendOfConfig::GetConfigById<PlanTable::Skill>(skillId);
    for (auto* widget : GridWidgets())
        if (widget->skillName->text == row->Name) return widget->GetNode();
    throw driver::DriverError("no grid widget of skill " + std::to_string(skillId));
}

std::vector<SkillSlot*> SkillsTest::GridWidgets() {
    std::vector<SkillSlot*> widgets;
    for (const auto& row : Page().skillScroll->PoolRows()) {
        if (!row || !row->ActiveSelf()) continue;
        for (engine::Node* cell : row->Children()) {
            // A cell whose first child is missing or hidden is an empty place and is left out.
            engine::Node* first = cell->Child(0);
            if (cell->ActiveSelf() && first && first->ActiveSelf()) widgets.push_back(first->GetComponent<SkillSlot>());
        }
    }
    return widgets;
}

engine::Node& SkillsTest::Position(int32_t index) { return *Page().Position(index); }

void SkillsTest::DragOnto(engine::Node& from, engine::Node& to) {
    // Drag takes an offset from the start, hence the difference of the centres.
    game.Drag(PathOf(from), game.CentreOf(to) - game.CentreOf(from), 0.4);
    Settled();
}

std::map<int32_t, int32_t> SkillsTest::ClientPlacement() {
    std::map<int32_t, int32_t> placed;
    // The client may keep an empty position with skill 0; dropping it lets the map compare equal
    // to ServerPlacement, which filters nothing.
    for (const auto& [position, skill] : ServerData::posSkillList)
        if (skill != 0) placed[position] = skill;
    return placed;
}

std::map<int32_t, int32_t> SkillsTest::ServerPlacement() {
    std::map<int32_t, int32_t> placed;
    const auto role = ServerRole();
    for (const auto& entry : role->PosSkill) placed[entry->PosIndex] = entry->SkillId;
    return placed;
}

void SkillsTest::Settled() {
    // A connection's requests are answered in order: once a harmless one sent last is answered, every answer to
    // those before it has arrived.
    bool done = false;
    LogicService::instance->net->SendAndListen<LogicSer::ReqShopData, LogicSer::ResShopData>(
        LogicSer::MsgId::ShopData, [&](const auto&) { done = true; });
    Pump([&] { return done; }, "the server's answers");
    game.Step();
}
