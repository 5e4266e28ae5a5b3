// Frame order, the pooled sort keys, which table row an item reference names, the template cache, and pictures
// decoded only as they are asked for.
#include <gtest/gtest.h>

#include <mutex>

#include "boot/assets/hu_resources.h"
#include "boot/assets/load_extend.h"
#include "boot/assets/resources_loader.h"
#include "platform/log.h"
#include "platform/package.h"
#include "platform/package_writer.h"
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

// A picture that opens, and one that does not: decoding the second logs an error, which tells what was decoded.
const std::vector<uint8_t> kPicture = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
    0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x64, 0x60, 0xf8, 0x5f, 0x0f, 0x00, 0x02, 0x87, 0x01, 0x80,
    0xeb, 0x47, 0xba, 0x92, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
const std::vector<uint8_t> kDamaged = {0x89, 0x50, 0x4e, 0x47, 0x00};

class LazyPictures : public testing::Test {
  protected:
    void SetUp() override {
        HUResources::RemoveAllPackage(false);
        ResourcesLoader::ClearCache();
        platform::PackageWriter writer("faces_p");
        writer.Add("faces_p/faces.atlas",
                   std::string_view(R"({"frames": [{"name": "broken", "entry": "faces_p/faces/broken.png"},
                                                   {"name": "plum", "entry": "faces_p/faces/plum.png"},
                                                   {"name": "lost", "entry": "faces_p/faces/lost.png"}]})"));
        writer.Add("faces_p/faces/broken.png", kDamaged);
        writer.Add("faces_p/faces/plum.png", kPicture);
        writer.Add("faces_p/scenes/dawn.png", kPicture);
        writer.Add("faces_p/scenes/dusk.png", kDamaged);
        writer.Add("faces_p/scenes/notes.txt", std::string_view("not a picture"));
        HUResources::AddPackage(platform::Package::FromBytes(writer.Finish()));
        game.ExpectError("damaged image");
        observer = platform::log::AddObserver([this](platform::log::Level level, std::string_view text) {
            std::lock_guard guard(lock);
            if (level == platform::log::Level::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        platform::log::RemoveObserver(observer);
        ResourcesLoader::ClearCache();
        HUResources::RemoveAllPackage(false);
    }
    size_t Errors() {
        std::lock_guard guard(lock);
        return std::exchange(errors, {}).size();
    }

    driver::GameDriver game;
    int observer = 0;
    std::mutex lock;
    std::vector<std::string> errors;
};

TEST_F(LazyPictures, OneFaceOfAnAtlasIsDecodedAloneAndTheWholeAtlasStillGivesEveryFrameInOrder) {
    const SpritePtr plum = ResourcesLoader::LoadAtlasSprite("faces_p/faces", "plum");
    ASSERT_NE(plum, nullptr);
    EXPECT_EQ(Errors(), 0u) << "the damaged face beside it was decoded";
    EXPECT_EQ(ResourcesLoader::LoadAtlasSprite("faces_p/faces", "plum"), plum);     // decoded once
    EXPECT_EQ(ResourcesLoader::LoadAtlasSprite("faces_p/faces", "lost"), nullptr);  // no picture: not a frame

    const auto all = ResourcesLoader::LoadAtlas("faces_p/faces");
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ((*all)[0], nullptr);
    EXPECT_EQ((*all)[1], plum);
    EXPECT_EQ(Errors(), 1u);
    EXPECT_EQ(ResourcesLoader::LoadAtlasSprite("faces_p/faces", "broken"), nullptr);
    EXPECT_EQ(Errors(), 0u) << "a damaged face is tried once";
}

TEST_F(LazyPictures, OneOfAFolderDecodesOnlyThePictureChosenAmongThePictures) {
    size_t counted = 0;
    const auto first = ResourcesLoader::LoadOneOf("faces_p/scenes", [&](size_t count) {
        counted = count;
        return size_t{0};
    });
    EXPECT_EQ(counted, 2u);  // the text beside them is no picture
    ASSERT_TRUE(first);
    EXPECT_NE(*first, nullptr);
    EXPECT_EQ(Errors(), 0u) << "the damaged picture was decoded";
    EXPECT_EQ(ResourcesLoader::LoadOneOf("faces_p/scenes", [](size_t) { return size_t{0}; }), first);  // stored

    const auto second = ResourcesLoader::LoadOneOf("faces_p/scenes", [](size_t) { return size_t{1}; });
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, nullptr);
    EXPECT_EQ(Errors(), 1u);
    EXPECT_FALSE(ResourcesLoader::LoadOneOf("faces_p/nowhere", [](size_t) { return size_t{0}; }));
}

}  // namespace
