// The asset cache and the loaders by package path: templates, sprites, atlases and text assets, each read out of
// the registered packages once and kept for the life of the module when the caller asks to store it.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "platform/package.h"

namespace engine {
class Node;
}

namespace HotfixHost {

using SpritePtr = std::shared_ptr<engine::Sprite>;
// A text asset: its name (the file name without extension) and its text.
struct TextAsset {
    std::string name;
    std::string text;
};
using TextAssetPtr = std::shared_ptr<const TextAsset>;
// An atlas: the frames of one folder, each a sprite with its name, in the atlas's own order. A frame's picture is
// decoded the first time it is asked for, so that an atlas of hundreds of icons or backgrounds costs what is shown.
struct Atlas {
    struct Frame {
        std::string name;
        std::shared_ptr<const platform::Package> package;  // keeps the entry readable
        const platform::PackageEntry* entry = nullptr;
        mutable std::optional<SpritePtr> sprite;  // once decoded; null when the picture is damaged
        const SpritePtr& Sprite() const;
    };
    std::string path;
    std::vector<Frame> frames;
    // The sprite of the first frame of the name; null when there is none.
    SpritePtr Find(std::string_view name) const;
    // Every frame with its sprite, in the atlas's order.
    std::vector<std::pair<std::string, SpritePtr>> Sprites() const;
};
using AtlasPtr = std::shared_ptr<const Atlas>;
// A template's prototype, kept outside the scene; copies are made from it. Held by handle: the prototype lives with
// the engine that built it, which may end before the cache does.
struct Template {
    engine::Ref<engine::Node> root;
};

// The pooled sort key that puts frames in the order of the digits in their names.
class SrcBean {
  public:
    SpritePtr obj;
    int32_t nameNum = 0;
    int CompareTo(const SrcBean& other) const { return nameNum > other.nameNum ? 1 : nameNum < other.nameNum ? -1 : 0; }

    static SrcBean* ReadOne(SpritePtr asset, std::string_view name);
    static void Return(SrcBean* bean);
    static size_t PoolSize() { return pool.size(); }

  private:
    static std::deque<std::unique_ptr<SrcBean>> pool;
    static std::vector<std::unique_ptr<SrcBean>> lent;
};

class ResourcesLoader {
  public:
    using Entry = std::variant<SpritePtr, AtlasPtr, TextAssetPtr, Template, std::vector<SpritePtr>>;

    template <class T>
    static std::optional<T> Load(const std::string& path, const std::function<void(const std::optional<T>&)>& callback,
                                 bool store);
    static engine::Node* LoadTemplate(const std::string& path, const std::function<void(engine::Node*)>& callback,
                                      bool store);
    // Sprites under a path, in frame order when sort is set; empty when none is found.
    static std::vector<SpritePtr> LoadAll(const std::string& path, bool sort, bool store,
                                          const std::function<void(const std::vector<SpritePtr>&)>& callback = {});
    // The pictures under a path that LoadAll finds, in its unsorted order, each decoded the first time it is asked
    // for, so that drawing one of many costs one; kept for the life of the module. No frames when none is found.
    static AtlasPtr LoadFrames(const std::string& path);
    // The pictures under a folder that LoadAll finds, in frame order (a damaged one left out), read the first time
    // the folder is asked for and kept for the life of the module; a folder without any is kept as such, so that it
    // is looked for, and warned about, once.
    static const std::vector<SpritePtr>& LoadFrameList(const std::string& path);
    static std::optional<std::vector<SpritePtr>> LoadAtlas(
        const std::string& path, const std::function<void(const std::vector<SpritePtr>&)>& callback = {});
    static SpritePtr LoadAtlasSprite(const std::string& path, std::string_view name);
    static engine::Node* getItemSlotTemplate() { return LoadTemplate("item/itemSlot", {}, true); }

    // Forgets every stored asset. What is stored belongs to the engine that loaded it; a new engine starts afresh.
    static void ClearCache();

    // Frame order: ascending by the digits of each name, equal numbers in their incoming order.
    static void SortFrames(std::vector<std::pair<std::string, SpritePtr>>& frames);

  private:
    static std::map<std::string, Entry, std::less<>> templatesCache;
    static std::map<std::string, std::optional<std::vector<SpritePtr>>, std::less<>> atlasMap;
    static std::map<std::string, AtlasPtr, std::less<>> frameSets;
    static std::map<std::string, std::vector<SpritePtr>, std::less<>> frameLists;
};

}  // namespace HotfixHost
