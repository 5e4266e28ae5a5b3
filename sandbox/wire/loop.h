// The one thread on which every stand-in server reads, decides and answers, so that the world needs no locks and
// each connection is answered in the order it asked.
#pragma once

#include <functional>
#include <memory>

namespace asio {
class io_context;
}

namespace sandbox {

class ServerLoop {
  public:
    ServerLoop();
    // Waits for the work under way to end: stop every server on the loop first.
    ~ServerLoop();
    ServerLoop(const ServerLoop&) = delete;
    ServerLoop& operator=(const ServerLoop&) = delete;

    // Runs work on the loop's thread, later.
    void Post(std::function<void()> work);
    // Runs work on the loop's thread and waits for it; an exception it throws comes back to the caller. Called on the
    // loop's own thread, it runs at once.
    void Run(const std::function<void()>& work);
    // Runs work every period of real time, on the loop's thread, until the loop stops.
    void Every(double periodSeconds, std::function<void()> work);

    bool OnLoopThread() const;
    asio::io_context& Context();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace sandbox
