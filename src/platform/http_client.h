// Asynchronous HTTP on one background transfer thread; callers see results only through Poll, on their own thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
    enum class Method { Get, Head, PostForm };

    Method method = Method::Get;
    // An http or https address, a file:// address, or a local path, which the same calls read from the disk.
    std::string url;
    // The fields of a form post, sent as application/x-www-form-urlencoded UTF-8.
    std::vector<std::pair<std::string, std::string>> form;
    double timeoutSeconds = 0;  // for the whole request; 0 waits without limit
    double stallSeconds = 0;    // fails when no byte of the body arrives for this long; 0 never
    int64_t maxBytes = 0;       // fails once the body would grow past this; 0 has no limit
    // When set, the body goes into this new file as it arrives, digested on the way, and never into the response, so
    // that a body of any size takes no more memory than the transfer's buffer. The file must not exist yet. It is
    // removed when the request fails or is cancelled, whatever the moment; after a success it is the caller's, written
    // through to the disk.
    std::filesystem::path saveTo;

    static HttpRequest Get(std::string url) { return {Method::Get, std::move(url)}; }
    static HttpRequest Head(std::string url) { return {Method::Head, std::move(url)}; }
    static HttpRequest PostForm(std::string url, std::vector<std::pair<std::string, std::string>> form) {
        return {Method::PostForm, std::move(url), std::move(form)};
    }
};

struct HttpResponse {
    bool ok = false;    // the transfer finished and the status is below 400
    long status = 0;    // the HTTP status; 0 for local files and for failures before an answer
    std::string error;  // what went wrong, in the client's words; empty when ok
    std::vector<uint8_t> body;
    int64_t contentLength = -1;  // the announced length of the body, or of a local file; -1 when unknown
    // Of a body saved to a file: how many bytes it has, and their content hash (MD5, 32 lower-case hexadecimal digits).
    int64_t savedBytes = 0;
    std::string savedHash;
    bool noRoom = false;  // the file could not be written for want of room on its disk

    std::string Text() const { return {body.begin(), body.end()}; }
};

// Start, Cancel and Poll belong to one thread, the owner's; callbacks run only inside Poll, so none reaches game
// code from the transfer thread.
class HttpClient {
  public:
    using Id = uint64_t;
    using Completion = std::function<void(HttpResponse)>;
    using Progress = std::function<void(int64_t received, int64_t total)>;  // total is -1 while unknown

    HttpClient();
    ~HttpClient();  // abandons every request without calling back
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Begins a request. done runs once, from a later Poll, unless the request is cancelled first.
    Id Start(HttpRequest request, Completion done, Progress progress = {});
    // Stops a request; none of its callbacks runs after this. Unknown or finished ids are ignored.
    void Cancel(Id id);
    // Reports the progress and the completions that happened since the last call; returns how many completed.
    size_t Poll();
    // Blocks until a request has finished or the time has passed; for tools and tests, never the frame loop.
    bool WaitForEvents(double seconds);
    // Requests started and neither reported nor cancelled.
    size_t Pending() const;

  private:
    struct Worker;
    std::unique_ptr<Worker> worker;
};

}  // namespace platform
