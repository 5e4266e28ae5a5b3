/*
 * Keeps a tree in which each node owns its children and components, while the parent pointer only
 * refers back. Create, SetParent and Clone first link a node into the tree and then call
 * RefreshActive, which derives its active state from the parent, tells the scene about its
 * components and goes on down. Sizes, positions, scales and rotations in the world are worked out
 * on request by walking up to the root, so nothing has to be invalidated after a change. Callbacks
 * and routines may alter the tree while it is being walked, which is why those walks hold Refs and
 * check them.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene.h"

namespace engine {

Node::Node(Scene& scene, std::string name) : name(std::move(name)), scene(&scene) {}

Node::~Node() {
    // Children first, so that each component dies before the node it belongs to.
    children.clear();
    components.clear();
}

Node* Node::Create(std::string name, Node* parent) {
    Scene* scene = parent ? parent->scene : Scene::Current();
    if (!scene) throw std::logic_error("no scene to make a node in");
    // A node made without a parent goes under the scene's limbo node, so that something owns it.
    Node* home = parent ? parent : &scene->Limbo();
    auto node = std::unique_ptr<Node>(new Node(*scene, std::move(name)));
    Node* raw = node.get();
    raw->parent = home;
    home->children.push_back(std::move(node));
    raw->RefreshActive();
    return raw;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> out;
    out.reserve(children.size());
    for (const auto& child : children) out.push_back(child.get());
    return out;
}

// Hands ownership to the caller, and the node dies if the result is dropped. A root has no parent
// that owns it, so it gives null.
std::unique_ptr<Node> Node::Detach() {
    if (!parent) return nullptr;
    auto& siblings = parent->children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent = nullptr;
    return self;
}

void Node::SetParent(Node* newParent, bool keepWorld) {
    if (!newParent) newParent = &scene->Limbo();
    // Both checks come before Detach, so a refused move leaves the tree as it was. A cycle would
    // make a subtree own itself.
    if (newParent == this || newParent->IsChildOf(this))
        throw std::invalid_argument("cannot put \"" + name + "\" under its own descendant");
    if (!parent) throw std::logic_error("a root of the scene has no parent to change");
    // These are computed through the old parent, so they must be read before the move.
    const Vec2 worldPosition = WorldPosition();
    const Vec2 worldScale = WorldScale();
    const float worldRotation = WorldRotation();
    auto self = Detach();
    parent = newParent;
    newParent->children.push_back(std::move(self));
    if (keepWorld) {
        const Vec2 parentScale = newParent->WorldScale();
        // A world scale of 2 under a parent of scale 4 needs a local 0.5. An axis the parent
        // scales to 0 cannot be divided out and gets 1.
        localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : 1,
                      parentScale.y != 0 ? worldScale.y / parentScale.y : 1};
        const float parentRotation = newParent->WorldRotation();
        // A parent mirrored on one axis reverses its child's turn, as in WorldRotation. With the
        // parent at 30 and 50 wanted, the local value is -20, and 30 - (-20) gives 50 again.
        localRotation =
            parentScale.x * parentScale.y < 0 ? parentRotation - worldRotation : worldRotation - parentRotation;
        SetWorldPosition(worldPosition);
    }
    RefreshActive();
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return int(i);
    return 0;
}

// The index is the node's final place, clamped to the list: in A B C D, moving A to 2 leaves B C D
// after the erase and then B C A D.
void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    const int from = SiblingIndex();
    index = std::clamp(index, 0, int(siblings.size()) - 1);
    if (from == index) return;
    auto self = std::move(siblings[size_t(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(self));
}

// Looks at strict ancestors only, so a node is not a child of itself; SetParent tests that case
// separately.
bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = parent; n; n = n->parent)
        if (n == ancestor) return true;
    return false;
}

// Walks one name at a time and takes the first child that matches and is not being destroyed,
// without trying later namesakes if the rest of the path fails. Empty parts are skipped, so "a//b"
// equals "a/b", and an empty path gives the node itself.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty() && node) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (const auto& child : node->children)
            if (child->name == part && !child->destroyRequested) {
                next = child.get();
                break;
            }
        node = next;
    }
    return const_cast<Node*>(node);
}

Node& Node::Require(std::string_view path) const {
    if (Node* found = Find(path)) return *found;
    throw std::runtime_error("no child \"" + std::string(path) + "\" under \"" + Path() + "\"");
}

// The root's name is left out unless the node is the root, so title under menu under the root
// gives "menu/title", which Find accepts when called on the root.
std::string Node::Path() const {
    if (!parent) return name;
    std::string path = name;
    for (const Node* n = parent; n && n->parent; n = n->parent) path.insert(0, n->name + "/");
    return path;
}

void Node::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActive();
}

void Node::RefreshActive() {
    const bool should = activeSelf && parent && parent->activeInHierarchy && !destroyRequested;
    if (should == activeInHierarchy) return;
    // The flag changes before any callback runs, so a component attached during one is activated
    // by Attach itself and need not be in the snapshot.
    activeInHierarchy = should;
    // Callbacks may add or destroy components, which would upset a walk over the vector itself. A
    // Ref to one that has died gives null and is passed over.
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(components.size());
    for (const auto& c : components) snapshot.emplace_back(c.get());
    for (auto& ref : snapshot) {
        if (activeInHierarchy != should) return;  // a callback changed it again; that call did the rest
        if (Component* c = ref.Get()) should ? scene->Activate(*c) : scene->Deactivate(*c);
    }
    std::vector<Ref<Node>> kids;
    kids.reserve(children.size());
    for (const auto& child : children) kids.emplace_back(child.get());
    for (auto& ref : kids) {
        if (activeInHierarchy != should) return;
        // A child that a callback moved elsewhere was already refreshed by SetParent.
        if (Node* child = ref.Get(); child && child->parent == this) child->RefreshActive();
    }
}

void Node::Destroy() {
    if (destroyRequested) return;
    scene->QueueDestroy(*this);
}

// The anchors take a share of the parent and sizeDelta adds to it: anchors 0 to 1 in a parent 400
// wide with a delta of -20 give 380. With equal anchors the size is sizeDelta alone.
Vec2 Node::Size() const {
    if (!parent) return sizeDelta;
    return (anchorMax - anchorMin) * parent->Size() + sizeDelta;
}

// Only sizeDelta moves, by the difference: going from 380 to 300 turns a delta of -20 into -100.
void Node::SetSize(Vec2 size) { sizeDelta += size - Size(); }

// The pivot is the origin: a size of 100 by 50 with pivot 0.5, 0.5 starts at -50, -25.
Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 Node::LocalPosition() const {
    if (!parent) return anchoredPosition;
    const Rect parentRect = parent->LocalRect();
    const Vec2 parentSize{parentRect.w, parentRect.h};
    const Vec2 anchorLow = parentRect.Min() + anchorMin * parentSize;
    // The point that anchoredPosition is measured from lies between the anchors, at the pivot's
    // fraction. In a parent 400 wide with pivot 0.5, anchors 0.25 and 0.75 and an own pivot of 0.5
    // give -100 + 100 = 0, the parent's pivot.
    const Vec2 reference = anchorLow + (anchorMax - anchorMin) * parentSize * pivot;
    return reference + anchoredPosition;
}

void Node::SetLocalPosition(Vec2 position) { anchoredPosition += position - LocalPosition(); }

Vec2 Node::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

Vec2 Node::WorldPosition() const { return parent ? parent->LocalToWorld(LocalPosition()) : anchoredPosition; }

void Node::SetWorldPosition(Vec2 position) { SetLocalPosition(parent ? parent->WorldToLocal(position) : position); }

float Node::WorldRotation() const {
    if (!parent) return localRotation;
    const Vec2 s = parent->WorldScale();
    return parent->WorldRotation() + (s.x * s.y < 0 ? -localRotation : localRotation);
}

// Scales, then rotates, then shifts; WorldToLocal undoes these in the opposite order.
Vec2 Node::LocalToWorld(Vec2 local) const { return WorldPosition() + Rotated(local * WorldScale(), WorldRotation()); }

Vec2 Node::WorldToLocal(Vec2 world) const {
    const Vec2 scale = WorldScale();
    const Vec2 offset = Rotated(world - WorldPosition(), -WorldRotation());
    // An axis scaled to 0 has lost its coordinate, so it comes back as 0.
    return {scale.x != 0 ? offset.x / scale.x : 0, scale.y != 0 ? offset.y / scale.y : 0};
}

// Applies scale but not rotation. A negative scale would give a negative extent, so the rectangle
// is turned round: x 10 with width -100 becomes x -90 with width 100.
Rect Node::WorldRect() const {
    const Rect local = LocalRect();
    const Vec2 scale = WorldScale();
    const Vec2 origin = WorldPosition();
    Rect r{origin.x + local.x * scale.x, origin.y + local.y * scale.y, local.w * scale.x, local.h * scale.y};
    if (r.w < 0) r = {r.x + r.w, r.y, -r.w, r.h};
    if (r.h < 0) r = {r.x, r.y + r.h, r.w, -r.h};
    return r;
}

void Node::SetAnchorsKeepingRect(Vec2 min, Vec2 max) {
    // Position and size depend on the anchors, so both are read before these change and then
    // restored through the offsets.
    const Vec2 position = LocalPosition();
    const Vec2 size = Size();
    anchorMin = min;
    anchorMax = max;
    SetSize(size);
    SetLocalPosition(position);
}

Component* Node::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

void Node::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    Component* raw = component.get();
    components.push_back(std::move(component));
    // The owner is already set and the node already holds the component when its callbacks can
    // run. On an inactive node it waits for RefreshActive.
    if (activeInHierarchy) scene->Activate(*raw);
}

void Node::DestroyComponent(Component* component) {
    if (component && component->owner) component->owner->scene->QueueDestroy(*component);
}

// Builds the copy without activating anything, so no callback sees it half made. Nodes and
// components being destroyed are left out, and each copied component is paired with its original
// for the remapping in Clone.
Node* Node::CloneInto(Node* newParent, RefRemap& remap,
                      std::vector<std::pair<Component*, const Component*>>& pairs) const {
    auto copy = std::unique_ptr<Node>(new Node(*scene, name));
    Node* raw = copy.get();
    raw->anchorMin = anchorMin;
    raw->anchorMax = anchorMax;
    raw->pivot = pivot;
    raw->anchoredPosition = anchoredPosition;
    raw->sizeDelta = sizeDelta;
    raw->localScale = localScale;
    raw->localRotation = localRotation;
    raw->activeSelf = activeSelf;
    raw->parent = newParent;
    remap.Add(*this, *raw);
    for (const auto& c : components) {
        if (c->destroyRequested) continue;
        auto cc = c->CloneComponent();
        cc->owner = raw;
        remap.Add(*c, *cc);
        pairs.emplace_back(cc.get(), c.get());
        raw->components.push_back(std::move(cc));
    }
    for (const auto& child : children)
        if (!child->destroyRequested) child->CloneInto(raw, remap, pairs);
    if (!newParent) return copy.release();  // the caller adopts the top of the copy
    newParent->children.push_back(std::move(copy));
    return raw;
}

Node* Node::Clone(Node* newParent, bool keepWorld) const {
    RefRemap remap;
    std::vector<std::pair<Component*, const Component*>> pairs;
    Node* copy = CloneInto(nullptr, remap, pairs);
    // Owns the copy until a parent takes it, so an exception while remapping frees it.
    std::unique_ptr<Node> owned(copy);
    // Remapping waits for the whole subtree, since a component may refer to a node copied after
    // it. References to objects outside the subtree stay as they are.
    for (auto& [clone, original] : pairs) clone->RemapRefs(remap);
    Node* home = newParent ? newParent : &scene->Limbo();
    copy->parent = home;
    home->children.push_back(std::move(owned));
    if (keepWorld) {
        const Vec2 hs = home->WorldScale();
        copy->localScale = {hs.x != 0 ? WorldScale().x / hs.x : 1, hs.y != 0 ? WorldScale().y / hs.y : 1};
        const float hr = home->WorldRotation();
        copy->localRotation = hs.x * hs.y < 0 ? hr - WorldRotation() : WorldRotation() - hr;
        copy->SetWorldPosition(WorldPosition());
    }
    // Activation comes last, so callbacks find the references, parent and placement already set.
    copy->RefreshActive();
    return copy;
}

void Node::StartRoutine(Routine routine, std::string routineName) {
    routines.emplace_back(std::move(routineName), std::move(routine));
    auto entry = std::prev(routines.end());
    scene->WatchRoutines(*this);
    // It runs at once up to its first wait, as a caller expects of a routine it starts.
    Ref<Node> self(this);
    // The first step may destroy this node or stop its routines, and then entry must not be
    // touched. The Ref shows the first case and a changed epoch the second; otherwise a routine
    // that failed or finished is removed at once.
    const uint32_t epoch = routineEpoch;
    const bool ok = Guarded(entry->first, [&] { entry->second.Step(); });
    if (self && routineEpoch == epoch && (!ok || entry->second.Done())) routines.erase(entry);
}

void Node::StopAllRoutines() {
    // Tells a StartRoutine still in its first step that its entry has left the list. The list goes
    // to the scene instead of being cleared here, because the caller may be one of those routines,
    // still running.
    ++routineEpoch;
    scene->RetireRoutines(routines);
}

}  // namespace engine
