/*
 * Writes each message as its tag, a colon and its text.
 */
#include "platform/console_log.h"

#include <cstdio>

namespace platform {

void ConsoleLog::line(const std::string& tag, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", tag.c_str(), text.c_str());
}

}  // namespace platform
