// The calls up the house. A lower folder owns a seam and a higher one fills it when the game is composed at start-up;
// a seam still empty when it is called is a missing wiring, written to the log as an error, never a quiet nothing.
// Every seam is listed by name, so that a test of the game's composition can see that all of them are filled.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace toolkit {

// Lists a seam: its name and a check that gives the names of its calls still empty (none when all are filled). It
// returns true, so that a constant at file scope can declare the seam as the library starts.
bool DeclareSeam(std::string name, std::function<std::vector<std::string>()> emptyCalls);
// The calls of every listed seam that nobody filled, as "Seam.call" (or the seam's own name for a single call).
std::vector<std::string> EmptySeams();
// The calls among these that are not filled, each named "seam.call": a seam of several calls checks itself with it.
std::vector<std::string> EmptyOf(std::string_view seam, std::initializer_list<std::pair<const char*, bool>> calls);
// Writes the error of a call through an empty seam.
void ReportEmptySeam(std::string_view call);

// Calls a hook of a seam, or reports it and gives the result's default when it is empty. The hook is copied first:
// the call may fill the seam again.
template <class R, class... Params, class... Args>
R CallSeam(std::string_view call, const std::function<R(Params...)>& hook, Args&&... args) {
    const auto run = hook;
    if (run) return run(std::forward<Args>(args)...);
    ReportEmptySeam(call);
    if constexpr (!std::is_void_v<R>) return R{};
}

// A seam of one call, listed under its name when it is made.
template <class Signature>
class Seam;

template <class R, class... Params>
class Seam<R(Params...)> {
  public:
    using Function = std::function<R(Params...)>;

    explicit Seam(const char* name) : name(name) {
        DeclareSeam(name, [this]() -> std::vector<std::string> {
            if (fill) return {};
            return {this->name};
        });
    }
    Seam(const Seam&) = delete;
    Seam& operator=(const Seam&) = delete;

    Seam& operator=(Function function) {
        fill = std::move(function);
        return *this;
    }
    explicit operator bool() const { return bool(fill); }

    template <class... Args>
    R operator()(Args&&... args) const {
        return CallSeam(name, fill, std::forward<Args>(args)...);
    }

  private:
    const char* name;
    Function fill;
};

}  // namespace toolkit
