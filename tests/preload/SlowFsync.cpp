// Preloaded into a program under test, it makes the disk slow to sync: every fsync and
// fdatasync first waits QF_FSYNC_DELAY_MS milliseconds, which widens the moments in which two
// programs saving at once meet.
#include <dlfcn.h>
#include <time.h>

#include <cerrno>
#include <cstdlib>

namespace {

void Wait() {
    static const long ms = [] {
        const char* v = std::getenv("QF_FSYNC_DELAY_MS");
        return v ? std::atol(v) : 0L;
    }();
    timespec left{ms / 1000, (ms % 1000) * 1000000L};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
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
