/*
 * Collects the stops and hands them out sorted by order. Add turns a bad stop into a line of text
 * and returns false, and Ordered later throws all those lines as one message, so a single refusal
 * holds up the whole walk even though the good stops were kept.
 */
#include "stop_registry.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace tour {
namespace {

bool GoodName(const std::string& name) {
    return !name.empty() && name.front() != '-' && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

std::string Describe(const Stop& stop) {
    return std::to_string(stop.order) + " \"" + stop.name + "\" (" +
           std::filesystem::path(stop.file).filename().string() + ")";
}

}  // namespace

// Built on the first call, so it is ready for a registration in another file whichever file's
// statics are made first.
StopRegistry& StopRegistry::Global() {
    static StopRegistry registry;
    return registry;
}

bool StopRegistry::Add(Stop stop) {
    std::string refusal;
    if (!GoodName(stop.name))
        refusal = "stop " + Describe(stop) + ": a name is lower-case letters, digits and dashes";
    else if (stop.order <= 0)
        refusal = "stop " + Describe(stop) + ": the order must be above 0";
    else if (!stop.play)
        refusal = "stop " + Describe(stop) + ": nothing to play";
    // Only the first reason is recorded for a stop. Refused stops are not in this list, so their
    // order and name stay free for later ones.
    for (const auto& kept : stops) {
        if (!refusal.empty()) break;
        if (kept.order == stop.order)
            refusal = "stop " + Describe(stop) + " takes the order of " + Describe(kept);
        else if (kept.name == stop.name)
            refusal = "stop " + Describe(stop) + " takes the name of " + Describe(kept);
    }
    if (!refusal.empty()) {
        refusals.push_back(std::move(refusal));
        return false;
    }
    stops.push_back(std::move(stop));
    return true;
}

std::vector<Stop> StopRegistry::Ordered() const {
    if (!refusals.empty()) {
        std::string all;
        for (const auto& refusal : refusals) all += (all.empty() ? "" : "\n") + refusal;
        throw std::invalid_argument(all);
    }
    // Sorts a copy, as the method is const. Add admits no equal orders, so the result is
    // unambiguous.
    auto ordered = stops;
    std::sort(ordered.begin(), ordered.end(), [](const Stop& a, const Stop& b) { return a.order < b.order; });
    return ordered;
}

}  // namespace tour
