#include "client_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

namespace sandbox {
namespace {

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

ClientProcess::ClientProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                             const std::vector<std::string>& environment) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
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
        dup2(pipeEnds[1], 1);
        dup2(pipeEnds[1], 2);
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    output = pipeEnds[0];
}

ClientProcess::~ClientProcess() {
    if (status < 0 && pid > 0) Kill();
    if (output >= 0) close(output);
}

bool ClientProcess::ReadSome(double seconds) {
    pollfd watched{output, POLLIN, 0};
    const int ready = poll(&watched, 1, int(seconds * 1000));
    if (ready <= 0) return false;
    char buffer[4096];
    const ssize_t n = read(output, buffer, sizeof buffer);
    if (n <= 0) return false;
    partial.append(buffer, size_t(n));
    for (size_t end; (end = partial.find('\n')) != std::string::npos;) {
        lines.push_back(partial.substr(0, end));
        partial.erase(0, end + 1);
    }
    return true;
}

bool ClientProcess::WaitForLine(const std::string& text, double seconds) { return WaitForLineWithAll({text}, seconds); }

bool ClientProcess::WaitForLineWithAll(const std::vector<std::string>& texts, double seconds) {
    auto holds = [&texts](const std::string& line) {
        for (const auto& text : texts)
            if (line.find(text) == std::string::npos) return false;
        return true;
    };
    for (const auto& line : lines)
        if (holds(line)) return true;
    const double until = Now() + seconds;
    size_t checked = lines.size();
    while (Now() < until) {
        if (!ReadSome(until - Now())) break;
        for (; checked < lines.size(); ++checked)
            if (holds(lines[checked])) return true;
    }
    for (; checked < lines.size(); ++checked)
        if (holds(lines[checked])) return true;
    return false;
}

std::string ClientProcess::Output() const {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all + partial;
}

bool ClientProcess::Saw(const std::string& text) const {
    for (const auto& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

void ClientProcess::Terminate() {
    if (status >= 0) return;
    ::kill(pid, SIGTERM);
    if (Wait(10) < 0) Kill();
}

void ClientProcess::Kill() {
    if (status >= 0) return;
    ::kill(pid, SIGKILL);
    Wait(10);
}

int ClientProcess::Wait(double seconds) {
    if (status >= 0) return status;
    // The output ends when the child does (its descendants aside), so reading to the end is the wait.
    const double until = Now() + seconds;
    for (;;) {
        pollfd watched{output, POLLIN, 0};
        const double left = until - Now();
        if (left <= 0 || poll(&watched, 1, int(left * 1000)) <= 0) return -1;
        char buffer[4096];
        const ssize_t n = read(output, buffer, sizeof buffer);
        if (n <= 0) break;
        partial.append(buffer, size_t(n));
        for (size_t end; (end = partial.find('\n')) != std::string::npos;) {
            lines.push_back(partial.substr(0, end));
            partial.erase(0, end + 1);
        }
    }
    int raw = 0;
    waitpid(pid, &raw, 0);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return status;
}

}  // namespace sandbox
