/*
 * Prints one line and aborts, so dereferencing an empty holder never returns.
 */
#include "Held.h"

#include <cstdio>
#include <cstdlib>

namespace engine::detail {

void HeldIsEmpty() {
    std::fputs("engine: a holder was used after its object was disposed\n", stderr);
    std::abort();
}

}  // namespace engine::detail
