// Preloaded into a program under test, it makes the disk slow to sync: every fsync and
// fdatasync first waits QF_FSYNC_DELAY_MS milliseconds, and then, where QF_FSYNC_GATE names a
// file, until that file exists, which holds a save inside its sync for as long as a test wants.
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

void Pause(long ms) {
    timespec left{ms / 1000, (ms % 1000) * 1000000L};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

void Wait() {
    static const long ms = [] {
        const char* v = std::getenv("QF_FSYNC_DELAY_MS");
        return v ? std::atol(v) : 0L;
    }();
    static const char* gate = std::getenv("QF_FSYNC_GATE");
    Pause(ms);
    while (gate && ::access(gate, F_OK) != 0) Pause(2);
}

template <class F>
F Next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
    static const auto real = Next<int (*)(int)>("fsync");
    Wait();
    return real(fd);
}

extern "C" int fdatasync(int fd) {
    static const auto real = Next<int (*)(int)>("fdatasync");
    Wait();
    return real(fd);
}
