#pragma once

#include "engine/sprite.h"

namespace engine {

/// An image of which only a share is drawn. It starts empty.
class ProgressBar final : public Sprite {
public:
    enum class Fill { Rightward, Upward };

    ProgressBar(const std::string& image, Fill fill) : Sprite(image), fill_(fill) {}

    [[nodiscard]] float percent() const { return percent_; }
    void setPercent(float percent) { percent_ = std::clamp(percent, 0.0F, 100.0F); }
    void addPercent(double amount) { setPercent(static_cast<float>(percent_ + amount)); }

private:
    void paint(Painter& painter, const Transform& transform) const override;

    Fill fill_;
    float percent_ = 0;
};

/// Adds a bar to the middle of its frame.
ProgressBar* addBarTo(Node& frame, const std::string& image, ProgressBar::Fill fill);

}  // namespace engine
