// Plays the real engine as a player would, on an off-screen surface and a manual clock: taps, holds, drags and types
// by node path through real hit-testing, waits by stepping frames, reads texts and saves screenshots. Any error in
// the log, or a missing asset, fails the test unless the test said it expects it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/package_asset_source.h"
#include "engine/render/offscreen_surface.h"
#include "platform/clock.h"

namespace driver {

// A step the player could not take: the target is missing, hidden, off screen or covered.
class DriverError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class GameDriver {
  public:
    // The shipped packages, then each folder of loose assets (named by asset path, as in a package).
    explicit GameDriver(std::vector<std::filesystem::path> assetFolders = {}, int width = 720, int height = 1280);
    // Draws from the given source alone, as the game's program draws from the packages its boot opens.
    explicit GameDriver(engine::AssetSource& source, int width = 720, int height = 1280);
    ~GameDriver();

    engine::Engine& Engine() { return *engine; }
    engine::OffscreenSurface& Surface() { return surface; }
    platform::ManualClock& Clock() { return clock; }
    engine::Scene& Scene() { return engine->GetScene(); }

    // Builds a template under the scene's root.
    engine::Node& Show(std::string_view templatePath);
    // The node at a path below the scene's roots ("gallery/panel/ok"); throws DriverError when missing.
    engine::Node& Find(std::string_view path);

    void Step(int frames = 1);
    // Runs frames of 1/60 s until the game's time has moved by this much.
    void StepSeconds(double seconds);
    // Runs frames as the real frame loop paces them, for this long: after each frame the clock moves by the pause the
    // loop asks for, its rests included, as if nothing woke it. Returns the number of frames.
    int PlayLoop(double seconds);
    // Steps until the condition holds; throws DriverError after timeout seconds of game time.
    void WaitFor(const std::function<bool()>& condition, double timeoutSeconds = 10,
                 std::string_view what = "condition");
    // As WaitFor, for a condition that a server's answer brings. Answers travel in real time while a frame here takes
    // a fraction of a millisecond, so the game's clock moves at most 1/60 s a real millisecond: an answer that a
    // loaded machine holds back still arrives within the game time allowed.
    void WaitForServer(const std::function<bool()>& condition, double timeoutSeconds = 10,
                       std::string_view what = "the server");

    void Tap(std::string_view path);
    // Taps a point of the canvas, whatever is there.
    void TapAt(engine::Vec2 canvas);
    void Hold(std::string_view path, double seconds);
    // Presses the node's centre, moves by delta (canvas units) over the time, and lets go.
    void Drag(std::string_view path, engine::Vec2 delta, double seconds = 0.3);
    void DragAt(engine::Vec2 from, engine::Vec2 delta, double seconds = 0.3);
    // Taps the input and types the text, as committed input-method text.
    void Type(std::string_view path, const std::string& text);
    void Key(engine::Key key);
    void Wheel(std::string_view path, float notches);

    // The text shown by the node's text (its own, or that of its child "Text").
    std::string TextOf(std::string_view path);
    // Saves the last drawn frame as a PNG.
    void SaveScreenshot(const std::filesystem::path& file);
    // The centre of a node in canvas units, and a check that a tap there reaches it.
    engine::Vec2 CentreOf(engine::Node& node);
    void CheckReachable(engine::Node& node);
    // Whether a player sees the node now: shown, its centre on the canvas and inside its clips, something of it
    // drawn that is not transparent, and nothing that catches the pointer drawn over its centre. "Active" is not
    // enough: a page can be active and sit beside the canvas or under a window. The failure says why.
    ::testing::AssertionResult OnScreen(std::string_view path);
    ::testing::AssertionResult OnScreen(engine::Node& node);

    // Lets log errors containing this text pass without failing the test; each is expected once or more.
    void ExpectError(std::string text) { expected.push_back(std::move(text)); }
    const std::vector<std::string>& Problems() const { return problems; }
    // The problems so far that nothing expected, handed over and forgotten, for a program that reports them itself.
    std::vector<std::string> TakeUnexpected();

  private:
    void Start(engine::AssetSource& source);
    // Why neither a tap nor a look reaches the node's centre (hidden, off the canvas, clipped away); empty when both
    // do.
    std::string OutOfView(engine::Node& node);
    bool Expected(const std::string& problem);
    void Press(engine::InputEvent::Kind kind, engine::Vec2 canvas);

    platform::ManualClock clock;
    engine::OffscreenSurface surface;
    std::vector<std::unique_ptr<engine::DirectoryAssetSource>> folders;
    engine::LayeredAssetSource assets;
    std::unique_ptr<engine::Engine> engine;
    int observer = 0;
    std::mutex problemsLock;
    std::vector<std::string> problems;
    std::vector<std::string> expected;
    std::vector<bool> came;
};

// The folder of the shipped packages of this build.
std::filesystem::path ShippedPackages();

}  // namespace driver
