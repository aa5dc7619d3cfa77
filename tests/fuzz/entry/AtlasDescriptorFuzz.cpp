// libFuzzer target: any bytes as an atlas region descriptor.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string broken =
        fuzz::CheckAtlasDescriptor({reinterpret_cast<const char*>(data), size});
    if (!broken.empty()) {
        std::fprintf(stderr, "atlas descriptor: %s\n", broken.c_str());
        __builtin_trap();
    }
    return 0;
}
