// Checks what the build ships, as the client will read it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "bundle.h"
#include "platform/atomic_file.h"
#include "platform/package.h"
#include "platform/package_cache.h"
#include "platform/resource_store.h"
#include "platform/shipped_files.h"
#include "tables/config_manager.h"
#include "tables/records/combat.h"
#include "tables/records/economy.h"
#include "tables/records/growth.h"
#include "tables/records/world.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains;

// A file that cannot be read gives no bytes, so callers that need it have to check for emptiness.
std::vector<std::uint8_t> ReadFile(const fs::path& file) {
    return platform::ReadFileBytes(file).value_or(std::vector<std::uint8_t>{});
}

// The order of the text is kept because the items stand in load order, which the index test relies
// on. If the file is absent, the empty text makes the parse throw and the test fails.
nlohmann::ordered_json Manifest() {
    const auto bytes = ReadFile(platform::ShippedFolder() / "UpdateManifest.txt");
    return nlohmann::ordered_json::parse(bytes.begin(), bytes.end());
}

TEST(ShippedFiles, EveryManifestItemDescribesItsPackageFile) {
    const auto manifest = Manifest();
    ASSERT_TRUE(manifest["Version"].is_number_integer());
    // Read as 64 bits, so that a version too large for a signed 32-bit number is seen as it is and
    // not cut down to one that fits.
    EXPECT_GT(manifest["Version"].get<std::int64_t>(), 0);
    EXPECT_LE(manifest["Version"].get<std::int64_t>(), INT32_MAX);
    const auto folder = platform::ShippedFolder() / "AssetBundles";
    // Gathered on the way through the manifest and used at the end to find files that no item
    // names.
    std::set<std::string> listed;
    for (const auto& [name, item] : manifest["Items"].items()) {
        SCOPED_TRACE(name);
        listed.insert(name);
        EXPECT_TRUE(platform::PackageCache::IsSafeName(name));
        EXPECT_EQ(item["Name"], name);
        const auto bytes = ReadFile(folder / name);
        // An unreadable file ends the test here, as there is nothing to hash or parse.
        ASSERT_FALSE(bytes.empty());
        // Hash, CRC and size are worked out again from the file itself, so a package rebuilt
        // without a new manifest fails.
        EXPECT_EQ(item["Hash"], platform::ContentHash(bytes));
        EXPECT_EQ(item["CRC"], platform::ContentCrc(bytes));
        EXPECT_EQ(item["Size"], bytes.size());
        const auto package = platform::Package::FromBytes(bytes);
        // The name is also written inside the package and has to agree with the file name and the
        // manifest key.
        EXPECT_EQ(package->Name(), name);
        EXPECT_TRUE(pack::FrameFolderClashes(package->EntryNames()).empty());
        // The length is compared first, so the index and the prefix below stay inside the entry.
        // For headimg_p, nine letters long, the slash has to stand at index 9.
        for (const auto& entry : package->EntryNames())
            EXPECT_TRUE(entry.size() > name.size() && entry[name.size()] == '/' &&
                        platform::PackageCache::IsSafeName(entry.substr(0, name.size())))
                << entry << " does not begin with its package";
    }
    // Every file of the folder but the index is a listed package.
    for (const auto& file : fs::directory_iterator(folder)) {
        const auto name = file.path().filename().string();
        EXPECT_TRUE(name == "AssetBundles" || listed.contains(name)) << name << " is shipped but not listed";
    }
}

TEST(ShippedFiles, TheIndexListsEveryPackageAndOnlyListedDependencies) {
    const auto manifest = Manifest();
    const auto index = platform::Package::FromFile(platform::ShippedFolder() / "AssetBundles" / "AssetBundles");
    const auto* asset = index->Find("AssetBundleManifest");
    ASSERT_NE(asset, nullptr);
    const auto dependencies = nlohmann::ordered_json::parse(asset->Text());
    std::vector<std::string> order;
    // The manifest's own order is taken as the load order.
    for (const auto& [name, _] : manifest["Items"].items()) order.push_back(name);
    for (const auto& name : order) {
        // This has to come before the lookup: indexing a const json object with a key it lacks is
        // undefined. A package with no dependencies must therefore still have its entry.
        ASSERT_TRUE(dependencies.contains(name)) << name;
        const auto position = std::find(order.begin(), order.end(), name);
        for (const auto& dependency : dependencies[name]) {
            const auto at = std::find(order.begin(), order.end(), dependency.get<std::string>());
            ASSERT_NE(at, order.end()) << name << " needs the unlisted " << dependency;
            // Strictly before, so a package that names itself fails as well. A cycle cannot pass
            // either, since at least one of its members would come before something it needs.
            EXPECT_LT(at, position) << name << " is listed before its dependency " << dependency;
        }
    }
}

TEST(ShippedFiles, TheFontTheClickAndTheMusicAreThere) {
    const auto folder = platform::ShippedFolder() / "AssetBundles";
    const auto font = platform::Package::FromFile(folder / "font_p");
    // Looked up without an extension, while the entry's stored name below still carries .ttf.
    const auto* face = font->Find("font_p/lxgwwenkai-regular");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->name, "font_p/lxgwwenkai-regular.ttf");
    // A floor on the size, so that a stub or a badly cut font does not pass as the real one.
    EXPECT_GT(face->Bytes().size(), 1000000u);
    const auto* licence = font->Find("font_p/lxgwwenkai-licence.txt");
    ASSERT_NE(licence, nullptr);
    EXPECT_THAT(std::string(licence->Text()), testing::HasSubstr("SIL OPEN FONT LICENSE"));

    const auto sounds = platform::Package::FromFile(folder / "etc_p");
    ASSERT_NE(sounds->Find("etc_p/click"), nullptr);
    // A WAVE file begins with these four letters.
    EXPECT_EQ(sounds->Find("etc_p/click")->Text().substr(0, 4), "RIFF");
    // The extension list asks for the wav entry of that name.
    ASSERT_NE(platform::Package::FromFile(folder / "voice_p")->Find("voice_p/area/1", {{"wav"}}), nullptr);
}

// An atlas is its descriptor and its frames, each a PNG of the size the descriptor gives.
TEST(ShippedFiles, TheSplashHitIsAnAtlasOfItsFrames) {
    const auto package = platform::Package::FromFile(platform::ShippedFolder() / "AssetBundles" / "skill_p");
    const auto* atlas = package->Find("skill_p/溅射/hit", {{"atlas"}});
    ASSERT_NE(atlas, nullptr);
    // The frames are copied out of the parsed document, which is gone after this statement.
    const auto frames = nlohmann::json::parse(atlas->Text())["frames"];
    ASSERT_EQ(frames.size(), 6u);
    for (const auto& frame : frames) {
        const auto* image = package->Find(frame["entry"].get<std::string>());
        ASSERT_NE(image, nullptr) << frame["entry"];
        const auto& png = image->Bytes();
        // The reads below go up to byte 23, so a shorter file has to stop the test first.
        ASSERT_GT(png.size(), 24u);
        // PNG stores width in bytes 16 to 19 and height in bytes 20 to 23, high byte first: 0, 0,
        // 1, 0 is 256.
        EXPECT_EQ(png[16] << 24 | png[17] << 16 | png[18] << 8 | png[19], frame["width"].get<int>());
        EXPECT_EQ(png[20] << 24 | png[21] << 16 | png[22] << 8 | png[23], frame["height"].get<int>());
    }
}

// What the design tables name must be there: the heads of role creation, the stage backgrounds and music, and the
// pictures of the home tab's map cells and zones.
TEST(ShippedFiles, EveryAssetTheTablesNameIsShipped) {
    const auto folder = platform::ShippedFolder() / "AssetBundles";
    const auto heads = platform::Package::FromFile(folder / "headimg_p");
    const auto* atlas = heads->Find("headImg_p/headImg", {{"atlas"}});
    ASSERT_NE(atlas, nullptr);
    std::set<std::string> frames;
    // Kept in a variable because the loop below refers into it. Looping over the frames of a
    // temporary document could leave the loop reading freed memory.
    const auto description = nlohmann::json::parse(atlas->Text());
    for (const auto& frame : description["frames"]) frames.insert(frame["name"].get<std::string>());
    // A table with no rows would pass this loop, and the ones like it below, without checking
    // anything.
    for (const auto* role : ConfigManager::GetConfigList<PlanTable::CreateRole>())
        EXPECT_TRUE(frames.contains(role->HeadImg)) << "no head " << role->HeadImg;

    const auto common = platform::Package::FromFile(folder / "common_p");
    const auto voice = platform::Package::FromFile(folder / "voice_p");
    // The home tab's map cells and zone rows draw from two atlases.
    const auto framesOf = [&](const std::string& path) {
        std::set<std::string> names;
        const auto* entry = common->Find(path, {{"atlas"}});
        if (!entry) return names;
        const auto description = nlohmann::json::parse(entry->Text());
        for (const auto& frame : description["frames"]) names.insert(frame["name"].get<std::string>());
        return names;
    };
    const auto mapBacks = framesOf("common_p/MapBack");
    for (const auto* map : ConfigManager::GetConfigList<PlanTable::GameMap>())
        EXPECT_TRUE(mapBacks.contains(map->Icon)) << "no map picture " << map->Icon;
    EXPECT_TRUE(framesOf("common_p/InstanceBack").contains("01"));
    for (const auto* stage : ConfigManager::GetConfigList<PlanTable::GameMapBg>()) {
        // A stage may leave its background or its music empty; only names that are given must have
        // an entry.
        if (!stage->BgName.empty()) {
            EXPECT_NE(common->Find("common_p/battleMapBackGround/bgMap/" + stage->BgName), nullptr) << stage->BgName;
        }
        if (!stage->Music.empty()) {
            EXPECT_NE(voice->Find("voice_p/area/" + stage->Music), nullptr) << stage->Music;
        }
    }
}

// The battle loads these frame sets by a path that matches anywhere in a name: each set must be there, and the
// path of one must find nothing but its own frames.
TEST(ShippedFiles, TheLastingBuffEffectsAndTheCostumesAreFrameSetsOfTheirOwn) {
    const auto folder = platform::ShippedFolder() / "AssetBundles";
    // Counts the frames under a path and reports every other entry that the path would also match.
    // For "fashion/101", a name such as "fashion/1010/0.png" contains the path but does not start
    // with "fashion/101/", so it is reported.
    const auto frames = [](const platform::Package& package, const std::string& path) {
        std::size_t own = 0;
        for (const auto& name : package.EntryNames()) {
            // An entry no longer than the path cannot be a frame inside it and is passed over.
            if (name.size() <= path.size() || name.find(path) == std::string::npos) continue;
            EXPECT_TRUE(name.starts_with(path + "/") && platform::PathExtension(name) == "png")
                << path << " takes in " << name;
            ++own;
        }
        return own;
    };
    const auto skill = platform::Package::FromFile(folder / "skill");
    // Buffs without an effect are skipped; one that names an effect needs at least two frames.
    for (const auto* buff : ConfigManager::GetConfigList<PlanTable::Buff>())
        if (!buff->BuffEffect.empty()) {
            EXPECT_GE(frames(*skill, "skill/buffEffect/" + buff->BuffEffect), 2u) << buff->BuffEffect;
        }
    const auto fashion = platform::Package::FromFile(folder / "fashion");
    // Each costume has exactly four frames, so an extra one fails as well as a lost one.
    for (const std::string id : {"101", "102", "103"}) EXPECT_EQ(frames(*fashion, "fashion/" + id), 4u) << id;
    EXPECT_NE(platform::Package::FromFile(folder / "levelup")->Find("levelUp/0"), nullptr);
    EXPECT_NE(platform::Package::FromFile(folder / "common")->Find("common/rank/1"), nullptr);
}

// The frame names of an atlas in a package.
std::set<std::string> AtlasFrames(const platform::Package& package, const std::string& atlas) {
    std::set<std::string> frames;
    // Without the atlas the set is empty, and each row that needs a picture then fails under its
    // own id.
    const auto* entry = package.Find(atlas, {{"atlas"}});
    if (!entry) return frames;
    const auto description = nlohmann::json::parse(entry->Text());
    for (const auto& frame : description["frames"]) frames.insert(frame["name"].get<std::string>());
    return frames;
}

// Every item, goods row and drop group has its icon, every foe its head, and the item widget its frames and marks.
TEST(ShippedFiles, EveryItemIconAndMonsterHeadIsShipped) {
    const auto folder = platform::ShippedFolder() / "AssetBundles";
    // The package lives only until the end of this statement. That is enough, because the set
    // holds its own copies of the names.
    const auto icons = AtlasFrames(*platform::Package::FromFile(folder / "item_p"), "item_p/item");
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::Item>())
        EXPECT_TRUE(icons.contains(row->Icon)) << row->Id << " has no icon " << row->Icon;
    // A goods row may have no icon, unlike the items above and the drop groups below.
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::Stuff>())
        EXPECT_TRUE(row->Icon.empty() || icons.contains(row->Icon)) << row->Id << " has no icon " << row->Icon;
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::Drop>())
        EXPECT_TRUE(icons.contains(row->ICON)) << row->Id << " has no icon " << row->ICON;
    const auto heads = AtlasFrames(*platform::Package::FromFile(folder / "headimg_p"), "headImg_p/headImg");
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::Monster>())
        EXPECT_TRUE(heads.contains(row->Icon)) << row->Id << " has no head " << row->Icon;

    const auto common = platform::Package::FromFile(folder / "common_p");
    // The whole set is compared, so a frame too many or under another name fails too.
    EXPECT_EQ(AtlasFrames(*common, "common_p/item/slot"),
              (std::set<std::string>{"2 (0)", "2 (1)", "2 (2)", "2 (3)", "2 (4)"}));
    EXPECT_EQ(AtlasFrames(*common, "common_p/item/yellow").size(), 8u);
    for (const char* mark : {"battle_up", "battle_down", "wearing", "select", "on", "worn"})
        EXPECT_NE(common->Find(std::string("common_p/equipMark/") + mark), nullptr) << mark;
}

// Role creation reads the lists line by line and keeps empty lines, which would make names without a surname.
TEST(ShippedFiles, TheNameListsHaveNoEmptyLine) {
    const auto package = platform::Package::FromFile(platform::ShippedFolder() / "AssetBundles" / "etc_p");
    for (const char* list : {"etc_p/NameLib/First", "etc_p/NameLib/Man", "etc_p/NameLib/Woman"}) {
        const auto* entry = package->Find(list);
        ASSERT_NE(entry, nullptr) << list;
        const std::string text(entry->Text());
        // A floor of 100 bytes, so that an almost empty list does not pass.
        EXPECT_GT(text.size(), 100u) << list;
        // This check carries the next one: with Windows line ends an empty line reads "\r\n\r\n",
        // which holds no "\n\n" and would slip through.
        EXPECT_EQ(text.find('\r'), std::string::npos) << list;
        EXPECT_EQ(text.find("\n\n"), std::string::npos) << list;
        // The search above finds empty lines only between others. A newline at the very start or
        // end makes one too, so both ends are checked apart.
        EXPECT_NE(text.front(), '\n') << list;
        EXPECT_NE(text.back(), '\n') << list;
    }
}

TEST(ShippedFiles, TheBuiltInResourcesHoldTheWaitingMark) {
    platform::InstallResources(nullptr);
    const auto frames = platform::BuiltInResources()->LoadAll("loading");
    // The count has to hold before the first frame is touched, as an empty list has no front.
    ASSERT_EQ(frames.size(), 8u);
    EXPECT_EQ(frames.front()->name, "loading/0.png");
    // A PNG starts with a byte that is not a letter, followed by "PNG", hence the offset of 1.
    for (const auto* frame : frames) EXPECT_EQ(frame->Text().substr(1, 3), "PNG") << frame->name;
}

}  // namespace
