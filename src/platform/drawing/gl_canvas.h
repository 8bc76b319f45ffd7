#pragma once

#include <optional>

#include "platform/drawing/drawable.h"
#include "platform/drawing/gl_device.h"

namespace platform {

/// A canvas whose pixels live on the GPU alone. Once its device is gone, it is blank for good.
class GlCanvas final : public engine::Canvas, public Drawable {
public:
    GlCanvas(const std::shared_ptr<GlDevice>& device, engine::Size size);

    [[nodiscard]] engine::Size size() const override { return size_; }
    void paint(std::span<const engine::Stroke> strokes) override;
    [[nodiscard]] const Uploaded& uploadedTo(const std::shared_ptr<TexturePool>& pool) const override;

private:
    std::weak_ptr<GlDevice> device_;
    engine::Size size_;
    mutable std::optional<Uploaded> uploaded_;
};

}  // namespace platform
