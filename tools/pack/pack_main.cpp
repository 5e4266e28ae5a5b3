// dorvan-pack: builds the shipped content.
//   dorvan-pack package NAME LIST OUT   one package from a list of "entry<TAB>file" lines
//   dorvan-pack manifest SHIPPED PACKAGE...   UpdateManifest.txt and the index package for the built packages
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "bundle.h"
#include "file_output.h"
#include "manifest.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: dorvan-pack package NAME LIST OUT\n"
                 "       dorvan-pack manifest SHIPPED PACKAGE...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 4 && args[0] == "package") {
            pack::ReplaceFile(args[3], pack::BuildPackage(args[1], pack::ReadAssetList(args[2])));
            return 0;
        }
        if (args.size() >= 3 && args[0] == "manifest") {
            const std::vector<std::filesystem::path> packages(args.begin() + 2, args.end());
            const auto now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch());
            pack::WriteShippedFiles(args[1], packages, now.count());
            return 0;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dorvan-pack: %s\n", error.what());
        return 1;
    }
    return Usage();
}
