#include "log_server.h"

#include <httplib.h>

#include <fstream>
#include <mutex>
#include <thread>

#include "http_thread.h"

namespace sandbox {

struct LogServer::Impl {
    std::filesystem::path file;
    httplib::Server server;
    HttpThread thread;
    std::mutex lock;
};

LogServer::LogServer(std::filesystem::path file) : impl(std::make_unique<Impl>()) {
    impl->file = std::move(file);
    // A client posts one record now and then: each connection ends with its answer, so that stopping never waits
    // out an idle kept-alive connection.
    impl->server.set_keep_alive_max_count(1);
    auto* state = impl.get();
    impl->server.Post("/log/push", [state](const httplib::Request& request, httplib::Response& response) {
        std::string line;
        for (const auto& [key, value] : request.params) {
            if (!line.empty()) line += '&';
            line += key + "=" + value;
        }
        if (line.empty()) line = request.body;
        for (auto& c : line)
            if (c == '\n' || c == '\r') c = ' ';  // one record a line, whatever the client sends
        {
            std::lock_guard guard(state->lock);
            std::ofstream(state->file, std::ios::app) << line << '\n';
        }
        response.set_content("ok", "text/plain");
    });
}

LogServer::~LogServer() { Stop(); }

int LogServer::Start() {
    const int port = impl->server.bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("the log server cannot bind a port on 127.0.0.1");
    impl->thread.Start(impl->server);
    return port;
}

void LogServer::Stop() {
    if (impl) impl->thread.Stop(impl->server);
}

}  // namespace sandbox
