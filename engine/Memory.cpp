#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "App.h"

namespace engine {

void App::ReclaimMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
