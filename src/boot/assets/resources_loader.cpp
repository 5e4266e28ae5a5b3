/*
 * Turns resource paths into sprites, texts, atlases, template prototypes and frame lists, and
 * keeps stored results in four static caches until ClearCache. Load looks in templatesCache first
 * and otherwise calls the FromRegistry overload for the asked type, which goes through
 * HUResources. LoadTemplate, LoadAtlas and LoadAtlasSprite build on Load, while LoadAll and
 * LoadFrames gather the images of a package that match a path. Where a list is wanted in number
 * order, SortFrames arranges it with SrcBean objects borrowed from a pool.
 */
#include "boot/assets/resources_loader.h"

#include <nlohmann/json.hpp>

#include "boot/assets/hu_resources.h"
#include "engine/render/assets.h"
#include "engine/templates/templates.h"
#include "platform/log.h"
#include "toolkit/number_format.h"

namespace HotfixHost {

std::deque<std::unique_ptr<SrcBean>> SrcBean::pool;
std::vector<std::unique_ptr<SrcBean>> SrcBean::lent;
// Keyed by path alone whatever the kind of asset, so the first kind stored under a path is the one
// found there.
std::map<std::string, ResourcesLoader::Entry, std::less<>> ResourcesLoader::templatesCache;
std::map<std::string, std::optional<std::vector<SpritePtr>>, std::less<>> ResourcesLoader::atlasMap;
std::map<std::string, AtlasPtr, std::less<>> ResourcesLoader::frameSets;
std::map<std::string, std::vector<SpritePtr>, std::less<>> ResourcesLoader::frameLists;

namespace {

constexpr std::string_view kImages[] = {"png", "jpg"};
constexpr std::string_view kAtlases[] = {"atlas"};
constexpr std::string_view kTexts[] = {"txt", "json", "xml", "bytes"};

int32_t DigitsOf(std::string_view name) {
    try {
        return UtilsExtend::FindDigit(name);
    } catch (const std::exception&) {
        return 0;  // digits beyond 32 bits order as a name without digits
    }
}

std::string_view FileName(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    return platform::PathWithoutExtension(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The bytes of an entry; a damaged one is logged and treated as missing.
std::optional<std::vector<uint8_t>> BytesOf(const platform::PackageEntry& entry) {
    try {
        return entry.Bytes();
    } catch (const platform::PackageError& error) {
        platform::log::Error("{}", error.what());
        return std::nullopt;
    }
}

std::optional<std::string> TextOf(const platform::PackageEntry& entry) {
    const auto bytes = BytesOf(entry);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

SpritePtr SpriteOf(const platform::PackageEntry& entry) {
    auto bytes = BytesOf(entry);
    return bytes ? engine::Assets::Current().SpriteFromBytes(std::move(*bytes), entry.name) : nullptr;
}

// The pointer parameter only selects the overload and is null; an empty result means missing or
// unreadable, which Load reports and does not cache.
std::optional<ResourcesLoader::Entry> FromRegistry(const std::string& path, const SpritePtr*) {
    const auto* entry = HUResources::Load(path, kImages);
    if (!entry) return std::nullopt;
    auto sprite = SpriteOf(*entry);
    if (!sprite) return std::nullopt;
    return ResourcesLoader::Entry(std::move(sprite));
}

std::optional<ResourcesLoader::Entry> FromRegistry(const std::string& path, const TextAssetPtr*) {
    const auto* entry = HUResources::Load(path, kTexts);
    if (!entry) return std::nullopt;
    auto text = TextOf(*entry);
    if (!text) return std::nullopt;
    return ResourcesLoader::Entry(
        std::make_shared<const TextAsset>(TextAsset{std::string(FileName(path)), std::move(*text)}));
}

std::optional<ResourcesLoader::Entry> FromRegistry(const std::string& path, const AtlasPtr*) {
    const auto* entry = HUResources::Load(path, kAtlases);
    if (!entry) return std::nullopt;
    const auto text = TextOf(*entry);
    if (!text) return std::nullopt;
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("frames") || !json["frames"].is_array()) {
        platform::log::Error("the atlas {} cannot be read", path);
        return std::nullopt;
    }
    auto atlas = std::make_shared<Atlas>();
    atlas->path = path;
    for (const auto& frame : json["frames"]) {
        if (!frame.is_object() || !frame.contains("entry") || !frame["entry"].is_string()) continue;
        const std::string framePath = frame["entry"];
        // The extension is dropped and the image is searched for by kImages instead; it may lie in
        // another package than the atlas.
        const auto imagePath = platform::PathWithoutExtension(framePath);
        const auto* image = HUResources::Load(imagePath, kImages);
        if (!image) continue;
        // The frame holds the package next to the raw entry pointer, so the entry stays readable
        // after the package leaves the registry. No image is decoded yet.
        atlas->frames.push_back(
            {frame.value("name", std::string(FileName(framePath))), HUResources::ParsePath(imagePath), image});
    }
    return ResourcesLoader::Entry(AtlasPtr(std::move(atlas)));
}

std::optional<ResourcesLoader::Entry> FromRegistry(const std::string& path, const Template*) {
    constexpr std::string_view kPrefix = "prefab_p/";
    // The prototype comes from the engine's templates, so the package only has to be registered.
    // "prefab_p/fly/fly" asks for "fly/fly"; the prefix is compared case-sensitively.
    if (!HUResources::ParsePath(path) || path.compare(0, kPrefix.size(), kPrefix) != 0) return std::nullopt;
    try {
        auto* root = engine::Templates::Current().Prototype(std::string_view(path).substr(kPrefix.size()));
        if (root) return ResourcesLoader::Entry(Template{root});
    } catch (const std::exception& e) {
        platform::log::Error("{}", e.what());
    }
    return std::nullopt;
}

}  // namespace

const SpritePtr& Atlas::Frame::Sprite() const {
    // Decoded on first use and kept. The optional tells not tried from failed, so a damaged image
    // stays null and is not read and logged again.
    if (!sprite) sprite = SpriteOf(*entry);
    return *sprite;
}

SpritePtr Atlas::Find(std::string_view name) const {
    for (const auto& frame : frames)
        if (frame.name == name) return frame.Sprite();
    return nullptr;
}

std::vector<std::pair<std::string, SpritePtr>> Atlas::Sprites() const {
    std::vector<std::pair<std::string, SpritePtr>> sprites;
    sprites.reserve(frames.size());
    for (const auto& frame : frames) sprites.emplace_back(frame.name, frame.Sprite());
    return sprites;
}

SrcBean* SrcBean::ReadOne(SpritePtr asset, std::string_view name) {
    std::unique_ptr<SrcBean> bean;
    if (pool.empty()) {
        bean = std::make_unique<SrcBean>();
    } else {
        bean = std::move(pool.front());
        pool.pop_front();
    }
    bean->obj = std::move(asset);
    bean->nameNum = DigitsOf(name);
    // The lent list owns the bean while it is out. Growing the vector moves the unique_ptr and not
    // the bean, so the pointer handed out holds until Return.
    lent.push_back(std::move(bean));
    return lent.back().get();
}

// Clearing obj keeps a pooled bean from holding a sprite alive. A pointer that is not in the lent
// list, such as null, is ignored.
void SrcBean::Return(SrcBean* bean) {
    for (auto it = lent.begin(); it != lent.end(); ++it)
        if (it->get() == bean) {
            (*it)->obj = nullptr;
            (*it)->nameNum = 0;
            pool.push_back(std::move(*it));
            lent.erase(it);
            return;
        }
}

// A reference from LoadFrameList is valid only until this call, which destroys the vector behind
// it.
void ResourcesLoader::ClearCache() {
    templatesCache.clear();
    atlasMap.clear();
    frameSets.clear();
    frameLists.clear();
}

void ResourcesLoader::SortFrames(std::vector<std::pair<std::string, SpritePtr>>& frames) {
    std::vector<std::pair<SrcBean*, std::string>> beans;
    beans.reserve(frames.size());
    for (auto& [name, sprite] : frames) beans.emplace_back(SrcBean::ReadOne(sprite, name), name);
    // A bubble sort that swaps only on a strictly smaller number keeps equal numbers in their incoming order.
    for (size_t pass = 0; pass < beans.size(); ++pass) {
        // Numbers 10, 2, 1 become 2, 1, 10 after the first pass and 1, 2, 10 after the second; the
        // third swaps nothing and ends the loop.
        bool swapped = false;
        for (size_t i = 0; i + 1 < beans.size(); ++i)
            if (beans[i].first->CompareTo(*beans[i + 1].first) > 0) {
                std::swap(beans[i], beans[i + 1]);
                swapped = true;
            }
        if (!swapped) break;
    }
    for (size_t i = 0; i < beans.size(); ++i) {
        // The sprite is copied back before Return, which clears obj.
        frames[i] = {beans[i].second, beans[i].first->obj};
        SrcBean::Return(beans[i].first);
    }
}

template <class T>
std::optional<T> ResourcesLoader::Load(const std::string& path,
                                       const std::function<void(const std::optional<T>&)>& callback, bool store) {
    std::optional<Entry> entry;
    auto cached = templatesCache.find(path);
    if (cached != templatesCache.end())
        if (auto* prototype = std::get_if<Template>(&cached->second); prototype && !prototype->root) {
            templatesCache.erase(cached);  // its engine is gone; read it again from the current one
            cached = templatesCache.end();
        }
    if (cached != templatesCache.end()) {
        // Copied, so the callback may clear the cache without touching the value in hand. A cached
        // entry serves even when store is false.
        entry = cached->second;
    } else {
        entry = FromRegistry(path, static_cast<const T*>(nullptr));
        if (!entry) {
            // On failure the callback is not called and nothing is cached, so the next call tries
            // again.
            platform::log::Warning("can not find resources ->{}", path);
            return std::nullopt;
        }
        if (store) templatesCache.emplace(path, *entry);
    }
    std::optional<T> result;
    if (auto* value = std::get_if<T>(&*entry)) result = *value;
    if (callback) callback(result);
    return result;
}

// Load is defined in this source file, so other files can link only the types instantiated here; a
// new type needs a FromRegistry overload and an instantiation of its own.
template std::optional<SpritePtr> ResourcesLoader::Load<SpritePtr>(
    const std::string&, const std::function<void(const std::optional<SpritePtr>&)>&, bool);
template std::optional<TextAssetPtr> ResourcesLoader::Load<TextAssetPtr>(
    const std::string&, const std::function<void(const std::optional<TextAssetPtr>&)>&, bool);
template std::optional<AtlasPtr> ResourcesLoader::Load<AtlasPtr>(
    const std::string&, const std::function<void(const std::optional<AtlasPtr>&)>&, bool);
template std::optional<Template> ResourcesLoader::Load<Template>(
    const std::string&, const std::function<void(const std::optional<Template>&)>&, bool);

// Unlike Load, this calls the callback on failure too, with null. The node is the prototype
// itself, not a copy, and repeated calls with a cached path give the same node.
engine::Node* ResourcesLoader::LoadTemplate(const std::string& path, const std::function<void(engine::Node*)>& callback,
                                            bool store) {
    const auto found = Load<Template>("prefab_p/" + path, {}, store);
    if (!found) {
        platform::log::Warning("Not Found Prefab {}", path);
        if (callback) callback(nullptr);
        return nullptr;
    }
    engine::Node* root = found->root.Get();
    if (callback) callback(root);
    return root;
}

std::vector<SpritePtr> ResourcesLoader::LoadAll(const std::string& path, bool sort, bool store,
                                                const std::function<void(const std::vector<SpritePtr>&)>& callback) {
    std::vector<SpritePtr> sprites;
    // The cache is asked before sort is looked at, so a stored list comes back in the order it was
    // first stored in. A path cached as something else gives an empty list.
    if (auto cached = templatesCache.find(path); cached != templatesCache.end()) {
        if (auto* list = std::get_if<std::vector<SpritePtr>>(&cached->second)) sprites = *list;
        if (callback) callback(sprites);
        return sprites;
    }
    const auto entries = HUResources::LoadAll(path, kImages);
    if (entries.empty()) {
        platform::log::Warning("can not find resources ->{}", path);
        return {};
    }
    std::vector<std::pair<std::string, SpritePtr>> frames;
    for (const auto* entry : entries) {
        if (!entry) continue;  // the content puts only images under paths loaded as frames
        // An unreadable image leaves a null sprite in the list, which keeps its place.
        frames.emplace_back(std::string(FileName(entry->name)), SpriteOf(*entry));
    }
    if (sort) SortFrames(frames);
    for (auto& [name, sprite] : frames) sprites.push_back(std::move(sprite));
    if (store) templatesCache.emplace(path, sprites);
    if (callback) callback(sprites);
    return sprites;
}

AtlasPtr ResourcesLoader::LoadFrames(const std::string& path) {
    if (auto known = frameSets.find(path); known != frameSets.end()) return known->second;
    auto frames = std::make_shared<Atlas>();
    frames->path = path;
    const auto entries = HUResources::LoadAll(path, kImages);
    // LoadAll searches a single package, so one pointer serves all frames. With no matches
    // ParsePath is not called, which would log a missing package a second time.
    const auto package = entries.empty() ? nullptr : HUResources::ParsePath(path);
    for (const auto* entry : entries)
        if (entry) frames->frames.push_back({std::string(FileName(entry->name)), package, entry});
    if (frames->frames.empty()) platform::log::Warning("can not find resources ->{}", path);
    // An empty set is stored as well, so the warning comes once per path until ClearCache, and the
    // result is not null.
    return frameSets.emplace(path, std::move(frames)).first->second;
}

const std::vector<SpritePtr>& ResourcesLoader::LoadFrameList(const std::string& path) {
    if (auto known = frameLists.find(path); known != frameLists.end()) return known->second;
    auto frames = LoadAll(path, true, false);
    std::erase(frames, nullptr);
    // Map nodes stay put when others are inserted, so the reference returned survives later loads.
    return frameLists.emplace(path, std::move(frames)).first->second;
}

std::optional<std::vector<SpritePtr>> ResourcesLoader::LoadAtlas(
    const std::string& path, const std::function<void(const std::vector<SpritePtr>&)>& callback) {
    // A remembered failure returns at once, without callback or log, even if the package has been
    // added since; ClearCache allows a new try.
    if (auto known = atlasMap.find(path); known != atlasMap.end()) {
        if (known->second && callback) callback(*known->second);
        return known->second;
    }
    const auto atlas = Load<AtlasPtr>(path, {}, false);
    if (!atlas) {
        platform::log::Warning("图集资源不存在{}", path);
        atlasMap.emplace(path, std::nullopt);
        return std::nullopt;
    }
    auto frames = (*atlas)->Sprites();
    SortFrames(frames);
    std::vector<SpritePtr> sprites;
    sprites.reserve(frames.size());
    for (auto& [name, sprite] : frames) sprites.push_back(std::move(sprite));
    atlasMap.emplace(path, sprites);
    if (callback) callback(sprites);
    return sprites;
}

SpritePtr ResourcesLoader::LoadAtlasSprite(const std::string& path, std::string_view name) {
    // Stored, so later lookups reuse the atlas and the sprites its frames have already decoded.
    const auto atlas = Load<AtlasPtr>(path, {}, true);
    if (!atlas) {
        platform::log::Warning("{} not found in resource", path);
        return nullptr;
    }
    return (*atlas)->Find(name);
}

}  // namespace HotfixHost
