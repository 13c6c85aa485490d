/*
 * Turns the percent-encoded path of an upload into a key and keeps the object as a file below one
 * root folder. Parse splits the path, decodes and checks each segment, then matches the seven
 * segments against the known shapes. Write, Read and Size build their file path from the key's
 * decoded text and check nothing again, so they need a key that came from Parse.
 */
#include "BackEnd/Store/StorageFolder.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

namespace BackEnd {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One decoded segment, or none when it is not a plain name.
std::optional<std::string> Segment(std::string_view encoded) {
    std::string out;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        char c = encoded[i];
        if (c == '%') {
            // Both digits must lie inside the segment: "%4" has size 2 and i + 2 is 2, so it is
            // refused before anything past the end is read.
            if (i + 2 >= encoded.size()) return std::nullopt;
            const int high = HexValue(encoded[i + 1]);
            const int low = HexValue(encoded[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            c = static_cast<char>(high * 16 + low);
            i += 2;
        }
        // The check sees the decoded character, so "%41" passes as "A" while "%2F" becomes a slash
        // and is refused. The cast is needed because isalnum is undefined for negative values.
        const bool plain =
            std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == '~';
        if (!plain) return std::nullopt;
        out += c;
    }
    // Also after decoding: "%2E%2E" has become ".." here.
    if (out.empty() || out == "." || out == "..") return std::nullopt;
    return out;
}

// Keeps empty pieces, so "a//b" gives three parts and Parse can refuse the empty one. The parts
// are views into `path` and live no longer than its text.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = path.find('/', start);
        parts.push_back(
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

std::optional<StorageKey> StorageKey::Parse(std::string_view encodedPath) {
    const std::vector<std::string_view> raw = Split(encodedPath);
    // Both shapes have seven segments; past this line the indexes up to 6 are valid.
    if (raw.size() != 7) return std::nullopt;
    std::vector<std::string> parts;
    for (std::string_view s : raw) {
        std::optional<std::string> part = Segment(s);
        if (!part) return std::nullopt;
        parts.push_back(std::move(*part));
    }
    if (parts[0] != "games") return std::nullopt;
    StorageKey key;
    key.gameId = parts[1];
    if (parts[2] == "matches" && parts[4] == "players" &&
        (parts[6] == "video.mp4" || parts[6] == "backup.txt")) {
        key.kind = parts[6] == "video.mp4" ? Kind::MatchVideo : Kind::MatchBackup;
        key.matchId = parts[3];
        key.playerPart = parts[5];
    } else if (parts[2] == "tourns" && parts[4] == "turns" && parts[6] == "video.mp4") {
        key.kind = Kind::TurnVideo;
        key.tournamentId = parts[3];
        key.turnId = parts[5];
    } else {
        return std::nullopt;
    }
    // Joined from decoded segments, so two encodings of one path name the same file.
    for (std::size_t i = 0; i < parts.size(); ++i) key.relative += (i ? "/" : "") + parts[i];
    return key;
}

std::filesystem::path StorageFolder::PathOf(const StorageKey& key) const {
    return m_root / std::filesystem::path(key.relative).lexically_normal();
}

bool StorageFolder::Write(const StorageKey& key, std::string_view bytes, std::string& error) const {
    const std::filesystem::path path = PathOf(key);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        error = "cannot make the folder of " + key.relative + ": " + ec.message();
        return false;
    }
    // A name of its own per write: two uploads of one object never share a temporary file.
    std::random_device random;
    std::filesystem::path temporary = path;
    temporary += ".part-" + std::to_string(random()) + std::to_string(random());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A stream that failed to open fails here too, so this one test covers opening, writing
        // and flushing.
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(temporary, ec);
            error = "cannot write " + key.relative;
            return false;
        }
    }
    // Both names are in one folder, so the rename can replace an older object without copying its
    // bytes.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // A second code, so that the removal does not overwrite the rename's error before its
        // message is read.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        error = "cannot keep " + key.relative + ": " + ec.message();
        return false;
    }
    return true;
}

std::optional<std::string> StorageFolder::Read(const StorageKey& key) const {
    std::ifstream in(PathOf(key), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::uintmax_t> StorageFolder::Size(const StorageKey& key) const {
    std::error_code ec;
    const std::filesystem::path path = PathOf(key);
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    return size;
}

}  // namespace BackEnd
