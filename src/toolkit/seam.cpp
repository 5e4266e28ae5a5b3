/*
 * Keeps one process-wide list of declared seams and asks each one's check for its unfilled calls
 * when EmptySeams runs, so the answer reflects that moment.
 */
#include "toolkit/seam.h"

#include "platform/log.h"

namespace toolkit {

namespace {

struct Declared {
    std::string name;
    std::function<std::vector<std::string>()> emptyCalls;
};

// Seams are declared as the libraries start, in whatever order they start.
std::vector<Declared>& Seams() {
    // Built on the first call, so a file-scope constant in another source file can declare a seam
    // before this file's own statics are set up.
    static std::vector<Declared> seams;
    return seams;
}

}  // namespace

bool DeclareSeam(std::string name, std::function<std::vector<std::string>()> emptyCalls) {
    // Entries are never removed, so whatever a check captures must outlive the last EmptySeams
    // call.
    Seams().push_back({std::move(name), std::move(emptyCalls)});
    return true;
}

std::vector<std::string> EmptySeams() {
    std::vector<std::string> empty;
    for (const auto& seam : Seams())
        for (auto& call : seam.emptyCalls()) empty.push_back(std::move(call));
    return empty;
}

std::vector<std::string> EmptyOf(std::string_view seam, std::initializer_list<std::pair<const char*, bool>> calls) {
    std::vector<std::string> empty;
    for (const auto& [call, filled] : calls)
        if (!filled) empty.push_back(std::string(seam) + "." + call);
    return empty;
}

void ReportEmptySeam(std::string_view call) {
    platform::log::Error("{} was called, but the game never filled it", call);
}

}  // namespace toolkit
