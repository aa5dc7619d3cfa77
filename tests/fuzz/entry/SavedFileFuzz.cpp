// libFuzzer target: any bytes as the saved-progress file, read through the store.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "FuzzChecks.h"

namespace {

// A memory-backed folder where there is one: the store syncs every flush.
std::string Folder() {
    static const std::string folder =
        (std::filesystem::exists("/dev/shm") ? std::string("/dev/shm") : std::string("/tmp")) +
        "/qf-fuzz-save-" + std::to_string(::getpid());
    return folder;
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
