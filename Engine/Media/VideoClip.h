#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// A video file that the app ships in its assets or keeps in its data folder.
struct VideoClip {
    std::string name;
    // Absolute.
    std::string path;

    // A file below the assets folder. Absolute paths and paths that climb out with ".." are
    // refused: null with a log line.
    static std::shared_ptr<VideoClip> FromAsset(std::string_view relative);
    // A file in the data folder; a relative path is taken inside it, an absolute one as it is.
    static std::shared_ptr<VideoClip> FromDataFolder(std::string_view path);
};

}  // namespace Engine
