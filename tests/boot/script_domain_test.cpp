// The script domain over the real game-logic module: names in and out, fresh statics per load, refusals.
#include <gtest/gtest.h>

#include "boot/host/script_component.h"
#include "boot/host/script_domain.h"
#include "boot_fixture.h"
#include "platform/package.h"
#include "platform/package_writer.h"
#include "support/game_driver.h"

namespace {

using namespace HotfixHost;
namespace fs = std::filesystem;

class Domain : public testing::Test {
  protected:
    void SetUp() override {
        ScriptDomain::SetPublicKey(*ReadPublicKey(fs::path(DORVAN_SHIPPED) / "module_key.pub"));
        const auto bytes = boottest::ReadBytes(fs::path(DORVAN_SHIPPED) / "AssetBundles" / "scripts_p");
        shipped = platform::Package::FromBytes(bytes);
        other = platform::Package::FromBytes(boottest::ReadBytes(fs::path(DORVAN_SHIPPED) / "AssetBundles" / "ui_p"));
    }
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
    EXPECT_THROW(ScriptDomain::Invoke<bool>("HotfixHost", "HUResources", "Backup"), std::bad_variant_access);
    EXPECT_THROW(ScriptDomain::Call("HotfixHost", "HUResources", "Nothing"), MissingNameError);
    EXPECT_THROW(ScriptDomain::GetType("HotfixHost.Nothing"), MissingNameError);

    ASSERT_EQ(ScriptDomain::LoadModule(*shipped), "");
    EXPECT_TRUE(ScriptDomain::Invoke<PackageList>("HotfixHost", "HUResources", "Backup").empty());
    // A result of none reads as an empty value, not an error.
    EXPECT_FALSE(ScriptDomain::Invoke<bool>("HotfixHost", "HUResources", "RemoveAllPackage", {false}));
}

TEST_F(Domain, AModuleThatFailsItsCheckIsNeverMappedAndLeavesNoModule) {
    const int before = ScriptDomain::LoadCount();
    const auto altered = platform::Package::FromBytes(boottest::AlteredModulePackage());
    EXPECT_NE(ScriptDomain::LoadModule(*altered).find("not authentic"), std::string::npos);
    EXPECT_TRUE(ScriptDomain::IsInit());
    EXPECT_FALSE(ScriptDomain::HasModule());
    EXPECT_THROW(ScriptDomain::Instantiate("HotfixHost.GameMain"), NotInitialisedError);
    EXPECT_NE(ScriptDomain::LoadModule(*other).find("holds no game-logic module"), std::string::npos);
    EXPECT_THROW(ScriptDomain::LoadModule(std::span<const uint8_t>(), {}), std::invalid_argument);
    EXPECT_EQ(ScriptDomain::LoadCount(), before);
}

class Recorder : public LogicObject {
  public:
    std::vector<std::string>* seen = nullptr;
    void Awake() override { seen->push_back("awake"); }
    void OnEnable() override { seen->push_back("enable"); }
};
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
    auto* raw = logic.get();
    auto* node = engine::Node::Create("carrier", &game.Scene().Root());
    auto* component = node->AddComponent<ScriptComponent>(std::move(logic));
    game.Step();
    EXPECT_EQ(component->ScriptInstance(), raw);  // not made again on waking
    EXPECT_EQ(component->Name, "Inheriting");
    EXPECT_EQ(&raw->GetNode(), node);
    EXPECT_EQ(seen, (std::vector<std::string>{"awake", "enable", "start"}));
}

}  // namespace
