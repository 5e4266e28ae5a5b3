// The stand-in log server: every usage log the client pushes is appended, one line each, to a file.
#pragma once

#include <filesystem>
#include <memory>

namespace sandbox {

class LogServer {
  public:
    explicit LogServer(std::filesystem::path file);
    ~LogServer();
    LogServer(const LogServer&) = delete;
    LogServer& operator=(const LogServer&) = delete;

    int Start();  // binds a free port on 127.0.0.1; the port
    void Stop();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace sandbox
