// The script domain over the real game-logic module: names in and out, fresh statics per load, refusals.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "boot/host/script_component.h"
#include "boot/host/script_domain.h"
#include "boot_fixture.h"
#include "engine/controls/image.h"
#include "platform/package.h"
#include "platform/package_writer.h"
#include "support/game_driver.h"

namespace {

using namespace HotfixHost;
namespace fs = std::filesystem;

// Loads the shipped game-logic package into the script domain and checks what calls by name
// return, what a new load resets and which inputs are refused. The domain is reached through
// static functions and its state outlasts a test, so a test that needs an unloaded domain calls
// Dispose first. The component tests need no module: they wrap small logic objects that write each
// moment they receive into a vector the test owns, and compare that vector after stepping the
// game.
class Domain : public testing::Test {
  protected:
    void SetUp() override {
        // The key has to be set before a test loads a module, because LoadModule refuses one that
        // does not prove authentic.
        ScriptDomain::SetPublicKey(*ReadPublicKey(fs::path(DORVAN_SHIPPED) / "module_key.pub"));
        const auto bytes = boottest::ReadBytes(fs::path(DORVAN_SHIPPED) / "AssetBundles" / "scripts_p");
        shipped = platform::Package::FromBytes(bytes);
        other = platform::Package::FromBytes(boottest::ReadBytes(fs::path(DORVAN_SHIPPED) / "AssetBundles" / "ui_p"));
    }
    // The first holds the module; the second holds none, so it serves both as a package to
    // register and as one that LoadModule must refuse.
    PackagePtr shipped, other;
};

TEST_F(Domain, CallsByNameReachTheModuleAndEachLoadStartsAfresh) {
    ScriptDomain::Dispose();
    EXPECT_THROW(ScriptDomain::Invoke("HotfixHost", "HUResources", "Backup"), NotInitialisedError);
    ASSERT_EQ(ScriptDomain::LoadModule(*shipped), "");
    EXPECT_EQ(ScriptDomain::Edition(), "first");
    ScriptDomain::Call("HotfixHost", "HUResources", "AddPackage", {other});
    EXPECT_EQ(ScriptDomain::Invoke<PackageList>("HotfixHost", "HUResources", "Backup").size(), 1u);
    // A package already registered is refused and the registry stays as it was.
    ScriptDomain::Call("HotfixHost", "HUResources", "AddPackage", {other});
    EXPECT_EQ(ScriptDomain::Invoke<PackageList>("HotfixHost", "HUResources", "Backup").size(), 1u);
    EXPECT_THROW(ScriptDomain::Call("HotfixHost", "HUResources", "AddPackage", {}), std::invalid_argument);
    // Backup is found and returns a package list; only reading that result as a bool fails, so the
    // error comes from the variant and not from the lookup.
    EXPECT_THROW(ScriptDomain::Invoke<bool>("HotfixHost", "HUResources", "Backup"), std::bad_variant_access);
    EXPECT_THROW(ScriptDomain::Call("HotfixHost", "HUResources", "Nothing"), MissingNameError);
    EXPECT_THROW(ScriptDomain::GetType("HotfixHost.Nothing"), MissingNameError);

    // No Dispose comes between the two loads. The registry held one package before this line and
    // is empty after it, so the statics belong to a load and not to the process.
    ASSERT_EQ(ScriptDomain::LoadModule(*shipped), "");
    EXPECT_TRUE(ScriptDomain::Invoke<PackageList>("HotfixHost", "HUResources", "Backup").empty());
    // A result of none reads as an empty value, not an error.
    EXPECT_FALSE(ScriptDomain::Invoke<bool>("HotfixHost", "HUResources", "RemoveAllPackage", {false}));
}

TEST_F(Domain, AModuleThatFailsItsCheckIsNeverMappedAndLeavesNoModule) {
    // Compared as a difference, since earlier tests in the same process may have loaded modules
    // already.
    const int before = ScriptDomain::LoadCount();
    const auto altered = platform::Package::FromBytes(boottest::AlteredModulePackage());
    EXPECT_NE(ScriptDomain::LoadModule(*altered).find("not authentic"), std::string::npos);
    // After a refused module the domain counts as initialised yet has no module, and Instantiate
    // still throws NotInitialisedError. IsInit alone therefore does not tell whether calls can
    // succeed.
    EXPECT_TRUE(ScriptDomain::IsInit());
    EXPECT_FALSE(ScriptDomain::HasModule());
    EXPECT_THROW(ScriptDomain::Instantiate("HotfixHost.GameMain"), NotInitialisedError);
    EXPECT_NE(ScriptDomain::LoadModule(*other).find("holds no game-logic module"), std::string::npos);
    // Empty input throws, whereas a package that is refused comes back as an error text.
    EXPECT_THROW(ScriptDomain::LoadModule(std::span<const uint8_t>(), {}), std::invalid_argument);
    EXPECT_EQ(ScriptDomain::LoadCount(), before);
}

// Writes through a pointer to the test's vector, which must be set before any moment arrives.
class Recorder : public LogicObject {
  public:
    std::vector<std::string>* seen = nullptr;
    void Awake() override { seen->push_back("awake"); }
    void OnEnable() override { seen->push_back("enable"); }
};
// Overrides only Start and ToString, so "awake" and "enable" can reach the vector only through the
// inherited methods.
class Inheriting final : public Recorder {
  public:
    void Start() override { seen->push_back("start"); }
    std::string ToString() const override { return "Inheriting"; }
};

TEST(Component, AroundAnExistingObjectItForwardsMomentsIncludingInheritedOnes) {
    driver::GameDriver game;
    std::vector<std::string> seen;
    auto logic = std::make_unique<Inheriting>();
    logic->seen = &seen;
    // Taken before the move below, which hands ownership to the component and leaves the
    // unique_ptr null.
    auto* raw = logic.get();
    auto* node = engine::Node::Create("carrier", &game.Scene().Root());
    auto* component = node->AddComponent<ScriptComponent>(std::move(logic));
    game.Step();
    EXPECT_EQ(component->ScriptInstance(), raw);  // not made again on waking
    EXPECT_EQ(component->Name, "Inheriting");
    EXPECT_EQ(&raw->GetNode(), node);
    EXPECT_EQ(seen, (std::vector<std::string>{"awake", "enable", "start"}));
}

TEST_F(Domain, TheBaseMethodsAreFoundByNameAndArgumentCountAndReachOverrides) {
    ScriptDomain::Dispose();
    EXPECT_THROW(ScriptDomain::GetMethod("ToString", 0), NotInitialisedError);
    ASSERT_EQ(ScriptDomain::LoadModule(*shipped), "");
    const auto* toString = ScriptDomain::GetMethod("ToString", 0);
    ASSERT_NE(toString, nullptr);
    // Neither object gets a vector here. That holds because ToString does not touch it and the
    // focus call is refused for its missing argument.
    Inheriting overriding;
    Recorder plain;
    EXPECT_EQ(std::get<std::string>(ScriptDomain::Invoke(*toString, overriding)), "Inheriting");
    EXPECT_EQ(std::get<std::string>(ScriptDomain::Invoke(*toString, plain)), "");
    // With a module loaded, an unknown name or argument count gives null; without one, the same
    // lookup throws.
    EXPECT_EQ(ScriptDomain::GetMethod("ToString", 1), nullptr);
    EXPECT_EQ(ScriptDomain::GetMethod("Update", 0), nullptr);  // nothing per frame is forwarded
    ASSERT_NE(ScriptDomain::GetMethod("OnApplicationFocus", 1), nullptr);
    EXPECT_THROW(ScriptDomain::Invoke(*ScriptDomain::GetMethod("OnApplicationFocus", 1), plain), std::invalid_argument);
}

// The development form reads the module and its signature from files, and maps nothing unless both were read.
TEST_F(Domain, TheDevelopmentLoadReadsTheModuleAndItsSignatureFromFiles) {
    driver::GameDriver game;
    // The process id keeps test programs running at the same time out of each other's folder.
    const auto folder = fs::path(testing::TempDir()) / ("domain_development_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const auto write = [](const fs::path& file, const std::vector<uint8_t>& bytes) {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    };
    write(folder / "scripts", shipped->Find(kModuleAsset)->Bytes());
    const auto load = [&](const fs::path& file) {
        // Two flags, because the routine also ends when the load fails: only the callback sets
        // done, and that is the answer returned.
        bool done = false, ended = false;
        auto* node = engine::Node::Create("loader", &game.Scene().Root());
        // The lambda captures nothing and takes parameters instead: captures would die with the
        // temporary lambda at the end of this statement, while the coroutine frame keeps its own
        // copy of the path.
        node->StartRoutine([](fs::path file, bool& done, bool& ended) -> engine::Routine {
            auto routine = ScriptDomain::LoadModule(file.string(), [&done] { done = true; });
            co_await routine;
            ended = true;
        }(file, done, ended));
        // A bound in real time, so a load that never ends fails the check below and does not hang
        // the program.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!ended && std::chrono::steady_clock::now() < deadline) game.Step();
        EXPECT_TRUE(ended);
        return done;
    };

    game.ExpectError("the game-logic module's signature cannot be read");
    game.ExpectError("the game-logic module's file cannot be read");
    ScriptDomain::Dispose();
    EXPECT_FALSE(load(folder / "scripts"));  // no signature beside it
    // A file that cannot be read leaves the domain uninitialised, unlike a module that was read
    // and then refused.
    EXPECT_FALSE(ScriptDomain::IsInit());
    write(folder / "scripts.sig", shipped->Find(kModuleSignatureAsset)->Bytes());
    EXPECT_TRUE(load(folder / "scripts"));
    EXPECT_EQ(ScriptDomain::Edition(), "first");
    EXPECT_FALSE(load(folder / "absent"));
}

class Watcher final : public LogicObject {
  public:
    std::vector<std::string>* seen = nullptr;
    void OnBecameVisible() override { seen->push_back("visible"); }
    void OnBecameInvisible() override { seen->push_back("invisible"); }
    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(engine::PointerEventData&) override { seen->push_back("begin drag"); }
    void OnEndDrag(engine::PointerEventData&) override { seen->push_back("end drag"); }
};

TEST(Component, ForwardsTheVisibilityOfItsGraphicsAndTheDragsOnIt) {
    driver::GameDriver game;
    std::vector<std::string> seen;
    auto logic = std::make_unique<Watcher>();
    logic->seen = &seen;
    auto* node = engine::Node::Create("watched", &game.Scene().Root());
    node->SetSize({200, 200});
    node->AddComponent<engine::Image>();
    node->AddComponent<ScriptComponent>(std::move(logic));
    game.Step(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"visible"}));  // once, however many frames show it

    const auto at = node->LocalPosition();
    node->SetLocalPosition({at.x + 5000, at.y});  // off the canvas
    game.Step(2);
    node->SetLocalPosition(at);
    game.Step();
    node->SetActive(false);
    game.Step();
    node->SetActive(true);
    game.Step();
    // Five entries: shown at first, moved off the canvas, moved back, deactivated, activated
    // again. Leaving the canvas and being deactivated both count as becoming invisible.
    EXPECT_EQ(seen, (std::vector<std::string>{"visible", "invisible", "visible", "invisible", "visible"}));

    seen.clear();
    game.Drag("watched", {0, 300});
    EXPECT_EQ(seen, (std::vector<std::string>{"begin drag", "end drag"}));
}

}  // namespace
