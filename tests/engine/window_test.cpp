// The control gallery in a real window on a virtual display, clicked and typed into by another program, as a
// player's mouse and keyboard would. Skips when the virtual display or the input tool is not installed.
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/controls/button.h"
#include "engine/controls/input_field.h"
#include "engine/engine.h"
#include "engine/package_asset_source.h"
#include "engine/render/window_surface.h"
#include "support/game_driver.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// POSIX leaves this declaration to the program. Passing it to the spawned tools hands them the
// DISPLAY value that the test sets later on.
extern char** environ;

namespace {

using namespace engine;

// Looks in three fixed folders for an executable file and does not consult PATH, although Spawn
// does search PATH.
bool Installed(const char* program) {
    for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"})
        if (access((std::string(dir) + program).c_str(), X_OK) == 0) return true;
    return false;
}

// Starts a program without waiting for it and returns its process id, or -1 on failure. The
// argument pointers refer to the strings in args, which is taken by value and so stays alive until
// the spawn call has returned.
pid_t Spawn(std::vector<std::string> args, posix_spawn_file_actions_t* actions = nullptr) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    // The argument array has to end with a null pointer.
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

// A virtual display that reports its number once it accepts clients.
class VirtualDisplay {
  public:
    // Blocks until the server has written its display number and a newline into the pipe, which it
    // does once it is ready. If the pipe, the spawn or the server fails, display stays empty, and
    // the test reads that as a reason to skip.
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child needs just the writing end of the pipe, whose number it gets as an argument.
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1080x1920x24", "-nolisten", "tcp"},
                    &actions);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its copy of the writing end. Otherwise a server that dies before
        // answering would leave the read below waiting for good instead of reaching the end of the
        // pipe.
        close(fds[1]);
        std::string number;
        char c;
        while (pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
        close(fds[0]);
        if (!number.empty()) display = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid > 0) {
            // Asks the server to stop and then waits for it, so that no zombie process is left
            // behind.
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    std::string display;

  private:
    pid_t pid = -1;
};

// A spawned helper, polled between frames so that the engine keeps running while the helper works.
struct Tool {
    pid_t pid;
    // Reports whether the process has ended, without blocking. Once it is reaped the pid becomes
    // 0, so it is not waited for again. A failed spawn has pid -1 and counts as done at once,
    // which is why the callers also wait for the effect of the tool.
    bool Done() {
        if (pid <= 0) return true;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) pid = 0;
        return pid == 0;
    }
};

TEST(RealWindow, TakesAClickAndChineseTyping) {
    if (!Installed("Xvfb") || !Installed("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    VirtualDisplay x;
    if (x.display.empty()) GTEST_SKIP() << "the virtual display did not start";
#if defined(__SANITIZE_ADDRESS__)
    // The window system's libraries keep caches for the life of the process, which the leak check would report.
    __lsan_disable();
    // Turns the leak check back on when the test's scope ends, also when a failed ASSERT returns
    // early.
    struct Enable {
        ~Enable() { __lsan_enable(); }
    } enable;
#endif
    // Both variables must be set before the window is made, because SDL chooses its driver and
    // display when its video part starts.
    setenv("DISPLAY", x.display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);

    platform::SystemClock clock;
    PackageAssetSource packages;
    ASSERT_GT(packages.AddFolder(driver::ShippedPackages()), 0);
    DirectoryAssetSource data(std::filesystem::path(DORVAN_TEST_DATA) / "engine" / "data");
    LayeredAssetSource assets;
    assets.Add(packages);
    assets.Add(data);
    WindowSurface window("Dorvan");
    EngineOptions options;
    options.audio = false;
    Engine engine(window, assets, clock, options);
    Node* page = engine.GetTemplates().Build("gallery", &engine.GetScene().Root());
    int clicks = 0;
    page->Require("panel/ok").GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    const std::string id = std::to_string(window.NativeId());
    ASSERT_NE(id, "0");
    // Runs real frames until the condition holds or the time is up, then asks one last time. A
    // condition that is constantly false turns it into a plain wait of that length.
    auto frames = [&](double seconds, const std::function<bool()>& until) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            engine.Frame();
            if (until()) return true;
            SDL_Delay(5);  // the frame pacing of a real loop
        }
        return until();
    };
    frames(0.5, [] { return false; });
    // Gives the centre of a node in window coordinates, which the input tool expects. The renderer
    // answers in pixels, and the two differ on a scaled display: with 540 window units across 1080
    // pixels, pixel 600 becomes 300.
    auto pointAt = [&](std::string_view path) {
        const Vec2 px = engine.GetRenderer().Transform().ToPixels(page->Require(path).WorldRect().Center());
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window.Window(), &ww, &wh);
        const SDL_Point size = window.PixelSize();
        return std::pair{std::to_string(int(px.x * ww / size.x)), std::to_string(int(px.y * wh / size.y))};
    };

    auto [okX, okY] = pointAt("panel/ok");
    Tool click{Spawn({"xdotool", "mousemove", "--window", id, okX, okY, "click", "--delay", "200", "1"})};
    // The tool can exit before the engine has seen the event, so both are awaited. The exact count
    // is checked afterwards to catch a click that is handled twice.
    EXPECT_TRUE(frames(20, [&] { return click.Done() && clicks > 0; })) << "the click never arrived";
    EXPECT_EQ(clicks, 1);

    auto [inX, inY] = pointAt("panel/role_name");
    Tool focus{Spawn({"xdotool", "mousemove", "--window", id, inX, inY, "click", "--delay", "200", "1"})};
    auto* input = page->Require("panel/role_name").GetComponent<InputField>();
    EXPECT_TRUE(frames(20, [&] { return focus.Done() && input->IsFocused(); })) << "the input never took focus";
    Tool type{Spawn({"xdotool", "type", "--delay", "200", "--window", id, "张三"})};
    // The text arrives character by character, so the wait is for the complete string.
    EXPECT_TRUE(frames(30, [&] { return type.Done() && input->GetText() == "张三"; }))
        << "typed \"" << input->GetText() << "\"";

    // Keep what the window showed, to look at.
    frames(0.3, [] { return false; });
    const SDL_Point size = window.PixelSize();
    // Sized in pixels rather than window units, since reading with a null rectangle copies the
    // whole render target into it.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    // SDL does not keep the back buffer's contents after presenting, so the scene is drawn again
    // right before the pixels are read.
    engine.GetRenderer().Draw({&engine.GetScene().Root()}, engine.GetFont(), 0, true);
    SDL_RenderReadPixels(window.Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
    std::filesystem::create_directories(DORVAN_SCREENSHOTS);
    IMG_SavePNG(shot, (std::filesystem::path(DORVAN_SCREENSHOTS) / "window.png").c_str());
    SDL_FreeSurface(shot);
}

}  // namespace
