/*
 * Keeps one mutex-guarded list of rules, which the controls append to and the servers consult
 * request by request. Counted refusals and drops are used up as they are taken, while holds stay
 * until they are released or cleared. The two callbacks given to Connect are copied under the lock
 * and called after it is given up.
 */
#include "wire/faults.h"

#include <algorithm>

namespace sandbox {

void Faults::Refuse(ServerKind server, int32_t requestId, int32_t level, std::string text, int times) {
    std::lock_guard guard(lock);
    rules.push_back({server, requestId, Rule::Kind::Refuse, level, std::move(text), times, std::nullopt});
}

void Faults::Hold(ServerKind server, int32_t requestId) {
    std::lock_guard guard(lock);
    rules.push_back({server, requestId, Rule::Kind::Hold, 0, {}, -1, std::nullopt});
}

void Faults::Hold(ServerKind server, int32_t requestId, double gameSeconds) {
    std::lock_guard guard(lock);
    rules.push_back({server, requestId, Rule::Kind::Hold, 0, {}, -1, gameSeconds});
}

void Faults::Release(ServerKind server, int32_t requestId) {
    std::function<void()> again;
    {
        std::lock_guard guard(lock);
        // Removes all holds on this request, timed and untimed, so one Release undoes several Hold
        // calls.
        std::erase_if(rules, [&](const Rule& rule) {
            return rule.kind == Rule::Kind::Hold && rule.server == server && rule.requestId == requestId;
        });
        again = recheck;
    }
    // The mutex is not recursive: a recheck that asked Holds on this thread while the lock was
    // taken would deadlock.
    if (again) again();
}

void Faults::DropOn(ServerKind server, int32_t requestId) {
    std::lock_guard guard(lock);
    rules.push_back({server, requestId, Rule::Kind::Drop, 0, {}, 1, std::nullopt});
}

void Faults::Drop(ServerKind server) {
    std::function<void(ServerKind)> drop;
    {
        std::lock_guard guard(lock);
        drop = dropper;
    }
    if (drop) drop(server);
}

void Faults::Clear() {
    std::function<void()> again;
    {
        std::lock_guard guard(lock);
        rules.clear();
        again = recheck;
    }
    if (again) again();
}

// The oldest matching rule wins. With times at 2, the first take leaves 1, the second reaches 0
// and erases the rule, and a third finds nothing; a negative count is never lowered.
std::optional<Refusal> Faults::TakeRefusal(ServerKind server, int32_t requestId) {
    std::lock_guard guard(lock);
    for (auto rule = rules.begin(); rule != rules.end(); ++rule) {
        if (rule->kind != Rule::Kind::Refuse || rule->server != server || rule->requestId != requestId) continue;
        Refusal refusal(Fault::Injected, rule->text, rule->level);
        if (rule->times > 0 && --rule->times == 0) rules.erase(rule);
        return refusal;
    }
    return std::nullopt;
}

bool Faults::Holds(ServerKind server, int32_t requestId, double arrived, double now) {
    std::lock_guard guard(lock);
    // One matching hold is enough to keep a request waiting. With holdSeconds at 5 and an arrival
    // at 100, it waits at 104.9 and goes on at 105.
    return std::any_of(rules.begin(), rules.end(), [&](const Rule& rule) {
        return rule.kind == Rule::Kind::Hold && rule.server == server && rule.requestId == requestId &&
               (!rule.holdSeconds || now < arrived + *rule.holdSeconds);
    });
}

bool Faults::TakeDrop(ServerKind server, int32_t requestId) {
    std::lock_guard guard(lock);
    for (auto rule = rules.begin(); rule != rules.end(); ++rule) {
        if (rule->kind != Rule::Kind::Drop || rule->server != server || rule->requestId != requestId) continue;
        rules.erase(rule);
        return true;
    }
    return false;
}

void Faults::Connect(std::function<void(ServerKind)> drop, std::function<void()> again) {
    std::lock_guard guard(lock);
    dropper = std::move(drop);
    recheck = std::move(again);
}

}  // namespace sandbox
