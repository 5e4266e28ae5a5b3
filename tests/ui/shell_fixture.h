// The interface shell up in a driven engine, over a fresh preferences file, with the tests' own page templates.
#pragma once

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "platform/preferences.h"
#include "support/game_driver.h"
#include "ui/tips_manager.h"
#include "ui/ui_manager.h"

class ShellTest : public ::testing::Test {
  protected:
    ShellTest();
    ~ShellTest() override;

    // The path of a pooled window's child, for tapping it.
    std::string PathIn(const TipsHandle& handle, std::string_view child) const;
    // Whether the window of that use is on screen.
    bool Shown(const TipsHandle& handle);
    // Whether the use holds its window, shown or not: a mask draws nothing and only takes the taps.
    static bool Held(const TipsHandle& handle);
    void Shot(const std::string& name);

    std::filesystem::path folder;
    std::optional<platform::Preferences> preferences;
    driver::GameDriver game;
    UIManager* shell = nullptr;
};
