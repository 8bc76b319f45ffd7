#pragma once

#include <string>

namespace engine {

class Log {
public:
    virtual ~Log() = default;

    virtual void line(const std::string& tag, const std::string& text) = 0;
    /// An asset is missing or broken.
    virtual void unusable(const std::string& file, const std::string& reason) { line("assets", file + ": " + reason); }
};

}  // namespace engine
