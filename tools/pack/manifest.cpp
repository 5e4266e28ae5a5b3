/*
 * Turns a set of built packages into the two files shipped with them: an index of which package
 * needs which, and a manifest of version, hashes and sizes. WriteShippedFiles drives the rest: it
 * reads and checks the packages, finds their dependencies in their XML entries, derives one load
 * order and uses it for both outputs. The version comes from comparing the new hashes with the
 * manifest already on disk, so that one must be read before it is replaced. The functions share no
 * state, and problems found here are thrown as std::runtime_error.
 */
#include "manifest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <stdexcept>

#include "file_output.h"
#include "platform/atomic_file.h"
#include "platform/package_writer.h"

namespace pack {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kVersionEpoch = 1735689600.0;  // 2025-01-01 00:00 UTC

// Changes only ASCII A to Z, whatever the locale, so the bytes of multi-byte UTF-8 characters pass
// through untouched.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (auto& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Walks the tree recursively and tests every attribute, whatever its name. The text before the
// first slash counts as a reference only if, lower-cased, it is a known package other than self:
// "UI_P/button" yields "ui_p", while "/button" and a value without a slash yield nothing.
void CollectReferences(const pugi::xml_node& node, const std::set<std::string>& known, const std::string& self,
                       std::set<std::string>& found) {
    for (const auto& attribute : node.attributes()) {
        const std::string_view value = attribute.value();
        const auto slash = value.find_first_of("/\\");
        if (slash == std::string_view::npos || slash == 0) continue;
        const auto package = Lower(value.substr(0, slash));
        if (package != self && known.contains(package)) found.insert(package);
    }
    for (const auto& child : node.children()) CollectReferences(child, known, self, found);
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
    auto bytes = platform::ReadFileBytes(file);
    if (!bytes) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    return std::move(*bytes);
}

}  // namespace

std::map<std::string, std::vector<std::string>> Dependencies(
    const std::vector<std::shared_ptr<const platform::Package>>& packages) {
    std::set<std::string> known;
    // All names are gathered before any template is read, so a reference to a package later in the
    // list is recognised too.
    for (const auto& package : packages) known.insert(package->Name());
    std::map<std::string, std::set<std::string>> direct;
    for (const auto& package : packages) {
        // Indexing creates the entry even when nothing is found, so a package without dependencies
        // still gets a closure and a place in the load order.
        auto& found = direct[package->Name()];
        for (const auto& entry : package->Entries()) {
            if (platform::PathExtension(entry.name) != "xml") continue;
            pugi::xml_document document;
            const auto parsed = document.load_buffer(entry.Bytes().data(), entry.Bytes().size());
            if (!parsed)
                throw std::runtime_error(
                    fmt::format("{}: {} at byte {}", entry.name, parsed.description(), parsed.offset));
            CollectReferences(document, known, package->Name(), found);
        }
    }
    std::map<std::string, std::vector<std::string>> closure;
    for (const auto& [name, _] : direct) {
        std::set<std::string> all;
        std::vector<std::string> pending(direct[name].begin(), direct[name].end());
        while (!pending.empty()) {
            auto next = std::move(pending.back());
            pending.pop_back();
            // Skipping names already seen ends the walk on cycles, and skipping the package itself
            // keeps it out of its own list. With a needing b, b needing c and c needing a, the
            // closure of a is b and c.
            if (next == name || !all.insert(next).second) continue;
            pending.insert(pending.end(), direct[next].begin(), direct[next].end());
        }
        closure[name].assign(all.begin(), all.end());
    }
    return closure;
}

std::vector<std::string> LoadOrder(const std::map<std::string, std::vector<std::string>>& dependencies) {
    std::vector<std::string> order;
    std::set<std::string> placed;
    std::function<void(const std::string&)> place = [&](const std::string& name) {
        // Marked before its dependencies are visited, so a cycle ends instead of recursing
        // forever. If a and b need each other, a is entered first, b finds a already marked, and
        // the order is b, a.
        if (!placed.insert(name).second) return;
        if (const auto found = dependencies.find(name); found != dependencies.end())
            for (const auto& dependency : found->second) place(dependency);
        order.push_back(name);
    };
    for (const auto& [name, _] : dependencies) place(name);
    return order;
}

std::int32_t NextVersion(const std::optional<std::string>& previousManifest, const std::vector<ManifestItem>& items,
                         double wallSeconds) {
    // Whole minutes, rounded down: 125 seconds after the epoch gives 2. A clock set before the
    // epoch gives a negative count, which the next line raises to 1.
    const auto minutes = static_cast<std::int64_t>(std::floor((wallSeconds - kVersionEpoch) / 60.0));
    std::int64_t version = std::max<std::int64_t>(minutes, 1);
    if (previousManifest) {
        // With exceptions turned off, malformed text gives a discarded value, and the build is
        // then versioned as if there were no previous manifest.
        const auto previous = Json::parse(*previousManifest, nullptr, false);
        if (!previous.is_discarded() && previous.is_object() && previous.contains("Version") &&
            previous["Version"].is_number_integer() && previous.contains("Items") && previous["Items"].is_object()) {
            const auto last = previous["Version"].get<std::int64_t>();
            // Equal counts plus a match for each new item also rule out added and removed
            // packages. Only names and hashes decide; the order of the items does not.
            bool same = previous["Items"].size() == items.size();
            for (const auto& item : items) {
                if (!same) break;
                const auto found = previous["Items"].find(item.name);
                same = found != previous["Items"].end() && found->is_object() && found->contains("Hash") &&
                       (*found)["Hash"] == item.hash;
            }
            if (same) return static_cast<std::int32_t>(last);
            // Covers a clock that runs behind and two builds in one minute: with 500 as the last
            // version and 300 minutes elapsed, a changed build gets 501.
            version = std::max(version, last + 1);
        }
    }
    if (version > INT32_MAX) throw std::runtime_error("the content version has run out of 32 bits");
    return static_cast<std::int32_t>(version);
}

std::string ManifestText(std::int32_t version, const std::vector<ManifestItem>& items) {
    Json manifest;
    manifest["Version"] = version;
    // The ordered JSON type writes keys as inserted, which puts "Version" first. It keeps them in
    // a vector, so adding another key to manifest while list is in use could leave that reference
    // dangling.
    auto& list = manifest["Items"] = Json::object();
    for (const auto& item : items)
        list[item.name] = {{"Name", item.name}, {"Hash", item.hash}, {"CRC", item.crc}, {"Size", item.size}};
    return manifest.dump(2) + "\n";
}

std::vector<std::uint8_t> IndexPackage(const std::map<std::string, std::vector<std::string>>& dependencies,
                                       const std::vector<std::string>& order) {
    Json index = Json::object();
    for (const auto& name : order) {
        auto& list = index[name] = Json::array();
        const auto found = dependencies.find(name);
        if (found == dependencies.end()) continue;
        // Listed in load order, so that loading them as listed meets each one's own dependencies first.
        for (const auto& other : order)
            if (std::find(found->second.begin(), found->second.end(), other) != found->second.end())
                list.push_back(other);
    }
    platform::PackageWriter writer(std::string{kIndexPackage});
    writer.Add(std::string{kIndexAsset}, index.dump(1) + "\n");
    return writer.Finish();
}

void WriteShippedFiles(const std::filesystem::path& shippedFolder, const std::vector<std::filesystem::path>& packages,
                       double wallSeconds) {
    std::vector<std::shared_ptr<const platform::Package>> opened;
    std::map<std::string, ManifestItem> items;
    for (const auto& file : packages) {
        const auto bytes = ReadFile(file);
        auto package = platform::Package::FromBytes(bytes, file.filename().string());
        if (package->Name() != file.filename().string())
            throw std::runtime_error(fmt::format("{} holds the package {}", file.string(), package->Name()));
        // CollectReferences lower-cases a prefix before looking it up, so a package with capitals
        // in its name could never be matched.
        if (package->Name() != Lower(package->Name()))
            throw std::runtime_error(fmt::format("the package name {} must be lower-case", package->Name()));
        if (!items
                 .emplace(package->Name(),
                          ManifestItem{package->Name(), platform::ContentHash(bytes), platform::ContentCrc(bytes),
                                       static_cast<std::int64_t>(bytes.size())})
                 .second)
            throw std::runtime_error(fmt::format("the package {} is given twice", package->Name()));
        opened.push_back(std::move(package));
    }
    const auto dependencies = Dependencies(opened);
    const auto order = LoadOrder(dependencies);
    std::vector<ManifestItem> ordered;
    ordered.reserve(order.size());
    // The lookup cannot miss: Dependencies has a key for each opened package, LoadOrder places
    // each key, and each opened package was entered in items.
    for (const auto& name : order) ordered.push_back(items.at(name));

    const auto manifestFile = shippedFolder / "UpdateManifest.txt";
    std::optional<std::string> previous;
    if (std::filesystem::exists(manifestFile)) {
        const auto bytes = ReadFile(manifestFile);
        previous.emplace(bytes.begin(), bytes.end());
    }
    const auto version = NextVersion(previous, ordered, wallSeconds);
    // The index goes first. If writing it throws, the old manifest and its version stay in place,
    // and the next run compares against them again.
    ReplaceFile(shippedFolder / "AssetBundles" / std::string{kIndexPackage}, IndexPackage(dependencies, order));
    const auto text = ManifestText(version, ordered);
    ReplaceFile(manifestFile, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace pack
