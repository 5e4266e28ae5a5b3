// Requests for everything the boot and the content update read: packages by address, name and content hash
// through the package cache, packages outside it, sizes, texts and bytes. Shipped files and the update server are
// read with the same calls. Each request is a routine that reports once, through its callback, with an error text
// (empty on success) and the result.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boot/host/module_interface.h"
#include "engine/scene/routine.h"
#include "platform/http_client.h"
#include "platform/package_cache.h"

namespace HotfixHost {

// The counters the update screen shows, kept by the host so that both loads of the module see the same ones.
struct DownloadCounters {
    static inline int64_t downloadSpeed = 0;  // bytes a second of the request in flight, over its last frame
    static inline int64_t downloadSize = 0;   // bytes received so far by the request in flight
    static inline int64_t curDataSize = 0;    // the manifest size of the package being downloaded; 0 before
};

// What one transfer from a server may take before it is given up. The time bounds are read from the engine's clock
// each frame, so that a run under another clock keeps them by that clock; they hold only for network addresses,
// since a file on the disk cannot hang or trickle.
struct TransferBounds {
    int64_t maxBytes = 0;        // the body may not grow past this; 0 has no limit
    double paceSeconds = 15;     // fails when fewer than paceBytes arrive in this long (no answer at all included)
    int64_t paceBytes = 1024;    // so a trickle of a byte now and then cannot hold the screen for ever
    double deadlineSeconds = 0;  // for the whole transfer; 0 has none

    // A manifest: at most 1 MiB (the game's own are a few kilobytes), within 30 s.
    static TransferBounds Manifest();
    // A package of a manifest's Size: exactly that many bytes, within a minute and the time the bytes take at
    // 16 KiB a second.
    static TransferBounds Package(int64_t size);
};

// What a package must leave free on the data folder's disk, for what the game writes after it: the stored update,
// the preferences, the log.
inline constexpr int64_t kKeptFree = int64_t(16) << 20;
// A package refused for want of room on the data folder's disk: its failure begins with these words, and its first
// two lines are the player's (how much to free, and to retry); what follows is for the log.
inline constexpr std::string_view kNoRoom = "存储空间不足";
// What the update screen's dialog says of a failure, when the failure has words for the player; else none.
std::optional<std::string> PlayerReason(const std::string& failure);

// Why a request failed, empty on success, and whether the server answered that it has nothing at that address: a
// not-found answer, which asking again cannot mend, unlike a failure of the network, of the server or of the bytes.
struct RequestError {
    std::string text;
    bool notFound = false;

    RequestError() = default;
    // Every failure is its text first; only the server's answer tells it was not found.
    RequestError(std::string why, bool missing = false) : text(std::move(why)), notFound(missing) {}
    bool empty() const { return text.empty(); }
};

class PackageLoader {
  public:
    using PackageDone = std::function<void(const std::string& error, PackagePtr package)>;
    using VersionedDone = std::function<void(const RequestError& error, PackagePtr package)>;
    using TextDone = std::function<void(const std::string& error, const std::string& text)>;
    using BytesDone = std::function<void(const std::string& error, std::vector<uint8_t> bytes)>;
    using SizeDone = std::function<void(const std::string& error, int64_t size)>;
    // A further check of an opened package before it is cached or handed out (the module's signature). It runs off
    // the frame, on a thread of its own, so it may read the package and nothing the frame changes.
    using PackageCheck = std::function<std::string(const platform::Package&)>;

    // The package cache and the HTTP client of the run; a test points them elsewhere.
    static void SetCacheFolder(std::filesystem::path folder);
    static platform::PackageCache& Cache();
    static platform::HttpClient& Http();

    // base joined with name: one "/" between them unless base ends with one.
    static std::string Join(const std::string& base, const std::string& name);

    // Served from the cache when it holds that name and hash; else fetched, refused when it fails, passes the bounds
    // of a package of that size (a size of 0 keeps only the pace), is not as large as the size given, or does not
    // have the hash or pass the check; stored whole, and only then are the name's other versions dropped. The
    // hashing, checking and storing run off the frame.
    static engine::Routine LoadPackage(std::string base, std::string name, std::string hash, int64_t size,
                                       PackageCheck check, VersionedDone done);
    // Only the cache can serve this (the boot's reading of the packages of the last applied update, and the content
    // update's from the cache). Opens the cached versions of many packages side by side, off the frame, each checked as
    // LoadPackage checks a cached copy (a copy that fails is dropped). `done` gets one package per request, in order,
    // null where the cache cannot serve it.
    struct CachedRequest {
        std::string name, hash;
        PackageCheck check;
    };
    static engine::Routine LoadCachedPackages(std::vector<CachedRequest> requests,
                                              std::function<void(std::vector<PackagePtr>)> done);
    // Starts opening cached versions aside, at once, for the requests that will ask for them soon; LoadCachedPackages
    // and LoadPackage take what it opened instead of opening it again. One opening a run.
    static void OpenAhead(std::vector<CachedRequest> requests);
    // Offers a package already opened and checked from the cache to the next request for it.
    static void Keep(const std::string& name, const std::string& hash, PackagePtr package);
    // Lets go of what was opened ahead and not asked for.
    static void ForgetKept();
    // At base joined with name, outside the cache.
    static engine::Routine LoadPackage(std::string base, std::string name, PackageDone done);
    // The index package of a folder: the file named like the folder's last segment, inside it.
    static engine::Routine LoadPackageIndex(std::string folder, PackageDone done);
    // HEAD: the announced length, 0 when none is announced; -1 with the error on failure.
    static engine::Routine LoadPackageSize(std::string address, SizeDone done);
    static engine::Routine LoadTextAsset(std::string address, TextDone done, TransferBounds bounds = {});
    static engine::Routine LoadByteAsset(std::string address, BytesDone done);

  private:
    // Until an opening ahead has ended; then what it opened is kept.
    static engine::Routine WaitForOpenedAhead();
};

}  // namespace HotfixHost
