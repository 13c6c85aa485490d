/*
 * Turns a list of entries into the text of a C++ header with string constants and writes it as the
 * class name plus ".h". CleanValue reduces each entry to plain characters, and ConstantName
 * derives the identifier from that cleaned value. WriteConListToFile checks the class name before
 * anything touches the disk, since it goes into both the path and the source.
 */
#include "Code/DevTools/ConstantsGenerator.h"

#if ZUV_DEVELOPER_TOOLS

#include <filesystem>
#include <system_error>

#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolder.h"

namespace VEDErire {

namespace {

// Spelled out because std::isspace depends on the locale and is undefined for negative char
// values, which bytes of non-ASCII text can be.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsBlank(std::string_view text) {
    for (char c : text)
        if (!IsSpace(c)) return false;
    return true;
}

// The class name becomes a file name: letters, digits and underscores only, not starting with a
// digit, so that it can neither leave the folder nor break the generated code.
bool IsIdentifier(std::string_view name) {
    if (name.empty() || (name.front() >= '0' && name.front() <= '9')) return false;
    for (char c : name)
        if (!IsAsciiAlnum(c) && c != '_') return false;
    return true;
}

}  // namespace

// Trims the ends, folds each inner run of white space into one space, then drops everything but
// ASCII letters, digits and spaces. "  Main \t menu! " becomes "Main menu". Folding comes before
// dropping, so "a - b" keeps both spaces around the removed dash.
std::string ConstantsGenerator::CleanValue(std::string_view value) {
    while (!value.empty() && IsSpace(value.front())) value.remove_prefix(1);
    while (!value.empty() && IsSpace(value.back())) value.remove_suffix(1);
    std::string collapsed;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!IsSpace(value[i])) {
            collapsed += value[i];
            continue;
        }
        collapsed += ' ';
        while (i + 1 < value.size() && IsSpace(value[i + 1])) ++i;
    }
    std::string kept;
    for (char c : collapsed)
        if (IsAsciiAlnum(c) || c == ' ') kept += c;
    return kept;
}

// Expects a value from CleanValue, as other characters would pass through unchanged. "Main menu"
// becomes "MAIN_MENU".
std::string ConstantsGenerator::ConstantName(std::string_view cleanValue) {
    std::string name;
    for (char c : cleanValue)
        name += c == ' ' ? '_' : (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return name;
}

std::string ConstantsGenerator::SourceText(const std::string& className,
                                           const std::vector<ConstantEntry>& constants) {
    std::string text =
        "/// <summary>\n"
        "/// This file is generated. New constants are best added through the matching editor class.\n"
        "/// Do not change the values: they must match the values in the settings asset.\n"
        "/// </summary>\n"
        "#pragma once\n"
        "\n"
        "namespace VEDErire {\n"
        "\n"
        "struct " +
        className +
        " {\n"
        "    " +
        className + "() = delete;\n";
    bool first = true;
    for (const ConstantEntry& entry : constants) {
        if (IsBlank(entry.constantValue)) continue;
        const std::string value = CleanValue(entry.constantValue);
        // Nothing of it is kept (only letters of other alphabets, say): no name can be made.
        if (value.empty()) continue;
        // The separating blank line is added with the first constant actually written, so a list
        // with no usable entry yields a struct holding just the deleted constructor.
        if (first) text += "\n";
        first = false;
        // The value needs no escaping inside the literal, since CleanValue has removed quotes,
        // backslashes and line breaks.
        text += "    static constexpr const char* " + ConstantName(value) + " = \"" + value + "\";\n";
    }
    text +=
        "};\n"
        "\n"
        "}  // namespace VEDErire\n";
    return text;
}

bool ConstantsGenerator::WriteConListToFile(const std::string& className,
                                            const std::vector<ConstantEntry>& constants,
                                            const std::string& constantFilePath) {
    if (!IsIdentifier(className)) {
        Engine::Debug::LogError("ConstantsGenerator: '" + className +
                                "' is not a class name; nothing written");
        return false;
    }
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(constantFilePath, error);
    // A folder that already exists is no error here, so the generator can run repeatedly. The
    // shared error code lets one test below cover both calls.
    if (!error) std::filesystem::create_directories(folder, error);
    if (error) {
        Engine::Debug::LogError("ConstantsGenerator: cannot make the folder " + constantFilePath);
        return false;
    }
    const std::string path = (folder / (className + ".h")).string();
    if (!Engine::DataFolder::WriteFileAtomic(path, SourceText(className, constants))) return false;
    Engine::Debug::Log("ConstantsGenerator: wrote " + path);
    return true;
}

}  // namespace VEDErire

#endif
