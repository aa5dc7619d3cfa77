#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "App.h"

namespace engine {

namespace backend {
// Large blocks (decoded pictures, their textures' stores) straight from the system and back to
// it when freed, instead of the allocator raising its threshold after the first one and keeping
// every later picture's memory in its heap.
void TuneAllocator() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}
}  // namespace backend

void App::ReclaimMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
