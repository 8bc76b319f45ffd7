#pragma once

#include <optional>

#include "engine/renderer.h"
#include "platform/drawing/drawable.h"
#include "platform/loading/lazy.h"

namespace platform {

/// A texture that needs no GL context until it is drawn, and keeps no pixels in memory afterwards.
class Image final : public engine::Texture, public Drawable {
public:
    /// Makes the pixels, on any thread; again if another renderer wants them.
    using Source = std::function<Bitmap()>;
    using OnFailure = std::function<void(const std::string& reason)>;

    Image(engine::Size size, Source source, OnFailure onFailure = {});

    [[nodiscard]] engine::Size size() const override { return size_; }
    [[nodiscard]] std::weak_ptr<Chore> decoding() const { return decoding_; }
    [[nodiscard]] const Uploaded& uploadedTo(const std::shared_ptr<TexturePool>& pool) const override;

private:
    [[nodiscard]] std::shared_ptr<Lazy<Cutout>> newDecoding() const;
    [[nodiscard]] Cutout takePixels() const;

    engine::Size size_;
    Source source_;
    OnFailure onFailure_;
    mutable std::shared_ptr<Lazy<Cutout>> decoding_;
    mutable std::optional<Uploaded> uploaded_;
};

}  // namespace platform
