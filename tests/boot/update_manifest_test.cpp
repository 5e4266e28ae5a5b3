// The update manifest as the client reads it from a server, the shipped files or the preferences.
#include <gtest/gtest.h>

#include "boot/host/update_manifest.h"

namespace {

std::string Entry(const std::string& name, int64_t size = 10) {
    return "\"" + name + "\": {\"Name\": \"" + name +
           R"(", "Hash": "0123456789abcdef0123456789abcdef", "CRC": 1, "Size": )" + std::to_string(size) + "}";
}

std::string Manifest(const std::vector<std::string>& names) {
    std::string items;
    for (const auto& name : names) items += (items.empty() ? "" : ", ") + Entry(name);
    return R"({"Version": 3, "Items": {)" + items + "}}";
}

// The two packages every manifest needs, then `count` more of `size` bytes each.
std::string ManifestOf(size_t count, int64_t size) {
    std::string items = Entry("scripts_p") + ", " + Entry("prefab_p");
    for (size_t i = 0; i < count; ++i) items += ", " + Entry("p" + std::to_string(i), size);
    return R"({"Version": 3, "Items": {)" + items + "}}";
}

TEST(UpdateManifest, ListsTheGameLogicAndTheTemplatesOrIsRefused) {
    struct Case {
        std::vector<std::string> names;
        const char* error;  // empty when the manifest is read
    };
    const Case cases[] = {
        {{"ui_p", "scripts_p", "prefab_p"}, ""},
        {{"prefab_p", "scripts_p"}, ""},
        {{"ui_p", "scripts_p"}, "the manifest does not list prefab_p"},
        {{"ui_p", "prefab_p"}, "the manifest does not list scripts_p"},
        {{}, "the manifest does not list scripts_p"},
    };
    for (const auto& c : cases) {
        const auto read = HotfixHost::ParseManifest(Manifest(c.names));
        EXPECT_EQ(read.error, c.error) << Manifest(c.names);
        EXPECT_EQ(read.manifest.has_value(), std::string(c.error).empty());
    }
    const auto read = HotfixHost::ParseManifest(Manifest({"ui_p", "scripts_p", "prefab_p"}));
    ASSERT_TRUE(read.manifest);
    EXPECT_EQ(read.manifest->Items.front().Name, "ui_p");  // load order kept
}

// The JSON reader merges a key given twice, the last value winning, so only the raw text shows it.
TEST(UpdateManifest, AKeyGivenTwiceIsRefused) {
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {R"({"Version": 3, "Items": {)" + Entry("scripts_p") + ", " + Entry("prefab_p") + ", " +
             Entry("scripts_p", 20) + "}}",
         "the manifest lists scripts_p twice"},
        {R"({"Version": 3, "Version": 4, "Items": {)" + Entry("scripts_p") + ", " + Entry("prefab_p") + "}}",
         "the manifest gives Version twice in one object"},
        {R"({"Version": 3, "Items": {"scripts_p": {"Name": "scripts_p", "Hash": "0123456789abcdef0123456789abcdef",
             "Size": 10, "Size": 99}, )" +
             Entry("prefab_p") + "}}",
         "the manifest gives Size twice in one object"},
    };
    for (const auto& c : cases) EXPECT_EQ(HotfixHost::ParseManifest(c.text).error, c.error) << c.text;
    // The same name in two objects is no repetition.
    EXPECT_EQ(HotfixHost::ParseManifest(Manifest({"scripts_p", "prefab_p"})).error, "");
}

TEST(UpdateManifest, IsRefusedPastTheMostEntriesOrBytesAnUpdateMayTake) {
    using HotfixHost::kLargestUpdate;
    using HotfixHost::kMostPackages;
    const int64_t fill = kLargestUpdate - 20;  // what four packages may add to the two of 10 bytes
    static_assert((kLargestUpdate - 20) / 4 <= HotfixHost::kLargestPackage);
    const struct {
        size_t count;
        int64_t size;
        bool read;
    } cases[] = {
        {kMostPackages - 2, 10, true},
        {kMostPackages - 1, 10, false},
        {4, fill / 4, true},  // the limit exactly, each package within its own
        {4, fill / 4 + 1, false},
    };
    for (const auto& c : cases) {
        const auto read = HotfixHost::ParseManifest(ManifestOf(c.count, c.size));
        EXPECT_EQ(read.manifest.has_value(), c.read) << c.count << " of " << c.size << ": " << read.error;
        if (c.read) {
            EXPECT_EQ(read.manifest->Items.size(), c.count + 2);
        }
    }
}

}  // namespace
