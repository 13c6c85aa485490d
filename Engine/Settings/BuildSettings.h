#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Settings shipped with the build in Assets/Settings/<name>.json, with an optional local override.
//
// When ZUV_SETTINGS names a file, it is a JSON object from setting names to objects, and the
// object under a name overrides that asset field by field: objects merge recursively, arrays
// and scalars replace, fields the asset lacks are added.
class BuildSettings {
public:
    // ZUV_ASSETS_DIR when set and non-empty, else the source tree's Assets folder.
    static std::string AssetsPath();

    // A file below AssetsPath(). Absolute paths and paths that climb out with ".." are refused.
    static std::optional<std::string> ReadAssetText(std::string_view relative);
    static std::optional<std::vector<uint8_t>> ReadAssetBytes(std::string_view relative);

    // The JSON text of a setting with its override applied. A malformed override is ignored
    // (logged); a missing asset yields the override alone; nullopt when neither gives an object.
    static std::optional<std::string> Load(std::string_view name);

    // nullopt goes back to the environment. An empty override path means "no override".
    static void SetAssetsPathForTests(std::optional<std::string> path);
    static void SetOverridePathForTests(std::optional<std::string> path);
};

}  // namespace Engine
