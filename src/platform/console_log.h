#pragma once

#include "engine/log.h"

namespace platform {

/// Writes to the standard error stream.
class ConsoleLog final : public engine::Log {
public:
    void line(const std::string& tag, const std::string& text) override;
};

}  // namespace platform
