#pragma once

#include <set>
#include <string>

#include "engine/log.h"

namespace platform {

/// Logs each unusable file once, however often the game asks for it.
class Complaints {
public:
    explicit Complaints(engine::Log& log) : log_(log) {}

    void about(const std::string& file, const std::string& reason) {
        if (named_.insert(file).second) log_.unusable(file, reason);
    }

private:
    engine::Log& log_;
    std::set<std::string> named_;
};

}  // namespace platform
