/*
 * Checks how BuildPackage turns a list of assets into package bytes, by reading the result back
 * through platform::Package or comparing it byte for byte. A folder of images with an atlas.json
 * gains a descriptor that lists its frames. Input that would not work is refused with an error
 * naming the cause, and FrameFolderClashes reports image folders whose path occurs inside another
 * asset's path.
 */
#include "bundle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/package.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The smallest header a PNG reader looks at: signature and IHDR with the size.
std::vector<std::uint8_t> Png(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // Width and height follow as four bytes each, highest byte first: 64 becomes 00 00 00 40.
    for (auto value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    // The signature takes 8 bytes and the IHDR chunk 25: length, type, 13 data bytes and checksum.
    // The last nine bytes stay zero, so this is a header to read a size from and not a picture to
    // decode.
    bytes.resize(33, 0);
    return bytes;
}

TEST(Bundle, AnAtlasFolderGainsADescriptorOfItsFramesInNameOrder) {
    std::vector<pack::Asset> assets = {
        {"item_p/item/1002.png", Png(64, 48)},
        {"item_p/item/1001.png", Png(32, 32)},
        {"item_p/item/atlas.json", Bytes(R"({"pivot": [0.5, 0]})")},
        {"item_p/item/big/1.png", Png(8, 8)},  // a deeper folder is no frame of this atlas
    };
    const auto package = platform::Package::FromBytes(pack::BuildPackage("item_p", assets));
    // atlas.json is no longer an entry: its content has gone into item_p/item.atlas, where the
    // pivot is kept beside the generated frames.
    EXPECT_THAT(package->EntryNames(), ElementsAre("item_p/item.atlas", "item_p/item/1001.png", "item_p/item/1002.png",
                                                   "item_p/item/big/1.png"));
    const auto atlas = nlohmann::json::parse(package->Find("item_p/item")->Text());
    EXPECT_EQ(atlas["pivot"], nlohmann::json::parse("[0.5, 0]"));
    ASSERT_EQ(atlas["frames"].size(), 2u);
    EXPECT_EQ(atlas["frames"][0]["name"], "1001");
    EXPECT_EQ(atlas["frames"][0]["entry"], "item_p/item/1001.png");
    EXPECT_EQ(atlas["frames"][1]["width"], 64);
    EXPECT_EQ(atlas["frames"][1]["height"], 48);
}

TEST(Bundle, EntriesAreSortedSoTheSameFilesGiveTheSameBytes) {
    std::vector<pack::Asset> forward = {{"etc_p/b.txt", Bytes("b")}, {"etc_p/a.txt", Bytes("a")}};
    std::vector<pack::Asset> backward = {forward[1], forward[0]};
    EXPECT_EQ(pack::BuildPackage("etc_p", forward), pack::BuildPackage("etc_p", backward));
}

TEST(Bundle, RefusesWhatWouldBreakInTheGame) {
    struct Case {
        std::vector<pack::Asset> assets;
        const char* message;
    };
    // The last case turns on plain text: "fashion/1" is also the start of "fashion/10/0.png", so a
    // search by folder name would mix the two frame sets.
    const Case cases[] = {
        {{{"ui_p/button.png", Bytes("not an image")}}, "ui_p/button.png is not a PNG"},
        {{{"ui_p/a/atlas.json", Bytes("{}")}}, "the atlas ui_p/a has no images"},
        {{{"ui_p/a/atlas.json", Bytes("[1]")}, {"ui_p/a/0.png", Png(1, 1)}}, "must hold a JSON object"},
        {{{"ui_p/a.txt", Bytes("1")}, {"ui_p/a.txt", Bytes("2")}}, "added twice"},
        {{{"fashion/1/0.png", Png(1, 1)}, {"fashion/10/0.png", Png(1, 1)}}, "\"fashion/1\" would take in"},
    };
    for (const auto& c : cases) {
        try {
            pack::BuildPackage("p", c.assets);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

TEST(Bundle, FrameFoldersMustNotOccurInsideOtherNames) {
    // Equal-width ids and distinct effect names keep every frame set apart.
    EXPECT_THAT(pack::FrameFolderClashes({"fashion/101/0.png", "fashion/110/0.png", "levelUp/0.png", "levelUp/1.png",
                                          "skill/buffEffect/burn/0.png", "skill/buffEffect/frost/0.png",
                                          "skill_p/fire/hit.atlas", "skill_p/fire/hit/0.png"}),
                IsEmpty());
    // The clash runs one way: burn is a leading part of burnBig, but burnBig does not occur in
    // burn's path.
    EXPECT_THAT(pack::FrameFolderClashes({"skill/buffEffect/burn/0.png", "skill/buffEffect/burnBig/0.png"}),
                ElementsAre(HasSubstr("\"skill/buffEffect/burn\" would take in \"skill/buffEffect/burnBig/0.png\"")));
    // Folders that hold no images directly are never loaded as frame sets.
    EXPECT_THAT(pack::FrameFolderClashes({"prefab_p/item/itemSlot.xml", "prefab_p/item2/x.xml"}), IsEmpty());
}

}  // namespace
