#pragma once

#include <filesystem>
#include <string>

// File steps the rig's stages and jobs share. Paths are UTF-8 text.
namespace VEDErire::RecordScreen::RigFiles {

inline std::filesystem::path Utf8Path(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}
inline std::string Utf8Text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}
bool Exists(const std::string& path);
bool IsFolder(const std::string& path);
// Creates the folder and its parents; false (logged) when it cannot.
bool MakeFolder(const std::string& path);
void RemoveAll(const std::string& path);

}  // namespace VEDErire::RecordScreen::RigFiles
