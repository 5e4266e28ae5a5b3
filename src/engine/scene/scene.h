// The scene: the tree of nodes and the order of their lifecycle moments, deferred destruction and scene changes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace engine {

class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene being run; nodes made without a parent belong to it.
    static Scene* Current();

    // The active scene's root: its children are the scene's root objects.
    Node& Root() const { return *sceneRoot; }
    // Objects kept across scene changes live here.
    Node& PersistentRoot() const { return *persistentRoot; }
    // Nodes that are not yet, or no longer, in the scene: always inactive.
    Node& Limbo() const { return *limbo; }
    void KeepAcrossScenes(Node& node) { node.SetParent(persistentRoot.get(), true); }

    // Scenes are built by code, registered by index and name.
    void RegisterScene(int index, std::string name, std::function<void(Scene&)> build);
    // Changes scene at the end of this frame: the old one is unloaded, sceneUnloaded is raised with its name, and the
    // new one is built.
    void LoadScene(int index);
    void LoadScene(std::string_view name);
    int ActiveSceneIndex() const { return activeIndex; }
    const std::string& ActiveSceneName() const { return activeName; }
    Event<const std::string&> sceneUnloaded{"scene unloaded"};

    // The frame's steps, in the order the engine calls them.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunRoutines();
    void RunLateUpdates();
    void EndFrame();  // destroys what was asked, then changes scene when asked
    // The engine's real time at which the scene next needs a frame, though nothing on it moves: the soonest due of the
    // routines of its nodes, of its enabled components in the active tree, and of those still to start.
    double NextFrameDue();

    void BroadcastQuit();
    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);

    // Called by nodes and components.
    void Activate(Component& component);
    void Deactivate(Component& component);
    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);
    void WatchRoutines(Node& node) { routineOwners.emplace_back(&node); }
    // Keeps stopped routines until the end of the frame: one of them may be running now.
    void RetireRoutines(std::list<std::pair<std::string, Routine>>& from) { retired.splice(retired.end(), from); }

  private:
    void DestroyNow(Node& node);
    void CallDestroyCallbacks(Node& node);
    void ChangeScene();
    template <class F>
    void ForEachLive(F&& f);

    std::unique_ptr<Node> sceneRoot, persistentRoot, limbo;
    std::vector<Ref<Component>> live;     // awoken components, in order
    std::vector<Ref<Component>> toStart;  // enabled, waiting for their first update
    std::vector<Ref<Node>> nodesToDestroy;
    std::vector<Ref<Node>> routineOwners;
    std::list<std::pair<std::string, Routine>> retired;
    std::vector<Ref<Component>> componentsToDestroy;
    struct SceneEntry {
        std::string name;
        std::function<void(Scene&)> build;
    };
    std::map<int, SceneEntry> scenes;
    int activeIndex = -1;
    std::string activeName;
    int pendingIndex = -1;
    Scene* previous;
};

}  // namespace engine
