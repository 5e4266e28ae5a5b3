// Frame order, the pooled sort keys and which table row an item reference names.
#include <gtest/gtest.h>

#include "boot/assets/load_extend.h"
#include "boot/assets/resources_loader.h"

namespace {

using namespace HotfixHost;

std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::vector<std::pair<std::string, SpritePtr>> frames;
    for (auto& name : names) frames.emplace_back(std::move(name), nullptr);
    ResourcesLoader::SortFrames(frames);
    std::vector<std::string> out;
    for (auto& [name, sprite] : frames) out.push_back(name);
    return out;
}

TEST(FrameOrder, FollowsTheDigitsOfTheNamesAndKeepsTiesInOrder) {
    EXPECT_EQ(Sorted({"hit_10", "hit_2", "hit_1"}), (std::vector<std::string>{"hit_1", "hit_2", "hit_10"}));
    EXPECT_EQ(Sorted({"b3", "glow", "a1b2", "aura", "c3"}),
              (std::vector<std::string>{"glow", "aura", "b3", "c3", "a1b2"}));  // 0, 0, 3, 3, 12
    EXPECT_TRUE(Sorted({}).empty());
}

TEST(FrameOrder, SortKeysComeBackToThePoolAndAreReused) {
    Sorted({"1", "2", "3", "4"});
    const size_t pooled = SrcBean::PoolSize();
    EXPECT_GE(pooled, 4u);
    Sorted({"3", "1"});
    EXPECT_EQ(SrcBean::PoolSize(), pooled);  // no new key was made
}

TEST(ItemReference, NamesItsTable) {
    using LoadExtend::ItemSource;
    struct Case {
        int32_t id;
        ItemSource source;
    };
    for (const Case c : {Case{3000, ItemSource::Stuff}, Case{99999, ItemSource::Stuff}, Case{100000, ItemSource::Item},
                         Case{999999, ItemSource::Item}, Case{1000000, ItemSource::DropGroup}})
        EXPECT_EQ(LoadExtend::SourceOf(c.id), c.source) << c.id;
    EXPECT_FALSE(LoadExtend::GetCnfigNameByItemId(-5));
}

}  // namespace
