#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

// The full path of an executable on PATH, or "" when there is none.
inline std::string findProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return "";
}

// An X server of one test (Xvfb picks a free display itself); stopped when the test ends.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& xvfb)
    {
        // One test server at a time: the windowed tests are few, and a machine running the whole
        // suite in parallel has no cores to spare for several servers.
        lock_ = open("/tmp/ballnet-xvfb.lock", O_CREAT | O_RDWR | O_CLOEXEC, 0666);
        if (lock_ >= 0) flock(lock_, LOCK_EX);
        start(xvfb);
    }
    ~VirtualDisplay()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (lock_ >= 0) close(lock_);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ready() const { return number_ >= 0; }
    std::string name() const { return ":" + std::to_string(number_); }

private:
    void start(const std::string& xvfb)
    {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            // -noreset: a server resets when its last client leaves and refuses connections meanwhile,
            // which a program that probes the display before it opens its window would meet.
            execl(xvfb.c_str(), xvfb.c_str(), "-displayfd", fd.c_str(), "-noreset", "-screen", "0",
                  "1024x768x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (pid_ > 0) number_ = readDisplayNumber(fds[0]);
        close(fds[0]);
    }

    // Xvfb writes "N\n" once it takes connections, the number and the newline in two writes. It
    // dies when the second write finds the pipe closed, so the line is read to its end; the limit
    // ends a stuck start.
    static int readDisplayNumber(int fd)
    {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartLimitMs);
        while (line.find('\n') == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd readable{fd, POLLIN, 0};
            if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) return -1;
            char text[16];
            const ssize_t got = read(fd, text, sizeof text);
            if (got <= 0) return -1; // the server ended before it was ready
            line.append(text, static_cast<std::size_t>(got));
        }
        return std::atoi(line.c_str());
    }

    static constexpr int kStartLimitMs = 20000;
    int number_ = -1;
    pid_t pid_ = -1;
    int lock_ = -1;
};
