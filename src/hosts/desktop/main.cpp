#include <malloc.h>

#include <cstdio>

#include "hosts/desktop/desktop_host.h"
#include "platform/memory.h"

namespace {

/// Left to itself, the allocator learns to keep the memory of images that have gone: tens of megabytes.
void returnImageMemory() {
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);  // Software GL takes and frees a few megabytes in every frame.
}

}  // namespace

int main() {
    platform::releaseLargeBlocksWhenFreed();
    returnImageMemory();
    try {
        desktop::DesktopHost(platform::findAssetFolder()).run();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelvantoria: %s\n", error.what());
        return 1;
    }
}
