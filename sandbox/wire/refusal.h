// A request the server turns down: answered with the error notice (id 100) naming the request, at the level the
// client shows it by (1 a red toast, 2 a red alert, 3 a closed connection and a question, 4 an alert that quits).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace sandbox {

// The server's error numbers; the client shows the text and level, and keeps the number for the log.
enum class Fault : int32_t {
    BadRequest = 1,
    NotSignedIn = 2,
    WrongPassword = 3,
    AccountTaken = 4,
    BadAccount = 5,
    NoSuchServer = 6,
    ServerClosed = 7,
    BadToken = 8,
    NoSuchRole = 9,
    BadRoleName = 10,
    RoleNameTaken = 11,
    RoleSlotsFull = 12,
    NotEnough = 13,
    NotInGame = 14,
    Injected = 99,  // made by a test through the fault controls
};

class Refusal : public std::runtime_error {
  public:
    Refusal(Fault code, std::string text, int32_t level = 1)
        : std::runtime_error(text), code(code), text(std::move(text)), level(level) {}

    Fault code;
    std::string text;
    int32_t level;
};

}  // namespace sandbox
