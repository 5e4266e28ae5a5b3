// Calls to and from plug-ins by class and method name: objects made by class name, methods called by name with
// texts, text maps and objects, and messages from plug-ins to named scene objects.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::plugins {

class Object;
using StringMap = std::map<std::string, std::string>;
using Value = std::variant<std::monostate, std::string, StringMap, std::shared_ptr<Object>>;
using Arguments = std::vector<Value>;

// An unknown class or method, or arguments of the wrong number or kind.
class CallError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// An object whose methods are reached by name: a native stand-in for a plug-in class, or a proxy through which a
// plug-in calls back into the game (its listener interface). Methods run on the calling thread; safe to call from
// several threads, each method being as thread-safe as its body.
class Object {
  public:
    using Method = std::function<void(const Arguments&)>;

    explicit Object(std::string className) : className(std::move(className)) {}
    const std::string& ClassName() const { return className; }

    // Defines or replaces a method; returns the object so that definitions chain.
    Object& Define(std::string method, Method body);
    bool Has(std::string_view method) const;
    // Calls a method; throws CallError when there is none of that name. What the method throws passes through.
    void Call(std::string_view method, const Arguments& arguments = {}) const;

  private:
    std::string className;
    mutable std::mutex lock;
    std::map<std::string, Method, std::less<>> methods;
};

// Readers of arguments, throwing CallError that names the position and the kind expected.
const std::string& TextAt(const Arguments& arguments, size_t index);
const StringMap& MapAt(const Arguments& arguments, size_t index);
std::shared_ptr<Object> ObjectAt(const Arguments& arguments, size_t index);  // null stays null

// The object that stands for the hosting program itself, which plug-ins are given when they start.
std::shared_ptr<Object> HostObject();

// The classes that can be made by name, as a class loader would find them.
class Registry {
  public:
    using Factory = std::function<std::shared_ptr<Object>(const Arguments&)>;

    static Registry& Instance();

    void Register(std::string className, Factory factory);  // replaces an earlier registration
    void Unregister(std::string_view className);
    bool Has(std::string_view className) const;
    // Makes an object of the class; throws CallError when no class of that name is registered.
    std::shared_ptr<Object> Create(std::string_view className, const Arguments& arguments = {}) const;

  private:
    mutable std::mutex lock;
    std::map<std::string, Factory, std::less<>> factories;
};

// Messages from plug-ins to scene objects by name: a plug-in sends from any thread, and the main thread hands each
// message, in order, to the method of that name on the receiver registered under the object's name, with the one text.
class SceneMessages {
  public:
    static SceneMessages& Instance();

    void Send(std::string objectName, std::string method, std::string argument);  // any thread
    void SetReceiver(std::string objectName, std::shared_ptr<Object> receiver);   // replaces an earlier one
    void RemoveReceiver(std::string_view objectName);
    // Main thread, once a frame: delivers the messages sent before this call. A message for no receiver or no method
    // is logged and dropped, a method that throws is logged; neither stops the others. Returns how many were handled.
    size_t Deliver();

  private:
    struct Message {
        std::string objectName, method, argument;
    };
    std::mutex lock;
    std::deque<Message> queue;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> receivers;
};

}  // namespace platform::plugins
