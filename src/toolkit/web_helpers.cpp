/*
 * Sends HTTP requests through one shared client and delivers their answers from a scheduler timer.
 * PostRequest and DownlodFile both go through Start, which sees to it that a poller is running;
 * the poller cancels itself once nothing is pending. Finished downloads go into the cache that
 * GetFileData reads.
 */
#include "toolkit/web_helpers.h"

#include <map>
#include <memory>

#include "platform/http_client.h"
#include "platform/log.h"
#include "toolkit/task_helper.h"

namespace UtilsExtend {

namespace {

constexpr double kPostTimeoutSeconds = 10;

struct Web {
    platform::HttpClient client;
    TaskHelper::Cell poller;  // polls the client once a step while requests are running
    // The transparent comparison lets GetFileData search with a string_view without building a
    // string.
    std::map<std::string, std::vector<uint8_t>, std::less<>> fileDataCache;
};

Web& Shared() {
    static Web web;
    return web;
}

void Start(platform::HttpRequest request, platform::HttpClient::Completion done) {
    Web& web = Shared();
    web.client.Start(std::move(request), std::move(done));
    // The cell stays set after the poller has cancelled itself, so its end flag is tested too;
    // otherwise the next request would find a dead poller and never be polled.
    if (web.poller && !web.poller->end) return;
    web.poller = TaskHelper::NewRoundTask(0, [](TaskHelper::GameTaskCell& cell) {
        Web& w = Shared();
        w.client.Poll();
        // Asked after Poll, so a request started by a completion callback still counts and keeps
        // this poller alive.
        if (w.client.Pending() == 0) cell.Cancel();
    });
}

}  // namespace

void PostRequest(const std::string& url, const std::function<void(Form&)>& dataField,
                 std::function<void(const std::string&)> returnCall,
                 std::function<void(const std::string&)> errorCall) {
    Form form;
    if (dataField) dataField(form);
    auto request = platform::HttpRequest::PostForm(url, std::move(form));
    request.timeoutSeconds = kPostTimeoutSeconds;
    Start(std::move(request),
          [returnCall = std::move(returnCall), errorCall = std::move(errorCall)](platform::HttpResponse response) {
              if (!response.ok) {
                  if (errorCall) errorCall(response.error);
                  platform::log::Error("{}", response.error);
                  return;
              }
              if (returnCall) returnCall(response.Text());
          });
}

void DownlodFile(std::string relativePath, const std::string& fullPath) {
    Start(platform::HttpRequest::Get(fullPath),
          [relativePath = std::move(relativePath), fullPath](platform::HttpResponse response) {
              if (!response.ok) {
                  platform::log::Error("download of {} failed: {}", fullPath, response.error);
                  return;
              }
              auto& cache = Shared().fileDataCache;
              if (cache.contains(relativePath)) {
                  platform::log::Error("{} was downloaded before; its first bytes are kept", relativePath);
                  return;
              }
              cache.emplace(relativePath, std::move(response.body));
          });
}

// The pointer stays valid while other downloads are added: map entries do not move, and entries
// here are neither replaced nor erased. An empty download gives an empty vector, not null.
const std::vector<uint8_t>* GetFileData(std::string_view filePath) {
    const auto& cache = Shared().fileDataCache;
    const auto it = cache.find(filePath);
    return it == cache.end() ? nullptr : &it->second;
}

size_t PendingWebRequests() { return Shared().client.Pending(); }

bool WaitForWebEvents(double seconds) { return Shared().client.WaitForEvents(seconds); }

}  // namespace UtilsExtend
