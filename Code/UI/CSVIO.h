#pragma once

#include <string>
#include <vector>

namespace VEDErire {

// The tab-separated table files (the text table): one header line, then one line per row,
// cells split at the tab, no quoting.
class CSVIO {
public:
    CSVIO() = delete;

    static constexpr char DELIMITER = '\t';

    // False, with an error line and both outputs empty, when the file cannot be read.
    static bool Read(std::vector<std::string>& headers, std::vector<std::vector<std::string>>& content,
                     const std::string& localPath);
    // Creates or overwrites the file; no rows writes the header alone. False (logged) when the file
    // cannot be written; an old file is then left as it was.
    static bool Save(const std::vector<std::string>& headers,
                     const std::vector<std::vector<std::string>>& content, const std::string& localPath);
    // The persistent data folder on phones, the app's data folder elsewhere, followed directly by
    // localPath (which brings its own leading separator).
    static std::string getPath(const std::string& localPath);
};

}  // namespace VEDErire
