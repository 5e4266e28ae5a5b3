/*
 * Reads and writes the update manifest as JSON. ParseManifest runs the JSON parser with a
 * TwiceGiven observer that notes repeated keys, then checks the version, the entry count and each
 * entry in turn, and returns either a complete manifest or a reason, never a partial one. ToJson
 * writes the same layout back, while Find and GetHash serve callers that hold a manifest.
 */
#include "boot/host/update_manifest.h"

#include <fmt/format.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/package.h"
#include "platform/package_cache.h"

namespace HotfixHost {

std::array<uint8_t, 16> UpdateItem::GetHash() const {
    std::array<uint8_t, 16> value{};
    if (!platform::IsContentHash(Hash)) return value;  // a parsed manifest holds only valid hashes
    // Setting bit 0x20 folds upper-case letters to lower, so both cases give the same bytes; this
    // works only for hexadecimal digits, which the check above ensures. Each byte takes two
    // digits, high half first: "aF" gives 10 << 4 | 15 = 175.
    auto digit = [](char c) { return uint8_t(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10); };
    for (size_t i = 0; i < value.size(); ++i) value[i] = uint8_t(digit(Hash[2 * i]) << 4 | digit(Hash[2 * i + 1]));
    return value;
}

// The match is exact, case included. The pointer refers into Items, so it lasts only while that
// vector is neither changed nor destroyed. LoadStored uses the results for scripts_p and prefab_p
// directly, relying on ParseManifest having required both.
const UpdateItem* UpdateManifest::Find(std::string_view name) const {
    for (const auto& item : Items)
        if (item.Name == name) return &item;
    return nullptr;
}

std::string UpdateManifest::ToJson() const {
    nlohmann::ordered_json json;
    json["Version"] = Version;
    json["Items"] = nlohmann::ordered_json::object();
    for (const auto& item : Items)
        json["Items"][item.Name] = {{"Name", item.Name}, {"Hash", item.Hash}, {"CRC", item.CRC}, {"Size", item.Size}};
    return json.dump();
}

namespace {

// Finds the first key that an object of the text gives twice, which the reader would merge with the last value
// winning. The keys of each object still open are kept, which the text's own length bounds.
class TwiceGiven {
  public:
    // Keys of the outermost object come at depth 1, those directly inside Items at depth 2. In
    // {"Items":{"a":{},"a":{}}} the first key sets topKey to Items, then the second a fills twice
    // and sets inItems. Only the first repeat is recorded.
    bool operator()(int depth, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json& parsed) {
        using Event = nlohmann::ordered_json::parse_event_t;
        if (event == Event::object_start) {
            open.emplace_back();
        } else if (event == Event::object_end && !open.empty()) {
            open.pop_back();
        } else if (event == Event::key && !open.empty()) {
            auto key = parsed.get<std::string>();
            if (depth == 1) topKey = key;
            if (!open.back().insert(key).second && twice.empty()) {
                twice = std::move(key);
                inItems = depth == 2 && topKey == "Items";
            }
        }
        // Returning false would drop the value from the parsed result.
        return true;
    }

    std::string twice;  // empty while no key came twice
    bool inItems = false;

  private:
    std::vector<std::set<std::string>> open;
    std::string topKey;
};

}  // namespace

ManifestResult ParseManifest(std::string_view text) {
    TwiceGiven keys;
    // Passed by reference because the parser takes its callback by value, and the findings would
    // be lost with the copy. The false turns exceptions off: malformed text comes back as a
    // discarded value.
    const auto json = nlohmann::ordered_json::parse(text, std::ref(keys), false);
    if (json.is_discarded()) return {std::nullopt, "the manifest is not JSON"};
    if (!keys.twice.empty()) {
        if (keys.inItems) return {std::nullopt, "the manifest lists " + keys.twice + " twice"};
        return {std::nullopt, "the manifest gives " + keys.twice + " twice in one object"};
    }
    if (!json.is_object() || !json.contains("Version") || !json["Version"].is_number_integer())
        return {std::nullopt, "the manifest has no whole-number Version"};
    const auto version = json["Version"].get<int64_t>();
    if (version < INT32_MIN || version > INT32_MAX) return {std::nullopt, "the manifest's Version is out of range"};
    if (!json.contains("Items") || !json["Items"].is_object()) return {std::nullopt, "the manifest has no Items"};
    if (json["Items"].size() > kMostPackages)
        return {std::nullopt, fmt::format("the manifest lists {} packages, more than the {} a manifest may list",
                                          json["Items"].size(), kMostPackages)};
    UpdateManifest manifest;
    manifest.Version = int32_t(version);
    int64_t total = 0;
    // An ordered_json iterates in the order of the text, which so becomes the load order in Items.
    for (const auto& [key, value] : json["Items"].items()) {
        if (!value.is_object()) return {std::nullopt, "the manifest entry " + key + " is not an object"};
        UpdateItem item;
        const auto name = value.find("Name");
        const auto hash = value.find("Hash");
        // Repeated keys were refused above, so a Name that must equal its key is unique too.
        if (name == value.end() || !name->is_string() || name->get<std::string>() != key ||
            !platform::PackageCache::IsSafeName(key))
            return {std::nullopt, "the manifest entry \"" + key + "\" has no safe name of its own"};
        if (hash == value.end() || !hash->is_string() || !platform::IsContentHash(hash->get<std::string>()))
            return {std::nullopt, "the manifest entry " + key + " has no hash of 32 hexadecimal digits"};
        item.Name = key;
        item.Hash = hash->get<std::string>();
        // A missing, negative or non-integer CRC leaves the default 0 and does not refuse the
        // manifest.
        if (auto crc = value.find("CRC"); crc != value.end() && crc->is_number_unsigned())
            item.CRC = uint32_t(crc->get<uint64_t>());
        const auto size = value.find("Size");
        if (size == value.end() || !size->is_number_integer() || size->get<int64_t>() <= 0)
            return {std::nullopt, "the manifest entry " + key + " has no size"};
        if (size->get<int64_t>() > kLargestPackage)
            return {std::nullopt, "the manifest entry " + key + " is larger than any package can be"};
        item.Size = size->get<int64_t>();
        total += item.Size;  // each at most kLargestPackage, kMostPackages of them: no overflow
        manifest.Items.push_back(std::move(item));
    }
    // Sizes that pass one by one can still fail together: four packages of 256 MiB reach exactly
    // 1024 MiB and are accepted, a fifth is refused.
    if (total > kLargestUpdate)
        return {std::nullopt,
                fmt::format("the manifest's packages come to {} bytes, more than the {} an update may take", total,
                            kLargestUpdate)};
    // Without the game logic and the update screen's templates no start can follow the manifest.
    for (std::string_view required : {"scripts_p", "prefab_p"})
        if (!manifest.Find(required)) return {std::nullopt, "the manifest does not list " + std::string(required)};
    return {std::move(manifest), {}};
}

}  // namespace HotfixHost
