#include "platform/http_client.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <strings.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "platform/digest.h"
#include "platform/frame_wake.h"

namespace platform {
namespace {

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsAddress(std::string_view url) { return url.find("://") != std::string_view::npos; }

// Whether the transfer, after any redirect, spoke HTTP; a local file has no status.
bool IsHttp(CURL* easy) {
    const char* scheme = nullptr;
    curl_easy_getinfo(easy, CURLINFO_SCHEME, &scheme);
    return scheme && strncasecmp(scheme, "http", 4) == 0;
}

// A local path as a file:// address: absolute, with every byte outside the unreserved set and "/" escaped.
std::string FileAddress(std::string_view path) {
    const std::string absolute = std::filesystem::absolute(std::filesystem::path(path)).lexically_normal().string();
    std::string address = "file://";
    for (const char c : absolute) {
        const auto b = static_cast<unsigned char>(c);
        const bool plain = (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
        if (plain || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            address += c;
        } else {
            address += fmt::format("%{:02X}", b);
        }
    }
    return address;
}

std::string Escape(CURL* easy, const std::string& text) {
    char* escaped = curl_easy_escape(easy, text.data(), static_cast<int>(text.size()));
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

bool IsNoRoom(int error) { return error == ENOSPC || error == EDQUOT; }

// Writes every byte, going on after a partial write; false with errno set when the disk refuses.
bool WriteAll(int file, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(file, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= size_t(written);
    }
    return true;
}

void RemoveFile(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

// One transfer, owned by the transfer thread from Start until it is reported or cancelled.
struct Transfer {
    HttpClient::Id id = 0;
    HttpRequest request;
    CURL* easy = nullptr;
    std::string postFields;
    std::vector<uint8_t> body;
    int64_t bytes = 0;  // of the body so far
    bool tooLarge = false;
    bool stalled = false;
    // The file a saved body goes to: open while it is written, removed with the transfer unless a success hands it
    // to the caller. Only a file this transfer created is ever removed.
    int file = -1;
    bool createdFile = false;
    bool fileHandedOver = false;
    int saveError = 0;  // errno of a write that failed
    crypto::Md5Stream digest;
    std::chrono::steady_clock::time_point lastByte = std::chrono::steady_clock::now();
    char errorText[CURL_ERROR_SIZE] = {};
    // Read by the owner's thread for progress.
    std::atomic<int64_t> received{0};
    std::atomic<int64_t> total{-1};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (file >= 0) ::close(file);
        if (createdFile && !fileHandedOver) RemoveFile(request.saveTo);
    }

    // Creates the file a saved body goes to; the reason it cannot, else empty.
    std::string CreateFile() {
        file = ::open(request.saveTo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (file < 0) {
            saveError = errno;
            return fmt::format("cannot create {}: {}", request.saveTo.string(), std::strerror(saveError));
        }
        createdFile = true;
        return {};
    }

    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        if (t.request.maxBytes > 0 && t.bytes + static_cast<int64_t>(bytes) > t.request.maxBytes) {
            t.tooLarge = true;
            return 0;  // makes the transfer fail with a write error
        }
        if (t.file >= 0) {
            if (!WriteAll(t.file, data, bytes)) {
                t.saveError = errno ? errno : EIO;
                return 0;
            }
            t.digest.Add({reinterpret_cast<const uint8_t*>(data), bytes});
        } else if (t.bytes == 0 && t.request.maxBytes > 0) {
            // Made room for once rather than doubled up to it, which would take up to twice a package's size; only
            // within the limit, so a length that lies reserves no more than the limit allows.
            curl_off_t announced = -1;
            curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
            if (announced > 0 && announced <= t.request.maxBytes) t.body.reserve(size_t(announced));
        }
        if (t.file < 0) t.body.insert(t.body.end(), data, data + bytes);
        t.bytes += static_cast<int64_t>(bytes);
        t.received = t.bytes;
        t.lastByte = std::chrono::steady_clock::now();
        return bytes;
    }

    // Also watches for a stall: the client's own low-speed check averages over several seconds, so it would let a
    // stalled download hang on for longer than asked.
    static int Info(void* self, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
        auto& t = *static_cast<Transfer*>(self);
        if (total > 0) t.total = total;
        if (t.request.stallSeconds > 0 &&
            std::chrono::steady_clock::now() - t.lastByte > std::chrono::duration<double>(t.request.stallSeconds)) {
            t.stalled = true;
            return 1;  // aborts the transfer
        }
        return 0;
    }
};

}  // namespace

struct HttpClient::Worker {
    struct Watch {
        Completion done;
        Progress progress;
        std::shared_ptr<Transfer> transfer;
        int64_t reported = 0;
    };
    struct Finished {
        Id id;
        HttpResponse response;
        // The file of a saved body, which is the caller's from now on; removed when no caller is left to take it.
        std::filesystem::path savedFile;
    };

    CURLM* multi = nullptr;
    mutable std::mutex lock;
    std::condition_variable finishedSignal;
    std::deque<std::shared_ptr<Transfer>> starting;  // guarded by lock
    std::vector<Id> cancelling;                      // guarded by lock
    std::deque<Finished> finished;                   // guarded by lock
    std::map<Id, Watch> watches;                     // guarded by lock
    bool stopping = false;                           // guarded by lock
    Id nextId = 1;
    std::map<Id, std::shared_ptr<Transfer>> running;  // the transfer thread's own
    std::thread thread;

    Worker() {
        InitialiseCurlOnce();
        multi = curl_multi_init();
        thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        {
            std::lock_guard guard(lock);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        thread.join();
        for (auto& [id, transfer] : running) curl_multi_remove_handle(multi, transfer->easy);
        running.clear();
        curl_multi_cleanup(multi);
        for (const auto& left : finished)
            if (!left.savedFile.empty()) RemoveFile(left.savedFile);
    }

    // False when the client cannot make a handle at all.
    static bool Configure(Transfer& t) {
        CURL* easy = t.easy = curl_easy_init();
        if (!easy) return false;
        const auto& r = t.request;
        const std::string address = IsAddress(r.url) ? r.url : FileAddress(r.url);
        curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "dorvan");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::Info);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &t);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
        if (r.timeoutSeconds > 0) {
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(r.timeoutSeconds * 1000)));
        }
        if (r.maxBytes > 0) curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBytes));
        switch (r.method) {
            case HttpRequest::Method::Get: break;
            case HttpRequest::Method::Head: curl_easy_setopt(easy, CURLOPT_NOBODY, 1L); break;
            case HttpRequest::Method::PostForm:
                for (const auto& [name, value] : r.form) {
                    if (!t.postFields.empty()) t.postFields += '&';
                    t.postFields += Escape(easy, name) + '=' + Escape(easy, value);
                }
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postFields.size()));
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.postFields.c_str());
                break;
        }
        return true;
    }

    // Reports a request that never reached the transfer thread, through the same Poll as any other.
    Id Refuse(Completion done, Progress progress, std::string error) {
        std::lock_guard guard(lock);
        const Id id = nextId++;
        watches[id] = {std::move(done), std::move(progress), nullptr};
        HttpResponse refused;
        refused.error = std::move(error);
        finished.push_back({id, std::move(refused), {}});
        finishedSignal.notify_all();
        WakeFrameLoop();
        return id;
    }

    static HttpResponse Outcome(Transfer& t, CURLcode result) {
        HttpResponse response;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &response.status);
        curl_off_t length = -1;
        curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        response.contentLength = length;
        response.body = std::move(t.body);
        if (t.file >= 0 && !t.saveError && !t.tooLarge && result == CURLE_OK) {
            // Written through before it is handed over, so that what the caller keeps survives a power cut.
            if (::fsync(t.file) != 0) t.saveError = errno;
        }
        if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            response.error = fmt::format("the download is larger than its limit of {} bytes", t.request.maxBytes);
        } else if (t.saveError) {
            response.error = fmt::format("cannot write {}: {}", t.request.saveTo.string(), std::strerror(t.saveError));
            response.noRoom = IsNoRoom(t.saveError);
        } else if (t.stalled) {
            response.error = fmt::format("no data arrived for {:g} s", t.request.stallSeconds);
        } else if (result != CURLE_OK) {
            response.error = t.errorText[0] ? t.errorText : curl_easy_strerror(result);
        } else if (response.status >= 400) {
            response.error = fmt::format("HTTP error {}", response.status);
        } else if (response.status < 200 && IsHttp(t.easy)) {
            // A garbled status line reads as a status of a digit or two; no such answer is a success.
            response.error = fmt::format("the server's answer has no valid status ({})", response.status);
        }
        response.ok = response.error.empty();
        if (t.file >= 0) {
            ::close(t.file);
            t.file = -1;
            response.savedBytes = t.bytes;
            response.savedHash = crypto::ToHex(t.digest.Finish());
            t.fileHandedOver = response.ok;
        }
        return response;
    }

    void Run() {
        for (;;) {
            {
                std::lock_guard guard(lock);
                if (stopping) return;
                for (auto& transfer : starting) {
                    running[transfer->id] = transfer;
                    curl_multi_add_handle(multi, transfer->easy);
                }
                starting.clear();
                for (const Id id : cancelling) {
                    if (auto at = running.find(id); at != running.end()) {
                        curl_multi_remove_handle(multi, at->second->easy);
                        running.erase(at);
                    }
                }
                cancelling.clear();
            }
            int active = 0;
            curl_multi_perform(multi, &active);
            int queued = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
                if (message->msg != CURLMSG_DONE) continue;
                Transfer* t = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
                HttpResponse response = Outcome(*t, message->data.result);
                std::filesystem::path savedFile = t->fileHandedOver ? t->request.saveTo : std::filesystem::path();
                curl_multi_remove_handle(multi, t->easy);
                const Id id = t->id;
                running.erase(id);
                std::lock_guard guard(lock);
                finished.push_back({id, std::move(response), std::move(savedFile)});
                finishedSignal.notify_all();
                WakeFrameLoop();
            }
            // Woken at once for new and cancelled requests; the short wait while transfers run keeps stall checks
            // close to their time.
            curl_multi_poll(multi, nullptr, 0, running.empty() ? 1000 : 100, nullptr);
        }
    }
};

HttpClient::HttpClient() : worker(std::make_unique<Worker>()) {}

HttpClient::~HttpClient() = default;

HttpClient::Id HttpClient::Start(HttpRequest request, Completion done, Progress progress) {
    auto transfer = std::make_shared<Transfer>();
    transfer->request = std::move(request);
    if (transfer->request.method == HttpRequest::Method::PostForm &&
        (!IsAddress(transfer->request.url) || transfer->request.url.starts_with("file://"))) {
        // A post to a local path would ask the file protocol to write.
        return worker->Refuse(std::move(done), std::move(progress),
                              "a form can be posted only to an http or https address");
    }
    if (!Worker::Configure(*transfer)) {
        return worker->Refuse(std::move(done), std::move(progress), "the HTTP client cannot start a request");
    }
    if (!transfer->request.saveTo.empty()) {
        if (auto failure = transfer->CreateFile(); !failure.empty()) {
            const bool noRoom = IsNoRoom(transfer->saveError);
            return worker->Refuse(
                [done = std::move(done), noRoom](HttpResponse response) {
                    response.noRoom = noRoom;
                    if (done) done(std::move(response));
                },
                std::move(progress), std::move(failure));
        }
    }
    {
        std::lock_guard guard(worker->lock);
        transfer->id = worker->nextId++;
        worker->watches[transfer->id] = {std::move(done), std::move(progress), transfer};
        worker->starting.push_back(transfer);
    }
    curl_multi_wakeup(worker->multi);
    return transfer->id;
}

void HttpClient::Cancel(Id id) {
    {
        std::lock_guard guard(worker->lock);
        if (worker->watches.erase(id) == 0) return;
        worker->cancelling.push_back(id);
    }
    curl_multi_wakeup(worker->multi);
}

size_t HttpClient::Poll() {
    // Progress first, for every transfer whose count moved; callbacks run with no lock held, since they may start or
    // cancel requests.
    std::vector<std::pair<Id, int64_t>> moved;
    std::deque<Worker::Finished> done;
    {
        std::lock_guard guard(worker->lock);
        for (auto& [id, watch] : worker->watches) {
            if (!watch.progress || !watch.transfer) continue;
            const int64_t received = watch.transfer->received;
            if (received != watch.reported) {
                watch.reported = received;
                moved.emplace_back(id, received);
            }
        }
        done.swap(worker->finished);
    }
    for (const auto& [id, received] : moved) {
        Progress progress;
        int64_t total = -1;
        {
            std::lock_guard guard(worker->lock);
            const auto at = worker->watches.find(id);
            if (at == worker->watches.end()) continue;
            progress = at->second.progress;
            total = at->second.transfer->total;
        }
        progress(received, total);
    }
    size_t completed = 0;
    for (auto& [id, response, savedFile] : done) {
        Completion callback;
        {
            std::lock_guard guard(worker->lock);
            const auto at = worker->watches.find(id);
            if (at == worker->watches.end()) {
                // Cancelled meanwhile: nobody takes what it saved.
                if (!savedFile.empty()) RemoveFile(savedFile);
                continue;
            }
            callback = std::move(at->second.done);
            worker->watches.erase(at);
        }
        ++completed;
        if (callback) callback(std::move(response));
    }
    return completed;
}

bool HttpClient::WaitForEvents(double seconds) {
    std::unique_lock guard(worker->lock);
    return worker->finishedSignal.wait_for(guard, std::chrono::duration<double>(seconds),
                                           [&] { return !worker->finished.empty(); });
}

size_t HttpClient::Pending() const {
    std::lock_guard guard(worker->lock);
    return worker->watches.size();
}

}  // namespace platform
