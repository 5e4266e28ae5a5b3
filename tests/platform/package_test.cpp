/*
 * Builds small packages with PackageWriter and reads them back through Package, from bytes and
 * from files. Most tests share SamplePackage, whose entries are chosen so that lookup, order,
 * compression and damage can each be tested on it. Opening checks the structure, while an entry's
 * data is checked when that entry is read, so the damage tests do both. The last tests pin down
 * the helpers for content hashes, checksums and asset paths.
 */
#include "platform/package.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/package_writer.h"

namespace {

using platform::Package;
using platform::PackageError;
using platform::PackageWriter;
using testing::ElementsAre;

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Two entries differ only in extension, to test lookups without one. The first is stored
// uncompressed, so its data can be found and damaged in place, and the 3000 equal characters give
// the compressed path something to shrink.
std::vector<std::uint8_t> SamplePackage() {
    PackageWriter writer("ui_p");
    writer.Add("ui_p/button.png", Bytes("PNG-button"), PackageWriter::Storage::Store);
    writer.Add("ui_p/button.atlas", "{\"frames\":[]}");
    writer.Add("ui_p/panel.png", Bytes(std::string(3000, 'x')));
    writer.Add("ui_p/item/10/0.png", "ten");
    return writer.Finish();
}

TEST(Package, KeepsItsNameEntriesAndOrder) {
    const auto package = Package::FromBytes(SamplePackage());
    EXPECT_EQ(package->Name(), "ui_p");
    // The order is that of the Add calls: sorted by name, button.atlas would come before
    // button.png.
    EXPECT_THAT(package->EntryNames(),
                ElementsAre("ui_p/button.png", "ui_p/button.atlas", "ui_p/panel.png", "ui_p/item/10/0.png"));
    EXPECT_EQ(package->Find("ui_p/panel.png")->Bytes(), Bytes(std::string(3000, 'x')));
}

TEST(Package, FindsAnEntryByWholeNameOrWithoutExtensionInEitherCase) {
    const auto package = Package::FromBytes(SamplePackage());
    // An empty extension list accepts any extension. A list is a filter on names given without
    // one: {"wav", "PNG"} finds no wav and goes on to button.png, ignoring case, while {"wav"}
    // alone finds nothing.
    struct Case {
        std::string_view path;
        std::vector<std::string_view> extensions;
        const char* found;  // null: nothing
    };
    const Case cases[] = {
        {"ui_p/button.png", {}, "ui_p/button.png"},
        {"ui_p/button.atlas", {}, "ui_p/button.atlas"},
        {"ui_p/button", {}, "ui_p/button.png"},  // the first in listing order
        {"UI_P/Button", {}, "ui_p/button.png"},
        {"ui_p/button", {"atlas"}, "ui_p/button.atlas"},
        {"ui_p/button", {"wav", "PNG"}, "ui_p/button.png"},
        {"ui_p/button", {"wav"}, nullptr},
        {"ui_p/butto", {}, nullptr},
        {"ui_p/item/10", {}, nullptr},  // a folder is no entry
        {"ui_p/item/10/0", {}, "ui_p/item/10/0.png"},
        {"", {}, nullptr},
    };
    for (const auto& c : cases) {
        const auto* entry = package->Find(c.path, c.extensions);
        if (!c.found) {
            EXPECT_EQ(entry, nullptr) << c.path;
        } else {
            ASSERT_NE(entry, nullptr) << c.path;
            EXPECT_EQ(entry->name, c.found) << c.path;
        }
    }
}

TEST(Package, SameEntriesGiveTheSameBytes) {
    // Nothing that varies between runs, such as the time, may enter the bytes, or equal content
    // would get a different hash.
    EXPECT_EQ(SamplePackage(), SamplePackage());
    PackageWriter writer("x");
    writer.Add("x/a.txt", "a");
    writer.Add("x/a.txt", "b");
    // A repeated name is accepted by Add and refused when the package is finished.
    EXPECT_THROW(writer.Finish(), PackageError);
}

TEST(Package, WithoutABuiltInNameTakesTheFallback) {
    PackageWriter writer("");
    writer.Add("a.txt", "a");
    EXPECT_EQ(Package::FromBytes(writer.Finish(), "fallback")->Name(), "fallback");
}

// Every damaged form must be refused with a PackageError: no crash, no partial package.
TEST(Package, DamagedBytesAreRefusedNeverCrash) {
    EXPECT_THROW(Package::FromBytes(std::vector<std::uint8_t>{}), PackageError);
    EXPECT_THROW(Package::FromBytes(Bytes("this is not a zip archive at all")), PackageError);

    const auto good = SamplePackage();
    // Tries each proper prefix, from no bytes to all but the last one.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        std::span<const std::uint8_t> prefix(good.data(), cut);
        EXPECT_THROW(Package::FromBytes(prefix), PackageError) << "cut at " << cut;
    }
    // A flipped byte anywhere either leaves a readable package or is refused, at opening or when the entry it
    // falls in is first read; inside entry data it is always caught by the checksum.
    int refused = 0;
    for (std::size_t at = 0; at < good.size(); ++at) {
        auto bad = good;
        // The mask is not zero, so the byte always changes.
        bad[at] ^= 0x5a;
        try {
            const auto package = Package::FromBytes(bad);
            // Reading every entry matters, as damaged data may pass the opening. No entry holds
            // more than 3000 bytes, so a larger result would mean a damaged length was believed.
            for (const auto& entry : package->Entries()) EXPECT_LE(entry.Bytes().size(), 3000u);
        } catch (const PackageError&) {
            ++refused;
        }
    }
    // Guards against the loop passing because damage goes unnoticed: over half of the flips must
    // be refused.
    EXPECT_GT(refused, static_cast<int>(good.size()) / 2);
}

TEST(Package, DamagedEntryDataIsCaughtWhenTheEntryIsReadAndNamesIt) {
    auto bytes = SamplePackage();
    // The stored entry's data follows its local header, which ends with its name.
    const std::string_view name = "ui_p/button.png";
    // Names occur again in the directory at the end of a zip; the search returns the first match,
    // which is the local header.
    const auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end()) - bytes.begin();
    // With the data starting right after the name, offset 2 is the G of "PNG-button", and flipping
    // its lowest bit makes it F.
    bytes[at + name.size() + 2] ^= 1;  // inside "PNG-button"
    // Has to succeed: the damage lies in one entry's data and surfaces only when that entry is
    // read.
    const auto package = Package::FromBytes(bytes);
    const auto* damaged = package->Find(name);
    ASSERT_NE(damaged, nullptr);
    for (int attempt = 0; attempt < 2; ++attempt) {  // and every time it is asked for again
        try {
            damaged->Bytes();
            FAIL() << "damaged data was handed out";
        } catch (const PackageError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("ui_p/button.png"));
            EXPECT_THAT(error.what(), testing::HasSubstr("ui_p"));
        }
    }
    EXPECT_EQ(package->Find("ui_p/panel.png")->Bytes(), Bytes(std::string(3000, 'x')));  // the rest still reads
}

TEST(Package, OpensFromAFileAndNamesAMissingOne) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "package_test";
    std::filesystem::create_directories(folder);
    const auto file = folder / "ui_p";
    const auto bytes = SamplePackage();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    EXPECT_EQ(Package::FromFile(file)->EntryNames().size(), 4u);
    // Creates a file of zero bytes, which must be refused with its name just like the missing one.
    std::ofstream(folder / "empty_p");
    for (const char* name : {"absent_p", "empty_p"}) {
        try {
            Package::FromFile(folder / name);
            FAIL() << name;
        } catch (const PackageError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(name));
        }
    }
}

// A package opened from a file reads each entry from it whenever it is asked for: every reading gives the same
// bytes, and replacing the file by another or removing it, as the package cache does, leaves the package whole.
TEST(Package, OpenedFromAFileReadsTheSameBytesAfterTheFileIsReplacedOrRemoved) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "package_file_test";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, closed when the statement ends, so the file is complete before it
    // is opened or renamed.
    const auto write = [](const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    const auto file = folder / "0123456789abcdef0123456789abcdef";
    write(file, SamplePackage());
    const auto package = Package::FromFile(file);
    // This one entry pointer is used again after the file is replaced, so it must stay valid as
    // long as the package lives.
    const auto* panel = package->Find("ui_p/panel.png");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Bytes(), Bytes(std::string(3000, 'x')));

    PackageWriter other("ui_p");
    other.Add("ui_p/panel.png", "another panel");
    write(folder / "next", other.Finish());
    std::filesystem::rename(folder / "next", file);
    EXPECT_EQ(panel->Bytes(), Bytes(std::string(3000, 'x')));
    // A fresh opening sees the new file, which proves the swap took place and that the old package
    // really reads its own bytes.
    EXPECT_EQ(Package::FromFile(file)->Find("ui_p/panel.png")->Bytes(), Bytes("another panel"));
    std::filesystem::remove(file);
    const auto fromBytes = Package::FromBytes(SamplePackage());
    // With no file left under that name, every entry is compared with the same package opened from
    // memory.
    for (const auto& entry : package->Entries()) EXPECT_EQ(entry.Bytes(), fromBytes->Find(entry.name)->Bytes());

    // Without a built-in name, the name it is opened under, or else the file's.
    PackageWriter unnamed("");
    unnamed.Add("a.txt", "a");
    write(file, unnamed.Finish());
    EXPECT_EQ(Package::FromFile(file, "font_p")->Name(), "font_p");
    EXPECT_EQ(Package::FromFile(file)->Name(), file.filename().string());
}

TEST(ContentHash, IsTheMd5InLowerCaseHex) {
    EXPECT_EQ(platform::ContentHash({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(platform::ContentHash(Bytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    // The usual check input for CRC-32 and its published result.
    EXPECT_EQ(platform::ContentCrc(Bytes("123456789")), 0xcbf43926u);
    EXPECT_TRUE(platform::IsContentHash("900150983CD24FB0D6963F7D28E17F72"));
    // Wrong in length by one either way, then of the right length with a character that is no hex
    // digit, then a path of exactly 32 characters.
    for (std::string_view bad : {"", "900150983cd24fb0d6963f7d28e17f7", "900150983cd24fb0d6963f7d28e17f72a",
                                 "900150983cd24fb0d6963f7d28e17f7g", "../../../../../../../../etc/pass"})
        EXPECT_FALSE(platform::IsContentHash(bad)) << bad;
}

TEST(AssetPath, SplitsTheExtensionOfTheLastSegmentOnly) {
    EXPECT_EQ(platform::PathExtension("font_p/lxgwwenkai-regular.ttf"), "ttf");
    EXPECT_EQ(platform::PathWithoutExtension("font_p/lxgwwenkai-regular.ttf"), "font_p/lxgwwenkai-regular");
    // The dot belongs to the folder a.b, not to the last segment, so there is no extension.
    EXPECT_EQ(platform::PathExtension("skill_p/a.b/hit"), "");
    // A dot that begins the segment starts a hidden file's name, not an extension.
    EXPECT_EQ(platform::PathExtension("etc_p/.hidden"), "");
    EXPECT_EQ(platform::PathWithoutExtension("etc_p/click"), "etc_p/click");
}

}  // namespace
