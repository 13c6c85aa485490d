/*
 * Keeps one process-wide list of authority file paths in the order added, without opening the
 * files; an unreadable one is noticed only when a request is configured.
 */
#include "Engine/Net/TlsSettings.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {
std::vector<std::string>& Files() {
    static std::vector<std::string> files;
    return files;
}
}  // namespace

void TlsSettings::AddTrustedAuthorityFile(std::string pemPath) {
    if (pemPath.empty()) {
        Debug::LogError("TlsSettings: empty authority file path ignored");
        return;
    }
    auto& files = Files();
    // Paths are compared as text, so two spellings of one file are both kept.
    if (std::find(files.begin(), files.end(), pemPath) == files.end()) files.push_back(std::move(pemPath));
}

const std::vector<std::string>& TlsSettings::ExtraAuthorityFiles() {
    return Files();
}

void TlsSettings::ClearExtraAuthorities() {
    Files().clear();
}

}  // namespace Engine
