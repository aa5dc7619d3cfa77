#pragma once
// A program run as a child process with its output collected. Every wait has a deadline, so a
// child that hangs fails the test instead of stalling it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

class ChildProcess {
  public:
    using Ms = std::chrono::milliseconds;

    // argv[0] is the program, looked up on PATH. Each env entry "NAME=value" is set, "NAME"
    // alone is unset. passFd, when given, is the child's descriptor 3. With apartStderr, what
    // the child writes on stderr is collected apart (errText), not with its stdout.
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                 const std::string& cwd = "", int passFd = -1, bool apartStderr = false) {
        int out[2], err[2] = {-1, -1};
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        if (apartStderr && ::pipe2(err, O_CLOEXEC) != 0) return;
        child = ::fork();
        if (child == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(apartStderr ? err[1] : out[1], STDERR_FILENO);
            if (passFd >= 0) ::dup2(passFd, 3);
            for (const std::string& e : env) {
                const auto eq = e.find('=');
                if (eq == std::string::npos)
                    ::unsetenv(e.c_str());
                else
                    ::setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
            }
            if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(126);
            std::vector<char*> args;
            for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            ::execvp(args[0], args.data());
            ::_exit(127);
        }
        ::close(out[1]);
        output = out[0];
        ::fcntl(output, F_SETFL, O_NONBLOCK);
        if (apartStderr) {
            ::close(err[1]);
            errors = err[0];
            ::fcntl(errors, F_SETFL, O_NONBLOCK);
        }
        exitFd = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    }
    ~ChildProcess() {
        if (child > 0 && !status) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        if (output >= 0) ::close(output);
        if (errors >= 0) ::close(errors);
        if (exitFd >= 0) ::close(exitFd);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return child > 0; }
    // Readable once the child has ended (-1 where the system cannot tell).
    int endedFd() const { return exitFd; }
    bool Ended() {
        int st = 0;
        if (!status && child > 0 && ::waitpid(child, &st, WNOHANG) == child) status = st;
        return status.has_value();
    }
    void Signal(int sig) {
        if (child > 0 && !status) ::kill(child, sig);
    }
    // Its exit status once it has ended; nullopt when it did not end in time (it is then killed).
    std::optional<int> Wait(Ms deadline) {
        if (child <= 0) return std::nullopt;
        const auto end = std::chrono::steady_clock::now() + deadline;
        while (!status) {
            Drain();
            int st = 0;
            if (::waitpid(child, &st, WNOHANG) == child) {
                status = st;
                break;
            }
            const auto left =
                std::chrono::duration_cast<Ms>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                ::kill(child, SIGKILL);
                ::waitpid(child, nullptr, 0);
                status = -1;
                Drain();
                return std::nullopt;
            }
            // Woken by the child's output or by its end, whichever comes first.
            pollfd fds[3] = {{output, POLLIN, 0}, {errors, POLLIN, 0}, {exitFd, POLLIN, 0}};
            ::poll(fds, 3, static_cast<int>(std::min<long>(left.count(), 1000)));
        }
        Drain();
        return *status;
    }
    const std::string& text() {
        Drain();
        return collected;
    }
    // What it wrote on stderr, when that was asked to be collected apart.
    const std::string& errText() {
        Drain();
        return collectedErrors;
    }

  private:
    void Drain() {
        char buf[4096];
        for (ssize_t n; output >= 0 && (n = ::read(output, buf, sizeof buf)) > 0;)
            collected.append(buf, size_t(n));
        for (ssize_t n; errors >= 0 && (n = ::read(errors, buf, sizeof buf)) > 0;)
            collectedErrors.append(buf, size_t(n));
    }
    pid_t child = -1;
    int output = -1;
    int errors = -1;
    int exitFd = -1;
    std::optional<int> status;
    std::string collected, collectedErrors;
};
