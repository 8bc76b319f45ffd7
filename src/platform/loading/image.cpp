/*
 * Decodes and uploads pixels when they are first drawn, unless a worker has already run the
 * pending decoding. One upload is kept, so drawing with another pool replaces it and runs the
 * source again.
 */
#include "platform/loading/image.h"

#include <utility>

namespace platform {

Image::Image(engine::Size size, Source source, OnFailure onFailure)
    : size_(size), source_(std::move(source)), onFailure_(std::move(onFailure)), decoding_(newDecoding()) {}

const Drawable::Uploaded& Image::uploadedTo(const std::shared_ptr<TexturePool>& pool) const {
    if (uploaded_ && uploaded_->texture.isIn(pool)) return *uploaded_;
    Cutout cutout = takePixels();
    return uploaded_.emplace(pool, pool->store(cutout.pixels), std::move(cutout.silhouette));
}

std::shared_ptr<Lazy<Cutout>> Image::newDecoding() const {
    return std::make_shared<Lazy<Cutout>>([source = source_] { return cutOut(source()); });
}

Cutout Image::takePixels() const {
    try {
        // The fresh decoding is swapped in before get() can throw, and the old one, with its
        // memory, is let go after this statement.
        return std::move(std::exchange(decoding_, newDecoding())->get());
    } catch (const std::exception& error) {
        if (onFailure_) onFailure_(error.what());
        return {};
    }
}

}  // namespace platform
