// An update server under the test's control: it serves a content folder as the sandbox does, except where the
// test says otherwise, and can hold a request open until the test lets it go.
#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace boottest {

class HostileServer {
  public:
    // Gives the response for a path under the platform folder ("AssetBundles/scripts_p"); false leaves it to
    // the honest answer. The second argument counts requests from 1.
    using Override = std::function<bool(const std::string& rest, int request, httplib::Response&)>;

    HostileServer(std::filesystem::path content, Override override);
    ~HostileServer();
    int Port() const { return port; }

    // A request that writes half its body and then waits here until Release.
    void HoldAfterHalf(httplib::Response& response, const std::string& body);
    // Blocks until a held request is waiting; false after the seconds.
    bool WaitUntilHeld(double seconds);
    void Release();

  private:
    std::filesystem::path content;
    Override override;
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<int> requests{0};
    std::mutex lock;
    std::condition_variable changed;
    bool held = false, released = false;
};

}  // namespace boottest
