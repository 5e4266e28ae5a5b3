// The game's program run as a child process against the sandbox: its output read line by line, stopped or killed.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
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

    // Reads output until a line holds the text; false when the child ended or the seconds passed first.
    bool WaitForLine(const std::string& text, double seconds);
    // Reads output until a line holds every one of the texts.
    bool WaitForLineWithAll(const std::vector<std::string>& texts, double seconds);
    // Every line read so far, standard output and error together.
    const std::vector<std::string>& Lines() const { return lines; }
    std::string Output() const;
    bool Saw(const std::string& text) const;

    void Terminate();  // SIGTERM, then waits for the end
    void Kill();       // SIGKILL, then waits for the end
    // The exit status once the child has ended, -1 before.
    int Wait(double seconds);

  private:
    bool ReadSome(double seconds);
    pid_t pid = -1;
    int output = -1;
    std::string partial;
    std::vector<std::string> lines;
    int status = -1;
};

}  // namespace sandbox
