#include "platform/memory.h"

#include <malloc.h>

namespace platform {

void releaseLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    // Unless this is set, glibc raises it to the largest block freed so far, and from then on keeps such blocks in the
    // heap of each thread that has decoded an image: some 40 MiB over a whole game.
    constexpr int LargeBlockBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);  // Software GL takes and frees a few megabytes in every frame.
#endif
}

}  // namespace platform
