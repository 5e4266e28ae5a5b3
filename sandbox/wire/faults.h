// What a test can make the servers do wrong: refuse a request with a given error, hold its answers until released or
// for a while of game time, or close the connection. Safe to call from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "wire/refusal.h"

namespace sandbox {

enum class ServerKind { Login, Game, Chat };

class Faults {
  public:
    // The next `times` requests of this id (every one for a negative count) get this error notice instead of their
    // answer, and change nothing.
    void Refuse(ServerKind server, int32_t requestId, int32_t level, std::string text = "服务器拒绝了请求",
                int times = -1);
    // Requests of this id, and every later request on the same connection, wait until Release; with a duration,
    // until that many seconds of the injected clock's real time have passed since the request arrived.
    void Hold(ServerKind server, int32_t requestId);
    void Hold(ServerKind server, int32_t requestId, double gameSeconds);
    void Release(ServerKind server, int32_t requestId);
    // The next request of this id closes its connection instead of being answered.
    void DropOn(ServerKind server, int32_t requestId);
    // Closes every connection of the server now.
    void Drop(ServerKind server);
    // Forgets every fault.
    void Clear();

    // For the servers.
    std::optional<Refusal> TakeRefusal(ServerKind server, int32_t requestId);
    // Whether a request that arrived at `arrived` must still wait at `now`.
    bool Holds(ServerKind server, int32_t requestId, double arrived, double now);
    bool TakeDrop(ServerKind server, int32_t requestId);
    // Installed by the sandbox: how to close a server's connections, and how to tell the servers to look again at
    // what they hold.
    void Connect(std::function<void(ServerKind)> dropper, std::function<void()> recheck);

  private:
    struct Rule {
        ServerKind server;
        int32_t requestId = 0;
        enum class Kind { Refuse, Hold, Drop } kind = Kind::Refuse;
        int32_t level = 0;
        std::string text;
        int times = -1;
        std::optional<double> holdSeconds;
    };

    std::mutex lock;
    std::vector<Rule> rules;
    std::function<void(ServerKind)> dropper;
    std::function<void()> recheck;
};

}  // namespace sandbox
