// The stand-in servers of a test that plays the client against them: started on the test's folder and clock, with
// the client pointed at their login server and given the payload key and vector they made.
#pragma once

#include <filesystem>
#include <optional>

#include "net/login_service.h"
#include "net/payload_cipher.h"
#include "platform/clock.h"
#include "sandbox.h"

namespace sandboxtest {

inline sandbox::Sandbox& ServeClient(std::optional<sandbox::Sandbox>& servers, const std::filesystem::path& folder,
                                     platform::ManualClock& clock, uint64_t seed) {
    sandbox::SandboxOptions options;
    options.dataFolder = folder / "servers";
    options.contentFolder = folder / "content";
    options.clock = &clock;
    options.seed = seed;
    servers.emplace(options);
    net::InstallPayloadKeys(servers->PayloadKey(), servers->PayloadIv());
    LoginService::useDefault = false;
    LoginService::remoteAddr = "127.0.0.1";
    LoginService::remotePort = servers->LoginPort();
    return *servers;
}

}  // namespace sandboxtest
