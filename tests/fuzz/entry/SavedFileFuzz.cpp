// libFuzzer target: any bytes as the saved-progress file, read through the store.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzChecks.h"

namespace {

// QF_FUZZ_SAVE_DIR when given (scripts/fuzz makes it and removes it), else a folder of this
// process's own in memory where there is some (the store syncs every flush), removed when the
// fuzzer ends normally. Never destroyed, so it outlives the handler that removes it.
const std::string& Folder() {
    static const std::string* folder = [] {
        if (const char* given = std::getenv("QF_FUZZ_SAVE_DIR"); given && *given)
            return new std::string(given);
        auto* own = new std::string(
            (std::filesystem::exists("/dev/shm") ? std::string("/dev/shm") : std::string("/tmp")) +
            "/qf-fuzz-save-" + std::to_string(::getpid()));
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Folder(), ec);
        });
        return own;
    }();
    return *folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string broken =
        fuzz::CheckSavedFile({reinterpret_cast<const char*>(data), size}, Folder());
    if (!broken.empty()) {
        std::fprintf(stderr, "saved file: %s\n", broken.c_str());
        __builtin_trap();
    }
    return 0;
}
