/*
 * Loads the text table and keeps it in two forms: Data holds the rows as read, KeyValues the
 * lookup from a key to its texts. LoadFromFile reads and imports in one go, while a table that
 * already has Data gets its lookup from OnLoaded; m_keyValuesBuilt keeps the second path from
 * repeating the work of the first.
 */
#include "Code/UI/Localization/TextsLocalization.h"

#include "Code/Core/Log.h"
#include "Code/UI/CSVIO.h"

namespace VEDErire {
namespace {

// Drops the key cell, so index i here is index i of LanguageCodes: the row "#OK", "Yes", "Oui"
// gives "Yes" at 0 and "Oui" at 1.
std::vector<std::string> TextsOf(const std::vector<std::string>& row) {
    return row.size() > 1 ? std::vector<std::string>(row.begin() + 1, row.end()) : std::vector<std::string>{};
}

void LogDuplicate(const std::string& key) {
    Log::Show("Duplicated key: " + key + " ignoring...", Log::LogType::ERROR);
}

}  // namespace

void TextsLocalization::ImportFromTSV(const std::vector<std::string>& headers,
                                      const std::vector<std::vector<std::string>>& content) {
    if (headers.size() < 2) return;
    LanguageCodes.assign(headers.begin() + 1, headers.end());
    KeyValues.clear();
    Data.clear();
    m_keyValuesBuilt = true;
    for (const std::vector<std::string>& row : content) {
        // A row without cells counts as the empty key, so a second such row is reported as a
        // duplicate.
        const std::string key = row.empty() ? std::string() : row[0];
        if (KeyValues.contains(key)) {
            LogDuplicate(key);
            continue;
        }
        KeyValues.emplace(key, TextsOf(row));
        Data.push_back({row});
    }
}

void TextsLocalization::OnLoaded() {
    // An empty Data returns before the flag is set, so a call made once the rows are there can
    // still build the lookup.
    if (Data.empty() || m_keyValuesBuilt) return;
    m_keyValuesBuilt = true;
    KeyValues.clear();
    for (const LocalizationTextData& row : Data) {
        const std::string key = row.Data.empty() ? std::string() : row.Data[0];
        if (KeyValues.contains(key)) {
            LogDuplicate(key);
            continue;
        }
        KeyValues.emplace(key, TextsOf(row.Data));
    }
}

void TextsLocalization::FindDuplicatedContent() const {
    for (std::size_t i = 0; i < Data.size(); ++i) {
        const std::vector<std::string>& row = Data[i].Data;
        if (row.size() < 2 || row[1].empty()) continue;
        for (std::size_t j = 0; j < Data.size(); ++j) {
            if (j == i) continue;
            const std::vector<std::string>& other = Data[j].Data;
            // Each pair is met from both sides, so three rows sharing a text give six log lines.
            if (other.size() > 1 && other[1] == row[1])
                Log::Show(row[0] + "   " + row[1], Log::LogType::ERROR);
        }
    }
}

std::shared_ptr<TextsLocalization> TextsLocalization::LoadFromFile(const std::string& localPath) {
    auto table = std::make_shared<TextsLocalization>();
    table->localizationFile = localPath;
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> content;
    // CSVIO has logged a file it cannot read.
    if (!CSVIO::Read(headers, content, localPath)) return table;
    // ImportFromTSV would return silently in this case, so it is caught first to be logged.
    if (headers.size() < 2) {
        Log::Show("TextsLocalization: the text table " + localPath +
                      " has no language columns; every text is empty",
                  Log::LogType::ERROR);
        return table;
    }
    table->ImportFromTSV(headers, content);
    std::size_t uneven = 0;
    for (const LocalizationTextData& row : table->Data) uneven += row.Data.size() != headers.size();
    if (uneven > 0)
        Log::Show("TextsLocalization: " + std::to_string(uneven) + " rows of the text table " + localPath +
                      " have not one cell per column; their missing texts are empty",
                  Log::LogType::ERROR);
    return table;
}

}  // namespace VEDErire
