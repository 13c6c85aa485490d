#include "Code/Server/ErrorTranslator.h"

#include <algorithm>

#include "Code/Core/VedErireSettings.h"
#include "Engine/Core/Log.h"

namespace VEDErire {
namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) {
                   return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

std::string ErrorTranslator::ExtractCandidate(const std::string& source) {
    std::string text;
    text.reserve(source.size());
    for (char c : source)
        if (c != '"' && c != '\\' && c != '{' && c != '}') text += c;

    std::vector<std::string> parts = Split(text, ',');
    if (parts.size() == 1) {
        std::vector<std::string> pieces = Split(text, ':');
        return pieces.size() > 1 ? pieces.back() : text;
    }
    // Only a compact "code:" part names the code; the last one wins.
    std::string candidate;
    for (const std::string& part : parts)
        if (part.size() > 4 && part.compare(0, 5, "code:") == 0) candidate = part.substr(5);
    return candidate;
}

std::string ErrorTranslator::GetErrorCode(const std::string& source) const {
    std::string candidate = ExtractCandidate(source);
    // The candidate, not the whole reply: the reply may echo what was sent.
    Engine::Debug::Log("ERROR CODE SOURCE:" + candidate);
    for (const ErrorTranslatorDB& entry : errorDB)
        for (const std::string& known : entry.errorSource)
            if (EqualsIgnoringCase(candidate, known)) return entry.errorCode;
    return DEFAULT_CODE;
}

ErrorTranslator ErrorTranslator::LoadFromAssets() {
    return LoadSettingsRecord<ErrorTranslator>(ASSET_NAME);
}

}  // namespace VEDErire
