/*
 * Keeps the slot table by which a Ref tells a living object from one that is gone. Constructing an
 * Object takes a slot, reusing the last one freed before the table grows; destroying it empties
 * the slot, raises its generation and gives it back, so handles made earlier no longer match.
 * Living objects and event listeners are counted here too, and callbacks that threw are logged.
 */
#include "engine/scene/object.h"

#include <atomic>
#include <vector>

#include "engine/scene/event.h"
#include "platform/log.h"

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
}
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
size_t live = 0;

uint32_t Take(Object* object, uint32_t& generation) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = uint32_t(slots.size());
        slots.push_back({});
    }
    slots[index].object = object;
    generation = slots[index].generation;
    ++live;
    return index;
}

}  // namespace

// generation has no initializer of its own, so the value Take writes through the reference stays.
Object::Object() : slot(Take(this, generation)) {}
Object::Object(const Object&) : slot(Take(this, generation)) {}

Object::~Object() {
    auto& entry = Slots()[slot];
    entry.object = nullptr;
    // Wraps from 4294967295 to 1, as a Ref takes 0 for empty.
    if (++entry.generation == 0) entry.generation = 1;
    FreeSlots().push_back(slot);
    --live;
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
    auto& slots = Slots();
    if (slot >= slots.size()) return nullptr;
    const auto& entry = slots[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

size_t Object::LiveCount() { return live; }

namespace {
std::atomic<size_t> liveEventListeners{0};
}

void detail::CountEventListeners(int change) noexcept {
    // A change of -1 becomes the largest size_t, and the wrapping addition then takes one off.
    liveEventListeners.fetch_add(static_cast<size_t>(change), std::memory_order_relaxed);
}

size_t LiveEventListeners() { return liveEventListeners.load(std::memory_order_relaxed); }

void LogCallbackFailure(std::string_view name, const char* what) noexcept {
    try {
        platform::log::Error("{} failed: {}", name, what);
    } catch (...) {
    }
}

}  // namespace engine
