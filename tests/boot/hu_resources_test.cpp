// The package registry's path rules, over small packages made for the test.
#include <gtest/gtest.h>

#include <mutex>

#include "boot/assets/hu_resources.h"
#include "boot/host/content_assets.h"
#include "platform/log.h"
#include "platform/package_writer.h"

namespace {

using HotfixHost::HUResources;

// Builds a package in memory. Each entry holds the single byte "x", because these tests look at
// entry names and not at contents.
HotfixHost::PackagePtr Make(const std::string& name, const std::vector<std::string>& entries) {
    platform::PackageWriter writer(name);
    for (const auto& entry : entries) writer.Add(entry, std::string_view("x"));
    return platform::Package::FromBytes(writer.Finish());
}

// The registry is static and outlives each test, so it is emptied both before and after. Every
// test starts with two packages, headimg_p and common_p, and with an observer that collects the
// lines logged as errors.
class Registry : public testing::Test {
  protected:
    void SetUp() override {
        HUResources::RemoveAllPackage(false);
        observer = platform::log::AddObserver([this](platform::log::Level level, std::string_view text) {
            std::lock_guard guard(lock);
            if (level == platform::log::Level::Error) errors.emplace_back(text);
        });
        HUResources::AddPackage(Make("headimg_p", {"headImg_p/headImg.png"}));
        HUResources::AddPackage(Make("common_p", {"common_p/item.png", "common_p/item/slot.png", "common_p/itemBox.png",
                                                  "common_p/item/frames.json", "common_p/status.png"}));
    }
    void TearDown() override {
        // The observer holds a pointer to this fixture, so it has to go before the fixture does.
        platform::log::RemoveObserver(observer);
        HUResources::RemoveAllPackage(false);
    }
    std::vector<std::string> Errors() {
        std::lock_guard guard(lock);
        // Taking the list also empties it, so each check sees only the errors logged since the
        // previous one.
        return std::exchange(errors, {});
    }
    int observer = 0;
    std::mutex lock;
    std::vector<std::string> errors;
};

TEST_F(Registry, OnlyTheFirstSegmentIsLowerCasedToFindThePackage) {
    struct Case {
        const char* path;
        const char* package;
    };
    // The name is worked out from the path alone: voice_p is not held here and is still returned.
    // A backslash separates like a slash, a path without a separator is all package name, and a
    // leading slash leaves an empty first segment.
    for (const Case c : {Case{"headImg_p/headImg", "headimg_p"}, Case{"voice_P/area/1", "voice_p"},
                         Case{"common_p\\item\\slot", "common_p"}, Case{"Whole", "whole"}, Case{"/common_p", ""}})
        EXPECT_EQ(HUResources::GetPackageName(c.path), c.package) << c.path;
    ASSERT_NE(HUResources::Load("headImg_p/headImg"), nullptr);
    // The rest of the path keeps its capitals, and the entry is found without its extension being
    // given.
    EXPECT_EQ(HUResources::Load("headImg_p/headImg")->name, "headImg_p/headImg.png");
}

TEST_F(Registry, AnAtlasComesWithTheSpritesCutFromItInFrameOrder) {
    platform::PackageWriter writer("skill_p");
    // The frames list 1 before 0, so the expected order can come only from the list and not from
    // the names or the order of adding. Frame "gone" points at an entry the package lacks and
    // "odd" names no entry; both are left out without an error.
    writer.Add(
        "skill_p/fire/hit.atlas",
        R"({"frames": [{"name": "1", "entry": "skill_p/fire/hit/1.png"}, {"name": "0", "entry": "skill_p/fire/hit/0.png"},
                              {"name": "gone", "entry": "skill_p/fire/hit/9.png"}, {"name": "odd"}]})");
    writer.Add("skill_p/fire/hit/0.png", std::string_view("0"));
    writer.Add("skill_p/fire/hit/1.png", std::string_view("1"));
    writer.Add("skill_p/fire/glow.png", std::string_view("g"));
    HUResources::AddPackage(platform::Package::FromBytes(writer.Finish()));
    const auto names = [](const std::vector<const platform::PackageEntry*>& entries) {
        std::vector<std::string> out;
        for (const auto* entry : entries) out.push_back(entry->name);
        return out;
    };
    constexpr std::string_view kImages[] = {"png"};
    EXPECT_EQ(names(HUResources::LoadAssetWithSubAssets("skill_p/fire/hit")),
              (std::vector<std::string>{"skill_p/fire/hit.atlas", "skill_p/fire/hit/1.png", "skill_p/fire/hit/0.png"}));
    // The filter drops the atlas itself, yet its frames are still read and its sprites returned.
    EXPECT_EQ(names(HUResources::LoadAssetWithSubAssets("skill_p/fire/hit", kImages)),
              (std::vector<std::string>{"skill_p/fire/hit/1.png", "skill_p/fire/hit/0.png"}));
    EXPECT_EQ(names(HUResources::LoadAssetWithSubAssets("skill_p/fire/glow", kImages)),
              (std::vector<std::string>{"skill_p/fire/glow.png"}));  // an image has no sub-assets
    // A missing asset in a held package gives an empty result in silence; only a missing package,
    // as voice_p below, is logged.
    EXPECT_TRUE(HUResources::LoadAssetWithSubAssets("skill_p/fire/none").empty());
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(HUResources::LoadAssetWithSubAssets("voice_p/area/1").empty());
    EXPECT_EQ(Errors(), (std::vector<std::string>{"voice_p Package Not Found(voice_p/area/1)"}));
}

TEST_F(Registry, MissingPackagesAreLoggedAsTheCallerWroteThem) {
    // The leading slash gives an empty package name, for which no "Package Not Found" line
    // appears, just the failure of Load itself.
    EXPECT_EQ(HUResources::Load("/common_p/item"), nullptr);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Load /common_p/item Failed"}));
    // LoadAll on such a path logs nothing at all.
    EXPECT_TRUE(HUResources::LoadAll("/common_p").empty());
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(HUResources::Load("Skill_p/x"), nullptr);
    // The package is named in lower case as it was looked up, while the path stays as the caller
    // wrote it.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"skill_p Package Not Found(Skill_p/x)", "Load Skill_p/x Failed"}));
}

TEST_F(Registry, LoadAllMatchesAnywhereButNeverThePathItself) {
    std::vector<std::string> names;
    static constexpr std::string_view kImages[] = {"png"};
    // Of the five entries, item.png is the path itself and status.png does not match. The slot and
    // the itemBox are images; frames.json matches but is no image, so its place is kept by a null,
    // shown here as "-".
    for (const auto* entry : HUResources::LoadAll("common_p/item", kImages)) names.push_back(entry ? entry->name : "-");
    EXPECT_EQ(names, (std::vector<std::string>{"common_p/item/slot.png", "common_p/itemBox.png", "-"}));
}

TEST_F(Registry, BackupRemoveAndRemoveAllAndTheEngineReadsOnlyWhatIsHeld) {
    auto& engineReads = HotfixHost::ContentAssets();
    EXPECT_EQ(HUResources::Backup().size(), 2u);
    EXPECT_TRUE(engineReads.Read("headImg_p/headImg"));
    // Removing a package that is not held changes nothing and logs no error.
    HUResources::RemovePackage("absent_p", false);
    EXPECT_EQ(HUResources::Backup().size(), 2u);
    HUResources::RemovePackage("headimg_p", false);
    EXPECT_FALSE(HUResources::Contains("headimg_p"));
    // The engine's reader finds content through the registry, so a removed package is out of its
    // reach at once.
    EXPECT_FALSE(engineReads.Read("headImg_p/headImg"));
    EXPECT_TRUE(engineReads.Read("common_p/status"));
    HUResources::RemoveAllPackage(false);
    EXPECT_TRUE(HUResources::Backup().empty());
    EXPECT_FALSE(engineReads.Read("common_p/status"));
    EXPECT_EQ(HUResources::ParsePath("common_p/status"), nullptr);
    // The errors were not taken earlier in this test, so this one line also shows that the
    // engine's failed reads above logged none.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"common_p Package Not Found(common_p/status)"}));
}

}  // namespace
