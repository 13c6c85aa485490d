/*
 * Makes clips from paths: asset paths are checked and placed below the assets folder, data folder
 * paths go through DataFolder::Resolve. No file is opened here, so a missing one shows only when
 * the clip is played.
 */
#include "Engine/Media/VideoClip.h"

#include <filesystem>

#include "Engine/Core/Log.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/Storage/DataFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::shared_ptr<VideoClip> Make(const fs::path& path) {
    auto clip = std::make_shared<VideoClip>();
    clip->name = path.stem().string();
    clip->path = path.string();
    return clip;
}

}  // namespace

std::shared_ptr<VideoClip> VideoClip::FromAsset(std::string_view relative) {
    const fs::path path{std::string(relative)};
    bool climbs = false;
    // Compared step by step, so a name such as "a..b.mp4" passes, while "a/../b.mp4" is refused
    // although it would end up inside.
    for (const fs::path& step : path)
        if (step == "..") climbs = true;
    if (relative.empty() || path.is_absolute() || climbs) {
        Debug::LogError("VideoClip: refusing asset path \"" + std::string(relative) +
                        "\": only paths inside the assets are taken");
        return nullptr;
    }
    return Make(fs::absolute(fs::path(BuildSettings::AssetsPath()) / path));
}

std::shared_ptr<VideoClip> VideoClip::FromDataFolder(std::string_view path) {
    return Make(fs::path(DataFolder::Resolve(std::string(path))));
}

}  // namespace Engine
