/*
 * Builds small packages in memory and checks what pack derives from them: which package needs
 * which, the load order, the manifest text, its version number and the index package. The steps
 * chain as they do in a build: Dependencies feeds LoadOrder, and both feed IndexPackage.
 * ManifestText takes its items in load order, and NextVersion compares the previous manifest's
 * text with the new items. No file is touched and the clock is passed in as a number, so the
 * expected values are fixed.
 */
#include "manifest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/package_writer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes the entries and reads the bytes straight back, so the tests work on a package that has
// passed through the real format.
std::shared_ptr<const platform::Package> Package(const std::string& name,
                                                 std::vector<std::pair<std::string, std::string>> entries) {
    platform::PackageWriter writer(name);
    for (auto& [entry, text] : entries) writer.Add(entry, text);
    return platform::Package::FromBytes(writer.Finish());
}

TEST(Manifest, TemplatesNamingAnotherPackagesAssetsMakeADependency) {
    // The inputs vary the spelling on purpose: "Common_P" has to match common_p whatever the case,
    // a backslash has to separate like a slash, and prefab_p naming its own asset must not make it
    // depend on itself.
    const auto dependencies = pack::Dependencies({
        Package("prefab_p",
                {{"prefab_p/styles.xml", R"(<styles><style name="paper" image="ui_p/paper"/></styles>)"},
                 {"prefab_p/item/itemSlot.xml",
                  R"(<node><image sprite="Common_P/item/slot"/><text font="font_p/x" value="a/b"/></node>)"},
                 {"prefab_p/self.xml", R"(<node image="prefab_p/other"/>)"}}),
        Package("common_p", {{"common_p/x.xml", R"(<n image="ui_p\frame"/>)"}}),
        Package("ui_p", {{"ui_p/button.png", "png"}}),
        Package("font_p", {{"font_p/x.ttf", "ttf"}}),
    });
    // prefab_p needs common_p directly and ui_p through it as well; "a/b" names no package.
    EXPECT_THAT(dependencies.at("prefab_p"), ElementsAre("common_p", "font_p", "ui_p"));
    EXPECT_THAT(dependencies.at("common_p"), ElementsAre("ui_p"));
    EXPECT_THAT(dependencies.at("ui_p"), IsEmpty());
    // Every package comes after what it needs. Walking by name gives this order: common_p pulls
    // ui_p in ahead of itself, then come font_p and prefab_p.
    EXPECT_THAT(pack::LoadOrder(dependencies), ElementsAre("ui_p", "common_p", "font_p", "prefab_p"));
}

TEST(Manifest, ABrokenTemplateStopsTheBuildWithItsName) {
    try {
        pack::Dependencies({Package("prefab_p", {{"prefab_p/bad.xml", "<node><unclosed></node>"}})});
        // FAIL records the failure and returns, so reaching it means that no exception was thrown.
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("prefab_p/bad.xml"));
    }
}

TEST(Manifest, HasTheShapeTheClientReads) {
    // 4000000000 is above 2147483647, so a checksum written as a signed 32-bit number would show
    // here.
    const std::vector<pack::ManifestItem> items = {{"ui_p", "0123456789abcdef0123456789abcdef", 4000000000u, 12},
                                                   {"etc_p", "fedcba9876543210fedcba9876543210", 7, 1}};
    // An ordered_json keeps the order of the text. A plain json sorts its keys and would put
    // "Items" before "Version" and etc_p before ui_p, which would hide a wrong order.
    const auto manifest = nlohmann::ordered_json::parse(pack::ManifestText(42, items));
    EXPECT_EQ(manifest.begin().key(), "Version");
    EXPECT_EQ(manifest["Version"], 42);
    const auto& ui = manifest["Items"].begin();
    EXPECT_EQ(ui.key(), "ui_p");  // load order kept
    std::vector<std::string> members;
    for (const auto& [key, _] : ui.value().items()) members.push_back(key);
    EXPECT_THAT(members, ElementsAre("Name", "Hash", "CRC", "Size"));
    EXPECT_EQ(ui.value()["CRC"], 4000000000u);
    EXPECT_EQ(manifest["Items"]["etc_p"]["Hash"], "fedcba9876543210fedcba9876543210");
}

TEST(Manifest, TheVersionRisesExactlyWhenAPackageChanged) {
    const double now = 1767225600.0;  // 2026-01-01: 525600 minutes after 2025-01-01
    const std::vector<pack::ManifestItem> items = {{"ui_p", "0123456789abcdef0123456789abcdef", 1, 1}};
    const auto same = pack::ManifestText(7, items);
    auto changed = items;
    changed[0].hash = "ffffffffffffffffffffffffffffffff";
    auto added = items;
    added.push_back({"etc_p", "fedcba9876543210fedcba9876543210", 1, 1});
    // 900000 is later than the 525600 that the clock gives, so the next version has to be the
    // previous one plus one.
    const auto ahead = pack::ManifestText(900000, items);
    struct Case {
        std::optional<std::string> previous;
        std::vector<pack::ManifestItem> items;
        std::int32_t version;
    };
    const Case cases[] = {
        {std::nullopt, items, 525600},  // a first build: the time of the build
        {same, items, 7},               // nothing changed: the same version
        {same, changed, 525600},        // a package changed
        {same, added, 525600},          // a package was added
        {same, {}, 525600},             // a package was removed
        {ahead, changed, 900001},       // never below the previous one, whatever the clock says
        {std::string("garbage"), items, 525600},
    };
    for (const auto& c : cases) EXPECT_EQ(pack::NextVersion(c.previous, c.items, now), c.version);
}

TEST(Manifest, TheIndexPackageListsDependenciesInLoadOrder) {
    const std::map<std::string, std::vector<std::string>> dependencies = {
        {"prefab_p", {"font_p", "ui_p"}}, {"ui_p", {}}, {"font_p", {}}};
    const auto order = pack::LoadOrder(dependencies);
    const auto index = platform::Package::FromBytes(pack::IndexPackage(dependencies, order));
    EXPECT_EQ(index->Name(), "AssetBundles");
    const auto* asset = index->Find("AssetBundleManifest");
    ASSERT_NE(asset, nullptr);
    const auto listed = nlohmann::ordered_json::parse(asset->Text());
    EXPECT_EQ(listed["prefab_p"], nlohmann::json::parse(R"(["font_p", "ui_p"])"));
    // A package that needs nothing is still listed, with an empty array.
    EXPECT_EQ(listed["ui_p"], nlohmann::json::array());
}

}  // namespace
