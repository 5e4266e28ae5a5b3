// The game-logic module's one entry point: its logic classes by name and the registry's calls for the host.
#include "boot/assets/hu_resources.h"
#include "boot/host/module_interface.h"
#include "boot/update/hot_update.h"
#include "module/game_main.h"

#ifndef DORVAN_MODULE_EDITION
// Used only when the build does not define the edition. game_main.cpp has the same fallback for
// its log line, so the two should change together.
#define DORVAN_MODULE_EDITION "first"
#endif

namespace HotfixHost {
namespace {

// Gives every logic class a creator of one signature, so that the class table can hold plain
// function pointers.
template <class T>
std::unique_ptr<LogicObject> Make() {
    return std::make_unique<T>();
}

// Null when there is no argument or the first one holds another type. The result points into the
// arguments and must not outlive them.
const PackagePtr* PackageArgument(const Values& arguments) {
    return arguments.empty() ? nullptr : std::get_if<PackagePtr>(&arguments[0]);
}

Value AddPackage(const Values& arguments) {
    const auto* package = PackageArgument(arguments);
    // A missing or mistyped argument is passed on as a null package, not dropped here.
    HUResources::AddPackage(package ? *package : nullptr);
    return {};
}

Value AddRangePackage(const Values& arguments) {
    HUResources::AddRangePackage(arguments.empty() ? nullptr : std::get_if<PackageList>(&arguments[0]));
    return {};
}

Value Backup(const Values&) { return HUResources::Backup(); }

Value RemoveAllPackage(const Values& arguments) {
    const auto* flag = arguments.empty() ? nullptr : std::get_if<bool>(&arguments[0]);
    // A missing or non-bool argument counts as false.
    HUResources::RemoveAllPackage(flag && *flag);
    return {};
}

Value SetPackageFolder(const Values& arguments) {
    // Without a string as first argument the folder keeps its value.
    if (const auto* folder = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments[0]))
        HUResources::PackageFolder = *folder;
    return {};
}

constexpr LogicClass kClasses[] = {
    {"HotfixHost.HotUpdate", &Make<HotUpdate>},
    {"HotfixHost.GameMain", &Make<GameMain>},
};

// Each wrapper turns the untyped argument list into a typed call; those with no result return an
// empty Value.
constexpr StaticMethod kMethods[] = {
    {"HotfixHost.HUResources.AddPackage", &AddPackage},
    {"HotfixHost.HUResources.AddRangePackage", &AddRangePackage},
    {"HotfixHost.HUResources.Backup", &Backup},
    {"HotfixHost.HUResources.RemoveAllPackage", &RemoveAllPackage},
    {"HotfixHost.HUResources.SetPackageFolder", &SetPackageFolder},
};

constexpr ModuleTable kTable{kHostInterfaceId, DORVAN_MODULE_EDITION, kClasses, kMethods};

}  // namespace
}  // namespace HotfixHost

// C linkage keeps the symbol's name unmangled and the default visibility exports it even in a
// build that hides symbols, so the host can find it by name. The table has static storage, so the
// pointer stays valid while the module is loaded.
extern "C" __attribute__((visibility("default"))) const HotfixHost::ModuleTable* DorvanModuleEntry() {
    return &HotfixHost::kTable;
}
