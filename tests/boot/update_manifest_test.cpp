// The update manifest as the client reads it from a server, the shipped files or the preferences.
#include <gtest/gtest.h>

#include "boot/host/update_manifest.h"

namespace {

std::string Entry(const std::string& name) {
    return "\"" + name + "\": {\"Name\": \"" + name +
           R"(", "Hash": "0123456789abcdef0123456789abcdef", "CRC": 1, "Size": 10})";
}

std::string Manifest(const std::vector<std::string>& names) {
    std::string items;
    for (const auto& name : names) items += (items.empty() ? "" : ", ") + Entry(name);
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

}  // namespace
