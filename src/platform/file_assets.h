#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/assets.h"
#include "engine/log.h"

namespace platform {

class Complaints;
class Typesetter;
class Workers;

/// The assets in a folder of baked files, for a GlRenderer to draw. It needs no GL context itself.
class FileAssets final : public engine::Assets {
public:
    /// An image's size is known at once either way; this says when its pixels are read.
    enum class Decoding {
        Ahead,     ///< In the background, from the moment it is asked for.
        OnDemand,  ///< When it is first drawn, if ever.
    };

    FileAssets(std::filesystem::path folder, engine::Log& log, Decoding decoding);
    ~FileAssets() override;

    engine::TexturePtr image(const std::string& file) override;
    [[nodiscard]] engine::TexturePtr text(const std::string& text, const engine::TextStyle& style) override;
    [[nodiscard]] std::shared_ptr<const engine::ParticleStyle> particles(const std::string& file) override;

    void forgetImages() override;
    void searchFirst(const std::string& subfolder) override;

private:
    [[nodiscard]] std::filesystem::path imagePath(const std::string& file) const;
    engine::TexturePtr loadImage(const std::string& file);

    std::filesystem::path folder_;
    std::string subfolder_;
    std::shared_ptr<Complaints> complaints_;
    std::unique_ptr<Typesetter> typesetter_;
    std::unique_ptr<Workers> decoders_;
    std::map<std::string, engine::TexturePtr> images_;
    std::map<std::string, std::shared_ptr<const engine::ParticleStyle>> particles_;
};

/// The folder "assets" beside the program or library that holds this code, or one folder further up. Throws
/// std::runtime_error with a message for the user.
std::filesystem::path findAssetFolder();

}  // namespace platform
