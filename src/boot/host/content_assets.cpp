#include "boot/host/content_assets.h"

namespace HotfixHost {

engine::PackageAssetSource& ContentAssets() {
    static engine::PackageAssetSource source;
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
