// The game's program run as a child process against the sandbox: its output read line by line, stopped or killed.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sandbox {

class ClientProcess {
  public:
    // Starts the program with the arguments; extra environment entries are "NAME=value".
    ClientProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment = {});
    ~ClientProcess();  // kills the child when it still runs
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    // Waits until a line holds the text; false when the child ended or the seconds passed first.
    bool WaitForLine(const std::string& text, double seconds);
    // Waits until a line holds every one of the texts.
    bool WaitForLineWithAll(const std::vector<std::string>& texts, double seconds);
    // Every line so far, standard output and error together, with an unfinished last line.
    std::string Output() const;
    bool Saw(const std::string& text) const;

    void Terminate();  // SIGTERM, then waits for the end
    void Kill();       // SIGKILL, then waits for the end
    // The exit status once the child has ended, -1 before.
    int Wait(double seconds);
    // The most of the child's memory that was ever resident, in bytes, as the kernel counts it; 0 once it has ended.
    int64_t PeakResidentBytes() const;

  private:
    // Drains the child's output from the start, so that a child that logs a lot never blocks on a full pipe while
    // the test waits on something else.
    void Read(int output);

    pid_t pid = -1;
    int status = -1;
    mutable std::mutex lock;
    std::condition_variable changed;
    std::string partial;             // guarded by lock
    std::vector<std::string> lines;  // guarded by lock
    bool ended = false;              // guarded by lock: the output reached its end
    std::atomic<bool> stopping{false};
    std::thread reader;
};

}  // namespace sandbox
