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
// decoded when it is first asked for: finding one face must not decode every face the atlas holds.
struct Atlas {
    struct Frame {
        std::string name;
        std::string entry;  // the picture's path in the packages
        mutable std::optional<SpritePtr> sprite;
    };
    std::string path;
    std::vector<Frame> frames;

    // The first frame of the name, null when there is none or its picture is damaged.
    SpritePtr Find(std::string_view name) const;
    // Every frame with its sprite.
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
    // One of the sprites under a path, the one choose picks from their count, read alone and stored; nothing when
    // the path holds no picture.
    static std::optional<SpritePtr> LoadOneOf(const std::string& path, const std::function<size_t(size_t)>& choose);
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
};

}  // namespace HotfixHost
