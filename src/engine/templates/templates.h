// Templates: XML files of node trees, laid out by named styles, holding no logic; nested templates, and fields for
// the components a template names. A bad template or a missing child names its file and line, or its path.
//
// The format (every attribute may also come from a style, and the element's own attributes win):
//   <node|image|text|button|toggle|slider|scrollbar|input|scroll name=".." style="a b" .../>
//   <use template="path" name=".."/>                 a nested template, with this element's layout over it
//   <component type="Name" field="value" other="@child/path"/>   a registered component with its fields
// Layout: anchor="top|bottom|left|right|center|top-left|..." stretch="all|horizontal|vertical" at="x y"
//   size="w h" pivot="x y" scale="x y" inset="left bottom right top" active="false" clip="true"
//   layout="row|column|grid" spacing padding="t r b l" align="start|center|end" cross="start|center|end"
//   cell="w h" columns fit="width|height|both"
// Looks: sprite color image-type="simple|sliced|filled" slice="l b r t" fill fill-method="horizontal|vertical"
//   raycast="false" native-size="true"; text font-size text-color text-align="left|center|right top|middle|bottom"
//   rich="false" wrap="false" outline="true" ground="true" line-spacing
// Controls: label label-size label-color; on group="@path" allow-off; value min max whole fill-sprite fill-color
//   handle-sprite handle-color handle-size track-sprite track-color; placeholder password limit; horizontal vertical
//   scrollbar content (the name of a scroll view's content, "Content" by default); check-sprite check-color; sound;
//   script="Name"
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

class Assets;

class TemplateError : public std::runtime_error {
  public:
    // located: the message already names its file and line.
    explicit TemplateError(const std::string& what, bool located = false)
        : std::runtime_error(what), located(located) {}
    bool Located() const { return located; }

  private:
    bool located;
};

// Components that templates may name, by name.
class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static void Register(std::string name, Factory factory);
    template <class T>
    static void Register(std::string name) {
        Register(std::move(name), [] { return std::make_unique<T>(); });
    }
    static std::unique_ptr<Component> Create(std::string_view name);
};

class Templates {
  public:
    // Templates are the assets prefix + path, such as "prefab_p/" + "UI/PageFrame"; styles are prefix + "styles".
    Templates(Assets& assets, std::string prefix = "prefab_p/");
    ~Templates();
    static Templates& Current();

    // A copy of the template under parent; null, with the error logged, when it is missing or bad.
    Node* Instantiate(std::string_view path, Node* parent);
    // The same, throwing TemplateError.
    Node* Build(std::string_view path, Node* parent);
    // The template itself (kept outside the scene), loaded once.
    Node* Prototype(std::string_view path);
    // Builds a template from text, for tools and tests; file names it in errors.
    Node* BuildFromText(std::string_view xml, std::string_view file, Node* parent);
    bool HasStyle(std::string_view name);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
