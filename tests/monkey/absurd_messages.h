// Well-formed messages that no honest server sends: numbers from the edges of their range (zero, negative, the
// largest), texts null, empty, long or full of tags, records absent, lists empty or long, ids that name nothing.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace monkey {

struct AbsurdMessage {
    int32_t id = 0;
    std::string name;  // the message's class, for the log
    std::vector<uint8_t> payload;
};

// One of the messages the game client hears from the game server unasked (its pushes, the error notice short of
// the one that quits, and answers it keeps a handler for), filled absurdly.
AbsurdMessage MakeAbsurdPush(std::mt19937_64& draws);

}  // namespace monkey
