#include "monkey/monkey.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <tuple>

#include "battle/challenges/challenge_scenes.h"
#include "battle/main_line/battle_manager.h"
#include "boot/assets/hu_resources.h"
#include "boot/plugins/android_delegate.h"
#include "boot/plugins/gmu_delegate.h"
#include "engine/controls/button.h"
#include "engine/controls/input_field.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/slider.h"
#include "engine/controls/text.h"
#include "engine/controls/toggle.h"
#include "engine/scene/node.h"
#include "monkey/absurd_messages.h"
#include "net/chat_service.h"
#include "net/logic_service.h"
#include "net/login_service.h"
#include "net/payload_cipher.h"
#include "net/server_data.h"
#include "net/tcp_net.h"
#include "pages/game_scene.h"
#include "pages/login/new_login_page.h"
#include "platform/package.h"
#include "platform/plugin_calls.h"
#include "platform/preferences.h"
#include "sandbox.h"
#include "support/forget_sessions.h"
#include "support/game_driver.h"
#include "support/passwords_in_memory.h"
#include "toolkit/log_push.h"
#include "toolkit/player_cache.h"
#include "ui/secondary_page.h"
#include "ui/tips_manager.h"
#include "ui/ui_manager.h"
#include "world/world.h"

namespace monkey {
namespace {

namespace fs = std::filesystem;
using engine::Node;

constexpr const char* kLogin = "UIManager/loginNode/LoginPage/";
constexpr const char* kFirstServer =
    "UIManager/loginNode/ServerSelect/ServerScrollView/Viewport/ServerList/ServerItem/TouchLayer";
constexpr const char* kCombatTab = "UIManager/Root/MainButtonBar/Combat";
constexpr const char* kOtherPanel = "another main panel than the combat screen";
constexpr const char* kLoading = "UIManager/Root/loadingPage";
// The idle reward's window over the battle, whose claim also closes it; what it shows reaches the bag only then.
constexpr const char* kIdleReward = "UIManager/Root/uiGroup/battlePage/tips";
// The controls that close what they stand on, as a player looks for them; then the grounds behind a window, which a
// tap outside it closes.
constexpr std::string_view kCloseNames[] = {"Close",    "close",  "back",  "Back",      "Return",    "backBtn",
                                            "blackBtn", "Cancel", "noBtn", "btnCancel", "confirmBtn"};
constexpr std::string_view kGroundNames[] = {"bg", "backdrop", "Background"};
// How many backs and closes may bring back the main screen, and how often the walk asks them to.
constexpr int kLeaveAttempts = 30;
constexpr int kLeaveEvery = 150;
// The window the walk plays in: a quarter of the canvas a side, since drawing the frames is much of its time.
constexpr SDL_Point kWindow{180, 320};
// A step that takes longer than this in earnest is a hang.
constexpr auto kHangLimit = std::chrono::seconds(120);
// Ids of the game server's requests, and of the login and chat servers', that faults pick from.
constexpr int32_t kGameRequests[] = {2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2010, 2011, 2012, 2013,
                                     2014, 2015, 2016, 2017, 2018, 2019, 2020, 2021, 2022, 2023, 2024, 2025, 2026,
                                     2027, 2028, 2029, 2030, 2031, 2032, 2033, 2034, 2035, 2036, 2037, 2038, 2039,
                                     2040, 2041, 2042, 2043, 2044, 2045, 2046, 2047, 2048, 2050, 2051, 2052, 2053,
                                     2077, 2078, 2082, 2084, 2086, 2087, 2090, 2091, 3600, 3601, 3602, 3603};
constexpr int32_t kLoginRequests[] = {2000, 2001, 2002, 2003, 2004};
constexpr int32_t kChatRequests[] = {500, 520, 604};
// What the monkey types: nothing, names, numbers at the edges, markup, a long line, broken UTF-8.
constexpr std::string_view kTypings[] = {"",
                                         "燕南天",
                                         "7",
                                         "0",
                                         "-3",
                                         "99999999999999999999",
                                         "<color=red>红</color>",
                                         "<size=900>",
                                         "%s%n{}",
                                         "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十",
                                         "\xe4\xb8",
                                         "a b\tc\n",
                                         "🐒"};

// Aborts the process, naming the step, when one step runs past the limit in earnest: a hang would otherwise
// stop the test with no word of where.
class Watchdog {
  public:
    explicit Watchdog(std::string label) : label(std::move(label)), thread([this] { Watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        wake.notify_all();
        thread.join();
    }
    void Beat(int step) {
        std::lock_guard lock(mutex);
        current = step;
        since = std::chrono::steady_clock::now();
    }

  private:
    void Watch() {
        std::unique_lock lock(mutex);
        while (!done) {
            wake.wait_for(lock, std::chrono::seconds(1));
            if (!done && std::chrono::steady_clock::now() - since > kHangLimit) {
                std::fprintf(stderr, "monkey %s: step %d hangs\n", label.c_str(), current);
                std::abort();
            }
        }
    }

    std::string label;
    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    int current = 0;
    std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
    std::thread thread;
};

struct Control {
    Node* node;
    enum class Kind { Tap, Type, Drag } kind;
};

// A fault of the game, as the walk reports it.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Hands the login plug-in's answers to the scene once a frame, as the host's boot scene does.
class PluginPump final : public engine::ComponentOf<PluginPump> {
  public:
    void Update() override { platform::plugins::SceneMessages::Instance().Deliver(); }
};

// The game scene as the game-logic module opens it, over the shipped packages, in a driven engine, against a
// veteran sandbox on the engine's own clock: stepping it passes the servers' midnight and runs out their holds.
class Game {
  public:
    // The calendar starts at wall, when given, as after a restart.
    Game(const fs::path& data, uint64_t seed, std::optional<double> wall = std::nullopt)
        : driver({}, kWindow.x, kWindow.y), preferences(data / "client" / "preferences.json") {
        if (wall) driver.Clock().SetWall(*wall);
        driver::ForgetSessions();
        // What the game keeps in statics for a run ends with a program that ends: a game started again after a
        // quit must not find the shared scene's turn still taken by a replay the quit cut short.
        ChallengeScenes::InstanceTurns().Reset();
        BattleManager::ForgetBattleInstances();
        platform::InstallClock(&driver.Clock());
        PlayerCache::Use(&preferences);
        for (const auto& file : fs::directory_iterator(driver::ShippedPackages())) {
            if (file.path().filename() == "AssetBundles") continue;
            if (HotfixHost::HUResources::Contains(file.path().filename().string())) continue;
            HotfixHost::HUResources::AddPackage(platform::Package::FromFile(file.path()));
        }
        HotfixHost::RegisterDesktopLoginPlugin();
        GroMoreBridge::DesktopAdvert::Register();
        driver::KeepPasswordsIn(passwords);
        sandbox::SandboxOptions options;
        options.dataFolder = data / "servers";
        options.contentFolder = driver::ShippedPackages().parent_path();
        options.clock = &driver.Clock();
        options.seed = seed;
        options.veteran = true;
        servers = std::make_unique<sandbox::Sandbox>(options);
        net::InstallPayloadKeys(servers->PayloadKey(), servers->PayloadIv());
        LoginService::useDefault = false;
        LoginService::remoteAddr = "127.0.0.1";
        LoginService::remotePort = servers->LoginPort();
        LoginService::environment = {false, "1.0.7", "Linux", "monkey-device"};
        LogPush::Configure({"127.0.0.1:" + std::to_string(servers->LogPort()), "monkey-device", "monkey"});
        engine::Node::Create("PluginMessages", &driver.Scene().Root())->AddComponent<PluginPump>();
        pages::OpenGameScene(driver.Scene().Root());
        driver.Step();
    }
    ~Game() {
        // The client's connections go before the servers, so that their loss asks the player nothing.
        if (Node* shell = driver.Scene().Root().Find("UIManager")) shell->Destroy();
        driver.Step();
        driver::ForgetSessions();
        servers.reset();
        PlayerCache::Use(nullptr);
        platform::InstallClock(nullptr);
        driver.TakeUnexpected();
    }

    driver::GameDriver driver;
    platform::Preferences preferences;
    driver::PasswordMap passwords;
    std::unique_ptr<sandbox::Sandbox> servers;
};

class Walk {
  public:
    explicit Walk(const MonkeyOptions& options)
        : options(options),
          label(fmt::format("seed {}{}", options.seed, options.hostile ? " (hostile)" : "")),
          draws(options.seed),
          world(std::make_unique<Game>(options.data, options.seed)) {}

    MonkeyReport Run() {
        MonkeyReport report;
        Watchdog watchdog(label);
        this->watchdog = &watchdog;
        try {
            EnterGame();
            for (step = 1; step <= options.actions; ++step) {
                Beat();
                try {
                    Act();
                } catch (const driver::DriverError& e) {
                    Note(std::string("could not: ") + e.what());  // the control went as the frames ran
                }
                Check();
                if (step % kLeaveEvery == 0) {
                    Leave();
                    ++report.leaves;
                }
                report.actions = step;
                if (options.log && step % 1000 == 0)
                    *options.log << "monkey " << label << ": step " << step << std::endl;
            }
            Beat();
            if (options.hostile) Servers().Faults().Clear();
            Leave();
            ++report.leaves;
            if (!options.hostile) CompareWithServer();
        } catch (const std::exception& e) {
            report.faults.push_back(Describe(e.what()));
        }
        if (options.log) {
            for (const auto& fault : report.faults) *options.log << fault << "\n";
            *options.log << "monkey " << label << ": " << report.actions << " actions, " << report.leaves
                         << " returns to the main screen, " << report.faults.size() << " faults" << std::endl;
        }
        return report;
    }

  private:
    driver::GameDriver& Driver() { return world->driver; }
    sandbox::Sandbox& Servers() { return *world->servers; }

    // The fault with where the walk was and what it did last; the screen goes beside the data.
    std::string Describe(const std::string& what) {
        std::string text = fmt::format("monkey {}, step {}: {}", label, step, what);
        for (const auto& action : recent) text += "\n    after " + action;
        try {
            const auto picture = options.data / fmt::format("monkey-{}-{}.png", options.seed, step);
            Driver().SaveScreenshot(picture);
            text += "\n    the screen: " + picture.string();
        } catch (const std::exception&) {
        }
        return text;
    }

    void Note(std::string action) {
        recent.push_back(fmt::format("{}: {}", step, action));
        // Enough for a whole return to the main screen and the few steps that led to it.
        if (recent.size() > static_cast<size_t>(kLeaveAttempts) + 12) recent.pop_front();
    }

    bool Chance(double p) { return std::bernoulli_distribution(p)(draws); }
    size_t Below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(draws); }
    double Between(double a, double b) { return std::uniform_real_distribution<double>(a, b)(draws); }

    // Steps the game until the condition holds, the clock paced so that the servers' answers arrive as they would.
    void WaitFor(const std::function<bool()>& condition, double seconds, std::string_view what) {
        Driver().WaitForServer(condition, seconds, what);
    }
    bool Shows(std::string_view path) {
        Node* node = Driver().Scene().Root().Find(path);
        return node && node->ActiveInHierarchy();
    }

    // The way in of a returning player whose veteran role the servers made: the bulletin, the sign-in, the first
    // server, the main screen.
    void EnterGame() {
        const std::string account = fmt::format("monkey{}", options.seed), password = "banana-tree";
        if (!registered)
            Servers().Inspect([&](sandbox::World& servers) {
                auto& record = servers.Register(account, password, "monkey-device", "Linux");
                servers.CreateRole(record, sandbox::World::GameServers().front().uid, 0, "燕南天", 1);
            });
        registered = true;
        // The bulletin shows at the first start of a day; a later start shows the sign-in with the account kept.
        const std::string bulletin = std::string(kLogin) + "NoticeDialog",
                          signIn = std::string(kLogin) + "Buttons/SignIn";
        WaitFor([&] { return Driver().Find(bulletin).anchoredPosition.y == 0 || Reachable(Driver().Find(signIn)); }, 30,
                "the bulletin or the sign-in");
        Driver().StepSeconds(0.8);
        if (Driver().Find(bulletin).anchoredPosition.y == 0) {
            Driver().Tap(bulletin + "/Close");
            Driver().StepSeconds(0.8);
        }
        for (const auto& [input, text] :
             {std::pair{"InputBox01/InputUser", account}, {"InputBox02/InputPassword", password}}) {
            const std::string path = std::string(kLogin) + input;
            Driver().Find(path).GetComponent<engine::InputField>()->SetText("");
            Driver().Type(path, text);
        }
        Driver().Tap(signIn);
        WaitFor([&] { return Driver().Find("UIManager/loginNode/ServerSelect").anchoredPosition.x == 0; }, 30,
                "the server choice");
        Driver().StepSeconds(0.8);
        Driver().Tap(kFirstServer);
        WaitFor([&] { return Shows("UIManager/Root/MainButtonBar") && !Shows(kLoading); }, 60, "the main screen");
        Driver().StepSeconds(2);
        CheckLog();
    }

    // Taps the button of the tip window on top; false when none shows it.
    bool TapWindowButton(std::string_view button) {
        for (Node* child : Driver().Find("UIManager").Children())
            if (child->name.rfind("tipPage", 0) == 0 && child->ActiveSelf() && child->Find("window"))
                if (Node* target = child->Find("window/" + std::string(button)); target && Reachable(*target)) {
                    Driver().TapAt(Driver().CentreOf(*target));
                    return true;
                }
        return false;
    }

    bool Reaches(Node& node, engine::Vec2 point) {
        Node* hit = Driver().Engine().Events().Raycast(point);
        return hit && (hit == &node || hit->IsChildOf(&node));
    }

    bool Reachable(Node& node) {
        if (!node.ActiveInHierarchy()) return false;
        const engine::Vec2 centre = Driver().CentreOf(node);
        if (!engine::Rect{0, 0, engine::kCanvasSize.x, engine::kCanvasSize.y}.Contains(centre)) return false;
        Node* hit = Driver().Engine().Events().Raycast(centre);
        return hit && (hit == &node || hit->IsChildOf(&node));
    }

    // The question whose yes ends the program: answering it is the player leaving, not a walk through the Driver().
    static bool QuitsTheGame(Node& node) {
        Node* button = &node;
        while (button && button->name != "yesBtn") button = button->Parent();
        if (!button) return false;
        for (Node* up = button->Parent(); up; up = up->Parent())
            if (auto* window = up->GetComponent<TipsNode>())
                if (Node* line = window->msgLine.Get())
                    if (auto* text = line->GetComponent<engine::Text>())
                        return text->text.find("重复操作退出") != std::string::npos;
        return false;
    }

    void Collect(Node& node, std::vector<Control>& out) {
        if (!node.ActiveInHierarchy()) return;
        for (const auto& component : node.Components()) {
            if (!component->Enabled() || !dynamic_cast<engine::PointerHandler*>(component.get())) continue;
            auto kind = Control::Kind::Tap;
            if (auto* input = dynamic_cast<engine::InputField*>(component.get())) {
                if (!input->interactable) break;
                kind = Control::Kind::Type;
            } else if (dynamic_cast<engine::ScrollView*>(component.get()) ||
                       dynamic_cast<engine::Scrollbar*>(component.get())) {
                kind = Control::Kind::Drag;
            } else if (auto* slider = dynamic_cast<engine::Slider*>(component.get())) {
                if (!slider->interactable) break;
                kind = Control::Kind::Drag;
            } else if (auto* button = dynamic_cast<engine::Button*>(component.get())) {
                if (!button->interactable) break;
            } else if (auto* toggle = dynamic_cast<engine::Toggle*>(component.get())) {
                if (!toggle->interactable) break;
            }
            out.push_back({&node, kind});
            break;
        }
        for (Node* child : node.Children()) Collect(*child, out);
    }

    // The controls that show, reachable or not: a tap's reach is asked of the few the walk picks.
    std::vector<Control> Controls() {
        std::vector<Control> out;
        Collect(Driver().Scene().Root(), out);
        Collect(Driver().Scene().PersistentRoot(), out);
        return out;
    }

    // One control a tap reaches now, drawn evenly from those that show; none when no draw finds one.
    std::optional<Control> PickControl() {
        auto controls = Controls();
        while (!controls.empty()) {
            const size_t at = Below(controls.size());
            const Control control = controls[at];
            if (Reachable(*control.node) && !QuitsTheGame(*control.node)) return control;
            controls[at] = controls.back();
            controls.pop_back();
        }
        return std::nullopt;
    }

    // Lets the frames run, as a player looks at the screen between two taps.
    void Look(int frames) { Driver().Step(frames); }

    void Act() {
        const double roll = Between(0, 1);
        if (roll < 0.05) return Back();
        if (roll < 0.10) return MoveClock();
        if (options.hostile && roll < 0.17) return Misbehave();
        const auto picked = PickControl();
        if (!picked) {
            Note("nothing to tap; waits");
            return Look(30);
        }
        const Control control = *picked;
        const std::string path = control.node->Path();
        const auto point = PointOn(*control.node);
        if (!point) {
            Note("finds only the question that quits; waits");
            return Look(30);
        }
        const engine::Vec2 at = *point;
        switch (control.kind) {
            case Control::Kind::Type: {
                const auto text = std::string(kTypings[Below(std::size(kTypings))]);
                Note(fmt::format("types \"{}\" into {}", text, path));
                Driver().TapAt(at);
                engine::InputEvent typed;
                typed.kind = engine::InputEvent::Kind::Text;
                typed.text = text;
                Driver().Surface().Push(typed);
                Driver().Step();
                break;
            }
            case Control::Kind::Drag: {
                const engine::Vec2 delta{float(Between(-500, 500)), float(Between(-900, 900))};
                Note(fmt::format("drags {} by ({:.0f}, {:.0f})", path, delta.x, delta.y));
                Driver().DragAt(at, delta, Between(0.05, 0.6));
                break;
            }
            case Control::Kind::Tap: {
                const double kind = Between(0, 1);
                if (kind < 0.85) {
                    Note(fmt::format("taps {} at ({:.0f}, {:.0f})", path, at.x, at.y));
                    Driver().TapAt(at);
                } else if (kind < 0.93) {
                    const double seconds = Between(0.4, 1.6);
                    Note(fmt::format("holds {} for {:.1f} s", path, seconds));
                    Driver().DragAt(at, {0, 0}, seconds);
                } else {
                    const engine::Vec2 delta{float(Between(-300, 300)), float(Between(-300, 300))};
                    Note(fmt::format("drags {} by ({:.0f}, {:.0f})", path, delta.x, delta.y));
                    Driver().DragAt(at, delta, Between(0.05, 0.5));
                }
                break;
            }
        }
        Look(int(Below(12)) + 1);
    }

    // A point of the control that a tap there reaches: anywhere on it, as a finger lands, else its centre.
    std::optional<engine::Vec2> PointOn(Node& node) {
        const engine::Rect local = node.LocalRect();
        for (int attempt = 0; attempt < 4; ++attempt) {
            const engine::Vec2 point = node.LocalToWorld(
                {float(Between(local.x, local.x + local.w)), float(Between(local.y, local.y + local.h))});
            if (!engine::Rect{0, 0, engine::kCanvasSize.x, engine::kCanvasSize.y}.Contains(point)) continue;
            Node* hit = Driver().Engine().Events().Raycast(point);
            if (hit && (hit == &node || hit->IsChildOf(&node)) && !QuitsTheGame(*hit)) return point;
        }
        const engine::Vec2 centre = Driver().CentreOf(node);
        Node* hit = Driver().Engine().Events().Raycast(centre);
        if (hit && QuitsTheGame(*hit)) return std::nullopt;
        return centre;
    }

    static bool IsIdleRewardClaim(Node& node) {
        return node.name == "btn" && node.Parent() && node.Parent()->Parent() &&
               node.Parent()->Parent()->Path() == kIdleReward;
    }

    // A close control on top, else a tap on the ground behind a window, else the back key.
    void Back() {
        const auto controls = Controls();
        for (const Control& control : controls)
            for (std::string_view name : kCloseNames)
                if ((control.node->name == name || IsIdleRewardClaim(*control.node)) && Reachable(*control.node)) {
                    Note("closes with " + control.node->Path());
                    Driver().TapAt(Driver().CentreOf(*control.node));
                    return Look(20);
                }
        // A ground shows around its window, not under its middle.
        for (const Control& control : controls)
            for (std::string_view name : kGroundNames)
                if (control.node->name == name)
                    if (const auto point = PointOn(*control.node); point && Reaches(*control.node, *point)) {
                        Note("taps the ground " + control.node->Path());
                        Driver().TapAt(*point);
                        return Look(20);
                    }
        Note("presses back");
        Driver().Key(engine::Key::Back);
        Look(20);
    }

    // Seconds mostly, minutes at times, and now and then to just before the servers' midnight, which the frames
    // that follow then pass.
    void MoveClock() {
        auto& clock = Driver().Clock();
        const double roll = Between(0, 1);
        double seconds = Between(0.5, 40);
        if (roll < 0.2) seconds = Between(60, 1800);
        if (roll < 0.07) {
            const auto now = static_cast<std::time_t>(clock.WallSeconds());
            std::tm local{};
            localtime_r(&now, &local);
            local.tm_hour = 24;
            local.tm_min = local.tm_sec = 0;
            seconds = std::max(0.0, double(std::mktime(&local) - now) - Between(0.5, 4));
        }
        Note(fmt::format("moves the clock by {:.1f} s", seconds));
        clock.Advance(seconds);
        Look(int(Below(60)) + 1);
    }

    void Misbehave() {
        auto& faults = Servers().Faults();
        const double roll = Between(0, 1);
        const auto kind = roll < 0.7    ? sandbox::ServerKind::Game
                          : roll < 0.85 ? sandbox::ServerKind::Login
                                        : sandbox::ServerKind::Chat;
        const char* server = kind == sandbox::ServerKind::Game    ? "game"
                             : kind == sandbox::ServerKind::Login ? "login"
                                                                  : "chat";
        auto request = [&] {
            if (kind == sandbox::ServerKind::Game) return kGameRequests[Below(std::size(kGameRequests))];
            if (kind == sandbox::ServerKind::Login) return kLoginRequests[Below(std::size(kLoginRequests))];
            return kChatRequests[Below(std::size(kChatRequests))];
        };
        switch (Below(7)) {
            case 0: {
                const int32_t id = request();
                const int32_t level = int32_t(Below(3)) + 1;
                const int times = int(Below(3)) + 1;
                Note(fmt::format("has the {} server refuse {} {} times at level {}", server, id, times, level));
                faults.Refuse(kind, id, level, "服务器拒绝了请求", times);
                break;
            }
            case 1: {
                const int32_t id = request();
                const double seconds = Between(0.5, 20);
                Note(fmt::format("has the {} server hold {} for {:.1f} s", server, id, seconds));
                faults.Hold(kind, id, seconds);
                break;
            }
            case 2: {
                const int32_t id = request();
                Note(fmt::format("has the {} server drop the connection at {}", server, id));
                faults.DropOn(kind, id);
                break;
            }
            case 3:
                Note(fmt::format("drops the {} server's connections", server));
                faults.Drop(kind);
                break;
            case 4:
                Note("clears the faults");
                faults.Clear();
                break;
            default: {
                const auto push = MakeAbsurdPush(draws);
                Note(fmt::format("pushes an absurd {} ({} bytes)", push.name, push.payload.size()));
                Servers().PushToRoles(push.id, push.payload);
                absurdPushed = anyAbsurd = true;
                break;
            }
        }
        Look(int(Below(12)) + 1);
    }

    // An absurd message may rightly make the game log an error that says what was wrong with it (an item it does not
    // hold, a record left out); any other error, and any error of an honest walk, is a fault.
    void CheckLog() {
        std::string unexpected;
        for (const auto& problem : Driver().TakeUnexpected()) {
            // The removal of an entry the bag does not hold may come with a reward window closed much later.
            const bool removal = anyAbsurd && problem.find("物品不存在") != std::string::npos;
            if (absurdPushed || removal) {
                Note("the game says of it: " + problem);
                continue;
            }
            unexpected += (unexpected.empty() ? "" : "; ") + problem;
        }
        absurdPushed = false;
        if (!unexpected.empty()) throw Fault("the log said: " + unexpected);
    }

    void Check() {
        CheckLog();
        const int64_t frames = Driver().Engine().GetTime().FrameCount();
        Driver().Step();
        if (Driver().Engine().GetTime().FrameCount() <= frames) throw Fault("the frames stopped");
        if (Driver().Engine().QuitRequested()) Restart();
    }

    // The player answered a question with quitting: the program ends, and starts again on the servers' data as it
    // stands, as a player would start it.
    void Restart() {
        Note("has quit; starts the game and the servers again");
        const double wall = Driver().Clock().WallSeconds();
        world.reset();
        world = std::make_unique<Game>(options.data, options.seed, wall);
        EnterGame();
    }

    // The main screen with nothing over it: no page, no window, no loading; the tab bar takes a tap and the combat
    // panel is the one shown. Otherwise what is in the way.
    std::string WhatCovers() {
        if (Shows(kLoading)) return "the loading screen";
        if (const auto& shell = UIManager::instance; shell && shell->secondaryPage) {
            if (shell->secondaryPage->OpenCount() > 0) {
                const auto* top = shell->secondaryPage->Top();
                std::string name = "gone";
                if (top) {
                    const auto children = top->GetNode().Children();
                    name = top->GetNode().Path() + (children.empty() ? "" : " holding " + children.back()->name);
                    if (!top->GetNode().ActiveInHierarchy()) name += ", not shown";
                }
                return fmt::format("{} open pages, the top one {}", shell->secondaryPage->OpenCount(), name);
            }
        }
        Node& tab = Driver().Find(kCombatTab);
        if (!Reachable(tab)) {
            Node* hit = Driver().Engine().Events().Raycast(Driver().CentreOf(tab));
            return hit ? "the tab bar covered by " + hit->Path() : "the tab bar hidden";
        }
        if (auto* toggle = tab.GetComponent<engine::Toggle>(); toggle && !toggle->IsOn()) return kOtherPanel;
        // Open is not seen: what the player has in front of them is what stands over the window, if anything does.
        if (Shows(kIdleReward)) {
            const auto seen = Driver().OnScreen(std::string(kIdleReward) + "/page");
            return seen ? "the idle reward's window"
                        : "the idle reward's window, though " + std::string(seen.message());
        }
        return {};
    }

    void Leave() {
        std::string covers;
        for (int attempt = 0; attempt < kLeaveAttempts; ++attempt) {
            Beat();  // each attempt is bounded; all thirty of them may outlast the limit of one step under load
            covers = WhatCovers();
            if (covers.empty()) return Note("is back on the main screen");
            if (covers == kOtherPanel) {
                Note("goes to the combat screen");
                Driver().Tap(kCombatTab);
            } else {
                Back();
            }
            // Long enough, in the end, for a held answer to come, a window to fly off or a fight of 90 s to end.
            Driver().StepSeconds(attempt < kLeaveAttempts / 2 ? 0.5 : 7);
            CheckLog();
        }
        // What a finger meets at the middle and near the foot of the screen, where pages keep their buttons.
        std::string meets;
        for (const engine::Vec2 point : {engine::Vec2{360, 640}, engine::Vec2{490, 90}}) {
            Node* hit = Driver().Engine().Events().Raycast(point);
            meets +=
                fmt::format("; a tap at ({:.0f}, {:.0f}) meets {}", point.x, point.y, hit ? hit->Path() : "nothing");
        }
        throw Fault(fmt::format("{} backs and closes left {}{}", kLeaveAttempts, covers, meets));
    }

    // The client's copy against the server's, once the main line's fight on screen has replayed to its end: the
    // server settles a fight when it is asked for it, the client as it plays.
    void CompareWithServer() {
        std::optional<std::string> differences;
        if (auto manager = BattleManager::instance; manager && manager->InBattle()) {
            // Inside the game's callback a throw would only be logged: the differences are kept for afterwards.
            manager->ConfirmBattleEnd([&] { differences = Differences(); });
            Beat();
            WaitFor([&] { return differences.has_value(); }, 120, "the main line's fight to end");
        } else {
            Pause(3);
            differences = Differences();
        }
        CheckLog();
        if (!differences->empty()) throw Fault("the client's bag differs from the server's" + *differences);
    }

    // Lets the game run for a while, its clock paced so that the servers' answers arrive as they would.
    void Pause(double seconds) {
        const double until = Driver().Clock().RealSeconds() + seconds;
        Driver().WaitForServer([&] { return Driver().Clock().RealSeconds() >= until; }, seconds + 1, "a pause");
    }

    // What differs between the two, each difference after a semicolon; empty when nothing does.
    std::string Differences() {
        struct Entry {
            int32_t itemId;
            int64_t count;
            bool operator==(const Entry&) const = default;
        };
        using Bag = std::map<int64_t, Entry>;
        auto collect = [](const LogicSer::GamePlayer& player) {
            Bag bag;
            if (!player.Package) return bag;
            for (const auto* list : {&player.Package->Items, &player.Package->EquipList})
                for (const auto& [uid, item] : *list)
                    if (item && item->ItemId != 3000 && item->ItemId != 3001) bag[uid] = {item->ItemId, item->Count};
            return bag;
        };
        const auto& client = ServerData::GetRoleData();
        if (!client) return "; the client holds no role";
        const Bag clientBag = collect(*client);
        Bag serverBag;
        int64_t gold = 0, diamonds = 0;
        Servers().Inspect([&](sandbox::World& world) {
            const auto* role = world.Role(client->UUID);
            if (!role || !role->Player) return;
            serverBag = collect(*role->Player);
            for (const auto& [uid, item] :
                 role->Player->Package ? role->Player->Package->Items : decltype(role->Player->Package->Items){}) {
                if (item && item->ItemId == 3000) gold += item->Count;
                if (item && item->ItemId == 3001) diamonds += item->Count;
            }
        });
        std::string differences;
        if (ServerData::goldCnt != gold)
            differences += fmt::format("; gold {} against the server's {}", ServerData::goldCnt, gold);
        if (ServerData::diamondCnt != diamonds)
            differences += fmt::format("; diamonds {} against the server's {}", ServerData::diamondCnt, diamonds);
        int listed = 0;
        for (const auto& [uid, entry] : serverBag) {
            const auto found = clientBag.find(uid);
            if (found == clientBag.end() || !(found->second == entry))
                if (listed++ < 8)
                    differences +=
                        fmt::format("; entry {} (item {}) holds {} against the server's {}", uid, entry.itemId,
                                    found == clientBag.end() ? 0 : found->second.count, entry.count);
        }
        for (const auto& [uid, entry] : clientBag)
            if (!serverBag.contains(uid) && listed++ < 8)
                differences +=
                    fmt::format("; entry {} (item {}, {}) is not on the server", uid, entry.itemId, entry.count);
        return differences;
    }

    // Tells the watchdog that the walk is still moving.
    void Beat() {
        if (watchdog) watchdog->Beat(step);
    }

    const MonkeyOptions& options;
    const std::string label;
    std::mt19937_64 draws;
    std::unique_ptr<Game> world;
    bool registered = false;
    bool absurdPushed = false;  // since the log was last read
    bool anyAbsurd = false;     // in the whole walk
    int step = 0;
    std::deque<std::string> recent;
    Watchdog* watchdog = nullptr;  // while Run lasts
};

}  // namespace

MonkeyReport RunMonkey(const MonkeyOptions& options) { return Walk(options).Run(); }

}  // namespace monkey
