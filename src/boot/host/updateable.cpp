/*
 * Runs routines one step per Update on a node kept across scene changes, so they can outlive the
 * scene that started them. Attach has to come first: RunRoutine and CloseRoutine reach the current
 * runner through mSingleton and throw without one. A routine leaves the runner when it finishes,
 * throws or is closed.
 */
#include "boot/host/updateable.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "platform/log.h"

namespace HotfixHost {

engine::Ref<Updateable> Updateable::mSingleton;

namespace {

Updateable& Runner() {
    auto* runner = Updateable::mSingleton.Get();
    if (!runner) throw std::logic_error("Updateable is not initialised");
    return *runner;
}

void DestroyNamed(engine::Node& parent) {
    for (auto* child : parent.Children()) {
        if (child->name != "Updateable") continue;
        // Destruction waits for the end of the frame; renamed, the old one is already out of the way.
        child->name = "Updateable (destroyed)";
        child->Destroy();
    }
}

}  // namespace

// Routines held by an earlier runner are not carried over to the new one.
void Updateable::Attach() {
    auto* scene = engine::Scene::Current();
    DestroyNamed(scene->Root());
    DestroyNamed(scene->PersistentRoot());
    auto* node = engine::Node::Create("Updateable", &scene->Root());
    mSingleton = node->AddComponent<Updateable>();
    scene->KeepAcrossScenes(*node);
}

Updateable::Handle Updateable::RunRoutine(engine::Routine routine) {
    auto& runner = Runner();
    const Handle handle = ++runner.last;
    runner.routines.emplace(handle, std::move(routine));
    return handle;
}

void Updateable::CloseRoutine(Handle handle) { Runner().routines.erase(handle); }

// The earliest due time among the routines, or kNoFrameDue when there are none.
double Updateable::NextFrameDue() const {
    double soonest = engine::kNoFrameDue;
    for (const auto& [handle, routine] : routines) soonest = std::min(soonest, routine.Due());
    return soonest;
}

void Updateable::Update() {
    // A routine may start or close others while it steps, which would upset a loop over routines
    // itself, so the handles are copied first. One started during this pass waits for the next
    // Update.
    std::vector<Handle> handles;
    for (const auto& [handle, _] : routines) handles.push_back(handle);
    for (Handle handle : handles) {
        auto found = routines.find(handle);
        if (found == routines.end()) continue;  // closed by an earlier routine of this frame
        try {
            found->second.Step();
        } catch (const std::exception& e) {
            platform::log::Error("Updateable: a routine failed: {}", e.what());
            routines.erase(handle);
            continue;
        }
        if (auto again = routines.find(handle); again != routines.end() && again->second.Done()) routines.erase(again);
    }
}

}  // namespace HotfixHost
