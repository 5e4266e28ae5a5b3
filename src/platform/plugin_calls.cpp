/*
 * Lets code call objects by method name with loosely typed arguments, create them by class name,
 * and queue messages to named scene objects. Methods and factories check their arguments through
 * the accessors here, which throw CallError on a mismatch. Objects, the registry and the message
 * queue each guard their tables with a lock of their own, held only for the lookup or change, so
 * that foreign code runs without it. Messages wait in the queue until Deliver is called.
 */
#include "platform/plugin_calls.h"

#include <fmt/format.h>

#include "platform/frame_wake.h"
#include "platform/log.h"

namespace platform::plugins {
namespace {

// The index counts from zero but the messages count from one: index 2 with two arguments given
// reads "argument 3 is missing; 2 were given". The reference points into `arguments` and lasts no
// longer than they do.
template <class T>
const T& Argument(const Arguments& arguments, size_t index, const char* kind) {
    if (index >= arguments.size()) {
        throw CallError(fmt::format("argument {} is missing; {} were given", index + 1, arguments.size()));
    }
    const auto* value = std::get_if<T>(&arguments[index]);
    if (!value) throw CallError(fmt::format("argument {} must be {}", index + 1, kind));
    return *value;
}

}  // namespace

// A method defined again replaces the earlier one. Returning the object lets definitions be
// chained.
Object& Object::Define(std::string method, Method body) {
    std::lock_guard guard(lock);
    methods.insert_or_assign(std::move(method), std::move(body));
    return *this;
}

bool Object::Has(std::string_view method) const {
    std::lock_guard guard(lock);
    return methods.find(method) != methods.end();
}

void Object::Call(std::string_view method, const Arguments& arguments) const {
    Method body;
    {
        std::lock_guard guard(lock);
        const auto at = methods.find(method);
        if (at == methods.end()) throw CallError(fmt::format("{} has no method {}", className, method));
        body = at->second;  // a copy: the method may redefine itself
    }
    // Runs after the lock is released, so a method may call or define others on the same object.
    // What it throws passes to the caller.
    body(arguments);
}

const std::string& TextAt(const Arguments& arguments, size_t index) {
    return Argument<std::string>(arguments, index, "a text");
}

const StringMap& MapAt(const Arguments& arguments, size_t index) {
    return Argument<StringMap>(arguments, index, "a map of texts");
}

std::shared_ptr<Object> ObjectAt(const Arguments& arguments, size_t index) {
    // An explicit empty value stands for a null object, while an argument that is not there at all
    // still throws.
    if (index < arguments.size() && std::holds_alternative<std::monostate>(arguments[index])) return nullptr;
    return Argument<std::shared_ptr<Object>>(arguments, index, "an object");
}

std::shared_ptr<Object> HostObject() {
    // Made on the first call and shared by later ones, so methods defined on it are seen by
    // whoever asks for it.
    static const auto host = std::make_shared<Object>("dorvan.Host");
    return host;
}

Registry& Registry::Instance() {
    static Registry registry;
    return registry;
}

void Registry::Register(std::string className, Factory factory) {
    std::lock_guard guard(lock);
    factories.insert_or_assign(std::move(className), std::move(factory));
}

void Registry::Unregister(std::string_view className) {
    std::lock_guard guard(lock);
    // Looks the name up first because erase by key would need a std::string; an unknown class is
    // ignored.
    if (const auto at = factories.find(className); at != factories.end()) factories.erase(at);
}

bool Registry::Has(std::string_view className) const {
    std::lock_guard guard(lock);
    return factories.find(className) != factories.end();
}

std::shared_ptr<Object> Registry::Create(std::string_view className, const Arguments& arguments) const {
    Factory factory;
    {
        std::lock_guard guard(lock);
        const auto at = factories.find(className);
        if (at == factories.end()) throw CallError(fmt::format("no class {}", className));
        factory = at->second;
    }
    // The factory is a copy run outside the lock, so it may itself register or create classes, and
    // unregistering its class meanwhile does not pull it away.
    auto object = factory(arguments);
    if (!object) throw CallError(fmt::format("class {} made no object", className));
    return object;
}

SceneMessages& SceneMessages::Instance() {
    static SceneMessages messages;
    return messages;
}

void SceneMessages::Send(std::string objectName, std::string method, std::string argument) {
    {
        std::lock_guard guard(lock);
        queue.push_back({std::move(objectName), std::move(method), std::move(argument)});
    }
    // The message is queued before the wake, so a loop that wakes up finds it, and the lock is
    // already free by then.
    WakeFrameLoop();
}

void SceneMessages::SetReceiver(std::string objectName, std::shared_ptr<Object> receiver) {
    std::lock_guard guard(lock);
    receivers.insert_or_assign(std::move(objectName), std::move(receiver));
}

void SceneMessages::RemoveReceiver(std::string_view objectName) {
    std::lock_guard guard(lock);
    if (const auto at = receivers.find(objectName); at != receivers.end()) receivers.erase(at);
}

size_t SceneMessages::Deliver() {
    std::deque<Message> due;
    {
        std::lock_guard guard(lock);
        // Takes the whole queue at once. A message sent by a receiver during delivery lands in the
        // emptied queue and waits for the next call, so two objects that keep answering each other
        // cannot hold this loop forever.
        due.swap(queue);
    }
    size_t handled = 0;
    for (const auto& message : due) {
        std::shared_ptr<Object> receiver;
        {
            // Looked up anew for each message, so a receiver removed while an earlier one was
            // handled gets nothing more. The shared pointer keeps it alive through its own call.
            std::lock_guard guard(lock);
            if (const auto at = receivers.find(message.objectName); at != receivers.end()) receiver = at->second;
        }
        if (!receiver) {
            log::Warning("message {} for scene object {} dropped: no such object", message.method, message.objectName);
            continue;
        }
        // Asked beforehand so that a missing method is logged as a dropped message; Call would
        // throw, and it would be logged as a failure.
        if (!receiver->Has(message.method)) {
            log::Warning("message {} for scene object {} dropped: it has no such method", message.method,
                         message.objectName);
            continue;
        }
        try {
            receiver->Call(message.method, {message.argument});
            // Counted only once the call has returned: of three messages, one without a receiver
            // and one that throws, the result is 1. The exception is logged and the next message
            // still gets its turn.
            ++handled;
        } catch (const std::exception& e) {
            log::Error("message {} for scene object {} failed: {}", message.method, message.objectName, e.what());
        }
    }
    return handled;
}

}  // namespace platform::plugins
