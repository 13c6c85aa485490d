#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BackEnd {

// Where an upload to storage belongs, read from its path below the storage base address.
struct StorageKey {
    enum class Kind { MatchVideo, MatchBackup, TurnVideo };
    Kind kind = Kind::MatchVideo;
    std::string gameId;
    std::string matchId;       // MatchVideo, MatchBackup
    std::string playerPart;    // the player id without its first 10 characters
    std::string tournamentId;  // TurnVideo
    std::string turnId;        // TurnVideo
    std::string relative;      // the decoded path, "games/..."

    // "games/{game}/matches/{match}/players/{player}/video.mp4" or ".../backup.txt", or
    // "games/{game}/tourns/{tournament}/turns/{turn}/video.mp4", still percent-encoded; none for any
    // other path, or one with a segment that is empty, a dot name or holds other than letters, digits,
    // "-", "_", "." and "~".
    static std::optional<StorageKey> Parse(std::string_view encodedPath);
    // How the object is uploaded and served: "text/plain" for a backup, "video/mp4" otherwise.
    const char* ContentType() const { return kind == Kind::MatchBackup ? "text/plain" : "video/mp4"; }
};

// The uploaded objects, one file each below the folder. A write goes to a temporary file renamed
// into place, so a reader sees the old object or the new one, and an upload survives a restart.
// Safe from several threads: it keeps no state but the folder.
class StorageFolder {
public:
    explicit StorageFolder(std::filesystem::path root) : m_root(std::move(root)) {}

    bool Write(const StorageKey& key, std::string_view bytes, std::string& error) const;
    std::optional<std::string> Read(const StorageKey& key) const;
    std::optional<std::uintmax_t> Size(const StorageKey& key) const;

private:
    std::filesystem::path PathOf(const StorageKey& key) const;
    std::filesystem::path m_root;
};

}  // namespace BackEnd
