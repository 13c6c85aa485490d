#pragma once

#if ZUV_DEVELOPER_TOOLS

#include <string>
#include <string_view>
#include <vector>

namespace VEDErire {

// One constant as the editor lists it: its text value.
struct ConstantEntry {
    std::string constantValue;
};

// Writes a class of text constants from a list kept in a settings asset, so that code names the
// asset's values instead of repeating them.
class ConstantsGenerator {
public:
    ConstantsGenerator() = delete;

    static constexpr const char* DEFAULT_CONST_FILE_PATH = "Assets/VedErire/Code/Constants";

    // Writes "<className>.h" in the folder (made when missing), replacing any earlier one; one
    // constant per entry whose value is not blank. A relative folder is taken from the working
    // folder. False, logged, when the class name is not a plain identifier or the file cannot be
    // written.
    static bool WriteConListToFile(const std::string& className, const std::vector<ConstantEntry>& constants,
                                   const std::string& constantFilePath = DEFAULT_CONST_FILE_PATH);

    // The value as written: trimmed, white space runs made one space, then only ASCII letters,
    // digits and spaces kept.
    static std::string CleanValue(std::string_view value);
    // The constant's name for a cleaned value: upper case, spaces as underscores.
    static std::string ConstantName(std::string_view cleanValue);
    // The whole generated file.
    static std::string SourceText(const std::string& className, const std::vector<ConstantEntry>& constants);
};

}  // namespace VEDErire

#endif
