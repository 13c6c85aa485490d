#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The app's private data folder and crash-safe file access inside it.
//
// Every path argument may be absolute or relative; a relative path is taken inside Path(), so
// callers write "preferences.json" rather than building the full path themselves.
class DataFolder {
public:
    // ZUV_DATA_DIR when set and non-empty, else $XDG_DATA_HOME/zuv, else $HOME/.local/share/zuv.
    // The folder is created when it does not exist yet.
    static std::string Path();
    // Replaces the folder (tests point it at a scratch folder); an empty path restores the default.
    static void SetPath(std::string path);

    // The absolute form of a path argument as the other functions see it.
    static std::string Resolve(const std::string& path);

    // Writes a temporary file beside the target, syncs it and renames it over the target, so a
    // crash leaves either the old or the new content, never a mix. Missing parent folders are
    // created. On failure the old file is untouched, no temporary file is left and an error is logged.
    static bool WriteFileAtomic(const std::string& path, std::span<const uint8_t> data);
    static bool WriteFileAtomic(const std::string& path, std::string_view text);

    // nullopt when the file does not exist (silently) or cannot be read (with an error log).
    static std::optional<std::vector<uint8_t>> ReadFile(const std::string& path);
    static std::optional<std::string> ReadText(const std::string& path);

    static bool Exists(const std::string& path);
    // Removes a file. False when there was none (silently) or it could not be removed (logged).
    static bool Remove(const std::string& path);
};

}  // namespace Engine
