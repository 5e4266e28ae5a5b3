/*
 * Builds the content folders, module packages and client runs that the boot tests combine. A test
 * copies the shipped files, swaps packages in the copy, saves its manifest and hands the folder to
 * a sandbox before it launches the client against it. The module packages all pass through one
 * writer and differ in their module bytes and in what their signature covers. Client data stays in
 * place between starts within a test, so the stored version can be read or replaced from one run
 * to the next.
 */
#include "boot_fixture.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

#include "boot/host/script_domain.h"
#include "platform/atomic_file.h"
#include "platform/ed25519.h"
#include "platform/package.h"
#include "platform/package_writer.h"
#include "platform/preferences.h"

namespace boottest {

// A file that cannot be read gives an empty vector, just as an empty file does.
std::vector<uint8_t> ReadBytes(const fs::path& file) {
    return platform::ReadFileBytes(file).value_or(std::vector<uint8_t>{});
}

// Parses the file anew on each call, so a caller may change its copy freely; a manifest that does
// not parse throws with the parser's reason.
HotfixHost::UpdateManifest ShippedManifest() {
    const auto bytes = ReadBytes(fs::path(DORVAN_SHIPPED) / "UpdateManifest.txt");
    auto parsed = HotfixHost::ParseManifest(std::string(bytes.begin(), bytes.end()));
    if (!parsed.manifest) throw std::runtime_error("shipped manifest: " + parsed.error);
    return *parsed.manifest;
}

// Hash, CRC and size are taken from the very bytes written, so entry and package agree. A known
// name keeps its place in the list and a new one goes to the end. The manifest changes in memory
// only, until Save.
void Content::Put(const std::string& name, const std::vector<uint8_t>& bytes) {
    platform::WriteFileAtomically(folder / "AssetBundles" / name, bytes);
    HotfixHost::UpdateItem item{name, platform::ContentHash(bytes), platform::ContentCrc(bytes), int64_t(bytes.size())};
    for (auto& existing : manifest.Items)
        if (existing.Name == name) {
            existing = item;
            return;
        }
    manifest.Items.push_back(item);
}

void Content::Save() const { platform::WriteFileAtomically(folder / "UpdateManifest.txt", manifest.ToJson()); }

// The copy is saved once here and can be served as it is; a later Put needs another Save. A delta
// of 0 keeps the shipped version, and 1 makes an update one version higher.
Content CopyShipped(const fs::path& folder, int versionDelta) {
    fs::create_directories(folder);
    fs::copy(DORVAN_SHIPPED, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Content content{folder, ShippedManifest()};
    content.manifest.Version += versionDelta;
    content.Save();
    return content;
}

Content NewerWithAnExtraPackage(const fs::path& folder, int versionDelta) {
    auto newer = CopyShipped(folder, versionDelta);
    newer.Put("scripts_p", SecondModulePackage());
    platform::PackageWriter extra("extra_p");
    extra.Add("extra_p/note.txt", "a package new in this update");
    newer.Put("extra_p", extra.Finish());
    newer.Save();
    return newer;
}

namespace {

// Pairs module and signature without checking that they match, which lets callers build packages
// that must be refused.
std::vector<uint8_t> ModulePackage(std::vector<uint8_t> module, std::vector<uint8_t> signature) {
    platform::PackageWriter writer("scripts_p");
    writer.Add("scripts_p/scripts.bytes", std::move(module), platform::PackageWriter::Storage::Store);
    writer.Add("scripts_p/scripts.sig", std::move(signature), platform::PackageWriter::Storage::Store);
    return writer.Finish();
}

platform::crypto::Ed25519PrivateKey BuildKey() {
    auto key = HotfixHost::ReadPublicKey(DORVAN_MODULE_KEY);  // the same 64-digit form
    if (!key) throw std::runtime_error("no module key in the build folder");
    return *key;
}

}  // namespace

std::vector<uint8_t> SecondModulePackage() {
    return ModulePackage(ReadBytes(DORVAN_SECOND_MODULE), ReadBytes(std::string(DORVAN_SECOND_MODULE_SIGNATURE)));
}

std::vector<uint8_t> AlteredModulePackage() {
    auto module = ReadBytes(DORVAN_SECOND_MODULE);
    // Flips a single bit of the middle byte: a module of 1000 bytes changes at index 500 and keeps
    // its length. The signature still belongs to the unaltered bytes.
    module[module.size() / 2] ^= 0x40;
    return ModulePackage(std::move(module), ReadBytes(std::string(DORVAN_SECOND_MODULE_SIGNATURE)));
}

std::vector<uint8_t> ModuleForAnotherHost() {
    auto module = ReadBytes(DORVAN_SECOND_MODULE);
    auto message = module;
    const std::string otherHost = "dorvan-host/0";
    // The host's id joins the signed message only, never the packaged module, so the signature
    // itself is sound and just the id it covers is different.
    message.insert(message.end(), otherHost.begin(), otherHost.end());
    const auto signature = platform::crypto::Ed25519Sign(BuildKey(), message);
    return ModulePackage(std::move(module), {signature.begin(), signature.end()});
}

namespace {

// Signed with the build's key for this host, as the build signs the game logic.
std::vector<uint8_t> SignedModulePackage(std::vector<uint8_t> module) {
    auto message = module;
    message.insert(message.end(), HotfixHost::kHostInterfaceId.begin(), HotfixHost::kHostInterfaceId.end());
    const auto signature = platform::crypto::Ed25519Sign(BuildKey(), message);
    return ModulePackage(std::move(module), {signature.begin(), signature.end()});
}

}  // namespace

std::vector<uint8_t> SignedModuleThatCannotMap() {
    const std::string text = "no module at all";
    return SignedModulePackage({text.begin(), text.end()});
}

std::vector<uint8_t> SignedLibraryWithoutEntryPoint() {
    return SignedModulePackage(ReadBytes(DORVAN_LIBRARY_WITHOUT_ENTRY));
}

// Entries keep their order, and the others are copied by their bytes. If no entry has the given
// name, the function is never called and nothing is changed or left out.
std::vector<uint8_t> Rewritten(const std::vector<uint8_t>& package, const std::string& entry,
                               const std::function<std::optional<std::string>(std::string)>& change) {
    const auto original = platform::Package::FromBytes(package);
    platform::PackageWriter writer(original->Name());
    for (const auto& item : original->Entries()) {
        if (item.name != entry) {
            writer.Add(item.name, item.Bytes());
            continue;
        }
        if (auto changed = change(item.Text())) writer.Add(item.name, *changed);
    }
    return writer.Finish();
}

void Boot::SetUp() {
    // One folder per process too: two checkouts may run these tests at once, each with clients of its own.
    folder =
        fs::path(testing::TempDir()) / ("dorvan-boot-" + std::to_string(::getpid()) + "-" +
                                        std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    // A parameterised test's name holds a slash, as in "GivesWayToTheShippedOne/ScreenMissing", so
    // the parent folder has to be made too.
    fs::create_directories(folder);
    clientData = folder / "client";
}

void Boot::TearDown() {
    // The sandbox works inside the folder, so it must end before the folder is removed. A failed
    // test leaves its folder on disk.
    servers.reset();
    if (!HasFailure()) fs::remove_all(folder);
}

void Boot::Serve(const fs::path& content) {
    // Ends the old sandbox before the new one is built on the same folder; assignment alone would
    // construct the new one first.
    servers.reset();
    servers = std::make_unique<sandbox::Sandbox>(sandbox::SandboxOptions{folder / "sandbox", content});
}

// Writes the same settings file that StartClient passes on, so the latest call decides where the
// client connects. The folder may not exist yet when no sandbox has run.
void Boot::PointAt(int updatePort) {
    fs::create_directories(folder / "sandbox");
    const std::string settings = R"({"login_host": "127.0.0.1", "update_host": "127.0.0.1", "update_port": )" +
                                 std::to_string(updatePort) +
                                 R"(, "log_host": "127.0.0.1", "payload_key": "testkey1", "payload_iv": "testiv12",
        "ad_app_id": "a", "ad_unit_id": "u"})";
    platform::WriteFileAtomically(folder / "sandbox" / "settings.json", settings);
}

std::unique_ptr<sandbox::ClientProcess> Boot::StartClient(int openFileLimit) {
    std::vector<std::string> arguments{"--settings", (folder / "sandbox" / "settings.json").string(), "--data-dir",
                                       clientData.string()};
    std::string program = DORVAN_PROGRAM;
    // After the script, sh takes the next argument as $0, here the program, and the rest as "$@".
    // The exec puts the client in the shell's place, so that ending the process ends the client
    // itself.
    if (openFileLimit > 0) {
        // The shell sets the soft and the hard limit, so the client cannot raise it again.
        arguments.insert(arguments.begin(),
                         {"-c", "ulimit -n " + std::to_string(openFileLimit) + R"( && exec "$0" "$@")", program});
        program = "/bin/sh";
    }
    return std::make_unique<sandbox::ClientProcess>(
        program, arguments, std::vector<std::string>{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
}

// The client is ended whether or not it got there, and an empty result means it did. Through
// `keep` the caller gets the ended process, whose output can still be searched.
std::string Boot::BootToGame(std::unique_ptr<sandbox::ClientProcess>* keep) {
    auto client = StartClient();
    const bool entered = client->WaitForLine(kEntered, kClientPatience);
    client->Terminate();
    std::string output = client->Output();
    if (keep) *keep = std::move(client);
    return entered ? std::string() : output;
}

std::optional<std::string> Boot::StoredVersion() const {
    platform::Preferences preferences(clientData / "preferences.json");
    return preferences.Get("Version");
}

// Creates the data folder first, so a version can be stored before any client has run.
void Boot::StoreVersion(const std::string& manifest) {
    fs::create_directories(clientData);
    platform::Preferences preferences(clientData / "preferences.json");
    preferences.Set("Version", manifest);
}

}  // namespace boottest
