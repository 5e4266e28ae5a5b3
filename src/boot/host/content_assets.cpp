#include "boot/host/content_assets.h"

#include <algorithm>

namespace HotfixHost {
namespace {

std::string Lower(std::string_view name) {
    std::string out(name);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

}  // namespace

void ContentPackages::Add(std::shared_ptr<const platform::Package> package) {
    if (!package) return;
    held[Lower(package->Name())] = package;
    readable.Add(std::move(package));
}

void ContentPackages::Remove(std::string_view name) {
    if (!held.erase(Lower(name))) return;
    // The engine's package source only ever gains packages: the rest are handed to a fresh one.
    readable = {};
    for (const auto& [_, package] : held) readable.Add(package);
}

void ContentPackages::Clear() {
    held.clear();
    readable = {};
}

ContentPackages& ContentAssets() {
    static ContentPackages source;
    return source;
}

}  // namespace HotfixHost

#include "boot/host/host_context.h"

namespace HotfixHost {

HostContext& CurrentHost() {
    static HostContext context;
    return context;
}

}  // namespace HotfixHost
