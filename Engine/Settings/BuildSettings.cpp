#include "Engine/Settings/BuildSettings.h"

#include "Engine/Codec/JsonTree.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

#ifndef ZUV_SOURCE_ASSETS_DIR
#define ZUV_SOURCE_ASSETS_DIR "Assets"
#endif

namespace Engine {
namespace {

namespace fs = std::filesystem;
// Keeps the asset's field order in what Load returns, so the text reads like the file.
using JsonTree = nlohmann::ordered_json;

// What a file was when it was read: a rewrite changes its size or time.
struct FileStamp {
    bool exists = false;
    off_t size = 0;
    timespec time{};
    ino_t inode = 0;

    bool operator==(const FileStamp& o) const {
        return exists == o.exists && size == o.size && time.tv_sec == o.time.tv_sec &&
               time.tv_nsec == o.time.tv_nsec && inode == o.inode;
    }
};

FileStamp Stamp(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return {true, st.st_size, st.st_mtim, st.st_ino};
}

// A setting as one start of the app loaded it, kept while its files stay as they were.
struct LoadedSetting {
    std::uint64_t start = 0;
    std::string assetFile;
    std::optional<std::string> overrideFile;
    FileStamp asset;
    FileStamp override;
    std::optional<std::string> text;
};

struct SettingsState {
    std::mutex mutex;
    std::optional<std::string> assetsPath;
    std::optional<std::string> overridePath;
    std::map<std::string, LoadedSetting, std::less<>> loaded;
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

// Quotes text for a log line; control characters are shown as \xNN so that the line stays whole.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            static constexpr char HEX[] = "0123456789abcdef";
            out += "\\x";
            out += HEX[byte >> 4];
            out += HEX[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Why a relative asset path is refused, or nullptr when it stays inside the assets folder.
const char* UnsafeReason(std::string_view relative) {
    if (relative.empty()) return "the path is empty";
    if (relative.find('\0') != std::string_view::npos) return "the path contains a NUL character";
    if (relative.front() == '/' || relative.front() == '\\') return "the path is absolute";
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t end = relative.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = relative.size();
        if (relative.substr(start, end - start) == "..") return "the path climbs out with \"..\"";
        start = end + 1;
    }
    return nullptr;
}

std::optional<std::string> AssetFile(std::string_view relative) {
    if (const char* reason = UnsafeReason(relative)) {
        Debug::LogError("BuildSettings: refusing asset path " + Quoted(relative) + ": " + reason);
        return std::nullopt;
    }
    // Absolute, so that DataFolder does not take it as a path inside the data folder.
    return fs::absolute(fs::path(BuildSettings::AssetsPath()) / std::string(relative)).string();
}

std::optional<std::string> OverrideFile() {
    {
        SettingsState& s = State();
        std::lock_guard lock(s.mutex);
        if (s.overridePath) {
            if (s.overridePath->empty()) return std::nullopt;
            return fs::absolute(*s.overridePath).string();
        }
    }
    const char* env = std::getenv("ZUV_SETTINGS");
    if (env == nullptr || *env == '\0') return std::nullopt;
    return fs::absolute(env).string();
}

// The override for one setting; nullopt when there is none or it cannot be used (logged).
std::optional<JsonTree> LoadOverride(std::string_view name) {
    std::optional<std::string> file = OverrideFile();
    if (!file) return std::nullopt;
    std::optional<std::string> text = DataFolder::ReadText(*file);
    if (!text) {
        Debug::LogError("BuildSettings: the settings override " + Quoted(*file) +
                        (DataFolder::Exists(*file) ? " cannot be read" : " does not exist") +
                        "; using the built-in settings");
        return std::nullopt;
    }
    std::string error;
    std::optional<JsonTree> root = Json::ParseTree<JsonTree>(*text, error);
    if (!root || !root->is_object()) {
        Debug::LogError("BuildSettings: the settings override " + Quoted(*file) + " is malformed (" +
                        (root ? std::string("it is not a JSON object") : error) +
                        "); using the built-in settings");
        return std::nullopt;
    }
    auto it = root->find(std::string(name));
    if (it == root->end()) return std::nullopt;
    if (!it->is_object()) {
        Debug::LogError("BuildSettings: the settings override " + Quoted(*file) + " gives " + Quoted(name) +
                        " as " + it->type_name() + " instead of an object; using the built-in " +
                        Quoted(name));
        return std::nullopt;
    }
    return std::move(*it);
}

// Recurses once per level: ParseTree has refused trees deeper than Json::MAX_DEPTH.
void Merge(JsonTree& target, const JsonTree& patch) {
    if (!target.is_object() || !patch.is_object()) {
        target = patch;
        return;
    }
    for (const auto& [key, value] : patch.items()) {
        auto it = target.find(key);
        if (it == target.end()) {
            target[key] = value;
        } else {
            Merge(*it, value);
        }
    }
}

std::string Dump(const JsonTree& json) {
    return json.dump(-1, ' ', false, JsonTree::error_handler_t::replace);
}

// The setting read from its files.
std::optional<std::string> LoadFromFiles(std::string_view name, const std::string& assetFile) {
    // A missing asset is decided below, once it is known whether an override stands in for it.
    std::optional<std::string> text = DataFolder::ReadText(assetFile);
    std::optional<JsonTree> asset;
    if (text) {
        std::string error;
        asset = Json::ParseTree<JsonTree>(*text, error);
        if (!asset) {
            Debug::LogError("BuildSettings: the setting " + Quoted(name) + " in " + Quoted(assetFile) +
                            " is malformed (" + error + ")");
            return std::nullopt;
        }
    }

    std::optional<JsonTree> patch = LoadOverride(name);
    if (!asset) {
        if (patch) {
            Debug::LogWarning("BuildSettings: no asset " + Quoted(assetFile) + "; the setting " +
                              Quoted(name) + " comes from the override alone");
            return Dump(*patch);
        }
        if (!DataFolder::Exists(assetFile)) {
            Debug::LogError("BuildSettings: no setting " + Quoted(name) + ": " + Quoted(assetFile) +
                            " is missing");
        }
        return std::nullopt;
    }
    if (patch) Merge(*asset, *patch);
    return Dump(*asset);
}

}  // namespace

std::string BuildSettings::AssetsPath() {
    {
        SettingsState& s = State();
        std::lock_guard lock(s.mutex);
        if (s.assetsPath) return *s.assetsPath;
    }
    const char* env = std::getenv("ZUV_ASSETS_DIR");
    if (env != nullptr && *env != '\0') return env;
    return ZUV_SOURCE_ASSETS_DIR;
}

std::optional<std::string> BuildSettings::ReadAssetText(std::string_view relative) {
    std::optional<std::string> file = AssetFile(relative);
    if (!file) return std::nullopt;
    std::optional<std::string> text = DataFolder::ReadText(*file);
    if (!text && !DataFolder::Exists(*file)) Debug::LogError("BuildSettings: no asset " + Quoted(*file));
    return text;
}

std::optional<std::vector<uint8_t>> BuildSettings::ReadAssetBytes(std::string_view relative) {
    std::optional<std::string> file = AssetFile(relative);
    if (!file) return std::nullopt;
    std::optional<std::vector<uint8_t>> bytes = DataFolder::ReadFile(*file);
    if (!bytes && !DataFolder::Exists(*file)) Debug::LogError("BuildSettings: no asset " + Quoted(*file));
    return bytes;
}

std::optional<std::string> BuildSettings::Load(std::string_view name) {
    if (name.empty()) {
        Debug::LogError("BuildSettings: a setting name must not be empty");
        return std::nullopt;
    }
    std::string relative = "Settings/" + std::string(name) + ".json";
    std::optional<std::string> file = AssetFile(relative);
    if (!file) return std::nullopt;

    // Start-up reads the same settings many times: within one start of the app each is read once,
    // and again only when its asset or the override changes. Stamped before reading, so that a
    // rewrite during the read is seen next time.
    LoadedSetting loaded;
    loaded.start = Application::StartId();
    if (loaded.start != 0) {
        loaded.assetFile = *file;
        loaded.overrideFile = OverrideFile();
        loaded.asset = Stamp(*file);
        if (loaded.overrideFile) loaded.override = Stamp(*loaded.overrideFile);
        SettingsState& s = State();
        std::lock_guard lock(s.mutex);
        auto it = s.loaded.find(name);
        if (it != s.loaded.end() && it->second.start == loaded.start && it->second.assetFile == *file &&
            it->second.overrideFile == loaded.overrideFile && it->second.asset == loaded.asset &&
            it->second.override == loaded.override)
            return it->second.text;
    }
    std::optional<std::string> text = LoadFromFiles(name, *file);
    if (loaded.start != 0) {
        loaded.text = text;
        SettingsState& s = State();
        std::lock_guard lock(s.mutex);
        s.loaded.insert_or_assign(std::string(name), std::move(loaded));
    }
    return text;
}

void BuildSettings::SetAssetsPathForTests(std::optional<std::string> path) {
    SettingsState& s = State();
    std::lock_guard lock(s.mutex);
    s.assetsPath = std::move(path);
    s.loaded.clear();
}

void BuildSettings::SetOverridePathForTests(std::optional<std::string> path) {
    SettingsState& s = State();
    std::lock_guard lock(s.mutex);
    s.overridePath = std::move(path);
    s.loaded.clear();
}

}  // namespace Engine
