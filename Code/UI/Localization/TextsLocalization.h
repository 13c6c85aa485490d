#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace VEDErire {

// One stored row of the text table: the key, then one text per language column.
struct LocalizationTextData {
    std::vector<std::string> Data;
};

// The text table: a key column and one column per language, read from a tab-separated file
// (Assets/Localization/Texts.tsv through CSVIO).
class TextsLocalization {
public:
    // Where the table was read from ("/Localization/Texts.tsv"), as CSVIO names it.
    std::string localizationFile;
    // The language codes of the table, in column order.
    std::vector<std::string> LanguageCodes;
    // Key -> the texts of that key, index i belonging to LanguageCodes[i]. A row shorter than the
    // header holds fewer texts: the missing ones read as empty.
    std::unordered_map<std::string, std::vector<std::string>> KeyValues;
    std::vector<LocalizationTextData> Data;

    TextsLocalization() = default;
    TextsLocalization(const TextsLocalization&) = delete;
    TextsLocalization& operator=(const TextsLocalization&) = delete;

    // Fills the table from a header line and rows as CSVIO.Read gives them. Fewer than two header
    // cells change nothing. A key seen before is logged and skipped: the first row of a key wins.
    void ImportFromTSV(const std::vector<std::string>& headers,
                       const std::vector<std::vector<std::string>>& content);
    // Builds KeyValues from the stored rows once, when the table is loaded without them.
    void OnLoaded();
    // Authoring check: logs every key whose first-language text repeats another row's.
    void FindDuplicatedContent() const;

    // Reads the file (CSVIO's path form) into a new table. A missing file or one without language
    // columns logs one error and leaves the table empty; rows that do not have one cell per column
    // are kept (missing texts read as empty) with one error for all of them.
    static std::shared_ptr<TextsLocalization> LoadFromFile(const std::string& localPath);

private:
    bool m_keyValuesBuilt = false;
};

}  // namespace VEDErire
