/*
 * Reads the server's and the shipped manifest, compares both with the one stored in the
 * preferences, and picks the cache, the shipped files or the server as the source of the packages.
 * Each path builds a sequential queue with one item per manifest entry, and its items end in a
 * shared loader that registers the package and reports it. That loader falls back to the server
 * when another folder fails, and only then turns to the player. The routines hand each other
 * references and pointers to manifests in their callers' frames, so a caller must await each one
 * before it goes on.
 */
#include "boot/update/package_update.h"

#include <nlohmann/json.hpp>

#include <map>

#include "boot/assets/hu_resources.h"
#include "boot/host/host_context.h"
#include "boot/host/package_loader.h"
#include "boot/host/script_domain.h"
#include "platform/log.h"
#include "toolkit/player_cache.h"

namespace HotfixHost {
namespace {

constexpr const char* kVersionKey = "Version";
constexpr std::string_view kScriptPackage = "scripts_p";

// Only the script package gets an extra check; for other names the returned check is empty.
PackageLoader::PackageCheck CheckFor(const std::string& name) {
    if (name != kScriptPackage) return {};
    return [](const platform::Package& package) { return CheckModulePackage(package); };
}

// A package the stored update no longer lists, or a version it replaced, serves no later start: each goes. What is
// kept is read back from the preference, so that whatever came of storing it, nothing the stored update names goes.
void KeepOnlyWhatIsStored() {
    const auto text = PlayerCache::StoredText(kVersionKey);
    if (!text || text->empty()) return;
    // With no stored text, or one that does not parse, the cache is left as it is, since nothing
    // tells which versions are still wanted.
    const auto stored = ParseManifest(*text);
    if (!stored.manifest) return;
    std::vector<std::pair<std::string, std::string>> kept;
    // Name and hash go together, so an old version of a package that is still listed is not kept
    // by its name alone.
    for (const auto& item : stored.manifest->Items) kept.emplace_back(item.Name, item.Hash);
    if (const size_t removed = PackageLoader::Cache().KeepOnly(kept))
        platform::log::Info("the package cache let go of {} versions that the stored update does not name", removed);
}

}  // namespace

PackageUpdate::PackageUpdate(const std::string& updateServer, const std::string& localPath) {
    SetRemoteAddress(updateServer);
    SetLocalPath(localPath);
}

// The package address ends in a slash, unlike the local folder. LoadPackage compares its folder
// with RemotePackage to tell whether it is already asking the server, so the address must not
// change while a load is running.
void PackageUpdate::SetRemoteAddress(const std::string& updateServer) {
    RemoteAddress = "http://" + updateServer;
    RemoteAssetAddress = RemoteAddress + "/" + CurrentHost().platformName;
    RemotePackage = RemoteAssetAddress + "/AssetBundles/";
    RemotePackageConfig = RemoteAssetAddress + "/UpdateManifest.txt";
}

void PackageUpdate::SetLocalPath(const std::string& localPath) {
    UpdateManifestPath = PackageLoader::Join(localPath, "UpdateManifest.txt");
    LocalPackageFolder = PackageLoader::Join(localPath, "AssetBundles");
}

std::string PackageUpdate::GetCache() { return PackageLoader::Cache().Folder().string(); }

std::unique_ptr<PackageUpdate::Queue> PackageUpdate::CreateFixedLoading(const UpdateManifest& manifest,
                                                                        Progress progress, Completion complete,
                                                                        OnHandle<UpdateItem, PackagePtr> handler) {
    auto queue = std::make_unique<Queue>();
    // Must be set before the items are added: AddItem copies the handler into each item, and an
    // item without one would count as finished with an empty result and nothing loaded.
    queue->Handler = std::move(handler);
    for (const auto& item : manifest.Items) queue->AddItem(item, [size = item.Size] { return size; });
    // The queue reports item, package and position; the progress callback needs the position
    // alone.
    queue->Inner().OnUpdate = [progress = std::move(progress)](const UpdateItem&, const PackagePtr&,
                                                               const LoadingItem& at) {
        if (progress) progress(at);
    };
    queue->Inner().OnComplete = std::move(complete);
    return queue;
}

// Loads what the index lists under the entry's name, then the entry itself. If "a" lists "b", then
// "b" is registered first, and when the queue later reaches "b" the loader finds it there and
// reports null without reading it again. Only the directly listed names are followed. An entry
// that is absent from the index, or whose value is not an array, is loaded alone.
engine::Routine PackageUpdate::LoadDependencies(UpdateItem entry, Result result, const nlohmann::json* index,
                                                const UpdateManifest* entries, ErrorCallback error) {
    if (auto found = index->find(entry.Name); found != index->end() && found->is_array())
        for (const auto& dependency : *found) {
            if (!dependency.is_string()) continue;
            // The dependency gets an empty result callback, so that only the entry itself reports
            // to the queue item.
            auto load = LoadPackage(LocalPackageFolder, dependency.get<std::string>(), entries, {}, error);
            co_await load;
        }
    auto load = LoadPackage(LocalPackageFolder, entry.Name, entries, std::move(result), error);
    co_await load;
}

engine::Routine PackageUpdate::WaitForRetry() {
    // Without a condition the wait ends at once and the caller repeats its request.
    engine::WaitUntil until{[this] { return !TryContinue || TryContinue(); }};
    co_await until;
}

// Chooses the path by version. With stored 5, shipped 3 and server 5, the cache serves; with
// server 6, the server does. With stored 2 and shipped 3, the cache is cleared, then the server
// serves if it is above 3, else the shipped files. With nothing stored, the shipped files are
// loaded, followed by the server's if that version is higher.
engine::Routine PackageUpdate::Start(Progress progress, Completion complete, ErrorCallback error) {
    // LoadConfig does not return before it has handed over a parsed manifest, so both are filled
    // once the two reads are over.
    UpdateManifest remote, local;
    {
        auto read = LoadConfig(RemotePackageConfig, error, [&remote](UpdateManifest m) { remote = std::move(m); });
        co_await read;
    }
    {
        auto read = LoadConfig(UpdateManifestPath, error, [&local](UpdateManifest m) { local = std::move(m); });
        co_await read;
    }
    std::optional<UpdateManifest> stored;
    if (auto text = PlayerCache::StoredText(kVersionKey); text && !text->empty()) {
        auto parsed = ParseManifest(*text);
        if (parsed.manifest) {
            stored = std::move(parsed.manifest);
        } else {
            // What the boot already mended; treated as no stored update at all.
            platform::log::Error("stored Version: {}", parsed.error);
        }
        // Download looks here to decide whether the cache may hold the very version it needs.
        cacheManifest = stored;
    }

    const UpdateManifest* applied = nullptr;
    bool storeApplied = true;
    bool done = false;
    // Records that a queue ran to its end. A cancelled queue never calls this, so nothing is
    // stored or pruned on its account.
    auto finish = [&complete, &done] {
        done = true;
        if (complete) complete();
    };
    bool lost = false;
    if (stored && stored->Version >= local.Version && remote.Version <= stored->Version) {
        platform::log::Info("Load From Cache");
        auto path = LoadCachePackage(*stored, remote, progress, finish, error, lost);
        co_await path;
        // Points into the stored manifest, which is reset below when the update is lost; both
        // branches that follow a loss assign the pointer anew before it is read.
        applied = &*stored;
        storeApplied = false;
        if (lost) {
            // The stored update names a version that neither the cache nor the server holds (a server rolled back
            // after the cache lost a package, or took it away): it is given up for the shipped files and the
            // server's manifest.
            platform::log::Error(
                "the cache and the server cannot serve the stored update; going on from the shipped "
                "files");
            // Removed before the fallback starts, so that a run broken off midway does not meet
            // the same unusable update at the next start.
            PlayerCache::RemoveKey(kVersionKey);
            stored.reset();
            storeApplied = true;
        }
    }
    if (lost || !stored) {
        if (remote.Version > local.Version) {
            // The shipped packages are only the first half here, so their completion does nothing;
            // otherwise the screen would move on before the server's packages are in.
            auto first = LoadLocalPackage(
                local, progress, [] {}, error);
            co_await first;
            platform::log::Info("Load From Remote");
            // From here the shipped manifest stands for the cache's content: a server entry with
            // the same hash is asked of the cache folder first, and of the server if that fails.
            cacheManifest = local;
            auto second = LoadRemotePackage(remote, progress, finish, error);
            co_await second;
            applied = &remote;
        } else {
            platform::log::Info("Load From Local");
            auto path = LoadLocalPackage(local, progress, finish, error);
            co_await path;
            applied = &local;
        }
    } else if (applied) {
        // Done from the cache above.
    } else if (stored->Version < local.Version) {
        platform::log::Info("ClearCache");
        // The shipped files are newer than the stored update, so its packages and its manifest
        // text are both dropped before anything is loaded.
        PackageLoader::Cache().Clear();
        PlayerCache::StoreText(kVersionKey, "");
        if (remote.Version > local.Version) {
            platform::log::Info("Load From Remote");
            auto path = LoadRemotePackage(remote, progress, finish, error);
            co_await path;
            applied = &remote;
        } else {
            platform::log::Info("Load From Local");
            auto path = LoadLocalPackage(local, progress, finish, error);
            co_await path;
            applied = &local;
        }
    } else {
        platform::log::Info("Load From Remote");
        auto path = LoadRemotePackage(remote, progress, finish, error);
        co_await path;
        applied = &remote;
    }
    // Stored only after completion, so an unfinished update is never recorded as applied. A run
    // served from the cache skips this, since its manifest is the stored one already.
    if (done && storeApplied && applied) PlayerCache::StoreText(kVersionKey, applied->ToJson());
    // Comes after storing, because the pruning reads the preference back; the other way round it
    // would keep the previous update's versions and drop the new ones.
    if (done) KeepOnlyWhatIsStored();
}

engine::Routine PackageUpdate::LoadConfig(std::string address, ErrorCallback error,
                                          std::function<void(UpdateManifest)> done) {
    for (;;) {
        // Declared inside the loop, so that an error from one attempt does not carry over into the
        // next.
        std::string failure, text;
        auto read = PackageLoader::LoadTextAsset(
            address,
            [&](const std::string& e, const std::string& t) {
                failure = e;
                text = t;
            },
            TransferBounds::Manifest());
        co_await read;
        if (failure.empty()) {
            auto parsed = ParseManifest(text);
            if (parsed.manifest) {
                done(std::move(*parsed.manifest));
                co_return;
            }
            // A manifest that does not parse is reported like a failed request, so the player may retry or quit.
            failure = "the manifest " + address + " cannot be read: " + parsed.error;
        }
        platform::log::Error("{}", failure);
        if (error) error(failure);
        auto retry = WaitForRetry();
        co_await retry;
    }
}

// Repeats until the shipped index package is there, so the caller may use the pointer it is handed
// without a null check.
engine::Routine PackageUpdate::LoadPackageIndex(ErrorCallback error, std::function<void(PackagePtr)> done) {
    for (;;) {
        std::string failure;
        PackagePtr index;
        auto read = PackageLoader::LoadPackageIndex(LocalPackageFolder, [&](const std::string& e, PackagePtr p) {
            failure = e;
            index = std::move(p);
        });
        co_await read;
        if (failure.empty() && index) {
            done(std::move(index));
            co_return;
        }
        platform::log::Error("{}", failure);
        if (error) error(failure);
        auto retry = WaitForRetry();
        co_await retry;
    }
}

engine::Routine PackageUpdate::LoadLocalPackage(const UpdateManifest& manifest, Progress progress, Completion complete,
                                                ErrorCallback error) {
    PackagePtr index;
    {
        auto read = LoadPackageIndex(error, [&index](PackagePtr p) { index = std::move(p); });
        co_await read;
    }
    nlohmann::json dependencies = nlohmann::json::object();
    if (const auto* entry = index->Find("AssetBundleManifest")) {
        // With exceptions switched off, malformed text gives a discarded value, which is not an
        // object and so ends in the branch below. The packages then load in manifest order without
        // dependencies.
        dependencies = nlohmann::json::parse(entry->Text(), nullptr, false);
        if (!dependencies.is_object()) {
            platform::log::Error("the index package's AssetBundleManifest cannot be read");
            dependencies = nlohmann::json::object();
        }
    }
    // Done before the queue runs: LoadPackage skips names that are already registered, so packages
    // left from before would stand in for the ones wanted now.
    HUResources::RemoveAllPackage(false);
    const UpdateManifest* entries = &manifest;
    // The handler refers to the dependencies and the manifest by address; both outlive it because
    // this routine waits for the queue to finish.
    auto queue = CreateFixedLoading(manifest, progress, complete,
                                    [this, entries, &dependencies, error](const UpdateItem& item, Result result) {
                                        return LoadDependencies(item, std::move(result), &dependencies, entries, error);
                                    });
    auto run = queue->Handle();
    co_await run;
}

engine::Routine PackageUpdate::LoadCachePackage(const UpdateManifest& manifest, const UpdateManifest& remote,
                                                Progress progress, Completion complete, ErrorCallback error,
                                                bool& lost) {
    HUResources::RemoveAllPackage(false);
    // Every package is opened and checked at once, aside; the queue then registers them in order.
    std::vector<PackageLoader::CachedRequest> requests;
    for (const auto& item : manifest.Items) requests.push_back({item.Name, item.Hash, CheckFor(item.Name)});
    std::vector<PackagePtr> opened;
    {
        auto open = PackageLoader::LoadCachedPackages(std::move(requests),
                                                      [&opened](std::vector<PackagePtr> p) { opened = std::move(p); });
        co_await open;
    }
    std::map<std::string, PackagePtr, std::less<>> byName;
    // Results are matched to entries by position, so they must come in the order of the requests.
    // A null one is left out of the map, which sends its item to the fallback in TakeCached.
    for (size_t i = 0; i < opened.size(); ++i)
        if (opened[i]) byName[manifest.Items[i].Name] = std::move(opened[i]);
    const UpdateManifest* entries = &manifest;
    // The callback has to exist before the queue it cancels, so it holds a reference to this
    // pointer, which is filled in before the queue is run.
    Queue* running = nullptr;
    auto lose = [&lost, &running] {
        lost = true;
        // Cancelling drops the queue's update and completion callbacks along with its remaining
        // items, so the caller sees the loss and no completion.
        running->Cancel();
    };
    auto queue = CreateFixedLoading(
        manifest, progress, complete,
        [this, entries, &remote, &byName, lose, folder = GetCache(), error](const UpdateItem& item, Result result) {
            return TakeCached(item, byName, folder, entries, remote, std::move(result), error, lose);
        });
    running = queue.get();
    auto run = queue->Handle();
    co_await run;
}

engine::Routine PackageUpdate::TakeCached(UpdateItem item, std::map<std::string, PackagePtr, std::less<>>& opened,
                                          std::string folder, const UpdateManifest* entries,
                                          const UpdateManifest& remote, Result result, ErrorCallback error,
                                          std::function<void()> lost) {
    // Registers a package that was opened beforehand, without a new request. A name that is
    // missing or already registered goes on to LoadPackage, which reports null for a registered
    // one.
    if (auto found = opened.find(item.Name); found != opened.end() && !HUResources::Contains(item.Name)) {
        HUResources::AddPackage(found->second);
        if (result) result(std::move(found->second));
        co_return;
    }
    // What the cache cannot serve is asked of the server under the same hash. A server that says it does not have
    // that version cannot help, and the update goes back to the shipped files instead of asking the player again
    // and again: it says so by a not-found answer, or by a manifest that names another version of the package
    // (which is what it serves under that name). Any other failure may pass, and is put to the player.
    const auto* served = remote.Find(item.Name);
    const bool servesThisVersion = served && served->SameHash(item);
    auto giveUp = [servesThisVersion, lost = std::move(lost)](const RequestError& failure) {
        // If the server's manifest names the same hash, a timeout is put to the player and a
        // not-found answer gives up. If it names another hash or lacks the package, any failure of
        // the server gives up.
        if (servesThisVersion && !failure.notFound) return false;
        lost();
        return true;
    };
    auto load = LoadPackage(std::move(folder), item.Name, entries, std::move(result), error, std::move(giveUp));
    co_await load;
}

engine::Routine PackageUpdate::LoadRemotePackage(const UpdateManifest& manifest, Progress progress, Completion complete,
                                                 ErrorCallback error) {
    HUResources::RemoveAllPackage(false);
    auto queue = CreateFixedLoading(manifest, progress, complete, [this, error](const UpdateItem& item, Result result) {
        return Download(item, std::move(result), error);
    });
    auto run = queue->Handle();
    co_await run;
}

// Fetches one entry of a newer manifest. The registered package of that name goes first, since
// LoadPackage would otherwise return at once and leave the old one in place.
engine::Routine PackageUpdate::Download(UpdateItem entry, Result result, ErrorCallback error) {
    HUResources::RemovePackage(entry.Name, false);
    // The speed line shows this as the total, and being other than zero it selects the download
    // wording.
    DownloadCounters::curDataSize = entry.Size;
    // A cached copy of the very version asked for is taken first; what the cache cannot give comes from the server.
    const UpdateItem* cached = cacheManifest ? cacheManifest->Find(entry.Name) : nullptr;
    const bool fromCache = cached && cached->SameHash(entry);
    if (fromCache) platform::log::Info("local cache");
    // A manifest of one entry gives LoadPackage the hash and size to ask for. It is passed by
    // pointer and stays alive in this frame until the load is over.
    UpdateManifest only;
    only.Items.push_back(fromCache ? *cached : entry);
    auto load = LoadPackage(fromCache ? std::string(GetCache()) : std::string(RemotePackage), entry.Name, &only,
                            std::move(result), error);
    co_await load;
}

// Ends in one of three ways: the name is already registered, the package arrives and is
// registered, or giveUp accepts the failure. Until then it repeats, with the player's consent once
// the server itself has failed.
engine::Routine PackageUpdate::LoadPackage(std::string folder, std::string name, const UpdateManifest* entries,
                                           Result result, ErrorCallback error,
                                           std::function<bool(const RequestError&)> giveUp) {
    if (HUResources::Contains(name)) {
        // Null tells the queue item that nothing new was loaded; the item still counts as
        // finished.
        if (result) result(nullptr);
        co_return;
    }
    const UpdateItem* entry = entries ? entries->Find(name) : nullptr;
    // A name without an entry is requested with an empty hash and size 0.
    const std::string hash = entry ? entry->Hash : std::string();
    const int64_t size = entry ? entry->Size : 0;
    for (;;) {
        RequestError failure;
        PackagePtr package;
        auto request = PackageLoader::LoadPackage(folder, name, hash, size, CheckFor(name),
                                                  [&](const RequestError& e, PackagePtr p) {
                                                      failure = e;
                                                      package = std::move(p);
                                                  });
        co_await request;
        if (failure.empty() && package) {
            // Registered before the result is reported, so the package is in place by the time
            // progress is shown and the next item starts.
            HUResources::AddPackage(package);
            if (result) result(std::move(package));
            co_return;
        }
        platform::log::Error("{}", failure.text);
        // The switch happens at most once per call. Failures beyond this point are therefore the
        // server's, and those are the only ones giveUp and the player get to see.
        if (folder != RemotePackage) {
            // What the shipped files or the cache cannot give is fetched from the server at once.
            folder = RemotePackage;
            continue;
        }
        if (giveUp && giveUp(failure)) co_return;
        if (error) error(failure.text);
        auto retry = WaitForRetry();
        co_await retry;
    }
}

// Adds a size only after a request succeeds, so the sizes line up with the entries by position and
// the final callback gets one for each.
engine::Routine PackageUpdate::PackageSize(std::vector<UpdateItem> entries,
                                           std::function<void(std::vector<int64_t>)> done, ErrorCallback error) {
    std::vector<int64_t> sizes;
    for (const auto& entry : entries) {
        for (;;) {
            std::string failure;
            int64_t size = -1;
            auto request = PackageLoader::LoadPackageSize(PackageLoader::Join(RemotePackage, entry.Name),
                                                          [&](const std::string& e, int64_t s) {
                                                              failure = e;
                                                              size = s;
                                                          });
            co_await request;
            if (failure.empty()) {
                sizes.push_back(size);
                break;
            }
            if (error) error(entry.Name + " 获取文件大小失败");
        }
    }
    if (done) done(std::move(sizes));
}

}  // namespace HotfixHost
