// The monkey: a seeded random walk over the whole game on a veteran role, through the test driver. Each step it
// taps, holds, drags or types into a control the player can reach now, or presses back, or moves the clock (by
// seconds, by minutes, or to just before the servers' midnight); in the hostile mode it also has the servers
// refuse, hold or drop requests, drops connections and pushes well-formed messages with absurd values. After each
// step the log must hold no error a player could not cause and no exception may have escaped; now and then, and at
// the end, a few backs and closes must bring back the main screen with nothing open over it. An honest walk ends by
// comparing the client's bag, gold and diamonds with the server's.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace monkey {

struct MonkeyOptions {
    uint64_t seed = 1;  // the walk's draws and the servers'
    int actions = 1000;
    bool hostile = false;
    std::filesystem::path data;   // an empty folder for the servers, the game and the picture of a failure
    std::ostream* log = nullptr;  // progress, and each fault with its seed and step
};

struct MonkeyReport {
    int actions = 0;                  // steps taken
    int leaves = 0;                   // times the main screen was brought back
    std::vector<std::string> faults;  // each begins with the seed and the step; the walk stops at the first
};

MonkeyReport RunMonkey(const MonkeyOptions& options);

}  // namespace monkey
