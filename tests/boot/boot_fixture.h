// Real boots of the game's program against real HTTP: content folders made from the shipped files, an honest
// sandbox or a hostile server, and the preferences the client leaves behind.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boot/host/update_manifest.h"
#include "client_process.h"
#include "sandbox.h"

namespace boottest {

namespace fs = std::filesystem;

inline constexpr const char* kEntered = "game scene entered with the game logic";
// How long a client process may take to reach a step: one under the sanitizers, on a machine running every test at
// once, boots slowly. Only a broken step waits this long.
inline constexpr double kClientPatience = 180;

// A copy of the shipped files for a server to serve, with a higher Version when changed.
struct Content {
    fs::path folder;
    HotfixHost::UpdateManifest manifest;

    // Replaces a package's bytes and its manifest entry.
    void Put(const std::string& name, const std::vector<uint8_t>& bytes);
    void Save() const;
};

Content CopyShipped(const fs::path& folder, int versionDelta);
// An update of the shipped files: the second game logic, and a package "extra_p" that the shipped files lack.
Content NewerWithAnExtraPackage(const fs::path& folder, int versionDelta);
// The second, different build of the game logic as a package, signed as the build signs.
std::vector<uint8_t> SecondModulePackage();
// A game-logic package whose module bytes are altered after signing.
std::vector<uint8_t> AlteredModulePackage();
// A module signed with the build's key, but for another host.
std::vector<uint8_t> ModuleForAnotherHost();
// Bytes that are no module at all, signed with the build's key for this host: they pass the check, and fail to map.
std::vector<uint8_t> SignedModuleThatCannotMap();
// A shared library without the module's entry point, signed the same way: it maps, and offers nothing to run.
std::vector<uint8_t> SignedLibraryWithoutEntryPoint();
// A content package with one entry changed: the function gets the entry's text and returns the new one, or none to
// leave the entry out.
std::vector<uint8_t> Rewritten(const std::vector<uint8_t>& package, const std::string& entry,
                               const std::function<std::optional<std::string>(std::string)>& change);
std::vector<uint8_t> ReadBytes(const fs::path& file);
HotfixHost::UpdateManifest ShippedManifest();

class Boot : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the honest sandbox serving the folder; writes the client's settings.
    void Serve(const fs::path& content);
    // Writes settings that point the client at a port.
    void PointAt(int updatePort);
    // With a limit, the client may hold at most that many open files, as `ulimit -n` sets it.
    std::unique_ptr<sandbox::ClientProcess> StartClient(int openFileLimit = 0);
    // Starts the client and waits until the game scene runs; the client's output on failure.
    std::string BootToGame(std::unique_ptr<sandbox::ClientProcess>* keep = nullptr);
    std::optional<std::string> StoredVersion() const;
    void StoreVersion(const std::string& manifest);

    fs::path folder, clientData;
    std::unique_ptr<sandbox::Sandbox> servers;
};

}  // namespace boottest
