/*
 * Builds battle records by hand and plays them in a live battle scene for the tests. RecordBuilder
 * collects units and rounds, while the free functions make the entries and hits that go into its
 * latest round. ReplayTest installs process-wide state before it shows the scene and takes it down
 * again afterwards. Replay hands a record to the scene; Watch then steps the frames and gathers
 * the texts that Saw and ColourOf search, so a text that shows while only game.Step runs is not
 * found.
 */
#include "replay_fixture.h"

#include <algorithm>
#include <regex>

#include "boot/assets/hu_resources.h"
#include "boot/assets/resources_loader.h"
#include "boot/plugins/gmu_delegate.h"
#include "net/server_data.h"
#include "pages/game_scene.h"
#include "platform/package.h"
#include "support/screenshot_folder.h"
#include "toolkit/player_cache.h"

namespace replaytest {

RecordBuilder& RecordBuilder::Unit(int64_t uid, LogicSer::RoleKind kind, int64_t hp, int64_t maxHp, int32_t x,
                                   int32_t y, int32_t monId) {
    auto unit = Shared<LogicSer::BattleRole>::Make();
    unit->Uid = uid;
    unit->Kind = kind;
    unit->Hp = hp;
    unit->MaxHp = maxHp;
    unit->MonId = monId;
    unit->RoleName = Text(kind == kPerson ? "李寻欢" : "");
    unit->Position = Shared<LogicSer::Vector2>::Make();
    unit->Position->X = x;
    unit->Position->Y = y;
    record->Roles.push_back(unit);
    return *this;
}

// Goes to the unit added last, so a Unit call must come first: back() on an empty list is
// undefined.
RecordBuilder& RecordBuilder::UnitBuff(int32_t buffId, int32_t mills) {
    record->Roles.back()->BuffList.push_back(Buff(buffId, mills));
    return *this;
}

// Entries go to the last of the rounds opened here, so Round(3).Add(x) leaves two empty rounds
// before the one with x.
RecordBuilder& RecordBuilder::Round(int count) {
    for (int i = 0; i < count; ++i) record->Rounds.push_back(Shared<LogicSer::BattleRound>::Make());
    return *this;
}

RecordBuilder& RecordBuilder::Add(Entry entry) {
    // The first Add opens a round if none was asked for; further Adds share it until the next
    // Round.
    if (record->Rounds.empty()) Round();
    record->Rounds.back()->Data.push_back(std::move(entry));
    return *this;
}

// The result is stated, not worked out from the hits: a record in which nobody falls can still be
// lost.
Record RecordBuilder::Build(bool succeed) {
    record->Succeed = succeed;
    return record;
}

Entry Attack(int64_t self, std::vector<Hit> hits, int32_t skill) {
    auto entry = Entry::Make();
    entry->SelfUid = self;
    entry->UseSkill = skill;
    for (auto& hit : hits) entry->BattleDamageInfoList.push_back(std::move(hit));
    return entry;
}

Entry Move(int64_t self, int32_t x, int32_t y, int32_t speedMills) {
    auto entry = Entry::Make();
    entry->SelfUid = self;
    entry->MovingTo = Shared<LogicSer::Vector2>::Make();
    entry->MovingTo->X = x;
    entry->MovingTo->Y = y;
    entry->Speed = speedMills;
    return entry;
}

// curHp is the hp left after the tick and is not worked out from buffDamage; with 550 hp and a
// poison of 50 the caller passes 500.
Entry PerSecond(int64_t self, int64_t curHp, int32_t recover, std::vector<std::pair<int32_t, int32_t>> buffDamage) {
    auto entry = Entry::Make();
    entry->SelfUid = self;
    entry->SelfCurHp = curHp;
    entry->BattlePerSecData = Shared<LogicSer::BattlePerSecData>::Make();
    entry->BattlePerSecData->SelfRecover = recover;
    for (const auto& [id, dmg] : buffDamage) {
        auto damage = Shared<LogicSer::BuffDamage>::Make();
        damage->Id = id;
        damage->Dmg = dmg;
        entry->BattlePerSecData->BuffDamage.push_back(damage);
    }
    return entry;
}

// An hp of 0 does not mark the target as dead; a killing hit needs TargetDead set on it as well.
Hit Strike(int64_t target, int32_t dmg, int64_t curHp) {
    auto hit = Hit::Make();
    hit->TargetUid = target;
    hit->TargetDmg = dmg;
    hit->TargetCurHp = curHp;
    return hit;
}

// Whole-number division gives 759 rounds, which at 79 ms each last 59.96 s.
Record TwoOnAField(int64_t foe) {
    return RecordBuilder()
        .Unit(kMe, kPerson, 1000, 1000, -200, 0)
        .Unit(foe, kMonster, 900, 900, 200, 0)
        .Round(60 * 1000 / 79)
        .Build(true);
}

Shared<LogicSer::Buff> Buff(int32_t id, int32_t mills) {
    auto buff = Shared<LogicSer::Buff>::Make();
    buff->Id = id;
    buff->DelayMills = mills;
    return buff;
}

namespace {

// Suite and test name make the path, so two tests do not share a folder, and one left by an
// aborted run is emptied first. Call it only while a test runs: current_test_info is null
// otherwise.
std::filesystem::path FreshFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    auto folder = std::filesystem::temp_directory_path() /
                  ("dorvan-battle-" + std::string(test->test_suite_name()) + "-" + test->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

ReplayTest::ReplayTest() : folder(FreshFolder()) {
    platform::InstallClock(&game.Clock());
    preferences.emplace(folder / "prefs.json");
    PlayerCache::Use(&*preferences);
    // The shell's root template holds the entry pages, which read their templates through the package registry.
    for (const auto& file : std::filesystem::directory_iterator(driver::ShippedPackages())) {
        const std::string name = file.path().filename().string();
        if (name != "AssetBundles" && !HotfixHost::HUResources::Contains(name))
            HotfixHost::HUResources::AddPackage(platform::Package::FromFile(file.path()));
    }
    GroMoreBridge::DesktopAdvert::Register();
    pages::RegisterGameComponents();  // the shell's root template holds the top bar
    // Units are pooled across scenes for the whole run; a test starts with none left by another.
    Role::roleInstanceQueue.clear();
    // The shell hands the battle its stored volume when it starts.
    Role::soundStrength = 0;
    engine::Node* node = engine::Node::Create("UIManager", &game.Scene().Root());
    node->anchorMin = {0, 0};
    node->anchorMax = {1, 1};
    node->sizeDelta = {0, 0};
    node->AddComponent<UIManager>();
    game.Step();

    auto role = Shared<LogicSer::GamePlayer>::Make();
    role->UUID = kMe;
    role->Name = Text("李寻欢");
    role->HeadImg = Text("男剑客");
    role->Level = 1;
    role->Package = Shared<LogicSer::Package>::Make();
    role->RoleAttribute = Shared<LogicSer::Attribute>::Make();
    ServerData::SetRoleData(role);

    scene = game.Show("battleInstance/battleInstance").GetComponent<BattleInstance>();
}

// Runs before the members are destroyed, so the globals let go of preferences and of the clock
// inside game while both still exist.
ReplayTest::~ReplayTest() {
    ServerData::ClearData();
    Role::roleInstanceQueue.clear();
    // The loader keeps pictures of this test's engine.
    HotfixHost::ResourcesLoader::ClearCache();
    PlayerCache::Use(nullptr);
    platform::InstallClock(nullptr);
    std::filesystem::remove_all(folder);
}

// The listener is set after the record is read, which is early enough: even a record without
// rounds ends only one gap later.
void ReplayTest::Replay(const Record& record, int32_t roundMills) {
    scene->readBattleData(record, 0, roundMills);
    scene->ListenBattleEnd([this](bool succeed) { results.push_back(succeed); });
}

// A wording is noted once, with the colour it first had, and seen is not cleared between records,
// so it tells neither how often a text came nor in which battle.
void ReplayTest::Watch(double seconds) {
    const int frames = std::max(1, int(seconds * 60 + 0.5));
    for (int i = 0; i < frames; ++i) {
        game.Step();
        for (engine::Text* text : ShownHitTexts())
            if (std::none_of(seen.begin(), seen.end(), [&](const Seen& s) { return s.text == Words(*text); }))
                seen.push_back({Words(*text), text->color});
    }
}

void ReplayTest::WatchRounds(int32_t rounds) {
    for (int frame = 0; scene->RoundIndex() < rounds; ++frame) {
        // Gives up after 3600 frames, a minute of game time. ASSERT_LT leaves only this function,
        // so the calling test goes on after the failure.
        ASSERT_LT(frame, 60 * 60) << "round " << rounds << " never came";
        Watch(1.0 / 60);
    }
}

Role* ReplayTest::Unit(int64_t uid) const {
    const auto found = scene->roleMap.find(uid);
    return found == scene->roleMap.end() ? nullptr : found->second.Get();
}

bool ReplayTest::Saw(const std::string& text) const {
    return std::any_of(seen.begin(), seen.end(), [&](const Seen& s) { return s.text == text; });
}

std::optional<engine::Color> ReplayTest::ColourOf(const std::string& text) const {
    for (const auto& s : seen)
        if (s.text == text) return s.colour;
    return std::nullopt;
}

std::vector<engine::Text*> ReplayTest::ShownHitTexts() const {
    std::vector<engine::Text*> texts;
    engine::Node* pool = scene->getRecyclePool();
    // A pool child may carry its text itself or on a child named Text, so both are looked at.
    // Without a pool the list is empty.
    for (size_t i = 0; pool && i < pool->ChildCount(); ++i) {
        engine::Node* child = pool->Child(i);
        if (!child->ActiveInHierarchy()) continue;
        if (auto* text = child->GetComponent<engine::Text>()) texts.push_back(text);
        if (engine::Node* caption = child->Find("Text"))
            if (auto* text = caption->GetComponent<engine::Text>()) texts.push_back(text);
    }
    return texts;
}

std::string ReplayTest::Words(const engine::Text& text) {
    static const std::regex tags("</?color[^>]*>");
    return std::regex_replace(text.text, tags, "");
}

void ReplayTest::Shot(const std::string& name) {
    const auto dir = driver::ScreenshotFolder();
    std::filesystem::create_directories(dir);
    // This extra frame is not watched: a text that shows only in it is missing from seen.
    game.Step();
    game.SaveScreenshot(dir / (name + ".png"));
}

}  // namespace replaytest
