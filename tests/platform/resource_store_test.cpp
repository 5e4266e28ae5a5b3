/*
 * Checks how packaged resources are found by path or listed by folder, and how the process-wide
 * store and the shipped folder behave when set and unset. The lookup tests build a small package
 * in memory and open it as a store, so they need no files. The later tests change global state and
 * put the defaults back at their end.
 */
#include "platform/resource_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/log.h"
#include "platform/package_writer.h"
#include "platform/shipped_files.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> Names(const std::vector<const platform::PackageEntry*>& entries) {
    std::vector<std::string> names;
    for (const auto* entry : entries) names.push_back(entry->name);
    return names;
}

platform::ResourceStore Store() {
    platform::PackageWriter writer("Resources");
    // The names are near misses of each other: loading2 and loading.png begin like the folder
    // loading but do not lie in it. Adding 2 before 10 differs from text order, so a listing
    // sorted by text would fail.
    for (const char* name : {"loading/2.png", "loading/10.png", "loading2/0.png", "item/1001.png", "loading.png"})
        writer.Add(name, name);
    return platform::ResourceStore(platform::Package::FromBytes(writer.Finish()));
}

TEST(ResourceStore, LoadsByPathWithOrWithoutExtension) {
    const auto store = Store();
    ASSERT_NE(store.Load("item/1001"), nullptr);
    EXPECT_EQ(store.Load("item/1001")->name, "item/1001.png");
    EXPECT_NE(store.Load("item/1001.png"), nullptr);
    // A mere prefix of item/1001 must not match: only the extension may be left out.
    EXPECT_EQ(store.Load("item/100"), nullptr);
    EXPECT_EQ(store.Load(""), nullptr);
    EXPECT_EQ(platform::ResourceStore().Load("item/1001"), nullptr);
}

TEST(ResourceStore, LoadsEverythingUnderAFolderInTheStoresOrder) {
    const auto store = Store();
    EXPECT_THAT(Names(store.LoadAll("loading")), ElementsAre("loading/2.png", "loading/10.png"));
    EXPECT_THAT(Names(store.LoadAll("loading/")), ElementsAre("loading/2.png", "loading/10.png"));
    // This path names a file and not a folder, so there is nothing under it.
    EXPECT_THAT(Names(store.LoadAll("item/1001")), IsEmpty());
    EXPECT_THAT(Names(store.LoadAll("absent")), IsEmpty());
}

TEST(ResourceStore, AMissingStoreIsReportedOnceAndFindsNothing) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "no_resources";
    std::filesystem::create_directories(folder);
    platform::SetShippedFolder(folder);
    platform::InstallResources(nullptr);
    int errors = 0;
    const int observer = platform::log::AddObserver([&](platform::log::Level level, std::string_view) {
        if (level == platform::log::Level::Error) ++errors;
    });
    // Two lookups give one error: the first use reports the missing store, and the next finds
    // nothing quietly.
    EXPECT_EQ(platform::BuiltInResources()->Load("item/1001"), nullptr);
    EXPECT_EQ(platform::BuiltInResources()->Load("item/1002"), nullptr);
    platform::log::RemoveObserver(observer);
    EXPECT_EQ(errors, 1);

    platform::InstallResources(std::make_shared<platform::ResourceStore>(Store()));
    EXPECT_NE(platform::BuiltInResources()->Load("item/1001"), nullptr);
    // The store and the folder belong to the whole process, so leaving them set would change the
    // tests that run later.
    platform::InstallResources(nullptr);
    platform::SetShippedFolder({});
}

TEST(ShippedFolder, LiesBesideTheProgramsFolderUnlessSet) {
    EXPECT_EQ(platform::ShippedFolder().filename(), "shipped");
    // Passes only where the build puts a bin folder beside the shipped one.
    EXPECT_TRUE(std::filesystem::exists(platform::ShippedFolder().parent_path() / "bin"));
    platform::SetShippedFolder("/elsewhere");
    EXPECT_EQ(platform::ShippedFolder(), "/elsewhere");
    platform::SetShippedFolder({});
}

}  // namespace
