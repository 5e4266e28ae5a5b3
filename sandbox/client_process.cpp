/*
 * Runs a program as a forked child whose standard output and error share one pipe. A reader thread
 * splits that pipe into lines under the lock and wakes the waiting methods, which search the lines
 * gathered so far. The pipe's end stands for the child's end: only then does Wait reap the child
 * and keep its status, after which Terminate and Kill do nothing.
 */
#include "client_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace sandbox {

ClientProcess::ClientProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                             const std::vector<std::string>& environment) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
    // The argument and environment arrays are built before the fork, since a child forked from a
    // threaded process must not allocate before its exec.
    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.insert(env.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid = fork();
    if (pid < 0) throw std::runtime_error("fork: " + std::string(std::strerror(errno)));
    if (pid == 0) {
        // The copies made by dup2 lack the close-on-exec flag, so they outlive execve while both
        // original pipe ends close.
        dup2(pipeEnds[1], 1);
        dup2(pipeEnds[1], 2);
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    // While the parent held this write end open, the reader would never see the end of the output.
    close(pipeEnds[1]);
    reader = std::thread([this, output = pipeEnds[0]] { Read(output); });
}

ClientProcess::~ClientProcess() {
    if (status < 0 && pid > 0) Kill();
    stopping = true;
    if (reader.joinable()) reader.join();
}

void ClientProcess::Read(int output) {
    char buffer[4096];
    for (;;) {
        // Woken now and then to see whether the owner has given up on a child whose descendants hold the pipe.
        pollfd watched{output, POLLIN, 0};
        const int ready = poll(&watched, 1, 200);
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) {
            if (stopping) break;
            continue;
        }
        const ssize_t n = read(output, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        // A line may span reads: "ab\ncd" yields "ab" and leaves "cd" in partial, and a following
        // "e\n" completes "cde".
        std::lock_guard guard(lock);
        partial.append(buffer, size_t(n));
        for (size_t end; (end = partial.find('\n')) != std::string::npos;) {
            lines.push_back(partial.substr(0, end));
            partial.erase(0, end + 1);
        }
        changed.notify_all();
    }
    close(output);
    std::lock_guard guard(lock);
    ended = true;
    changed.notify_all();
}

bool ClientProcess::WaitForLine(const std::string& text, double seconds) { return WaitForLineWithAll({text}, seconds); }

bool ClientProcess::WaitForLineWithAll(const std::vector<std::string>& texts, double seconds) {
    auto holds = [&texts](const std::string& line) {
        for (const auto& text : texts)
            if (line.find(text) == std::string::npos) return false;
        return true;
    };
    // Lines printed before the call count too; the index survives wake-ups, so no line is searched
    // twice.
    size_t checked = 0;
    std::unique_lock guard(lock);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        for (; checked < lines.size(); ++checked)
            if (holds(lines[checked])) return true;
        // Tested after the scan, so a match in the child's last lines still wins.
        if (ended) return false;
        if (changed.wait_until(guard, until) == std::cv_status::timeout && checked == lines.size()) return false;
    }
}

std::string ClientProcess::Output() const {
    std::lock_guard guard(lock);
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all + partial;
}

bool ClientProcess::Saw(const std::string& text) const {
    std::lock_guard guard(lock);
    for (const auto& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

void ClientProcess::Terminate() {
    if (status >= 0) return;
    ::kill(pid, SIGTERM);
    // The child gets ten seconds to end by itself before SIGKILL.
    if (Wait(10) < 0) Kill();
}

void ClientProcess::Kill() {
    if (status >= 0) return;
    ::kill(pid, SIGKILL);
    Wait(10);
}

int ClientProcess::Wait(double seconds) {
    if (status >= 0) return status;
    // The output ends when the child does (its descendants aside), so its end is the wait.
    {
        std::unique_lock guard(lock);
        if (!changed.wait_for(guard, std::chrono::duration<double>(seconds), [this] { return ended; })) return -1;
    }
    int raw = 0;
    waitpid(pid, &raw, 0);
    // A death by signal reads as in a shell: SIGKILL, number 9, gives 137.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return status;
}

// Reads the peak from the child's proc entry, where "VmHWM: 2048 kB" gives 2097152; an ended child
// has no such line.
int64_t ClientProcess::PeakResidentBytes() const {
    std::ifstream file("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(file, line);)
        if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6)) * 1024;  // given in kB
    return 0;
}

}  // namespace sandbox
