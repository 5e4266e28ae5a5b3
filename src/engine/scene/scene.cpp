/*
 * Drives component callbacks, node routines, deferred destruction and scene changes. Activate
 * wakes and enables a component, listing it in live and queuing its Start; once RunStarts has
 * marked it started, the update passes and broadcasts reach it through ForEachLive. Destruction
 * requests wait in two queues until EndFrame drains them and, last of all, makes a pending scene
 * change. The lists hold Refs, so an entry whose object has been freed reads as null and is
 * skipped.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <stdexcept>

#include "platform/log.h"

namespace engine {
namespace {
Scene* current = nullptr;

std::string Label(const Component& c, const char* moment) {
    return c.TypeName() + "." + moment + " on \"" + c.GetNode().Path() + "\"";
}
}  // namespace

Scene* Scene::Current() { return current; }

Scene::Scene() : previous(current) {
    current = this;
    auto makeRoot = [this](const char* name, bool active) {
        // Node's constructor is private and open to Scene as a friend, which make_unique is not.
        auto root = std::unique_ptr<Node>(new Node(*this, name));
        root->anchorMin = root->anchorMax = root->pivot = {0, 0};
        root->sizeDelta = kCanvasSize;
        root->activeSelf = active;
        root->activeInHierarchy = active;
        return root;
    };
    sceneRoot = makeRoot("scene", true);
    persistentRoot = makeRoot("persistent", true);
    limbo = makeRoot("limbo", false);
}

Scene::~Scene() {
    // The callbacks for all three trees run before any tree is freed, so an OnDestroy can still
    // reach nodes under another root.
    for (Node* root : {sceneRoot.get(), persistentRoot.get(), limbo.get()})
        for (Node* child : root->Children()) CallDestroyCallbacks(*child);
    sceneRoot.reset();
    persistentRoot.reset();
    limbo.reset();
    // A scene made later and still current keeps its place.
    if (current == this) current = previous;
}

void Scene::Activate(Component& c) {
    if (!c.awoken) {
        c.awoken = true;
        live.emplace_back(&c);
        GuardedLazy([&] { return Label(c, "Awake"); }, [&] { c.Awake(); });
    }
    // Read after Awake has run, so a component that disabled itself or asked for its destruction
    // there gets no OnEnable.
    if (c.enabled && !c.enableCalled && !c.destroyRequested && c.owner->ActiveInHierarchy()) {
        c.enableCalled = true;
        GuardedLazy([&] { return Label(c, "OnEnable"); }, [&] { c.OnEnable(); });
        // Disabling and enabling again before the first Start queues the component twice;
        // RunStarts skips the second entry because started is set by then.
        if (!c.started) toStart.emplace_back(&c);
    }
}

void Scene::Deactivate(Component& c) {
    if (!c.enableCalled) return;
    // Cleared before the callback, so a nested Deactivate from OnDisable returns at once.
    c.enableCalled = false;
    GuardedLazy([&] { return Label(c, "OnDisable"); }, [&] { c.OnDisable(); });
}

void Scene::RunStarts() {
    // Components enabled by a Start wait for the next frame's turn, as they would in an update.
    auto batch = std::move(toStart);
    toStart.clear();
    for (auto& ref : batch) {
        Component* c = ref.Get();
        if (!c || c->started) continue;
        // Dropped from the queue with started still false, which makes Activate queue it again.
        if (!c->IsActiveAndEnabled()) continue;  // it starts when it is next enabled
        c->started = true;
        GuardedLazy([&] { return Label(*c, "Start"); }, [&] { c->Start(); });
    }
}

template <class F>
void Scene::ForEachLive(F&& f) {
    // The count is fixed up front, so components woken by a callback wait for the next pass.
    // Indexing, unlike an iterator, survives live growing meanwhile.
    const size_t count = live.size();
    size_t stale = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* c = live[i].Get();
        if (!c) {
            ++stale;
            continue;
        }
        if (c->started && c->IsActiveAndEnabled()) f(*c);
    }
    // Sweeps only when more than 64 entries and over a quarter of the list are stale: 65 stale
    // ones go from a list of 259 (260 > 259) but stay in one of 260.
    if (stale > 64 && stale * 4 > live.size()) std::erase_if(live, [](const Ref<Component>& r) { return !r; });
}

void Scene::RunFixedUpdates() {
    ForEachLive([](Component& c) { GuardedLazy([&] { return Label(c, "FixedUpdate"); }, [&] { c.FixedUpdate(); }); });
}

void Scene::RunUpdates() {
    ForEachLive([](Component& c) { GuardedLazy([&] { return Label(c, "Update"); }, [&] { c.Update(); }); });
}

void Scene::RunLateUpdates() {
    ForEachLive([](Component& c) { GuardedLazy([&] { return Label(c, "LateUpdate"); }, [&] { c.LateUpdate(); }); });
}

void Scene::RunRoutines() {
    // Works on a copy, since a step may change routineOwners; each owner that still has routines
    // is put back below, unless already listed.
    auto owners = routineOwners;
    routineOwners.clear();
    for (auto& ref : owners) {
        Node* node = ref.Get();
        if (!node || node->routines.empty()) continue;
        bool kept = false;
        for (auto& r : routineOwners) kept = kept || r == ref;
        if (!kept) routineOwners.push_back(ref);
        // Bounds the steps to the routines present now, so one appended by a step waits for the
        // next frame.
        size_t count = node->routines.size();
        const uint32_t epoch = node->routineEpoch;
        for (auto it = node->routines.begin(); count-- > 0 && it != node->routines.end();) {
            auto& [name, routine] = *it;
            const bool ok = Guarded(name, [&routine = routine] { routine.Step(); });
            // Checked before the iterator is touched again, as it may no longer belong to this
            // list, or the node may be gone.
            if (!ref || node->routineEpoch != epoch) break;  // the routines were stopped from inside one
            // A routine that threw is dropped like a finished one.
            it = (!ok || routine.Done()) ? node->routines.erase(it) : std::next(it);
        }
    }
    // Owners whose routines are all finished drop out.
    std::erase_if(routineOwners, [](const Ref<Node>& r) { return !r || r->routines.empty(); });
}

double Scene::NextFrameDue() {
    // A component waiting for its Start is not yet started, so ForEachLive below would not ask it.
    if (!toStart.empty()) return kEveryFrame;
    double soonest = kNoFrameDue;
    for (const auto& ref : routineOwners)
        if (const Node* node = ref.Get())
            for (const auto& [name, routine] : node->routines) soonest = std::min(soonest, routine.Due());
    ForEachLive([&soonest](Component& c) { soonest = std::min(soonest, c.NextFrameDue()); });
    return soonest;
}

void Scene::QueueDestroy(Node& node) {
    node.destroyRequested = true;
    // A node listed twice, or freed with its ancestor first, resolves to null by its later entry.
    nodesToDestroy.emplace_back(&node);
}

void Scene::QueueDestroy(Component& c) {
    if (c.destroyRequested) return;
    c.destroyRequested = true;
    componentsToDestroy.emplace_back(&c);
}

// Goes depth first, so children hear OnDisable and OnDestroy before their parent. Clearing
// enableCalled and awoken keeps a second visit from repeating them; a component that never woke
// hears neither.
void Scene::CallDestroyCallbacks(Node& node) {
    for (auto& child : node.Children()) CallDestroyCallbacks(*child);
    for (auto& c : node.components) {
        if (c->enableCalled) {
            c->enableCalled = false;
            GuardedLazy([&] { return Label(*c, "OnDisable"); }, [&] { c->OnDisable(); });
        }
        if (c->awoken) GuardedLazy([&] { return Label(*c, "OnDestroy"); }, [&] { c->OnDestroy(); });
        c->awoken = false;
    }
    node.activeInHierarchy = false;
}

void Scene::DestroyNow(Node& node) {
    // Must come before Detach, while the node still has its parent and its path.
    CallDestroyCallbacks(node);
    auto owned = node.Detach();  // frees the subtree
}

void Scene::EndFrame() {
    // Destroying may ask for more destruction (an OnDestroy that destroys another node): loop until quiet.
    while (!nodesToDestroy.empty() || !componentsToDestroy.empty()) {
        // Moved out first, so requests made by the callbacks land in the emptied queue and are
        // taken by the next turn of the loop.
        auto components = std::move(componentsToDestroy);
        componentsToDestroy.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            if (c->enableCalled) {
                c->enableCalled = false;
                GuardedLazy([&] { return Label(*c, "OnDisable"); }, [&] { c->OnDisable(); });
            }
            if (c->awoken) GuardedLazy([&] { return Label(*c, "OnDestroy"); }, [&] { c->OnDestroy(); });
            // Looked up again through the ref, as the callbacks may have freed the component.
            if (Node* owner = ref ? c->owner : nullptr)
                std::erase_if(owner->components, [c](const auto& p) { return p.get() == c; });
        }
        auto nodes = std::move(nodesToDestroy);
        nodesToDestroy.clear();
        // A node without a parent is left alone, as there is no child list to detach it from.
        for (auto& ref : nodes)
            if (Node* node = ref.Get(); node && node->parent) DestroyNow(*node);
    }
    retired.clear();
    // Comes after both queues are empty; destruction requested during the change itself waits for
    // the next EndFrame.
    if (pendingIndex >= 0) ChangeScene();
}

void Scene::RegisterScene(int index, std::string name, std::function<void(Scene&)> build) {
    scenes[index] = {std::move(name), std::move(build)};
}

void Scene::LoadScene(int index) {
    if (!scenes.count(index)) throw std::invalid_argument("no scene " + std::to_string(index));
    // Only noted here, so the caller's scene stays intact until EndFrame; of several requests in a
    // frame the last wins.
    pendingIndex = index;
}

void Scene::LoadScene(std::string_view name) {
    for (auto& [index, entry] : scenes)
        if (entry.name == name) return LoadScene(index);
    throw std::invalid_argument("no scene \"" + std::string(name) + "\"");
}

void Scene::ChangeScene() {
    // Cleared before any callback runs, so a LoadScene made while unloading or building is kept
    // for the next EndFrame.
    const int index = std::exchange(pendingIndex, -1);
    const std::string oldName = activeName;
    if (activeIndex >= 0) {
        // Only sceneRoot is emptied; nodes under the persistent and limbo roots outlive the
        // change.
        for (Node* child : sceneRoot->Children()) DestroyNow(*child);
        sceneUnloaded.Invoke(oldName);
    }
    activeIndex = index;
    activeName = scenes[index].name;
    platform::log::Info("scene \"{}\"", activeName);
    // A copy, so registering this index again from inside the build does not replace the function
    // while it runs.
    auto build = scenes[index].build;
    // If the build throws, the error is logged and the new scene stays active with whatever was
    // built so far.
    Guarded("building scene \"" + activeName + "\"", [&] { build(*this); });
}

void Scene::BroadcastQuit() {
    ForEachLive([](Component& c) {
        GuardedLazy([&] { return Label(c, "OnApplicationQuit"); }, [&] { c.OnApplicationQuit(); });
    });
}
void Scene::BroadcastFocus(bool focused) {
    ForEachLive([&](Component& c) {
        GuardedLazy([&] { return Label(c, "OnApplicationFocus"); }, [&] { c.OnApplicationFocus(focused); });
    });
}
void Scene::BroadcastPause(bool paused) {
    ForEachLive([&](Component& c) {
        GuardedLazy([&] { return Label(c, "OnApplicationPause"); }, [&] { c.OnApplicationPause(paused); });
    });
}

}  // namespace engine
