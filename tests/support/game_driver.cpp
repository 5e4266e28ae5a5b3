/*
 * Plays the engine frame by frame on a manual clock: an input is pushed to the off-screen surface,
 * and the step after it lets the engine take it in. Actions by path find the node, check that the
 * pointer reaches its centre, and only then press there. OnScreen answers a different question,
 * what a player sees, with its own walk over the graphics, and reports a test result instead of
 * throwing. Meanwhile a log observer gathers problems, from whatever thread they come, and the
 * destructor turns the unexpected ones into test failures.
 */
#include "support/game_driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/controls/graphic.h"
#include "engine/controls/text.h"
#include "platform/log.h"

namespace driver {

std::filesystem::path ShippedPackages() { return DORVAN_SHIPPED_PACKAGES; }

namespace {
// Packages never change once open, so every driver of a test program shares one reading of them.
engine::PackageAssetSource& Shipped(int& opened) {
    // Both statics are set up on the first call only. The count is kept beside the packages so
    // that a later driver, for which nothing is opened again, still learns whether the first
    // reading found any.
    static engine::PackageAssetSource packages;
    static const int count = packages.AddFolder(ShippedPackages());
    opened = count;
    return packages;
}
}  // namespace

GameDriver::GameDriver(std::vector<std::filesystem::path> assetFolders, int width, int height)
    : surface(width, height) {
    int opened = 0;
    assets.Add(Shipped(opened));
    // Pushed without the lock, because the observer that other threads reach is added only in
    // Start. It waits in the list and fails the test at the end like a logged error.
    if (opened == 0) problems.push_back("no shipped packages in " + ShippedPackages().string());
    for (auto& folder : assetFolders) {
        // Each source sits behind its own pointer, so its address stays the same when the vector
        // grows.
        folders.push_back(std::make_unique<engine::DirectoryAssetSource>(folder));
        assets.Add(*folders.back());
    }
    Start(assets);
}

GameDriver::GameDriver(engine::AssetSource& source, int width, int height) : surface(width, height) { Start(source); }

void GameDriver::Start(engine::AssetSource& source) {
    // Added before the engine is built, so that errors from its construction and first frame count
    // too. A message about a missing asset is kept at whatever level it was logged.
    observer = platform::log::AddObserver([this](platform::log::Level level, std::string_view message) {
        const bool missing = message.find("missing asset") != std::string_view::npos;
        if (level != platform::log::Level::Error && !missing) return;
        std::lock_guard lock(problemsLock);  // the servers of a tour log from their own threads
        problems.emplace_back(message);
    });
    engine::EngineOptions options;
    options.audio = false;
    engine = std::make_unique<engine::Engine>(surface, source, clock, options);
    engine->Frame();
}

// The engine goes first, while the observer still listens, so errors logged during its teardown
// count. The observer goes next, since it writes into this object. TakeUnexpected must run before
// the last loop because it brings came up to date; with no problem ever checked, came is empty and
// each expected text is reported as never said.
GameDriver::~GameDriver() {
    engine.reset();
    platform::log::RemoveObserver(observer);
    for (const auto& problem : TakeUnexpected()) ADD_FAILURE() << "unexpected in the log: " << problem;
    for (size_t i = 0; i < expected.size(); ++i)
        if (i >= came.size() || !came[i]) ADD_FAILURE() << "the log never said: " << expected[i];
}

// Goes through the whole list without stopping at a match, so one message that contains two
// expected texts ticks off both. Growing came keeps the ticks already made when a test adds an
// expectation later.
bool GameDriver::Expected(const std::string& problem) {
    came.resize(expected.size(), false);
    bool allowed = false;
    for (size_t i = 0; i < expected.size(); ++i)
        if (problem.find(expected[i]) != std::string::npos) allowed = came[i] = true;
    return allowed;
}

// Expected messages are dropped here, but their ticks stay in came, so a call in the middle of a
// test does not make the destructor report them as never said.
std::vector<std::string> GameDriver::TakeUnexpected() {
    std::lock_guard lock(problemsLock);
    std::vector<std::string> unexpected;
    for (auto& problem : problems)
        if (!Expected(problem)) unexpected.push_back(std::move(problem));
    problems.clear();
    return unexpected;
}

engine::Node& GameDriver::Show(std::string_view templatePath) {
    engine::Node* node = engine->GetTemplates().Build(templatePath, &Scene().Root());
    Step();
    return *node;
}

// The scene's own root is searched first, so it wins when both roots hold the same path.
engine::Node& GameDriver::Find(std::string_view path) {
    for (engine::Node* root : {&Scene().Root(), &Scene().PersistentRoot()})
        if (engine::Node* node = root->Find(path)) return *node;
    throw DriverError("no node \"" + std::string(path) + "\"");
}

void GameDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Time moves before the frame, so the frame already sees the new moment.
        clock.Advance(1.0 / 60);
        engine->Frame();
    }
}

void GameDriver::StepSeconds(double seconds) {
    // Rounds to the nearest frame but runs at least one: 0.5 s gives 30 frames, 0.001 s gives 1.
    const int frames = std::max(1, int(seconds * 60 + 0.5));
    Step(frames);
}

int GameDriver::PlayLoop(double seconds) {
    const double end = clock.RealSeconds() + seconds;
    int frames = 0;
    while (clock.RealSeconds() < end) {
        const double start = clock.RealSeconds();
        engine->Frame();
        ++frames;
        const auto pause = engine->PauseAfterFrame(start);
        clock.Advance(pause.pace + pause.rest);
    }
    return frames;
}

void GameDriver::WaitFor(const std::function<bool()>& condition, double timeoutSeconds, std::string_view what) {
    // The condition is looked at before each step and once more after the last: 10 s allows 600
    // steps and 601 looks, and a timeout of zero still gets one look.
    const int frames = int(timeoutSeconds * 60);
    for (int i = 0; i < frames; ++i) {
        if (condition()) return;
        Step();
    }
    if (condition()) return;
    throw DriverError("waited " + std::to_string(timeoutSeconds) + " s for " + std::string(what));
}

void GameDriver::WaitForServer(const std::function<bool()>& condition, double timeoutSeconds, std::string_view what) {
    const int frames = int(timeoutSeconds * 60);
    auto nextStep = std::chrono::steady_clock::now();
    // Only real steps count towards the timeout; the frames run in between do not. Ten seconds of
    // game time are 600 steps at least a millisecond apart, so the server has roughly 0.6 s of
    // real time or more.
    for (int i = 0; i < frames;) {
        if (condition()) return;
        if (std::chrono::steady_clock::now() < nextStep) {
            engine->Frame();  // the same moment again: hands on what arrived, moves no time
            std::this_thread::yield();
            continue;
        }
        Step();
        ++i;
        // Measured from the end of the step, so a slow frame is not followed by a burst of steps
        // catching up.
        nextStep = std::chrono::steady_clock::now() + std::chrono::milliseconds(1);
    }
    if (condition()) return;
    throw DriverError("waited " + std::to_string(timeoutSeconds) + " s for " + std::string(what));
}

// Through the node's own space, so that a turned node is pressed where it shows.
engine::Vec2 GameDriver::CentreOf(engine::Node& node) { return node.LocalToWorld(node.LocalRect().Center()); }

std::string GameDriver::OutOfView(engine::Node& node) {
    if (!node.ActiveInHierarchy()) return "is hidden";
    // Only the centre counts from here on: a node half off the canvas passes as long as its centre
    // is inside the canvas and each enabled mask above it.
    const engine::Vec2 centre = CentreOf(node);
    if (!engine::Rect{0, 0, engine::kCanvasSize.x, engine::kCanvasSize.y}.Contains(centre)) return "is off screen";
    const engine::Vec2 scale = node.WorldScale();
    if (scale.x == 0 || scale.y == 0) return "is scaled to nothing";
    for (engine::Node* up = node.Parent(); up; up = up->Parent())
        if (auto* mask = up->GetComponent<engine::RectMask>();
            mask && mask->Enabled() && !up->WorldRect().Contains(centre))
            return "is clipped away by \"" + up->Path() + "\"";
    return {};
}

namespace {

bool Drawn(const engine::Graphic& graphic) { return graphic.Enabled() && graphic.color.a > 0; }

// Whether the node or something active below it draws a colour that is not transparent.
bool ShowsSomething(const engine::Node& node) {
    if (!node.ActiveInHierarchy()) return false;
    for (const auto& component : node.Components())
        if (auto* graphic = dynamic_cast<const engine::Graphic*>(component.get()); graphic && Drawn(*graphic))
            return true;
    for (size_t i = 0; i < node.ChildCount(); ++i)
        if (ShowsSomething(*node.Child(i))) return true;
    return false;
}

// Walks in draw order, through the clips as drawing does, for the last graphic drawn after the whole of target
// that catches the pointer at the point and is not transparent.
void FindCover(engine::Node& at, const engine::Node& target, engine::Vec2 point, const engine::Rect* clip, bool& passed,
               engine::Node*& cover) {
    if (!at.ActiveInHierarchy()) return;
    if (&at == &target) {
        passed = true;  // what lies below it is its own
        return;
    }
    // Lives in this call, so the narrowed clip holds for the children below and is gone again for
    // the siblings of this node.
    engine::Rect narrowed;
    if (auto* mask = at.GetComponent<engine::RectMask>(); mask && mask->Enabled()) {
        narrowed = clip ? clip->Intersect(at.WorldRect()) : at.WorldRect();
        clip = &narrowed;
    }
    // An ancestor of the target is looked at before the target is passed, so a panel behind its
    // own button is no cover. Later finds overwrite earlier ones, which leaves the topmost.
    if (passed && (!clip || clip->Contains(point)))
        for (const auto& component : at.Components()) {
            auto* graphic = dynamic_cast<engine::Graphic*>(component.get());
            if (graphic && Drawn(*graphic) && graphic->raycastTarget && graphic->Hit(point)) cover = &at;
        }
    for (size_t i = 0; i < at.ChildCount(); ++i) FindCover(*at.Child(i), target, point, clip, passed, cover);
}

}  // namespace

::testing::AssertionResult GameDriver::OnScreen(std::string_view path) {
    for (engine::Node* root : {&Scene().Root(), &Scene().PersistentRoot()})
        if (engine::Node* node = root->Find(path)) return OnScreen(*node);
    return ::testing::AssertionFailure() << "no node \"" << path << "\"";
}

::testing::AssertionResult GameDriver::OnScreen(engine::Node& node) {
    const std::string path = node.Path();
    if (const std::string why = OutOfView(node); !why.empty())
        return ::testing::AssertionFailure() << "\"" << path << "\" " << why;
    if (!ShowsSomething(node)) return ::testing::AssertionFailure() << "\"" << path << "\" draws nothing that shows";
    const engine::Vec2 centre = CentreOf(node);
    // Shared by both walks: a target under the scene's root can be covered by anything in the
    // persistent root, but not the other way round.
    bool passed = false;
    engine::Node* cover = nullptr;
    for (engine::Node* root : {&Scene().Root(), &Scene().PersistentRoot()})
        FindCover(*root, node, centre, nullptr, passed, cover);
    if (cover) return ::testing::AssertionFailure() << "\"" << path << "\" is covered by \"" << cover->Path() << "\"";
    return ::testing::AssertionSuccess() << "\"" << path << "\" is on screen";
}

void GameDriver::CheckReachable(engine::Node& node) {
    const std::string path = node.Path();
    if (const std::string why = OutOfView(node); !why.empty()) throw DriverError("\"" + path + "\" " + why);
    const engine::Vec2 centre = CentreOf(node);
    engine::Node* hit = engine->Events().Raycast(centre);
    if (!hit) throw DriverError("nothing at \"" + path + "\" catches the pointer");
    // A hit on a descendant is fine, such as the label inside a button; a hit on an ancestor or a
    // stranger means the tap would land elsewhere.
    if (hit != &node && !hit->IsChildOf(&node))
        throw DriverError("\"" + path + "\" is covered by \"" + hit->Path() + "\"");
}

// Only queues the event, with the canvas point turned into surface pixels; callers step afterwards
// to have it handled.
void GameDriver::Press(engine::InputEvent::Kind kind, engine::Vec2 canvas) {
    engine::InputEvent e;
    e.kind = kind;
    e.pointer = 1;  // a finger, as on the phone
    e.pixel = engine->GetRenderer().Transform().ToPixels(canvas);
    surface.Push(e);
}

void GameDriver::Tap(std::string_view path) {
    engine::Node& node = Find(path);
    CheckReachable(node);
    TapAt(CentreOf(node));
}

void GameDriver::TapAt(engine::Vec2 canvas) {
    Press(engine::InputEvent::Kind::PointerDown, canvas);
    // A frame between down and up lets the engine see the press and the release at different
    // moments.
    Step();
    Press(engine::InputEvent::Kind::PointerUp, canvas);
    Step();
}

void GameDriver::Hold(std::string_view path, double seconds) {
    engine::Node& node = Find(path);
    CheckReachable(node);
    // Taken once, so the release comes where the press was even if the node moves while it is
    // held.
    const engine::Vec2 at = CentreOf(node);
    Press(engine::InputEvent::Kind::PointerDown, at);
    StepSeconds(seconds);
    Press(engine::InputEvent::Kind::PointerUp, at);
    Step();
}

void GameDriver::DragAt(engine::Vec2 from, engine::Vec2 delta, double seconds) {
    Press(engine::InputEvent::Kind::PointerDown, from);
    Step();
    // At least two moves, even for a drag of no duration. Over 0.5 s there are 30, the 15th at
    // half of delta and the last at all of it, where the finger then lifts.
    const int steps = std::max(2, int(seconds * 60));
    for (int i = 1; i <= steps; ++i) {
        Press(engine::InputEvent::Kind::PointerMove, from + delta * (float(i) / float(steps)));
        Step();
    }
    Press(engine::InputEvent::Kind::PointerUp, from + delta);
    Step();
}

void GameDriver::Drag(std::string_view path, engine::Vec2 delta, double seconds) {
    engine::Node& node = Find(path);
    CheckReachable(node);
    DragAt(CentreOf(node), delta, seconds);
}

void GameDriver::Type(std::string_view path, const std::string& text) {
    // The text event names no node, so this tap has to give the input the focus first.
    Tap(path);
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::Text;
    e.text = text;
    surface.Push(e);
    Step();
}

void GameDriver::Key(engine::Key key) {
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::KeyDown;
    e.key = key;
    surface.Push(e);
    Step();
    e.kind = engine::InputEvent::Kind::KeyUp;
    surface.Push(e);
    Step();
}

void GameDriver::Wheel(std::string_view path, float notches) {
    engine::Node& node = Find(path);
    CheckReachable(node);
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::Wheel;
    e.pixel = engine->GetRenderer().Transform().ToPixels(CentreOf(node));
    e.wheel = {0, notches};
    surface.Push(e);
    Step();
}

std::string GameDriver::TextOf(std::string_view path) {
    engine::Node& node = Find(path);
    // The node's own text wins over the child's, and an empty text is returned as it is; only a
    // node with neither throws.
    if (auto* text = node.GetComponent<engine::Text>()) return text->text;
    if (engine::Node* child = node.Find("Text"))
        if (auto* text = child->GetComponent<engine::Text>()) return text->text;
    throw DriverError("\"" + std::string(path) + "\" shows no text");
}

void GameDriver::SaveScreenshot(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    // The picture as the player sees it once every picture being decoded has come: the same moment drawn again.
    engine->GetAssets().FinishDecoding();
    // Runs without moving the clock, so pictures decoded just now get drawn while nothing timed by
    // it moves on.
    engine->Frame();
    surface.SavePng(file);
}

}  // namespace driver
