// Frame order, the pooled sort keys, which table row an item reference names, and the template cache.
#include <gtest/gtest.h>

#include "boot/assets/hu_resources.h"
#include "boot/assets/load_extend.h"
#include "boot/assets/resources_loader.h"
#include "platform/package.h"
#include "support/game_driver.h"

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

// A test program, like a game run that restarts its engine, builds templates in one engine after another: a stored
// prototype must not outlive the engine that built it.
TEST(TemplateCache, AStoredPrototypeWhoseEngineEndedIsReadAgainFromTheNext) {
    if (!HUResources::Contains("prefab_p"))
        HUResources::AddPackage(platform::Package::FromFile(driver::ShippedPackages() / "prefab_p"));
    {
        driver::GameDriver first;
        ASSERT_NE(ResourcesLoader::LoadTemplate("click", {}, true), nullptr);
    }
    driver::GameDriver second;
    engine::Node* prototype = ResourcesLoader::LoadTemplate("click", {}, true);
    ASSERT_NE(prototype, nullptr);
    ASSERT_TRUE(engine::Ref<engine::Node>(prototype)) << "the prototype of the engine that ended";
    engine::Node* copy = prototype->Clone(&second.Scene().Root());
    EXPECT_EQ(copy->name, prototype->name);
    EXPECT_EQ(ResourcesLoader::LoadTemplate("click", {}, true), prototype);  // kept while its engine lives
}

// An atlas of hundreds of heads, or a folder of screen-sized backgrounds of which one is drawn, costs only the
// pictures asked for: each is decoded the first time, and the same sprite is handed out after.
TEST(PictureCache, AnAtlasOrAFolderOfPicturesDecodesOnlyThePicturesAskedFor) {
    for (const char* name : {"headimg_p", "common_p"})
        if (!HUResources::Contains(name))
            HUResources::AddPackage(platform::Package::FromFile(driver::ShippedPackages() / name));
    driver::GameDriver game;
    ResourcesLoader::ClearCache();  // what another engine stored
    auto& assets = game.Engine().GetAssets();
    const auto made = assets.Version();

    const auto head = ResourcesLoader::LoadAtlasSprite(LoadExtend::kHeadAtlas, "N义士");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->NativeSize(), (engine::Vec2{112, 112}));
    EXPECT_EQ(ResourcesLoader::LoadAtlasSprite(LoadExtend::kHeadAtlas, "N义士"), head);
    EXPECT_EQ(ResourcesLoader::LoadAtlasSprite(LoadExtend::kHeadAtlas, "no such head"), nullptr);
    assets.FinishDecoding();  // a picture larger than an icon is decoded aside
    EXPECT_EQ(assets.Version(), made + 1);

    const std::string backgrounds = "common_p/battleMapBackGround/bgMap";
    const auto frames = ResourcesLoader::LoadFrames(backgrounds);
    ASSERT_EQ(frames->frames.size(), 10u);
    EXPECT_EQ(ResourcesLoader::LoadFrames(backgrounds), frames);
    EXPECT_EQ(assets.Version(), made + 1);
    const auto& third = frames->frames[2].Sprite();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(frames->frames[2].Sprite(), third);
    assets.FinishDecoding();
    EXPECT_EQ(assets.Version(), made + 2);
    // The frames LoadAll would decode, in its order.
    const auto all = ResourcesLoader::LoadAll(backgrounds, false, false);
    ASSERT_EQ(all.size(), frames->frames.size());
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->name, frames->frames[i].entry->name) << i;
}

}  // namespace
