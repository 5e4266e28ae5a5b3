#include "boot/host/package_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>
#include <thread>

#include "engine/scene/routine.h"
#include "platform/background_work.h"
#include "platform/log.h"
#include "platform/package.h"

namespace HotfixHost {
namespace {

// Cached packages opened ahead of the requests that will ask for them, by name and lower-case hash.
using OpenedAhead = std::map<std::pair<std::string, std::string>, PackagePtr>;

struct LoaderState {
    std::unique_ptr<platform::HttpClient> http;
    std::unique_ptr<platform::PackageCache> cache;
    OpenedAhead kept;
    // The opening started by OpenAhead while it runs, and what it opens.
    std::shared_ptr<OpenedAhead> coming;
    std::unique_ptr<platform::BackgroundWork> ahead;
};

LoaderState& State() {
    static LoaderState state;
    return state;
}

// One request in flight: the routine polls the client each frame until its completion has run, or a bound of
// time has passed and the request was given up.
struct Pending {
    platform::HttpClient::Id id = 0;
    std::optional<platform::HttpResponse> response;
    int64_t received = 0;
    TransferBounds bounds;
    bool timed = false;       // a network transfer, held to the bounds of time
    double started = 0;       // the engine's real time at the start
    double paceFrom = 0;      // and when the bytes last kept the pace
    int64_t bytesAtPace = 0;  // how many had come then
};

bool IsNetworkAddress(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

std::shared_ptr<Pending> Start(platform::HttpRequest request, TransferBounds bounds) {
    auto pending = std::make_shared<Pending>();
    pending->bounds = bounds;
    pending->timed = IsNetworkAddress(request.url);
    pending->started = pending->paceFrom = engine::RoutineRealNow();
    request.maxBytes = bounds.maxBytes;
    pending->id = PackageLoader::Http().Start(
        std::move(request), [pending](platform::HttpResponse response) { pending->response = std::move(response); },
        [pending](int64_t received, int64_t) { pending->received = received; });
    return pending;
}

// Why the transfer has passed a bound of time by now; empty while it keeps within them.
std::string BoundPassed(Pending& pending, double now) {
    if (!pending.timed) return {};
    const auto& bounds = pending.bounds;
    if (pending.received - pending.bytesAtPace >= bounds.paceBytes) {
        pending.paceFrom = now;
        pending.bytesAtPace = pending.received;
    }
    if (bounds.deadlineSeconds > 0 && now - pending.started >= bounds.deadlineSeconds)
        return fmt::format("the download did not finish within {:g} s", bounds.deadlineSeconds);
    if (bounds.paceSeconds > 0 && now - pending.paceFrom >= bounds.paceSeconds) {
        return pending.received == 0
                   ? fmt::format("nothing arrived within {:g} s", bounds.paceSeconds)
                   : fmt::format("fewer than {} bytes arrived in {:g} s", bounds.paceBytes, bounds.paceSeconds);
    }
    return {};
}

// Polls the client; true once the request has its response, which is a failure when a bound was passed.
bool Finished(Pending& pending) {
    PackageLoader::Http().Poll();
    if (pending.response) return true;
    if (auto passed = BoundPassed(pending, engine::RoutineRealNow()); !passed.empty()) {
        PackageLoader::Http().Cancel(pending.id);
        platform::HttpResponse givenUp;
        givenUp.error = std::move(passed);
        pending.response = std::move(givenUp);
    }
    return pending.response.has_value();
}

std::string FailureOf(const platform::HttpResponse& response, const std::string& address) {
    if (response.ok) return {};
    if (!response.error.empty()) return response.error + " (" + address + ")";
    return "HTTP " + std::to_string(response.status) + " (" + address + ")";
}

// A server that answered it has nothing at the address, or no longer has it.
bool NotFound(const platform::HttpResponse& response, const std::string& address) {
    return IsNetworkAddress(address) && (response.status == 404 || response.status == 410);
}

// Opens and checks a package, made by `open` from bytes (which the package keeps) or a file (which it reads from);
// the error with the package null, or empty with the package set.
template <class Open>
std::string OpenChecked(Open open, const std::string& name, const PackageLoader::PackageCheck& check,
                        PackagePtr& package) {
    std::string refused;
    try {
        package = open();
        if (package->Name() != name)
            refused = "package " + name + " calls itself " + package->Name();
        else if (check)
            refused = check(*package);
    } catch (const std::exception& e) {
        refused = "package " + name + ": " + e.what();
    }
    // A package that fails is never handed out, whichever caller forgets to look at the error.
    if (!refused.empty()) package = nullptr;
    return refused;
}

std::string Open(std::vector<uint8_t> bytes, const std::string& name, const PackageLoader::PackageCheck& check,
                 PackagePtr& package) {
    return OpenChecked([&] { return platform::Package::FromBytes(std::move(bytes), name); }, name, check, package);
}

// A cached package is read from its file as its entries are asked for, rather than held whole in memory.
std::string Open(const std::filesystem::path& file, const std::string& name, const PackageLoader::PackageCheck& check,
                 PackagePtr& package) {
    return OpenChecked([&] { return platform::Package::FromFile(file, name); }, name, check, package);
}

std::string Lower(std::string text) {
    for (auto& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void RemoveFile(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

// Why a package of `bytes` does not fit on the cache's disk, the player's words first; empty when it fits, or when
// the disk cannot tell and the writing will. `refused` when the disk has already refused it.
std::string NoRoom(const platform::PackageCache& cache, const std::string& name, int64_t bytes, bool refused) {
    const auto free = cache.FreeBytes();
    if (!refused && (bytes <= 0 || !free || *free >= uint64_t(bytes) + uint64_t(kKeptFree))) return {};
    const uint64_t wanted = uint64_t(std::max<int64_t>(bytes, 0) + kKeptFree);
    // What the player must free; when the disk refused what it seemed to have room for, the package itself.
    const uint64_t missing = free && *free < wanted ? wanted - *free : uint64_t(std::max<int64_t>(bytes, 1));
    return fmt::format(
        "{}，还需 {:.1f} MB。\n请清理后重试。\n(package {}: {} bytes and {} kept free; {} bytes free in {})", kNoRoom,
        double(missing) / double(1 << 20), name, bytes, kKeptFree, free ? std::to_string(*free) : "unknown",
        cache.Folder().string());
}

// Checks a finished download, stores it as the version and opens it where it is kept; the error, with the download
// gone, or empty with the package set. Runs off the frame.
std::string KeepDownload(platform::PackageCache& cache, const std::filesystem::path& saved, const std::string& name,
                         const std::string& hash, const PackageLoader::PackageCheck& check, PackagePtr& package) {
    {
        PackagePtr checked;
        if (auto error = Open(saved, name, check, checked); !error.empty()) {
            RemoveFile(saved);
            return error;
        }
    }
    std::filesystem::path stored;
    try {
        stored = cache.StoreFile(name, hash, saved);
    } catch (const platform::PackageCacheError& e) {
        RemoveFile(saved);
        return std::string("package cache: ") + e.what();
    }
    cache.DropOtherVersions(name, hash);
    // From now on it is read where it is kept, like every later boot reads it.
    return Open(stored, name, {}, package);
}

}  // namespace

void PackageLoader::SetCacheFolder(std::filesystem::path folder) {
    State().cache = std::make_unique<platform::PackageCache>(std::move(folder));
}

platform::PackageCache& PackageLoader::Cache() {
    auto& state = State();
    if (!state.cache) throw std::logic_error("PackageLoader: no package cache folder set");
    return *state.cache;
}

platform::HttpClient& PackageLoader::Http() {
    auto& state = State();
    if (!state.http) state.http = std::make_unique<platform::HttpClient>();
    return *state.http;
}

TransferBounds TransferBounds::Manifest() {
    TransferBounds bounds;
    bounds.maxBytes = int64_t(1) << 20;
    bounds.deadlineSeconds = 30;
    return bounds;
}

TransferBounds TransferBounds::Package(int64_t size) {
    TransferBounds bounds;
    bounds.maxBytes = size;
    bounds.deadlineSeconds = 60 + double(size) / (16 * 1024);
    return bounds;
}

std::optional<std::string> PlayerReason(const std::string& failure) {
    if (!failure.starts_with(kNoRoom)) return std::nullopt;
    const auto first = failure.find('\n');
    const auto second = first == std::string::npos ? first : failure.find('\n', first + 1);
    return failure.substr(0, second);
}

std::string PackageLoader::Join(const std::string& base, const std::string& name) {
    if (base.empty() || base.back() == '/') return base + name;
    return base + "/" + name;
}

namespace {

// The cached copy of a version, opened and checked; null when the cache has none that passes. A copy that fails is
// dropped, the name's other versions kept, so that it is fetched again. Runs off the frame.
PackagePtr OpenCachedCopy(platform::PackageCache& cache, const std::string& name, const std::string& hash,
                          const PackageLoader::PackageCheck& check, int64_t* size = nullptr) {
    auto file = cache.CheckedFile(name, hash);
    if (!file) return nullptr;
    PackagePtr package;
    if (auto error = Open(*file, name, check, package); !error.empty()) {
        platform::log::Error("cached {}: {}", name, error);
        cache.Drop(name, hash);
        return nullptr;
    }
    if (size) {
        std::error_code unknown;
        const auto bytes = std::filesystem::file_size(*file, unknown);
        *size = unknown ? 0 : int64_t(bytes);
    }
    return package;
}

}  // namespace

namespace {

// Opens the requests that are safe on a few threads, into packages (null where the cache cannot serve one).
void OpenSideBySide(platform::PackageCache& cache, const std::vector<PackageLoader::CachedRequest>& requests,
                    std::vector<PackagePtr>& packages) {
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < requests.size();) {
            const auto& request = requests[i];
            if (packages[i] || !platform::PackageCache::IsSafeName(request.name) ||
                !platform::IsContentHash(request.hash))
                continue;
            packages[i] = OpenCachedCopy(cache, request.name, request.hash, request.check);
        }
    };
    const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::vector<std::jthread> helpers;
    for (size_t t = 1; t < std::min(threads, requests.size()); ++t) helpers.emplace_back(work);
    work();
}

std::pair<std::string, std::string> KeyOf(const std::string& name, const std::string& hash) {
    return {name, Lower(hash)};
}

// What was opened ahead for a request, taken out of the kept ones; none when the cache has let go of that version
// since (another version of the name was stored), so that it is stored again and the cache holds what is used.
PackagePtr TakeKept(const std::string& name, const std::string& hash) {
    auto& state = State();
    auto found = state.kept.find(KeyOf(name, hash));
    if (found == state.kept.end()) return nullptr;
    auto package = std::move(found->second);
    state.kept.erase(found);
    return state.cache->Contains(name, hash) ? package : nullptr;
}

}  // namespace

void PackageLoader::OpenAhead(std::vector<CachedRequest> requests) {
    auto& state = State();
    if (state.ahead) return;
    auto coming = std::make_shared<OpenedAhead>();
    state.coming = coming;
    state.ahead =
        std::make_unique<platform::BackgroundWork>([&cache = Cache(), requests = std::move(requests), coming] {
            std::vector<PackagePtr> packages(requests.size());
            OpenSideBySide(cache, requests, packages);
            for (size_t i = 0; i < requests.size(); ++i)
                if (packages[i]) (*coming)[KeyOf(requests[i].name, requests[i].hash)] = std::move(packages[i]);
        });
}

void PackageLoader::Keep(const std::string& name, const std::string& hash, PackagePtr package) {
    if (package) State().kept[KeyOf(name, hash)] = std::move(package);
}

void PackageLoader::ForgetKept() {
    auto& state = State();
    state.ahead.reset();  // waits for an opening still running
    state.coming.reset();
    state.kept.clear();
}

engine::Routine PackageLoader::WaitForOpenedAhead() {
    auto& state = State();
    if (!state.ahead) co_return;
    engine::WaitUntil opened{[&state] { return !state.ahead || state.ahead->Done(); }};
    co_await opened;
    if (!state.ahead) co_return;
    state.ahead.reset();
    for (auto& [key, package] : *state.coming) state.kept.emplace(key, std::move(package));
    state.coming.reset();
}

engine::Routine PackageLoader::LoadCachedPackages(std::vector<CachedRequest> requests,
                                                  std::function<void(std::vector<PackagePtr>)> done) {
    auto& cache = Cache();
    std::vector<PackagePtr> packages(requests.size());
    {
        auto ahead = WaitForOpenedAhead();
        co_await ahead;
    }
    for (size_t i = 0; i < requests.size(); ++i) packages[i] = TakeKept(requests[i].name, requests[i].hash);
    if (std::any_of(packages.begin(), packages.end(), [](const PackagePtr& p) { return !p; })) {
        // Each copy is read and hashed whole: a few threads share them, so the frame waits for none of it.
        auto open = engine::InBackground([&] { OpenSideBySide(cache, requests, packages); });
        co_await open;
    }
    done(std::move(packages));
}

engine::Routine PackageLoader::LoadPackage(std::string base, std::string name, std::string hash, int64_t size,
                                           PackageCheck check, VersionedDone done) {
    if (!platform::PackageCache::IsSafeName(name) || !platform::IsContentHash(hash)) {
        done("unsafe package name or hash: " + name + " " + hash, nullptr);
        co_return;
    }
    auto& cache = Cache();
    DownloadCounters::downloadSize = 0;
    // Checking a cached copy reads and hashes its whole file, so it is done off the frame.
    PackagePtr package;
    int64_t cachedSize = 0;
    {
        auto ahead = WaitForOpenedAhead();
        co_await ahead;
        package = TakeKept(name, hash);
        if (!package) {
            auto read = engine::InBackground([&] { package = OpenCachedCopy(cache, name, hash, check, &cachedSize); });
            co_await read;
        }
    }
    if (package) {
        DownloadCounters::downloadSize = cachedSize;
        done({}, std::move(package));
        co_return;
    }

    const std::string address = Join(base, name);
    const bool local = address.find("://") == std::string::npos;
    if (std::error_code unknown; local && !std::filesystem::is_regular_file(address, unknown)) {
        done(std::filesystem::path(base).lexically_normal() == cache.Folder().lexically_normal()
                 ? fmt::format("package {} of version {} is not in the package cache ({})", name, hash, base)
                 : fmt::format("package {}: there is no file {}", name, address),
             nullptr);
        co_return;
    }
    int64_t needed = size;
    if (std::error_code unknown; local && needed <= 0) {
        const auto bytes = std::filesystem::file_size(address, unknown);
        needed = unknown ? 0 : int64_t(bytes);
    }
    // A download that would not fit is refused before a byte of it comes; a copy of a file on the disk is read where
    // it lies instead, so that a full disk never keeps the game from starting on what it has.
    std::string noRoom = NoRoom(cache, name, needed, false);
    std::filesystem::path saved;
    if (noRoom.empty()) {
        try {
            saved = cache.NewDownloadFile(name);
        } catch (const platform::PackageCacheError& e) {
            noRoom = e.what();
        }
    }
    if (!saved.empty()) {
        // The body goes to a file beside the cache as it comes, hashed on the way, so that no more than the
        // transfer's buffer of it is ever in memory.
        auto request = platform::HttpRequest::Get(address);
        request.saveTo = saved;
        auto pending = Start(std::move(request), size > 0 ? TransferBounds::Package(size) : TransferBounds{});
        double noted = engine::RoutineRealNow();
        while (!pending->response) {
            co_await engine::NextFrame{};
            if (Finished(*pending)) break;
            if (pending->received != DownloadCounters::downloadSize) {
                const double elapsed = engine::RoutineRealNow() - noted;
                if (elapsed > 0)
                    DownloadCounters::downloadSpeed =
                        int64_t(float(pending->received - DownloadCounters::downloadSize) / float(elapsed));
                DownloadCounters::downloadSize = pending->received;
            }
            noted = engine::RoutineRealNow();
        }
        // A failed transfer leaves no file behind; a finished one is this request's to keep or remove.
        const auto& response = *pending->response;
        if (response.noRoom) {
            noRoom = NoRoom(cache, name, needed, true) + " (" + response.error + ")";
        } else if (auto failure = FailureOf(response, address); !failure.empty()) {
            done({failure, NotFound(response, address)}, nullptr);
            co_return;
        } else {
            DownloadCounters::downloadSize = response.savedBytes;
            std::string error;
            if (size > 0 && response.savedBytes != size) {
                error = "package " + name + ": " + std::to_string(response.savedBytes) +
                        " bytes where the manifest says " + std::to_string(size) + " (" + address + ")";
            } else if (response.savedHash != Lower(hash)) {
                error = "package " + name + " does not have the hash " + hash + " (" + address + ")";
            }
            if (!error.empty()) {
                RemoveFile(saved);
                done(error, nullptr);
                co_return;
            }
            // Checking and storing read the package: off the frame.
            auto keep = engine::InBackground([&] { error = KeepDownload(cache, saved, name, hash, check, package); });
            co_await keep;
            if (!error.empty()) {
                done(error + " (" + address + ")", nullptr);
                co_return;
            }
            done({}, std::move(package));
            co_return;
        }
    }
    if (!local) {
        done(noRoom + "\n(package " + name + " from " + address + ")", nullptr);
        co_return;
    }
    // The player's words are for a download; the log has what the disk said.
    platform::log::Warning("the package cache cannot keep {}, which is read where it lies: {}", name,
                           noRoom.substr(noRoom.rfind('\n') + 1));
    std::string error;
    {
        auto read = engine::InBackground([&] {
            if (platform::PackageCache::HashOfFile(address) != Lower(hash)) {
                error = "package " + name + " does not have the hash " + hash + " (" + address + ")";
                return;
            }
            if (error = Open(std::filesystem::path(address), name, check, package); !error.empty())
                error += " (" + address + ")";
        });
        co_await read;
    }
    if (!error.empty()) {
        done(error, nullptr);
        co_return;
    }
    DownloadCounters::downloadSize = needed;
    done({}, std::move(package));
}

engine::Routine PackageLoader::LoadPackage(std::string base, std::string name, PackageDone done) {
    const std::string address = Join(base, name);
    auto pending = Start(platform::HttpRequest::Get(address), {});
    engine::WaitUntil until{[pending] { return Finished(*pending); }};
    co_await until;
    if (auto failure = FailureOf(*pending->response, address); !failure.empty()) {
        done(failure, nullptr);
        co_return;
    }
    PackagePtr package;
    if (auto error = Open(std::move(pending->response->body), name, {}, package); !error.empty()) {
        done(error + " (" + address + ")", nullptr);
        co_return;
    }
    done({}, std::move(package));
}

engine::Routine PackageLoader::LoadPackageIndex(std::string folder, PackageDone done) {
    std::string trimmed = folder;
    while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
    std::string name = std::filesystem::path(trimmed).filename().replace_extension().string();
    auto load = LoadPackage(trimmed, name, std::move(done));
    co_await load;
}

engine::Routine PackageLoader::LoadPackageSize(std::string address, SizeDone done) {
    auto pending = Start(platform::HttpRequest::Head(address), {});
    engine::WaitUntil until{[pending] { return Finished(*pending); }};
    co_await until;
    const auto& response = *pending->response;
    if (auto failure = FailureOf(response, address); !failure.empty()) {
        done(failure, -1);
        co_return;
    }
    done({}, response.contentLength < 0 ? 0 : response.contentLength);
}

engine::Routine PackageLoader::LoadTextAsset(std::string address, TextDone done, TransferBounds bounds) {
    auto pending = Start(platform::HttpRequest::Get(address), bounds);
    engine::WaitUntil until{[pending] { return Finished(*pending); }};
    co_await until;
    const auto& response = *pending->response;
    if (auto failure = FailureOf(response, address); !failure.empty()) {
        done(failure, {});
        co_return;
    }
    done({}, response.Text());
}

engine::Routine PackageLoader::LoadByteAsset(std::string address, BytesDone done) {
    auto pending = Start(platform::HttpRequest::Get(address), {});
    engine::WaitUntil until{[pending] { return Finished(*pending); }};
    co_await until;
    auto& response = *pending->response;
    if (auto failure = FailureOf(response, address); !failure.empty()) {
        done(failure, {});
        co_return;
    }
    done({}, std::move(response.body));
}

}  // namespace HotfixHost
