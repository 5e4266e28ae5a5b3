// libFuzzer target over the update client's handling of answers: an HTTP server on this machine answers every
// request with the input's bytes, as a hostile or broken update server might, and the client must report each request
// once, truthfully, within its limits.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/digest.h"
#include "platform/http_client.h"

namespace {

// Serves one answer to every connection: reads the request's head, writes the answer whole and closes.
class AnswerServer {
  public:
    AnswerServer() {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(listener, 16) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            std::abort();
        port = ntohs(address.sin_port);
        std::thread([this] { Serve(); }).detach();
    }

    void Answer(std::string bytes) {
        std::lock_guard guard(lock);
        answer = std::move(bytes);
    }

    uint16_t port = 0;

  private:
    void Serve() {
        for (;;) {
            const int connection = accept(listener, nullptr, nullptr);
            if (connection < 0) continue;
            timeval wait{1, 0};
            setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
                const auto got = recv(connection, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, std::size_t(got));
            }
            std::string bytes;
            {
                std::lock_guard guard(lock);
                bytes = answer;
            }
            for (std::size_t sent = 0; sent < bytes.size();) {
                const auto put = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                if (put <= 0) break;
                sent += std::size_t(put);
            }
            close(connection);
        }
    }

    int listener = -1;
    std::mutex lock;
    std::string answer;
};

// Names what the client reported before stopping, for the crash report.
[[noreturn]] void Wrong(const char* what, const platform::HttpResponse& r) {
    std::fprintf(stderr, "%s: ok %d, status %ld, error \"%s\", %zu bytes, length %lld\n", what, int(r.ok), r.status,
                 r.error.c_str(), r.body.size(), static_cast<long long>(r.contentLength));
    std::abort();
}

AnswerServer* server = nullptr;
platform::HttpClient* client = nullptr;

// Redirects stay on this server: a line of the answer's head that names another place names this one instead.
std::string KeepLocal(std::string_view answer) {
    const auto headEnd = answer.find("\r\n\r\n");
    std::string kept;
    std::size_t at = 0;
    while (at < answer.size()) {
        auto end = answer.find('\n', at);
        end = end == std::string_view::npos ? answer.size() : end + 1;
        std::string_view line = answer.substr(at, end - at);
        std::string lower(line.substr(0, 9));
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if ((headEnd == std::string_view::npos || at < headEnd) && lower == "location:") {
            kept += "Location: /again\r\n";
        } else {
            kept += line;
        }
        at = end;
    }
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    server = new AnswerServer;
    client = new platform::HttpClient;
    return 0;
}

// The first byte chooses GET or HEAD, the size limit and whether the body goes to a file; the rest is the answer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static constexpr int64_t kLimits[] = {0, 16, 300, 4096};
    const bool head = data[0] & 1;
    const int64_t limit = kLimits[(data[0] >> 1) & 3];
    const bool saved = data[0] & 8;
    static const auto file = std::filesystem::temp_directory_path() / ("dorvan-http-fuzz-" + std::to_string(getpid()));
    server->Answer(KeepLocal({reinterpret_cast<const char*>(data + 1), size - 1}));

    auto request = platform::HttpRequest::Get("http://127.0.0.1:" + std::to_string(server->port) + "/package");
    if (head) request.method = platform::HttpRequest::Method::Head;
    request.maxBytes = limit;
    if (saved) request.saveTo = file;
    request.timeoutSeconds = 10;
    request.stallSeconds = 5;
    std::optional<platform::HttpResponse> response;
    int reports = 0;
    int64_t lastReceived = 0;
    client->Start(
        std::move(request),
        [&](platform::HttpResponse r) {
            ++reports;
            response = std::move(r);
        },
        [&](int64_t received, int64_t) {
            if (received < lastReceived || (limit > 0 && received > limit)) std::abort();
            lastReceived = received;
        });
    while (!response) {
        client->WaitForEvents(1);
        client->Poll();
    }
    client->Poll();
    if (reports != 1 || client->Pending() != 0) std::abort();

    const auto& r = *response;
    if (r.ok != r.error.empty()) Wrong("an outcome both ok and failed", r);
    if (r.ok && (r.status < 200 || r.status >= 400)) Wrong("a success without a final status below 400", r);
    if (limit > 0 && int64_t(r.body.size()) > limit) Wrong("a body past its limit", r);
    if (head && !r.body.empty()) Wrong("a body for a HEAD", r);
    if (saved) {
        // A saved body is on the disk only after a success, and then whole: as many bytes as told, of the hash told.
        std::error_code missing;
        const bool there = std::filesystem::exists(file, missing);
        if (!r.body.empty()) Wrong("a saved body also in memory", r);
        if (there != r.ok) Wrong(r.ok ? "a success without its file" : "a failure that left its file", r);
        if (r.ok) {
            std::ifstream in(file, std::ios::binary);
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
            if (int64_t(bytes.size()) != r.savedBytes || (limit > 0 && r.savedBytes > limit))
                Wrong("a saved body of another length", r);
            if (platform::crypto::ToHex(platform::crypto::Md5(bytes)) != r.savedHash)
                Wrong("a saved body of another hash", r);
        }
        std::filesystem::remove(file, missing);
    }
    return 0;
}
