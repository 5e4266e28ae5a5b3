/*
 * Runs a bound server's blocking listen loop on its own thread; Stop yields until listening has
 * begun or ended, then stops and joins.
 */
#include "http_thread.h"

#include <httplib.h>

namespace sandbox {

void HttpThread::Start(httplib::Server& server) {
    ended = false;
    thread = std::thread([this, &server] {
        server.listen_after_bind();
        ended = true;
    });
}

void HttpThread::Stop(httplib::Server& server) {
    if (!thread.joinable()) return;
    while (!server.is_running() && !ended) std::this_thread::yield();
    server.stop();
    thread.join();
}

}  // namespace sandbox
