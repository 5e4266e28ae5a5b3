#include "update_server.h"

#include <httplib.h>

#include <atomic>
#include <thread>

#include "http_thread.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/package_cache.h"

namespace sandbox {

std::optional<std::filesystem::path> ServedFile(const std::filesystem::path& folder, std::string_view rest) {
    // Only the two kinds of file a client asks for, each named by a safe name: nothing else can be reached.
    if (rest == "UpdateManifest.txt") return folder / "UpdateManifest.txt";
    constexpr std::string_view kPackages = "AssetBundles/";
    if (rest.substr(0, kPackages.size()) != kPackages) return std::nullopt;
    const auto name = rest.substr(kPackages.size());
    if (!platform::PackageCache::IsSafeName(name)) return std::nullopt;
    return folder / "AssetBundles" / std::string(name);
}

struct UpdateServer::Impl {
    std::filesystem::path folder;
    std::string platform;
    httplib::Server server;
    HttpThread thread;
    std::atomic<int> served{0};
};

UpdateServer::UpdateServer(std::filesystem::path folder, std::string platform) : impl(std::make_unique<Impl>()) {
    impl->folder = std::move(folder);
    impl->platform = std::move(platform);
    auto* state = impl.get();
    // A client in the same process keeps its connection open after the update; stopping waits for that
    // connection's idle time to run out, so keep it short. Downloads back to back still share a connection.
    impl->server.set_keep_alive_timeout(1);
    impl->server.Get(
        R"(/download/4kvnet/([^/]+)/(.+))", [state](const httplib::Request& request, httplib::Response& response) {
            ++state->served;
            const auto file = request.matches[1] == state->platform
                                  ? ServedFile(state->folder, std::string(request.matches[2]))
                                  : std::nullopt;
            // Read in one go: a content folder holds packages of tens of megabytes.
            const auto bytes =
                file && !std::filesystem::is_directory(*file) ? platform::ReadFileBytes(*file) : std::nullopt;
            if (!bytes) {
                response.status = 404;
                response.set_content("not found", "text/plain");
                return;
            }
            response.set_content(std::string(bytes->begin(), bytes->end()), "application/octet-stream");
        });
}

UpdateServer::~UpdateServer() { Stop(); }

int UpdateServer::Start() {
    port = impl->server.bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("the update server cannot bind a port on 127.0.0.1");
    impl->thread.Start(impl->server);
    return port;
}

void UpdateServer::Stop() {
    if (impl) impl->thread.Stop(impl->server);
}

int UpdateServer::Served() const { return impl->served; }

}  // namespace sandbox
