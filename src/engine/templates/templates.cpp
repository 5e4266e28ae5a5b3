/*
 * Builds node trees from XML templates. A template is read and built once into a prototype, which
 * is kept by path, and each later request clones it. FromText parses the text, Element walks it
 * recursively and calls Layout and then Build for every node, and component fields are set only
 * when the whole tree stands. Styles are loaded before the first element is built, because Merge
 * looks them up. Errors travel as TemplateError and gain a file and line on their way up. A shared
 * change counter makes each set drop its styles and prototypes the next time it is asked for
 * something.
 */
#include "engine/templates/templates.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <atomic>
#include <charconv>
#include <set>
#include <sstream>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/controls/button.h"
#include "engine/controls/image.h"
#include "engine/controls/input_field.h"
#include "engine/controls/layout_group.h"
#include "engine/controls/raised.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/slider.h"
#include "engine/controls/text.h"
#include "engine/controls/toggle.h"
#include "engine/render/assets.h"
#include "engine/templates/content_changed.h"
#include "platform/log.h"

namespace engine {
namespace {

// The set made last; a Templates sets it on construction and clears it on destruction. It is a
// plain pointer and owns nothing.
Templates* current = nullptr;

// The map is a function static, so it is built on first use and Register can be called from
// another file's static initialiser, whatever order those run in.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}

using Attributes = std::map<std::string, std::string, std::less<>>;

// Splits on white space and wants every word to be a whole number: "12px" and "1,2" throw because
// from_chars stops before the end of the word, and so does "+5", since it takes no plus sign.
// Empty text gives an empty list, so callers check the count themselves.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> out;
    std::istringstream in{std::string(text)};
    std::string word;
    while (in >> word) {
        float v = 0;
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), v);
        if (error != std::errc() || end != word.data() + word.size())
            throw TemplateError("not a number: \"" + word + "\"");
        out.push_back(v);
    }
    return out;
}

// One number stands for both axes: "64" gives {64, 64}, while "64 32" gives {64, 32}. None, or
// three and more, throws.
Vec2 Pair(std::string_view text) {
    auto n = Numbers(text);
    if (n.size() == 1) return {n[0], n[0]};
    if (n.size() != 2) throw TemplateError("wants two numbers: \"" + std::string(text) + "\"");
    return {n[0], n[1]};
}

float Number(std::string_view text) {
    auto n = Numbers(text);
    if (n.size() != 1) throw TemplateError("wants a number: \"" + std::string(text) + "\"");
    return n[0];
}

// Only the exact words count; "1", "True" or an empty value throws instead of passing for false.
bool Flag(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    throw TemplateError("wants true or false: \"" + std::string(text) + "\"");
}

Color ColorOf(std::string_view text) {
    if (auto c = Color::FromHex(text)) return *c;
    throw TemplateError("not a colour: \"" + std::string(text) + "\"");
}

// Points are fractions of the parent's rectangle with y growing upwards, so "top" is {0.5, 1} and
// "bottom-left" is {0, 0}. Layout uses the same point for both anchors and the pivot.
Vec2 AnchorPoint(std::string_view word) {
    static const std::map<std::string_view, Vec2> points{
        {"center", {0.5f, 0.5f}}, {"top", {0.5f, 1}},      {"bottom", {0.5f, 0}},
        {"left", {0, 0.5f}},      {"right", {1, 0.5f}},    {"top-left", {0, 1}},
        {"top-right", {1, 1}},    {"bottom-left", {0, 0}}, {"bottom-right", {1, 0}},
    };
    auto it = points.find(word);
    if (it == points.end()) throw TemplateError("not an anchor: \"" + std::string(word) + "\"");
    return it->second;
}

LayoutGroup::Align AlignOf(std::string_view word) {
    if (word == "start") return LayoutGroup::Align::Start;
    if (word == "center") return LayoutGroup::Align::Center;
    if (word == "end") return LayoutGroup::Align::End;
    throw TemplateError("not an alignment: \"" + std::string(word) + "\"");
}

// The attribute names accepted on elements and in styles alike. A new attribute must be added here
// as well as where it is read, or LoadStyles and Merge refuse it. The list isn't split by element:
// "min" on a text passes the check and is simply not read. Component elements bypass it, as their
// attributes are field names.
const std::set<std::string, std::less<>> kKnown{
    "name",         "style",         "anchor",        "stretch",     "at",           "size",
    "pivot",        "scale",         "inset",         "active",      "clip",         "layout",
    "spacing",      "padding",       "align",         "cross",       "cell",         "columns",
    "fit",          "sprite",        "color",         "image-type",  "slice",        "fill",
    "fill-method",  "fill-origin",   "raycast",       "native-size", "text",         "font-size",
    "text-color",   "text-align",    "rich",          "wrap",        "outline",      "ground",
    "line-spacing", "label",         "label-size",    "label-color", "on",           "group",
    "allow-off",    "value",         "min",           "max",         "whole",        "fill-sprite",
    "fill-color",   "handle-sprite", "handle-color",  "handle-size", "track-sprite", "track-color",
    "placeholder",  "password",      "limit",         "horizontal",  "vertical",     "scrollbar",
    "check-sprite", "check-color",   "sound",         "script",      "template",     "placeholder-color",
    "label-align",  "label-outline", "text-inset",    "track-slice", "fill-slice",   "handle-slice",
    "content",      "outline-width", "outline-color", "raised"};

// A component's field, noted while the tree is being built and set afterwards by FromText. The
// position is kept as text because the line counter has moved on by then.
struct PendingField {
    Component* component;
    Node* owner;
    std::string name, value, where;
};

}  // namespace

// Registering a name again replaces the factory held for it.
void ComponentRegistry::Register(std::string name, Factory factory) {
    Factories()[std::move(name)] = std::move(factory);
}

// Gives null for an unknown name; Element turns that into an error with the element's position.
std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    auto it = Factories().find(name);
    return it == Factories().end() ? nullptr : it->second();
}

namespace {
// Counts content changes. Each set compares it with the count it last saw, so no list of sets is
// needed, and being atomic it can be raised from another thread while the dropping is done by
// whoever next asks a set for something.
std::atomic<uint64_t> contentGeneration{0};
}  // namespace

void TemplatesContentChanged() { contentGeneration.fetch_add(1); }

// The cache and the builder behind Templates. Entry points call ForgetWhenChanged, directly or
// through LoadStyles, before they trust anything cached.
struct Templates::Impl {
    Assets& assets;
    std::string prefix;
    uint64_t readAt = contentGeneration.load();  // the content the cached styles and templates were read from
    bool stylesLoaded = false;
    std::map<std::string, Attributes, std::less<>> styles;
    // Held by Ref, so that a prototype destroyed elsewhere shows as empty and is built again
    // instead of being cloned through a dangling pointer.
    std::map<std::string, Ref<Node>, std::less<>> prototypes;
    std::vector<std::string> loading;  // to catch a template that contains itself

    Impl(Assets& assets, std::string prefix) : assets(assets), prefix(std::move(prefix)) {}

    // Drops everything read under an older count. The count is loaded once and that same value is
    // stored, so a change arriving during the clean-up still differs from readAt and is noticed on
    // the next call. Prototype pointers handed out before this runs must not be used after it.
    void ForgetWhenChanged() {
        const uint64_t now = contentGeneration.load();
        if (now == readAt) return;
        readAt = now;
        for (auto& [path, prototype] : prototypes)
            if (prototype) prototype->Destroy();
        prototypes.clear();
        styles.clear();
        stylesLoaded = false;
    }

    // Reads the styles file into flat attribute maps, once per content change. Having no such file
    // is fine and leaves the set without styles; a malformed file or an unknown attribute throws.
    void LoadStyles() {
        ForgetWhenChanged();
        if (stylesLoaded) return;
        // Set before the read, so that an absent file is looked for once and not on every build.
        stylesLoaded = true;
        auto asset = assets.Source().Read(prefix + "styles");
        if (!asset) return;
        const std::string file = prefix + "styles.xml";
        const std::string text(asset->bytes.begin(), asset->bytes.end());
        pugi::xml_document doc;
        auto result = doc.load_buffer(text.data(), text.size());
        if (!result)
            throw TemplateError(file + ":" + std::to_string(LineOf(text, result.offset)) + ": " + result.description(),
                                true);
        for (auto style : doc.child("styles").children("style")) {
            Attributes attrs;
            const std::string name = style.attribute("name").value();
            // The base's attributes are copied in first and the style's own then overwrite them.
            // The lookup sees only styles already read, so a base must be written above the styles
            // built on it, and a base that itself has a base arrives already complete.
            if (auto base = style.attribute("based-on")) {
                auto it = styles.find(base.value());
                if (it == styles.end())
                    throw TemplateError(file + ":" + std::to_string(LineOf(text, style.offset_debug())) +
                                            ": no style \"" + base.value() + "\" to build on",
                                        true);
                attrs = it->second;
            }
            for (auto a : style.attributes()) {
                const std::string key = a.name();
                if (key == "name" || key == "based-on") continue;
                if (!kKnown.count(key))
                    throw TemplateError(
                        fmt::format("{}:{}: unknown attribute \"{}\"", file, LineOf(text, style.offset_debug()), key),
                        true);
                attrs[key] = a.value();
            }
            styles[name] = std::move(attrs);
        }
    }

    static int LineOf(const std::string& text, ptrdiff_t offset) {
        if (offset < 0) return 0;
        return 1 +
               int(std::count(text.begin(), text.begin() + std::min<ptrdiff_t>(offset, ptrdiff_t(text.size())), '\n'));
    }

    // Line numbers of offsets into a template's text, counted on from the offset asked for before: elements are
    // built in the order they are written, so a template's text is counted through once.
    class LineCounter {
      public:
        explicit LineCounter(const std::string& text) : text(text) {}
        int LineOf(ptrdiff_t offset) {
            if (offset < 0) return 0;
            offset = std::min<ptrdiff_t>(offset, ptrdiff_t(text.size()));
            // Going backwards can't be counted on from the last position, so the count starts
            // again at the top. The answer stays right for any order of calls; only the saving is
            // lost.
            if (offset < at) at = 0, line = 1;
            line += int(std::count(text.begin() + at, text.begin() + offset, '\n'));
            at = offset;
            return line;
        }

      private:
        // A reference, so the text must outlive the counter; FromText keeps both for the length of
        // the build.
        const std::string& text;
        ptrdiff_t at = 0;
        int line = 1;
    };

    // Gives the cached tree for a path, building it on first demand. The entry is stored only
    // after FromText has returned, so a template that fails leaves nothing behind in the cache and
    // is tried again at the next request.
    Node* Prototype(std::string_view path) {
        ForgetWhenChanged();
        if (auto it = prototypes.find(path); it != prototypes.end() && it->second) return it->second.Get();
        const std::string assetPath = prefix + std::string(path);
        auto asset = assets.Source().Read(assetPath);
        if (!asset) throw TemplateError("no template \"" + std::string(path) + "\"");
        const std::string text(asset->bytes.begin(), asset->bytes.end());
        Node* built = FromText(text, assetPath + ".xml", nullptr);
        prototypes[std::string(path)] = built;
        return built;
    }

    // Parses a text and builds its tree detached, then sets the fields, then joins it to the
    // parent. A failure at any step therefore leaves the parent without a half-built child.
    Node* FromText(const std::string& text, const std::string& file, Node* parent) {
        LoadStyles();
        // Guards against endless recursion through use elements. If a uses b and b uses a, the
        // list holds a.xml and b.xml when a.xml is asked for again, and the build stops here.
        // Using one template twice side by side is allowed, since its name is taken off the list
        // between the two.
        if (std::find(loading.begin(), loading.end(), file) != loading.end())
            throw TemplateError(file + ": the template contains itself", true);
        loading.push_back(file);
        // Takes the name off on every way out, exceptions included. Were it left on the list after
        // a failure, the next attempt would be reported as a template containing itself.
        struct Pop {
            std::vector<std::string>& l;
            ~Pop() { l.pop_back(); }
        } pop{loading};
        pugi::xml_document doc;
        auto result = doc.load_buffer(text.data(), text.size());
        if (!result)
            throw TemplateError(file + ":" + std::to_string(LineOf(text, result.offset)) + ": " + result.description(),
                                true);
        auto root = doc.document_element();
        if (!root) throw TemplateError(file + ": empty template", true);
        std::vector<PendingField> fields;
        LineCounter lines(text);
        Node* node = Element(root, lines, file, nullptr, fields);
        // Fields wait until all elements exist, so a value such as "@Panel/Title" may name a node
        // written further down than the component. The path is searched from the node that holds
        // the component.
        for (auto& f : fields) {
            FieldValue value{f.value, nullptr};
            if (!f.value.empty() && f.value[0] == '@') {
                value.node = f.owner->Find(std::string_view(f.value).substr(1));
                if (!value.node)
                    throw TemplateError(f.where + ": no child \"" + f.value.substr(1) + "\" for " + f.name, true);
            }
            bool ok = false;
            // SetField has two ways to fail: it throws when the value doesn't suit the field, and
            // returns false when there is no such field. Both become errors that carry the
            // position of the component element.
            try {
                ok = f.component->SetField(f.name, value);
            } catch (const std::exception& e) {
                throw TemplateError(f.where + ": field " + f.name + ": " + e.what(), true);
            }
            if (!ok) throw TemplateError(f.where + ": " + f.component->TypeName() + " has no field " + f.name, true);
        }
        if (parent) node->SetParent(parent);
        return node;
    }

    // Works out an element's final attributes. Styles are laid down in the order they are named
    // and the element's own attributes come last, so with style="big red" a color in red beats one
    // in big, and a color on the element beats both.
    Attributes Merge(pugi::xml_node element, const std::string& where) {
        Attributes attrs;
        if (auto style = element.attribute("style")) {
            std::istringstream words(style.value());
            std::string word;
            while (words >> word) {
                auto it = styles.find(word);
                if (it == styles.end()) throw TemplateError(fmt::format("{}: no style \"{}\"", where, word), true);
                for (auto& [k, v] : it->second) attrs[k] = v;
            }
        }
        for (auto a : element.attributes()) {
            const std::string key = a.name();
            if (key == "style") continue;
            if (!kKnown.count(key)) throw TemplateError(fmt::format("{}: unknown attribute \"{}\"", where, key), true);
            attrs[key] = a.value();
        }
        return attrs;
    }

    // Loads the sprite an attribute names, with borders from the matching slice attribute. No
    // attribute or an empty one gives null silently; a sprite that can't be loaded logs a warning
    // and also gives null, so a missing picture doesn't stop the build.
    std::shared_ptr<Sprite> SpriteOf(const Attributes& a, std::string_view key, const std::string& where) {
        auto it = a.find(key);
        if (it == a.end() || it->second.empty()) return nullptr;
        auto sprite = assets.LoadSprite(it->second);
        if (!sprite) platform::log::Warning("{}: sprite \"{}\" is missing", where, it->second);
        // "sprite" takes "slice"; "track-sprite" takes "track-slice", and so on.
        const std::string sliceKey =
            key == "sprite" ? "slice"
                            : std::string(key.substr(0, key.size() - std::string_view("-sprite").size())) + "-slice";
        if (sprite && a.count(sliceKey)) {
            // One number is used for all four borders; four are taken as left, bottom, right, top.
            auto n = Numbers(a.at(sliceKey));
            if (n.size() == 1) n = {n[0], n[0], n[0], n[0]};
            if (n.size() != 4) throw TemplateError(where + ": slice wants four numbers", true);
            // The borders go on a copy, because the loaded sprite may be in use by other images
            // that want it unsliced or sliced differently.
            auto sliced = std::make_shared<Sprite>(*sprite);
            sliced->borderLeft = n[0];
            sliced->borderBottom = n[1];
            sliced->borderRight = n[2];
            sliced->borderTop = n[3];
            return sliced;
        }
        return sprite;
    }

    // Null means the attribute is absent, which differs from present but empty. The pointer leads
    // into the map and lasts only as long as the entry does.
    static const std::string* Get(const Attributes& a, std::string_view key) {
        auto it = a.find(key);
        return it == a.end() ? nullptr : &it->second;
    }

    Image* AddImage(Node& node, const Attributes& a, const std::string& where, std::string_view spriteKey,
                    std::string_view colorKey) {
        auto* image = node.AddComponent<Image>();
        image->sprite = SpriteOf(a, spriteKey, where);
        // A sprite with borders is drawn sliced unless image-type, read further down, says
        // otherwise.
        if (image->sprite && image->sprite->HasBorder()) image->type = Image::Type::Sliced;
        if (auto* c = Get(a, colorKey)) image->color = ColorOf(*c);
        // These attributes describe the element's own picture. The parts of a control, such as a
        // checkmark or a slider's handle, are made from the same attribute map and must not pick
        // them up.
        if (spriteKey == "sprite") {
            if (auto* t = Get(a, "image-type"))
                image->type = *t == "sliced"   ? Image::Type::Sliced
                              : *t == "filled" ? Image::Type::Filled
                                               : Image::Type::Simple;
            if (auto* f = Get(a, "fill")) image->fillAmount = Number(*f);
            if (auto* m = Get(a, "fill-method"))
                image->fillMethod = *m == "vertical" ? Image::FillMethod::Vertical
                                    : *m == "radial" ? Image::FillMethod::Radial360
                                                     : Image::FillMethod::Horizontal;
            if (auto* o = Get(a, "fill-origin")) image->fillOrigin = int(Number(*o));
            if (auto* r = Get(a, "raycast")) image->raycastTarget = Flag(*r);
            if (auto* n = Get(a, "native-size"); n && Flag(*n)) image->SetNativeSize();
        }
        return image;
    }

    // Makes a Text whose words, size, colour and alignment come from the attributes named by the
    // caller, so that one map can describe both an element's text and its label. The remaining
    // attributes, such as outline and wrap, have one name for all of them.
    Text* AddText(Node& node, const Attributes& a, std::string_view textKey, std::string_view sizeKey,
                  std::string_view colorKey, std::string_view alignKey) {
        auto* text = node.AddComponent<Text>();
        text->color = Color::Rgb(0x2b2118);
        if (auto* t = Get(a, textKey)) text->text = *t;
        if (auto* s = Get(a, sizeKey)) text->fontSize = Number(*s);
        if (auto* c = Get(a, colorKey)) text->color = ColorOf(*c);
        if (auto* al = Get(a, alignKey)) {
            // Words may come in any order and number: "left top" sets both axes, "center" only the
            // horizontal one and "middle" only the vertical one. An axis not mentioned keeps the
            // component's default.
            std::istringstream words(*al);
            std::string w;
            while (words >> w) {
                if (w == "left")
                    text->horizontalAlign = HorizontalAlign::Left;
                else if (w == "center")
                    text->horizontalAlign = HorizontalAlign::Center;
                else if (w == "right")
                    text->horizontalAlign = HorizontalAlign::Right;
                else if (w == "top")
                    text->verticalAlign = VerticalAlign::Top;
                else if (w == "middle")
                    text->verticalAlign = VerticalAlign::Middle;
                else if (w == "bottom")
                    text->verticalAlign = VerticalAlign::Bottom;
                else
                    throw TemplateError("not a text alignment: \"" + w + "\"");
            }
        }
        if (auto* r = Get(a, "rich")) text->richText = Flag(*r);
        if (auto* w = Get(a, "wrap")) text->wrap = Flag(*w);
        if (auto* o = Get(a, "outline")) text->outline = Flag(*o);
        if (auto* w = Get(a, "outline-width")) text->outlineWidth = Number(*w);
        if (auto* c = Get(a, "outline-color")) text->outlineColor = ColorOf(*c);
        if (auto* g = Get(a, "ground")) text->ground = Flag(*g);
        if (auto* l = Get(a, "line-spacing")) text->lineSpacing = Number(*l);
        if (auto* i = Get(a, "text-inset"); i && textKey == "text") text->inset = Number(*i);
        text->raycastTarget = false;  // words on a control never hide the control from the pointer
        return text;
    }

    // Makes a control's inner part. Where the two anchors coincide on an axis, size is the length
    // itself; where they differ, it is added to the stretch between them, so {0, 0} fills that
    // stretch exactly and a negative size shrinks it.
    static Node* Child(Node& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax, Vec2 size = {0, 0}) {
        Node* n = Node::Create(std::move(name), nullptr);
        n->SetParent(&parent);
        n->anchorMin = anchorMin;
        n->anchorMax = anchorMax;
        n->sizeDelta = size;
        return n;
    }

    // Adds the words of a control as a child named "Text", filling the control unless it is a
    // toggle. The toggle is recognised by its component, so that must be added before this is
    // called; a use whose template has a toggle at its root is recognised too.
    void Label(Node& node, const Attributes& a) {
        auto* text = Get(a, "label");
        if (!text) return;
        Node* label = Child(node, "Text", {0, 0}, {1, 1});
        if (node.GetComponent<Toggle>()) {
            // A toggle's words sit to the right of its box.
            label->anchorMin = {1, 0};
            label->anchorMax = {1, 1};
            label->pivot = {0, 0.5f};
            label->anchoredPosition = {14, 0};
            label->sizeDelta = {200, 0};
        }
        Attributes la = a;
        if (!Get(a, "label-align")) la["label-align"] = "center middle";
        auto* t = AddText(*label, la, "label", "label-size", "label-color", "label-align");
        // Comes after AddText, which has already applied the plain outline attribute, so that
        // label-outline wins for the label.
        if (auto* o = Get(a, "label-outline")) t->outline = Flag(*o);
    }

    // Places the node and adds its layout components. The order matters: anchor also sets the
    // pivot, so pivot comes after it; stretch overrides anchors and size on its own axis; inset
    // needs the final pivot; and at comes last, replacing any position inset worked out.
    void Layout(Node& node, const Attributes& a) {
        if (auto* v = Get(a, "anchor")) node.anchorMin = node.anchorMax = node.pivot = AnchorPoint(*v);
        if (auto* v = Get(a, "pivot")) node.pivot = Pair(*v);
        if (auto* v = Get(a, "size")) node.sizeDelta = Pair(*v);
        // Only the stretched axis is touched. With anchor="top" size="300 80" stretch="horizontal"
        // the node keeps its height of 80 at the parent's top edge, while its width becomes the
        // parent's.
        if (auto* v = Get(a, "stretch")) {
            if (*v == "all")
                node.anchorMin = {0, 0}, node.anchorMax = {1, 1}, node.sizeDelta = {0, 0};
            else if (*v == "horizontal")
                node.anchorMin.x = 0, node.anchorMax.x = 1, node.sizeDelta.x = 0;
            else if (*v == "vertical")
                node.anchorMin.y = 0, node.anchorMax.y = 1, node.sizeDelta.y = 0;
            else
                throw TemplateError("not a stretch: \"" + *v + "\"");
            // Read only together with stretch, in the order left, bottom, right, top. For "10 20
            // 30 40" with the pivot in the middle, the width delta is -(10 + 30) = -40 and x is 10
            // - 40 * 0.5 = -10, which puts the left edge 10 in and the right edge 30 in.
            if (auto* inset = Get(a, "inset")) {
                auto n = Numbers(*inset);
                if (n.size() == 1) n = {n[0], n[0], n[0], n[0]};
                if (n.size() != 4) throw TemplateError("inset wants four numbers");
                // Insets from each edge: the size shrinks by both, the pivot moves so the edges land right.
                const float l = n[0], b = n[1], r = n[2], t = n[3];
                if (*v != "vertical") {
                    node.sizeDelta.x = -(l + r);
                    node.anchoredPosition.x = l - (l + r) * node.pivot.x;
                }
                if (*v != "horizontal") {
                    node.sizeDelta.y = -(b + t);
                    node.anchoredPosition.y = b - (b + t) * node.pivot.y;
                }
            }
        }
        if (auto* v = Get(a, "at")) node.anchoredPosition = Pair(*v);
        if (auto* v = Get(a, "scale")) node.localScale = Pair(*v);
        if (auto* v = Get(a, "clip"); v && Flag(*v)) node.AddComponent<RectMask>();
        if (auto* v = Get(a, "raised"); v && Flag(*v)) node.AddComponent<Raised>();
        if (auto* v = Get(a, "layout")) {
            auto* g = node.AddComponent<LayoutGroup>();
            g->kind = *v == "row"    ? LayoutGroup::Kind::Row
                      : *v == "grid" ? LayoutGroup::Kind::Grid
                                     : LayoutGroup::Kind::Column;
            if (*v != "row" && *v != "grid" && *v != "column") throw TemplateError("not a layout: \"" + *v + "\"");
            // In a grid the first number is the cross spacing and the second the main one: "8 4"
            // gives spacingCross 8 and spacing 4. A row or column takes the first number as its
            // main spacing, so there "8 4" gives 8.
            if (auto* s = Get(a, "spacing")) {
                const Vec2 sp = Pair(*s);
                g->spacing = sp.y;
                g->spacingCross = sp.x;
                if (g->kind != LayoutGroup::Kind::Grid) g->spacing = sp.x;
            }
            // Four numbers run top, right, bottom, left, unlike inset and slice, which start at
            // the left.
            if (auto* p = Get(a, "padding")) {
                auto n = Numbers(*p);
                if (n.size() == 1) n = {n[0], n[0], n[0], n[0]};
                if (n.size() != 4) throw TemplateError("padding wants one or four numbers");
                g->paddingTop = n[0], g->paddingRight = n[1], g->paddingBottom = n[2], g->paddingLeft = n[3];
            }
            if (auto* al = Get(a, "align")) g->alongAlign = AlignOf(*al);
            if (auto* c = Get(a, "cross")) g->crossAlign = AlignOf(*c);
            if (auto* c = Get(a, "cell")) g->cellSize = Pair(*c);
            if (auto* c = Get(a, "columns")) g->columns = int(Number(*c));
        }
        if (auto* v = Get(a, "fit")) {
            auto* f = node.AddComponent<ContentFit>();
            f->fitWidth = *v == "width" || *v == "both";
            f->fitHeight = *v == "height" || *v == "both";
        }
    }

    // Builds one element and everything below it. A component element makes no node: it is added
    // to the parent and null is returned, so it can't be the root of a template.
    Node* Element(pugi::xml_node element, LineCounter& lines, const std::string& file, Node* parent,
                  std::vector<PendingField>& fields) {
        const std::string where = file + ":" + std::to_string(lines.LineOf(element.offset_debug()));
        const std::string kind = element.name();
        try {
            if (kind == "component") {
                if (!parent) throw TemplateError("a component needs a node");
                const std::string type = element.attribute("type").value();
                auto component = ComponentRegistry::Create(type);
                if (!component) throw TemplateError("no component \"" + type + "\"");
                Component* c = parent->AddComponent(std::move(component));
                // Every attribute but type is a field of the component. They are only collected
                // here, because a value may point at a node not built yet.
                for (auto attr : element.attributes())
                    if (std::string_view(attr.name()) != "type")
                        fields.push_back({c, parent, attr.name(), attr.value(), where});
                return nullptr;
            }
            // From here on the element is a node, and attributes holds its styles and its own
            // values already combined.
            const Attributes a = Merge(element, where);
            Node* node = nullptr;
            if (kind == "use") {
                auto* path = Get(a, "template");
                if (!path) throw TemplateError("use wants a template");
                // Prototype may read and build another template here, which is the path by which
                // templates nest. The clone belongs to this element, so the changes below leave
                // the prototype as it was.
                Node* proto = Prototype(*path);
                node = proto->Clone(nullptr);
            } else {
                node = Node::Create(Get(a, "name") ? *Get(a, "name") : kind, nullptr);
            }
            // A clone arrives with its prototype's name, so the element's own name is put on it
            // here.
            if (auto* n = Get(a, "name")) node->name = *n;
            // Done before Build, since a toggle looks for its group through its parent.
            if (parent) node->SetParent(parent);
            Layout(*node, a);
            // Build may redirect this: the children of a scroll element go into its content node.
            // That includes component elements, whereas a component named by the script attribute
            // is added to the node itself.
            Node* childrenGo = node;
            Build(kind, *node, a, where, childrenGo);
            if (auto* s = Get(a, "script")) {
                auto component = ComponentRegistry::Create(*s);
                if (!component) throw TemplateError("no component \"" + *s + "\"");
                node->AddComponent(std::move(component));
            }
            // Comments and loose text between the elements are also children to the parser, and
            // are passed over.
            for (auto child : element.children())
                if (child.type() == pugi::node_element) Element(child, lines, file, childrenGo, fields);
            // Left to the end, so that the node's own parts and its children are in place before
            // it is switched on or off.
            if (auto* v = Get(a, "active")) node->SetActive(Flag(*v));
            return node;
        } catch (const TemplateError& e) {
            // An error that already has a position passes unchanged, so the innermost element is
            // the one reported. Without this check each enclosing element would put its own line
            // in front.
            if (e.Located()) throw;
            throw TemplateError(where + ": " + e.what(), true);
        } catch (const std::exception& e) {
            throw TemplateError(where + ": " + e.what(), true);
        }
    }

    // Adds what the element's kind calls for: images, texts, controls and their inner nodes. It
    // runs after Layout, and it changes childrenGo only when children belong somewhere other than
    // in the node itself.
    void Build(const std::string& kind, Node& node, const Attributes& a, const std::string& where, Node*& childrenGo) {
        const bool hasLook = Get(a, "sprite") || Get(a, "color");
        if (kind == "node" || kind == "use") {
            if (hasLook) AddImage(node, a, where, "sprite", "color");
            if (Get(a, "text")) AddText(node, a, "text", "font-size", "text-color", "text-align");
            if (Get(a, "label")) Label(node, a);
        } else if (kind == "image") {
            AddImage(node, a, where, "sprite", "color");
        } else if (kind == "text") {
            AddText(node, a, "text", "font-size", "text-color", "text-align");
        } else if (kind == "button") {
            AddImage(node, a, where, "sprite", "color");
            auto* b = node.AddComponent<Button>();
            (void)b;
            Label(node, a);
        } else if (kind == "toggle") {
            auto* toggle = node.AddComponent<Toggle>();
            if (hasLook)
                AddImage(node, a, where, "sprite", "color");
            else
                node.AddComponent<Image>()->color = Color{0, 0, 0, 0};
            Node* check = Child(node, "Checkmark", {0, 0}, {1, 1});
            AddImage(*check, a, where, "check-sprite", "check-color");
            toggle->graphic = check;
            Label(node, a);
            // The group is looked up at once, not held back like component fields, so a group node
            // given by path must be written before the toggle.
            if (auto* g = Get(a, "group")) {
                // "@.." is the toggle's parent; "@a/b" a path below it.
                Node* groupNode = nullptr;
                if (*g == "@..")
                    groupNode = node.Parent();
                else if (g->size() > 1 && (*g)[0] == '@' && node.Parent())
                    groupNode = node.Parent()->Find(g->substr(1));
                if (!groupNode) throw TemplateError("no toggle group \"" + *g + "\"");
                // The first toggle to name a node makes the group there and later ones join it. As
                // allow-off is written to the shared group, the last toggle that states it decides
                // for all.
                auto* group = groupNode->GetComponent<ToggleGroup>();
                if (!group) group = groupNode->AddComponent<ToggleGroup>();
                if (auto* off = Get(a, "allow-off")) group->allowSwitchOff = Flag(*off);
                toggle->SetGroup(group);
            }
            if (auto* on = Get(a, "on")) toggle->SetIsOnWithoutNotify(Flag(*on));
        } else if (kind == "slider") {
            auto* slider = node.AddComponent<Slider>();
            // The track covers the middle half of the height: in a slider 80 high it runs from 20
            // to 60. The fill area has the same anchors, so the two line up, and the handle's area
            // has the full height.
            Node* track = Child(node, "Background", {0, 0.25f}, {1, 0.75f});
            AddImage(*track, a, where, "track-sprite", "track-color");
            Node* fillArea = Child(node, "Fill Area", {0, 0.25f}, {1, 0.75f});
            // Both anchors sit at the left edge, so the fill starts with no width of its own.
            Node* fill = Child(*fillArea, "Fill", {0, 0}, {0, 1});
            AddImage(*fill, a, where, "fill-sprite", "fill-color");
            Node* handleArea = Child(node, "Handle Slide Area", {0, 0}, {1, 1});
            const Vec2 handleSize = Get(a, "handle-size") ? Pair(*Get(a, "handle-size")) : Vec2{48, 48};
            Node* handle = Child(*handleArea, "Handle", {0, 0.5f}, {0, 0.5f}, handleSize);
            AddImage(*handle, a, where, "handle-sprite", "handle-color");
            slider->fillRect = fill;
            slider->handleRect = handle;
            if (auto* v = Get(a, "min")) slider->minValue = Number(*v);
            if (auto* v = Get(a, "max")) slider->maxValue = Number(*v);
            if (auto* v = Get(a, "whole")) slider->wholeNumbers = Flag(*v);
            // The range is read first because the minimum stands in for a value that isn't given.
            slider->SetValueWithoutNotify(Get(a, "value") ? Number(*Get(a, "value")) : slider->minValue);
        } else if (kind == "scrollbar") {
            auto* bar = node.AddComponent<Scrollbar>();
            AddImage(node, a, where, "sprite", "color");
            Node* area = Child(node, "Sliding Area", {0, 0}, {1, 1});
            Node* handle = Child(*area, "Handle", {0, 0}, {1, 1});
            AddImage(*handle, a, where, "handle-sprite", "handle-color");
            bar->handleRect = handle;
            if (auto* h = Get(a, "horizontal"); h && Flag(*h)) bar->direction = Scrollbar::Direction::LeftToRight;
            bar->SetValueWithoutNotify(Get(a, "value") ? Number(*Get(a, "value")) : 0);
        } else if (kind == "input") {
            AddImage(node, a, where, "sprite", "color");
            auto* input = node.AddComponent<InputField>();
            // The clipped area is 28 narrower and 8 lower than the field: a field of 300 by 48
            // leaves 272 by 40 for the text.
            Node* area = Child(node, "Text Area", {0, 0}, {1, 1}, {-28, -8});
            area->AddComponent<RectMask>();
            Node* ph = Child(*area, "Placeholder", {0, 0}, {1, 1});
            // Placeholder and typed text share these overrides, so both stay on one line, left and
            // centred in height, whatever the element says. That way the typed words appear just
            // where the placeholder stood.
            Attributes pa = a;
            pa["text-align"] = "left middle";
            pa["wrap"] = "false";
            if (!Get(a, "placeholder-color")) pa["placeholder-color"] = "#8c7f72";
            input->placeholder = AddText(*ph, pa, "placeholder", "font-size", "placeholder-color", "text-align");
            Node* shown = Child(*area, "Text", {0, 0}, {1, 1});
            Attributes ta = pa;
            // A text attribute would otherwise show in the field without being its value; the
            // starting contents come through the value attribute below.
            ta.erase("text");
            input->textComponent = AddText(*shown, ta, "text", "font-size", "text-color", "text-align");
            Node* caret = Child(*area, "Caret", {0, 0.5f}, {0, 0.5f}, {2, 30});
            auto* caretImage = caret->AddComponent<Image>();
            // Copied from the text component, so the text must be made before the caret. An
            // element's text-color then colours both.
            caretImage->color = input->textComponent->color;
            caretImage->raycastTarget = false;
            caret->SetActive(false);
            input->caret = caret;
            if (auto* p = Get(a, "password"); p && Flag(*p)) input->contentType = InputField::ContentType::Password;
            if (auto* l = Get(a, "limit")) input->characterLimit = int(Number(*l));
            // Set last, when the content type, the limit and the text component it is shown in are
            // already in place.
            if (auto* t = Get(a, "value")) input->SetTextWithoutNotify(*t);
        } else if (kind == "scroll") {
            if (hasLook)
                AddImage(node, a, where, "sprite", "color");
            else
                node.AddComponent<Image>()->color = Color{0, 0, 0, 0};  // catches drags on empty space
            auto* view = node.AddComponent<ScrollView>();
            const bool bar = Get(a, "scrollbar") && Flag(*Get(a, "scrollbar"));
            // With a scrollbar the view gives up 24 on the right, as the pivot set next is on the
            // left: 400 wide leaves 376. The bar is 16 wide, so a gap of 8 remains between them.
            Node* viewport = Child(node, "Viewport", {0, 0}, {1, 1}, {bar ? -24.f : 0.f, 0});
            viewport->pivot = {0, 1};
            viewport->anchoredPosition = {0, 0};
            viewport->AddComponent<RectMask>();
            // Spans the viewport's width and hangs from its top edge. With the pivot on that edge
            // too, a change in height moves only the bottom.
            Node* content = Child(*viewport, "Content", {0, 1}, {1, 1}, {0, 0});
            if (auto* name = Get(a, "content")) content->name = *name;
            content->pivot = {0.5f, 1};
            auto* column = content->AddComponent<LayoutGroup>();
            column->kind = LayoutGroup::Kind::Column;
            // For a scroll element spacing and padding describe the column of its content, with no
            // layout attribute needed.
            if (auto* s = Get(a, "spacing")) column->spacing = Number(*s);
            if (auto* p = Get(a, "padding")) {
                auto n = Numbers(*p);
                if (n.size() == 1) n = {n[0], n[0], n[0], n[0]};
                if (n.size() == 4)
                    column->paddingTop = n[0], column->paddingRight = n[1], column->paddingBottom = n[2],
                    column->paddingLeft = n[3];
            }
            content->AddComponent<ContentFit>();
            view->content = content;
            view->viewport = viewport;
            if (auto* h = Get(a, "horizontal")) view->horizontal = Flag(*h);
            if (auto* v = Get(a, "vertical")) view->vertical = Flag(*v);
            if (bar) {
                Node* sb = Child(node, "Scrollbar", {1, 0}, {1, 1}, {16, 0});
                sb->pivot = {1, 0.5f};
                auto* sbImage = sb->AddComponent<Image>();
                sbImage->color = Color::Rgb(0x4a3826, 0.12f);
                auto* scrollbar = sb->AddComponent<Scrollbar>();
                Node* handle = Child(*sb, "Handle", {0, 0}, {1, 1});
                auto* handleImage = AddImage(*handle, a, where, "handle-sprite", "handle-color");
                if (!handleImage->sprite && !Get(a, "handle-color")) handleImage->color = Color::Rgb(0x4a3826, 0.55f);
                scrollbar->handleRect = handle;
                view->verticalScrollbar = scrollbar;
            }
            // Element reads this after Build returns and puts the element's children here, so that
            // they scroll and are laid out in the column.
            childrenGo = content;
            // The scroll view's own layout attributes were for its content.
            if (auto* g = node.GetComponent<LayoutGroup>()) Node::DestroyComponent(g);
        } else {
            throw TemplateError("unknown element <" + kind + ">");
        }
        // Stands after the choice of kind, so every kind of node can have a sound.
        if (auto* sound = Get(a, "sound")) {
            auto* source = node.AddComponent<AudioSource>();
            source->clip = *sound;
        }
    }
};

// The newest set becomes the current one, even while an older one still exists.
Templates::Templates(Assets& assets, std::string prefix) : impl(std::make_unique<Impl>(assets, std::move(prefix))) {
    current = this;
}

Templates::~Templates() {
    // Checked because a newer set may have taken over already, and destroying the old one must not
    // unset it.
    if (current == this) current = nullptr;
}

// Throws when no set is current, so callers get a reference that needs no null check.
Templates& Templates::Current() {
    if (!current) throw std::logic_error("no templates are loaded");
    return *current;
}

// Hands out the cached tree itself and not a copy: a change made to it shows in every copy cloned
// later. It is destroyed when the set next notices a content change, so it shouldn't be held on
// to.
Node* Templates::Prototype(std::string_view path) { return impl->Prototype(path); }

// Gives the caller a fresh copy under the parent. Errors in the template come out as exceptions.
Node* Templates::Build(std::string_view path, Node* parent) {
    Node* proto = impl->Prototype(path);
    return proto->Clone(parent);
}

// Like Build, but a failure is logged and gives null, for callers that can carry on without the
// node; they have to check the result.
Node* Templates::Instantiate(std::string_view path, Node* parent) {
    try {
        return Build(path, parent);
    } catch (const std::exception& e) {
        platform::log::Error("template \"{}\": {}", path, e.what());
        return nullptr;
    }
}

// Builds straight from the given text and caches nothing, so each call parses again. The file name
// is used in error messages and in the check for a template that contains itself, and is not
// opened.
Node* Templates::BuildFromText(std::string_view xml, std::string_view file, Node* parent) {
    return impl->FromText(std::string(xml), std::string(file), parent);
}

// Loads the styles if need be, so it can throw when the styles file is malformed.
bool Templates::HasStyle(std::string_view name) {
    impl->LoadStyles();
    return impl->styles.count(name) > 0;
}

}  // namespace engine
