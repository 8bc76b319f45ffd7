/*
 * Opens an SDL window, visible or offscreen, with an OpenGL ES 2 context on it. The constructor
 * starts video, sets the context attributes, makes the window and then its context; each step
 * needs the ones before. A step that fails throws, and Handles then releases whatever had been
 * made.
 */
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "platform/owned.h"

namespace platform {
namespace {

using engine::DesignSize;

constexpr float ShareOfDisplay = 0.9;  // Leaves room for the title bar.

// SDL_GetError gives the latest SDL error, so this has to be called before another SDL call can
// replace it.
[[noreturn]] void fail(const std::string& problem) {
    throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

class Video {
public:
    explicit Video(Window::Kind kind) {
        const bool offscreen = kind == Window::Kind::Offscreen;
        // SDL turns Ctrl-C into an event, and nobody reads the events of an offscreen window.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        // A child does not know that a window wants one click to wake and another to act.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Null lets SDL choose the driver itself, which is why a desktop window still needs
        // requireDisplay afterwards.
        if (SDL_VideoInit(offscreen ? "offscreen" : nullptr) != 0) fail("There is no display to open a window on");
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_VideoQuit(); }
};

/// Where SDL finds no display it falls back on a driver that shows nothing.
void requireDisplay() {
    // Video must be running by now: before that SDL returns null, from which no string_view can be
    // made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        throw std::runtime_error("There is no display to open a window on");
    }
}

float scaleThatFitsDisplay() {
    SDL_Rect room;
    // With no usable bounds to go by, the window opens at design size. The scale is never above 1,
    // so a large display does not enlarge it.
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return 1;
    return std::min({1.0F, ShareOfDisplay * static_cast<float>(room.w) / DesignSize.width,
                     ShareOfDisplay * static_cast<float>(room.h) / DesignSize.height});
}

// SDL reads these attributes when it creates the window and the context, so they must be set
// before open().
void requestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

SDL_Window* open(const std::string& title, float scale, Uint32 flags) {
    // A design height of 1000 at scale 0.75 would give 187.5, cut to 187, and so a window of 561
    // by 748.
    const int quarter = static_cast<int>(DesignSize.height * scale / 4);  // Whole, so that the shape is exactly 3:4.
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 3 * quarter, 4 * quarter,
                            SDL_WINDOW_OPENGL | flags);
}

engine::Size measure(SDL_Window* window, void (*getSize)(SDL_Window*, int*, int*)) {
    int width = 0, height = 0;
    getSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

// Members are destroyed in reverse order: the context, then its window, then video. Reordering
// them would shut SDL video down while the window still exists.
struct Window::Handles {
    explicit Handles(Kind kind) : video(kind) {}

    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
};

Window::Window(const std::string& title, Kind kind) : handles_(std::make_unique<Handles>(kind)) {
    const bool desktop = kind == Kind::Desktop;
    if (desktop) requireDisplay();
    requestContext();
    handles_->window.reset(desktop
                               ? open(title, scaleThatFitsDisplay(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)
                               : open(title, 1, 0));
    if (!handles_->window) fail("A window for OpenGL ES 2 cannot be opened");
    handles_->context.reset(SDL_GL_CreateContext(handles_->window.get()));
    if (!handles_->context) fail("OpenGL ES 2 is not available");
    // This applies to the current context, which SDL_GL_CreateContext has just made current.
    // Offscreen frames are not told to wait for a display.
    if (desktop) SDL_GL_SetSwapInterval(1);
}

// Defaulted here because unique_ptr can delete Handles only where the struct is complete.
Window::~Window() = default;

engine::Size Window::size() const {
    return measure(handles_->window.get(), SDL_GetWindowSize);
}

engine::Size Window::pixelSize() const {
    return measure(handles_->window.get(), SDL_GL_GetDrawableSize);
}

void Window::swap() {
    SDL_GL_SwapWindow(handles_->window.get());
}

}  // namespace platform
