// The shipped text table against its file rules and against the keys the sources look up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Code/UI/CSVIO.h"
#include "Engine/Settings/BuildSettings.h"

#ifndef ZUV_SOURCE_ROOT
#error "ZUV_SOURCE_ROOT must name the source tree (Tests/CMakeLists.txt)"
#endif

namespace {

namespace fs = std::filesystem;

// CSVIO takes the path below the assets folder with its leading separator.
constexpr const char* TABLE = "/Localization/Texts.tsv";
constexpr const char* TABLE_ASSET = "Localization/Texts.tsv";
// The order is fixed: the header test compares the whole list, the row test takes its size as the
// number of cells, and the placeholder test reads a column's language from its index.
const std::vector<std::string> HEADER{"KEY", "es", "en", "fr"};
// Position of "en" in HEADER, so the two must change together.
constexpr std::size_t EN = 2;

// Keys the screens look up exactly as written although they break the "#UPPER_WORDS" form.
const std::set<std::string> IRREGULAR_KEYS{"#5_CARDS", "#PUSH_NOTIFICATIONS-DEACTIVATED", "#UIscore", "#UItiempo",
                                           "#bet_refund", "#chooseText", "#deposit", "#levelGoalsStartText",
                                           "#levelGoalsText", "#prize", "#pro", "#settingsText1",
                                           "#totalAnimalText", "#txtPlay", "#winSendButton", "#winText1", "#winText2",
                                           "#winText3", "#winText4", "#winText5"};
// The games' rules pages keep the keys their texts were made with, a game's own wording of them too.
const std::regex GAME_KEYS("([A-Z][A-Za-z]*:)?#(tutPage[1-4]|pauseText)[A-Za-z0-9]*");
// A game's own wording of a key that another game words differently.
const std::regex GAME_OWN_KEYS("[A-Z][A-Za-z]*:#[A-Z][A-Z0-9]*(_[A-Z0-9]+)*");

// Holds the raw text beside the parsed cells, because line ends, encoding and a byte-order mark
// are checked on the bytes themselves. raw is empty when the asset could not be read, and read is
// the result of the parse.
struct Table {
    bool read = false;
    std::optional<std::string> raw;
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows;
};

// The table is loaded on the first call and shared by the tests. A failed load is not reported
// here, so each test asserts raw or read before it uses the contents.
const Table& Shipped() {
    static const Table table = [] {
        Table t;
        t.raw = Engine::BuildSettings::ReadAssetText(TABLE_ASSET);
        t.read = VEDErire::CSVIO::Read(t.headers, t.rows, TABLE);
        return t;
    }();
    return table;
}

// Catches a table saved in a single-byte code page (a lone "\xE9" for "é").
bool IsValidUtf8(const std::string& text) {
    // Continuation bytes still owed to the current character. "é" as C3 A9 sets it to 1 and then
    // back to 0, while a lone E9 followed by "s" (73) sets it to 2 and fails at once, as 73 is no
    // continuation byte.
    int pending = 0;
    // The bytes must be unsigned: as a signed char, anything from 0x80 up is negative and would
    // pass for ASCII.
    for (const unsigned char c : text) {
        if (pending > 0) {
            if ((c & 0xC0) != 0x80) return false;
            --pending;
        } else if (c >= 0x80) {
            // A byte outside these three ranges cannot start a character: 80 to BF only continue
            // one, C0 and C1 would encode ASCII in two bytes, and F5 upwards lies beyond the last
            // code point.
            if (c >= 0xC2 && c <= 0xDF)
                pending = 1;
            else if (c >= 0xE0 && c <= 0xEF)
                pending = 2;
            else if (c >= 0xF0 && c <= 0xF4)
                pending = 3;
            else
                return false;
        }
    }
    // A count left over means that the text ends in the middle of a character.
    return pending == 0;
}

// Returns a set, so order and repeats do not matter: "{1} of {0}" and "{0}/{1}, {0}" compare
// equal, and a translation may rearrange its sentence.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
        found.insert(it->str());
    return found;
}

// Tells "#FFCC00" (six hex digits, or eight with alpha) from a text key. The key must hold at
// least its "#", since an empty string would wrap the digit count.
bool IsColour(const std::string& key) {
    const std::size_t digits = key.size() - 1;
    return (digits == 6 || digits == 8) &&
           std::all_of(key.begin() + 1, key.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// Lower-case letters too: the bubble game's keys mix cases ("#UIscore").
bool IsKeyChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Every string literal that opens with "#" and an upper-case letter, by key, with one file using it.
std::map<std::string, std::string> KeysInSources() {
    static const std::set<std::string> extensions{".h", ".hpp", ".cpp", ".json"};
    std::map<std::string, std::string> keys;
    for (const char* folder : {"Code", "Games", "Assets/Settings"}) {
        const fs::path root = fs::path(ZUV_SOURCE_ROOT) / folder;
        // A missing folder is passed over in silence, which is why the caller asserts that some
        // keys were found.
        if (!fs::is_directory(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || extensions.count(entry.path().extension().string()) == 0)
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream buffer;
            buffer << in.rdbuf();
            const std::string text = buffer.str();
            // Each search resumes one character after the last match. With the quote at 10 in
            // "#PLAY", the name starts at 12, the scan stops at the closing quote at 16, and
            // substr(11, 5) gives "#PLAY" without its quotes.
            for (std::size_t at = text.find("\"#"); at != std::string::npos; at = text.find("\"#", at + 1)) {
                std::size_t end = at + 2;
                // Literals such as "#5_CARDS" or "#prize" are not collected, so the table is not
                // checked for them. A key behind a game prefix is not found either, as its "#"
                // does not follow the quote.
                if (end >= text.size() || text[end] < 'A' || text[end] > 'Z') continue;
                while (end < text.size() && IsKeyChar(text[end])) ++end;
                // The key ends at the first character that cannot belong to one, not necessarily
                // at the closing quote: "#TITLE: {0}" gives "#TITLE".
                const std::string key = text.substr(at + 1, end - at - 1);
                // emplace keeps the first file met for a key and ignores later ones; the path only
                // serves the failure message.
                if (!IsColour(key)) keys.emplace(key, fs::relative(entry.path(), ZUV_SOURCE_ROOT).string());
            }
        }
    }
    return keys;
}

}  // namespace

TEST(TextTableContentTest, FileIsUtf8WithPlainLineEnds) {
    const Table& table = Shipped();
    // An assertion rather than an expectation, because the lines below dereference the optional.
    ASSERT_TRUE(table.raw.has_value()) << "missing " << Engine::BuildSettings::AssetsPath() << TABLE;
    EXPECT_TRUE(IsValidUtf8(*table.raw));
    EXPECT_EQ(table.raw->find('\r'), std::string::npos) << "line ends must be \\n alone";
    // rfind with position 0 can match only at the very start, so this is a "begins with" test.
    EXPECT_EQ(table.raw->rfind("\xEF\xBB\xBF", 0), std::string::npos) << "no byte-order mark";
}

TEST(TextTableContentTest, HeaderNamesTheKeyAndTheThreeLanguages) {
    const Table& table = Shipped();
    ASSERT_TRUE(table.read);
    EXPECT_EQ(table.headers, HEADER);
}

TEST(TextTableContentTest, EveryRowHasFourCellsAndAnEnglishText) {
    const Table& table = Shipped();
    ASSERT_TRUE(table.read);
    ASSERT_FALSE(table.rows.empty());
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const auto& row = table.rows[i];
        SCOPED_TRACE("line " + std::to_string(i + 2) + (row.empty() ? "" : " " + row[0]));
        // Stops the test on a short row, before row[EN] could read past its end. Only the English
        // cell must be filled; "es" and "fr" may stay empty.
        ASSERT_EQ(row.size(), HEADER.size());
        EXPECT_FALSE(row[EN].empty());
    }
}

TEST(TextTableContentTest, KeysAreWellFormedSortedAndUnique) {
    // Accepts "#PLAY_NOW2" but not "#PLAY__NOW" or "#PLAY_", since each underscore must be
    // followed by a letter or digit.
    static const std::regex wellFormed("#[A-Z][A-Z0-9]*(_[A-Z0-9]+)*");
    const Table& table = Shipped();
    ASSERT_TRUE(table.read);
    std::set<std::string> seen;
    std::string previous;
    for (const auto& row : table.rows) {
        ASSERT_FALSE(row.empty());
        const std::string& key = row[0];
        EXPECT_TRUE(std::regex_match(key, wellFormed) || std::regex_match(key, GAME_KEYS) ||
                    std::regex_match(key, GAME_OWN_KEYS) || IRREGULAR_KEYS.count(key) == 1)
            << key;
        EXPECT_TRUE(seen.insert(key).second) << "duplicated " << key;
        // The order is by byte value, so upper case comes before lower case and keys with a game
        // prefix come after all that start with "#". previous starts empty, which lets the first
        // key pass.
        EXPECT_LT(previous, key) << "out of order: " << key << " after " << previous;
        previous = key;
    }
}

// A translation that drops or renames a "{0}" leaves the screen's number out.
TEST(TextTableContentTest, TranslationsKeepTheEnglishPlaceholders) {
    const Table& table = Shipped();
    ASSERT_TRUE(table.read);
    for (const auto& row : table.rows) {
        // Rows of the wrong width are reported by the cell-count test; skipping them here keeps
        // row[EN] and HEADER[i] in range.
        if (row.size() != HEADER.size()) continue;
        const std::set<std::string> english = Placeholders(row[EN]);
        for (std::size_t i = 1; i < row.size(); ++i) {
            // An empty cell counts as not translated, not as a translation that lost its
            // placeholders.
            if (!row[i].empty()) {
                EXPECT_EQ(Placeholders(row[i]), english) << row[0] << " in " << HEADER[i];
            }
        }
    }
}

// Works in one direction only: a key in the sources without a row fails, while a row that no
// source mentions passes.
TEST(TextTableContentTest, EveryKeyInTheSourcesHasAText) {
    const Table& table = Shipped();
    ASSERT_TRUE(table.read);
    std::set<std::string> keys;
    for (const auto& row : table.rows)
        if (!row.empty()) keys.insert(row[0]);
    const auto used = KeysInSources();
    ASSERT_FALSE(used.empty()) << "no keys found below " << ZUV_SOURCE_ROOT;
    for (const auto& [key, file] : used) {
        // A key the code completes (a prefix ending in "_") needs at least one row under it.
        if (key.back() == '_') {
            // In a sorted set, the first key not below the prefix is the one that starts with it,
            // if there is any: "#LEVEL_" lands on "#LEVEL_1". One lookup is therefore enough.
            const auto next = keys.lower_bound(key);
            EXPECT_TRUE(next != keys.end() && next->rfind(key, 0) == 0) << key << " (" << file << ") has no row";
            continue;
        }
        EXPECT_EQ(keys.count(key), 1u) << key << " (" << file << ") has no row";
    }
}
