/*
 * Checks that a device identifier is kept in a file and that the clipboard follows the state of
 * SDL's video. Both tests arrange their surroundings first: the folders start in a known state,
 * and video has to be down before the clipboard is tried.
 */
#include "platform/device.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <fstream>

#include "platform/atomic_file.h"
#include "platform/clipboard.h"

namespace {

namespace fs = std::filesystem;

TEST(Device, TheIdentifierIsKeptAcrossRunsAndADamagedOneReplaced) {
    const auto folder = fs::path(testing::TempDir()) / "dorvan-device";
    // A folder left by an earlier run would already hold an identifier.
    fs::remove_all(folder);
    const auto id = platform::DeviceUniqueId(folder);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(platform::ReadWholeFile(folder / "device_id"), id + "\n");
    // The second call has to read the file back, not make a new identifier.
    EXPECT_EQ(platform::DeviceUniqueId(folder), id);

    const auto other = fs::path(testing::TempDir()) / "dorvan-device-damaged";
    fs::create_directories(other);
    std::ofstream(other / "device_id") << "not an identifier";
    const auto fresh = platform::DeviceUniqueId(other);
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_NE(fresh, id);
    EXPECT_EQ(platform::ReadWholeFile(other / "device_id"), fresh + "\n");
    fs::remove_all(folder);
    fs::remove_all(other);
    EXPECT_FALSE(platform::DeviceName().empty());
}

TEST(Clipboard, WorksWhileVideoIsUpAndReportsEmptyOtherwise) {
    // The first half needs video down, so the test stops if something else in the process started
    // it.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_FALSE(platform::SetClipboardText("no video"));
    EXPECT_EQ(platform::ClipboardText(), "");

    // Has to be set before video starts; the offscreen driver needs no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    EXPECT_TRUE(platform::SetClipboardText("角色 id 4611686018427387904"));
    EXPECT_EQ(platform::ClipboardText(), "角色 id 4611686018427387904");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_EQ(platform::ClipboardText(), "");
}

}  // namespace
