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
#include <sys/socket.h>
#include <sys/un.h>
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
        // Servers of tests running side by side have been seen to share a number and to take each
        // other's clients down when one stops: one test server at a time, held until it is gone.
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
        // Xvfb writes the display number once it accepts connections; the limit ends a stuck start.
        pollfd ready{fds[0], POLLIN, 0};
        char text[16] = {};
        if (pid_ > 0 && poll(&ready, 1, kStartLimitMs) > 0 && read(fds[0], text, sizeof text - 1) > 0)
            number_ = std::atoi(text);
        close(fds[0]);
        if (number_ >= 0 && !waitForSocket()) number_ = -1;
    }

    // The number can come before the socket takes connections; try until one succeeds.
    bool waitForSocket() const
    {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(number_);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartLimitMs);
        while (std::chrono::steady_clock::now() < deadline) {
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            path.copy(address.sun_path, sizeof address.sun_path - 1);
            const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            close(fd);
            if (connected) return true;
            usleep(20000);
        }
        return false;
    }

    static constexpr int kStartLimitMs = 20000;
    int number_ = -1;
    pid_t pid_ = -1;
    int lock_ = -1;
};
