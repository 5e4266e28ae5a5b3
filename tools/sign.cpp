// Signs the game-logic module: the signature covers the module's bytes and the interface id of the host it was
// built for. Makes the key once when the key file is missing.
//   dorvan-sign key KEYFILE PUBLICFILE              writes the public key (64 hexadecimal digits)
//   dorvan-sign sign KEYFILE MODULE SIGNATUREFILE [INTERFACE-ID]
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "boot/host/module_interface.h"
#include "boot/host/script_domain.h"
#include "platform/atomic_file.h"
#include "platform/ed25519.h"

namespace {

std::string Hex(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

void Write(const std::string& file, std::string_view text) {
    if (auto error = platform::WriteFileAtomically(file, text); !error.empty()) throw std::runtime_error(error);
}

platform::crypto::Ed25519PrivateKey KeyAt(const std::string& file) {
    if (auto existing = HotfixHost::ReadPublicKey(file)) return *existing;  // the same 64-digit form
    const auto pair = platform::crypto::Ed25519Generate();
    const std::string text = Hex(pair.privateKey) + "\n";
    Write(file, text);
    ::chmod(file.c_str(), 0600);
    return pair.privateKey;
}

std::vector<uint8_t> ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (args.size() == 3 && args[0] == "key") {
            const auto key = platform::crypto::Ed25519PublicKeyOf(KeyAt(args[1]));
            const std::string text = Hex(key) + "\n";
            Write(args[2], text);
            return 0;
        }
        if ((args.size() == 4 || args.size() == 5) && args[0] == "sign") {
            auto message = ReadAll(args[2]);
            const std::string id = args.size() == 5 ? args[4] : std::string(HotfixHost::kHostInterfaceId);
            message.insert(message.end(), id.begin(), id.end());
            const auto signature = platform::crypto::Ed25519Sign(KeyAt(args[1]), message);
            if (auto error = platform::WriteFileAtomically(args[3], signature); !error.empty())
                throw std::runtime_error(error);
            return 0;
        }
        std::fprintf(stderr, "usage: dorvan-sign key KEYFILE PUBLICFILE | sign KEYFILE MODULE SIGFILE [ID]\n");
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dorvan-sign: %s\n", e.what());
        return 1;
    }
}
