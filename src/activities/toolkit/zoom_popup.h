#pragma once

#include <string>

#include "common/prelude.h"

namespace game {

inline constexpr auto ZoomInSound = "Darno_zoom_in_sfx.mp3";
inline constexpr auto ZoomOutSound = "Darno_zoom_out_sfx.mp3";

/// A close-up that grows out of the middle of the screen. While it is open, its space is the scene's.
struct ZoomPopup {
    /// Holds the close-up.
    Layer* layer = nullptr;
    /// Fades in behind it, if there is one.
    Node* backdrop = nullptr;

    struct Closing {
        Seconds delay = 0;
        std::string sound = ZoomOutSound;
        /// How much later than the close-up the backdrop goes.
        Seconds backdropLag = 0;
    };

    void open(const Closure& then, Seconds delay = 0) const;
    void close(const Closing& how, const Closure& then) const;
};

/// A new pop-up over a backdrop that several may share.
ZoomPopup addZoomPopup(Node& scene, Node* backdrop, int z = 0);
/// A full-screen image that is transparent until a pop-up opens over it.
Sprite* addBackdrop(Node& scene, const std::string& image, int z = 0);

}  // namespace game
