#pragma once

#include <string>

namespace engine {

/// Small settings that survive a restart. A key that is absent reads 0 or false; a change is saved at once.
class Store {
public:
    virtual ~Store() = default;

    [[nodiscard]] virtual int integer(const std::string& key) const = 0;
    virtual void setInteger(const std::string& key, int value) = 0;

    [[nodiscard]] bool boolean(const std::string& key) const { return integer(key) != 0; }
    void setBoolean(const std::string& key, bool value) { setInteger(key, value ? 1 : 0); }
};

}  // namespace engine
