/*
 * Turns a tab-separated file into a header row and content rows, and back. Read loads the whole
 * text, splits it into lines and then into cells; Save joins them the same way and replaces the
 * file in one write. Both resolve the path through getPath and make it absolute before handing it
 * to DataFolder.
 */
#include "Code/UI/CSVIO.h"

#include <filesystem>
#include <optional>
#include <string_view>

#include "Code/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/Storage/DataFolder.h"

namespace VEDErire {
namespace {

// Strips the given characters from both ends only; text made of nothing else comes back empty.
std::string_view Trim(std::string_view text, std::string_view chars) {
    std::size_t first = text.find_first_not_of(chars);
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(chars);
    return text.substr(first, last - first + 1);
}

// Empty parts are kept, so columns stay aligned: a, tab, tab, b gives three cells. Empty text
// gives one empty part, so the result has at least one entry; Read relies on this for lines[0] and
// size() - 1.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

void AppendLine(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out += CSVIO::DELIMITER;
        out += cells[i];
    }
    out += '\n';
}

// DataFolder takes relative paths as inside the private folder; the table's path is already whole.
std::string Absolute(const std::string& path) {
    return std::filesystem::absolute(path).string();
}

}  // namespace

bool CSVIO::Read(std::vector<std::string>& headers, std::vector<std::vector<std::string>>& content,
                 const std::string& localPath) {
    headers.clear();
    content.clear();
    std::optional<std::string> text = Engine::DataFolder::ReadText(Absolute(getPath(localPath)));
    if (!text) {
        Log::Show("CSVIO: cannot read the table " + localPath, Log::LogType::ERROR);
        return false;
    }
    // Only line breaks are trimmed, not tabs, so empty cells at the end of the last row survive.
    std::vector<std::string> lines = Split(Trim(*text, "\r\n"), '\n');
    // Splitting at the newline leaves a carriage return on each line of a Windows-style file;
    // without this trim it would stick to the last cell.
    headers = Split(Trim(lines[0], "\r"), DELIMITER);
    content.reserve(lines.size() - 1);
    for (std::size_t i = 1; i < lines.size(); ++i) content.push_back(Split(Trim(lines[i], "\r"), DELIMITER));
    return true;
}

bool CSVIO::Save(const std::vector<std::string>& headers,
                 const std::vector<std::vector<std::string>>& content, const std::string& localPath) {
    std::string text;
    AppendLine(text, headers);
    for (const auto& row : content) AppendLine(text, row);
    // Adds a blank line at the end, which Read trims away again.
    text += '\n';
    if (!Engine::DataFolder::WriteFileAtomic(Absolute(getPath(localPath)), text)) {
        Log::Show("CSVIO: cannot write the table " + localPath, Log::LogType::ERROR);
        return false;
    }
    return true;
}

std::string CSVIO::getPath(const std::string& localPath) {
    // Plain joining with no separator added: a localPath without its leading one would run into
    // the folder's name.
    if (Engine::Device::IsMobilePlatform()) return Engine::DataFolder::Path() + localPath;
    return Engine::BuildSettings::AssetsPath() + localPath;
}

}  // namespace VEDErire
