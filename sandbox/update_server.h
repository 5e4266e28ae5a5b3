// The stand-in update server: the manifest and the packages of one content folder, and nothing outside it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

class UpdateServer {
  public:
    // Serves <folder>/UpdateManifest.txt and <folder>/AssetBundles/<name> under /download/4kvnet/<platform>/.
    UpdateServer(std::filesystem::path folder, std::string platform = "Linux");
    ~UpdateServer();
    UpdateServer(const UpdateServer&) = delete;
    UpdateServer& operator=(const UpdateServer&) = delete;

    // Binds a free port on 127.0.0.1 and serves from a thread of its own; the port.
    int Start();
    void Stop();
    int Port() const { return port; }
    // Requests answered so far, for the log and for tests.
    int Served() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    int port = 0;
};

// Whether a request path names a file the server may give, and which one.
std::optional<std::filesystem::path> ServedFile(const std::filesystem::path& folder, std::string_view rest);

}  // namespace sandbox
