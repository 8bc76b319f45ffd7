#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"

namespace platform {

/// A surface with an OpenGL ES 2 context, current on the thread that made it. There is one window at a time.
class Window {
public:
    enum class Kind {
        Desktop,    ///< Resizable. It opens in the design frame's shape, as large as the display allows.
        Offscreen,  ///< One pixel to a design unit. It needs no display.
    };

    /// Throws std::runtime_error with a message for the user.
    Window(const std::string& title, Kind kind);
    ~Window();

    /// In the units that the mouse counts in, which on a dense display are larger than pixels.
    [[nodiscard]] engine::Size size() const;
    [[nodiscard]] engine::Size pixelSize() const;
    void swap();

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace platform
