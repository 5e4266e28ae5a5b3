// The persistent routine runner: routines of the game logic that must outlive the page that starts them.
#pragma once

#include <cstdint>
#include <map>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace HotfixHost {

class Updateable final : public engine::ComponentOf<Updateable> {
  public:
    using Handle = int64_t;

    Updateable() = default;
    // A copy runs none of the original's routines.
    Updateable(const Updateable& other) : ComponentOf(other) {}

    static engine::Ref<Updateable> mSingleton;

    // Replaces any object "Updateable" by a new one that survives scene loads.
    static void Attach();
    // Without a runner, both raise a not-initialised error naming Updateable.
    static Handle RunRoutine(engine::Routine routine);
    static void CloseRoutine(Handle handle);

    void Update() override;
    // The soonest wait of its routines.
    double NextFrameDue() const override;

  private:
    std::map<Handle, engine::Routine> routines;
    Handle last = 0;
};

}  // namespace HotfixHost
