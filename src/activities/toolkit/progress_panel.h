#pragma once

#include "common/prelude.h"

namespace game {

/// The upright bar at the left edge that fills while the child rubs.
class ProgressPanel {
public:
    static constexpr Vec2 UsualPlace{40, 512};

    ProgressPanel(Node& scene, Vec2 place);

    /// Nothing happens if it is there already.
    void ProgressPanel_Come(Seconds delay);
    /// Slides out and empties.
    void ProgressPanel_Go(Seconds delay);

    [[nodiscard]] ProgressBar& bar() const { return *bar_; }

private:
    Sprite* frame_;
    ProgressBar* bar_;
    bool shown_ = false;
};

}  // namespace game
