/*
 * Runs an HTTP server on a thread of its own, on a free loopback port, and answers each download
 * first through the test's override, then from the content folder. Requests are handled on the
 * server's threads while the test calls from its own, so the two flags of a held request are
 * shared under one mutex and one condition variable. The test waits for the hold, does its work
 * and releases it, at the latest through the destructor.
 */
#include "hostile_server.h"

#include <chrono>
#include <memory>

#include "platform/atomic_file.h"
#include "update_server.h"

namespace boottest {

HostileServer::HostileServer(std::filesystem::path folder, Override given)
    : content(std::move(folder)), override(std::move(given)) {
    server.Get(R"(/download/4kvnet/Linux/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string rest = request.matches[1];
        // The count rises only when an override is set, and before the call, so the first request
        // it sees is 1.
        if (override && override(rest, ++requests, response)) return;
        const auto file = sandbox::ServedFile(content, rest);
        const auto bytes = file ? platform::ReadFileBytes(*file) : std::nullopt;
        if (!bytes) {
            response.status = 404;
            return;
        }
        response.set_content(std::string(bytes->begin(), bytes->end()), "application/octet-stream");
    });
    // A client slowed down by a loaded machine is waited for: a write that gave up would end the body early and
    // make every cut the test did not ask for.
    server.set_write_timeout(60, 0);
    // Bound here, not on the thread, so that Port() is right once the constructor returns.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
}

HostileServer::~HostileServer() {
    // Must come first: a handler still waiting in a held request would keep the server's thread
    // from ending, and the join would never return.
    Release();
    server.stop();
    thread.join();
}

void HostileServer::HoldAfterHalf(httplib::Response& response, const std::string& body) {
    // The provider runs after this function has returned, so it shares ownership of its own copy
    // of the body.
    auto shared = std::make_shared<std::string>(body);
    response.set_content_provider(shared->size(), "application/octet-stream",
                                  [this, shared](size_t offset, size_t, httplib::DataSink& sink) {
                                      const size_t half = shared->size() / 2;
                                      // For a body of 5 bytes half is 2: the call at offset 0
                                      // writes 2 bytes, and the call at offset 2 goes on to wait.
                                      if (offset < half) return sink.write(shared->data() + offset, half - offset);
                                      std::unique_lock guard(lock);
                                      held = true;
                                      changed.notify_all();
                                      changed.wait(guard, [this] { return released; });
                                      return false;  // the connection ends with the body cut off
                                  });
}

bool HostileServer::WaitUntilHeld(double seconds) {
    std::unique_lock guard(lock);
    return changed.wait_for(guard, std::chrono::duration<double>(seconds), [this] { return held; });
}

void HostileServer::Release() {
    std::lock_guard guard(lock);
    released = true;
    changed.notify_all();
}

}  // namespace boottest
