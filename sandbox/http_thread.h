// The thread one of the sandbox's HTTP servers listens on. A stop asked for before the thread has begun to listen
// would be lost, and the thread would listen for ever: the stop waits for the listening to begin, or to have failed.
#pragma once

#include <atomic>
#include <thread>

namespace httplib {
class Server;
}

namespace sandbox {

class HttpThread {
  public:
    // Listens on the port the server is already bound to.
    void Start(httplib::Server& server);
    // Stops the listening and waits for the thread; does nothing when it never started.
    void Stop(httplib::Server& server);

  private:
    std::thread thread;
    std::atomic<bool> ended{false};
};

}  // namespace sandbox
