/*
 * Runs the desktop game, and turns a std::exception into a message on stderr and exit code 1.
 */
#include <cstdio>

#include "hosts/desktop/desktop_host.h"
#include "platform/memory.h"

int main() {
    platform::releaseLargeBlocksWhenFreed();
    try {
        desktop::DesktopHost(platform::findAssetFolder()).run();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelvantoria: %s\n", error.what());
        return 1;
    }
}
