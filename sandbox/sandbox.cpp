/*
 * Runs the login, game and chat services on one loop and one World, with the update and log
 * servers beside them. The constructor settles the payload keys, starts the services, tells the
 * World their ports and finally writes the settings file. From then on a timer calls Tick for the
 * day's turn, clock work, saving and held answers. Outside callers reach the World by handing work
 * to the loop and waiting for it.
 */
#include "sandbox.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

#include "chat/chat_server.h"
#include "game/game_handlers.h"
#include "login/login_server.h"
#include "platform/atomic_file.h"
#include "platform/random.h"
#include "wire/loop.h"
#include "wire/service.h"
#include "world/world.h"

namespace sandbox {
namespace {

// How often the servers look at the clock for midnight and for held answers whose time has come.
constexpr double kTickSeconds = 0.02;

// Eight printable characters, as the payload key and vector are taken byte for byte.
std::string RandomWord() {
    // Leaves out I, O, l, 0 and 1, which are easily confused when read.
    static constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    std::array<uint8_t, 8> bytes{};
    platform::CryptoRandomBytes(bytes);
    std::string word;
    // The size less one skips the terminating NUL, leaving 57 characters: byte 200 gives 200 % 57
    // = 29, the letter f.
    for (uint8_t b : bytes) word += kAlphabet[b % (sizeof(kAlphabet) - 1)];
    return word;
}

// An empty error text means success; anything else becomes an exception, which ends the start-up
// when the constructor is the caller.
void Write(const std::filesystem::path& file, const std::string& text) {
    if (auto error = platform::WriteFileAtomically(file, text); !error.empty()) throw std::runtime_error(error);
}

}  // namespace

Sandbox::Sandbox(SandboxOptions given) : options(std::move(given)) {
    // Must come first: the secrets, the usage log and the settings file all go into this folder.
    std::filesystem::create_directories(options.dataFolder);
    // The key and vector are made once per data folder and kept, as a real server keeps its own.
    const auto secrets = options.dataFolder / "sandbox-secrets.json";
    if (std::ifstream in(secrets); in) {
        // With exceptions off, broken JSON gives a discarded value, which is not an object, so a
        // damaged file leads to new keys.
        const auto json = nlohmann::json::parse(in, nullptr, false);
        if (json.is_object() && json.value("payload_key", "").size() == 8 && json.value("payload_iv", "").size() == 8) {
            payloadKey = json["payload_key"];
            payloadIv = json["payload_iv"];
        }
    }
    // Key and vector are only ever set together, so testing the key covers both; if either has the
    // wrong length, both are made anew.
    if (payloadKey.empty()) {
        payloadKey = RandomWord();
        payloadIv = RandomWord();
        Write(secrets, nlohmann::json{{"payload_key", payloadKey}, {"payload_iv", payloadIv}}.dump(2) + "\n");
        std::filesystem::permissions(secrets, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }

    const net::PayloadKeys keys{{payloadKey.begin(), payloadKey.end()}, {payloadIv.begin(), payloadIv.end()}};
    loop = std::make_unique<ServerLoop>();
    world = std::make_unique<World>(WorldOptions{options.dataFolder, options.seed, options.veteran, options.clock});
    login = std::make_unique<Service>("login server", ServerKind::Login, *loop, *world, faults, LoginHandlers(), keys);
    game = std::make_unique<Service>("game server", ServerKind::Game, *loop, *world, faults, GameHandlers(), keys);
    chat = std::make_unique<Service>("chat server", ServerKind::Chat, *loop, *world, faults, ChatHandlers(), keys);
    game->onClosed = [this](const PeerPtr&, Session& session) {
        // A roleUid of 0 marks a connection that has not entered the game, so there is nobody to
        // set offline.
        if (session.roleUid != 0) world->SetOnline(session.roleUid, false);
    };
    loginPort = login->Start();
    gamePort = game->Start();
    chatPort = chat->Start();
    // The World is used on the loop's thread, so the ports are set there; ChooseServer later gives
    // them to clients.
    loop->Run([&] { world->SetEndpoints(gamePort, chatPort); });
    // The first hook drops every connection of one server. The second posts a Tick instead of
    // calling it, which keeps the tick on the loop's thread whoever triggers it.
    faults.Connect(
        [this](ServerKind server) {
            (server == ServerKind::Login ? login : server == ServerKind::Game ? game : chat)->DropAll();
        },
        [this] { loop->Post([this] { Tick(); }); });
    loop->Every(kTickSeconds, [this] { Tick(); });

    updates = std::make_unique<UpdateServer>(options.contentFolder, options.platform);
    updatePort = updates->Start();
    logs = std::make_unique<LogServer>(options.dataFolder / "usage-log.txt");
    logPort = logs->Start();

    nlohmann::ordered_json settings;
    settings["login_host"] = "127.0.0.1";
    settings["login_port"] = loginPort;
    settings["update_host"] = "127.0.0.1";
    settings["update_port"] = updatePort;
    settings["log_host"] = "127.0.0.1";
    settings["log_port"] = logPort;
    settings["payload_key"] = payloadKey;
    settings["payload_iv"] = payloadIv;
    settings["ad_app_id"] = "sandbox-app";
    settings["ad_unit_id"] = "sandbox-unit";
    settings["development"] = true;
    // Written after all five ports are bound, so the numbers in it are the real ones.
    Write(SettingsFile(), settings.dump(2) + "\n");
}

Sandbox::~Sandbox() {
    if (logs) logs->Stop();
    if (updates) updates->Stop();
    // Empty hooks replace the earlier ones before the services go, since those reach into login,
    // game, chat and the loop.
    faults.Connect({}, {});
    // The ticks use the servers, which go next: none runs once this returns, a recheck already posted included.
    if (loop) {
        loop->StopTimers();
        loop->Run([this] { serving = false; });
    }
    for (auto* service : {login.get(), game.get(), chat.get()}) {
        if (service) service->Stop();
    }
    // The services were built on a reference to the loop, so they are destroyed before it.
    login.reset();
    game.reset();
    chat.reset();
    loop.reset();
}

void Sandbox::Inspect(const std::function<void(World&)>& work) {
    // Run waits, so capturing the caller's references is sound; saving in the same step means
    // changes made by work are handed to storage before Inspect returns.
    loop->Run([&] {
        work(*world);
        world->SaveIfChanged();
    });
}

void Sandbox::PushToRoles(int32_t messageId, std::span<const uint8_t> payload) {
    loop->Run([&] {
        game->ForEachSession([&](const PeerPtr& peer, Session& session) {
            if (session.roleUid != 0) peer->SendPayload(messageId, payload);
        });
    });
}

void Sandbox::Tick() {
    // The flag is read and cleared on the loop's thread alone, so a plain bool is enough.
    if (!serving) return;
    // The day turns before the clock work, so that work in the same tick already sees the new day.
    if (world->Midnight()) {
        world->StartDay();
        game->ForEachSession([](const PeerPtr& peer, Session& session) {
            if (session.roleUid != 0)
                peer->Send(LogicSer::MsgId::ZeroOClockTimeNotify, LogicSer::ZeroOClockTimeNotify{});
        });
        world->SaveIfChanged();
    }
    for (auto* work : GameClockWork()) work(*world, *game);
    world->SaveIfChanged();
    for (auto* service : {login.get(), game.get(), chat.get()}) service->Recheck();
}

}  // namespace sandbox
