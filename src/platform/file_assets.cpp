/*
 * Loads images, text and particle styles for the engine, and finds the folder they are in. An
 * image's size is read at once, while its pixels wait for a function that is handed to the
 * decoders. Images and particle styles are cached by file name; text is set anew on each call. A
 * std::runtime_error while loading becomes a complaint and an empty asset, so callers get
 * something to draw with either way.
 */
#include "platform/file_assets.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>

#include "platform/loading/complaints.h"
#include "platform/loading/image.h"
#include "platform/loading/particle_file.h"
#include "platform/loading/png.h"
#include "platform/loading/typesetter.h"
#include "platform/loading/workers.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr unsigned MostDecoders = 4;  // Each holds a whole image or two in memory while it works.

unsigned decodersFor(FileAssets::Decoding decoding) {
    if (decoding == FileAssets::Decoding::OnDemand) return 0;
    // The hardware count may be 0 if unknown, hence the lower bound. With 6 threads this gives 3
    // decoders, with 16 it gives 4.
    return std::clamp(std::thread::hardware_concurrency() / 2, 1U, MostDecoders);
}

engine::TexturePtr imageOf(const Bitmap& pixels) {
    // The function holds its own copy of the pixels, so the image does not depend on the caller's
    // bitmap.
    return std::make_shared<Image>(pixels.size(), [pixels] { return pixels; });
}

/// The shared library that this code is linked into, or else the program.
fs::path ownFile() {
    Dl_info symbol;
    void* module = nullptr;
    dladdr1(reinterpret_cast<void*>(&ownFile), &symbol, &module, RTLD_DL_LINKMAP);
    // The dynamic linker leaves the name of the main program empty, and /proc/self/exe stands in
    // for it.
    const std::string library = module == nullptr ? "" : static_cast<link_map*>(module)->l_name;
    return fs::canonical(library.empty() ? "/proc/self/exe" : library);
}

}  // namespace

FileAssets::FileAssets(fs::path folder, engine::Log& log, Decoding decoding)
    : folder_(std::move(folder)),
      complaints_(std::make_shared<Complaints>(log)),
      typesetter_(std::make_unique<Typesetter>(folder_)),
      decoders_(std::make_unique<Workers>(decodersFor(decoding))) {}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
FileAssets::~FileAssets() = default;

engine::TexturePtr FileAssets::image(const std::string& file) {
    auto& image = images_[file];
    // The empty image that follows a failure is kept too, so the file is not tried again until the
    // images are forgotten.
    if (!image) image = loadImage(file);
    return image;
}

engine::TexturePtr FileAssets::loadImage(const std::string& file) {
    // Callers may keep an image longer than this object lives. The weak pointer lets a late
    // complaint go unheard.
    const auto complain = [file, complaints = std::weak_ptr(complaints_)](const std::string& reason) {
        if (const auto alive = complaints.lock()) alive->about(file, reason);
    };
    try {
        const fs::path path = imagePath(file);
        // The path is settled now and copied, so a later searchFirst does not redirect a decoding
        // that is still to come.
        const auto decode = [path] { return readPng(path); };
        auto image = std::make_shared<Image>(pngSize(path), decode, complain);
        decoders_->add(image->decoding());
        return image;
    } catch (const std::runtime_error& error) {
        complain(error.what());
        return imageOf({});
    }
}

fs::path FileAssets::imagePath(const std::string& file) const {
    const fs::path preferred = folder_ / subfolder_ / file;
    // The fallback is not checked: if the file is in neither place, reading its size is what
    // fails.
    return fs::exists(preferred) ? preferred : folder_ / file;
}

engine::TexturePtr FileAssets::text(const std::string& text, const engine::TextStyle& style) {
    try {
        return imageOf(typesetter_->set(text, style));
    } catch (const std::runtime_error& error) {
        complaints_->about(style.font, error.what());
        return imageOf({});
    }
}

std::shared_ptr<const engine::ParticleStyle> FileAssets::particles(const std::string& file) {
    auto& style = particles_[file];
    try {
        if (!style) style = std::make_shared<engine::ParticleStyle>(readParticleStyle(folder_ / file));
    } catch (const std::runtime_error& error) {
        complaints_->about(file, error.what());
        // Cached like a style that was read, and forgetImages leaves it alone, so a broken file is
        // read only once.
        style = std::make_shared<engine::ParticleStyle>();
    }
    return style;
}

void FileAssets::forgetImages() {
    // Drops only the cache's share. Images held elsewhere live on, and the next request loads the
    // file afresh.
    images_.clear();
}

void FileAssets::searchFirst(const std::string& subfolder) {
    // Returning early keeps the cached images when nothing changes.
    if (subfolder == subfolder_) return;
    subfolder_ = subfolder;
    forgetImages();  // A name may stand for another file now.
}

fs::path findAssetFolder() {
    const fs::path home = ownFile().parent_path();
    for (const fs::path& folder : {home / "assets", home.parent_path() / "assets"}) {
        // Every bake holds the fonts, and the folder of sources, which has the same name, does not.
        if (fs::exists(folder / "arial.ttf")) return folder;
    }
    throw std::runtime_error("The game's pictures and sounds are not in " + (home / "assets").string() +
                             ". Run ./play to bake them.");
}

}  // namespace platform
