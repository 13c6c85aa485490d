/*
 * Wraps the file system calls so that a file system failure comes back as a plain result or a log
 * line rather than an exception.
 */
#include "Code/Recording/Rig/RigFiles.h"

#include <system_error>

#include "Engine/Core/Log.h"

namespace VEDErire::RecordScreen::RigFiles {

bool Exists(const std::string& path) {
    std::error_code error;
    // A path that cannot be checked counts as missing.
    return std::filesystem::exists(Utf8Path(path), error);
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(Utf8Path(path), error);
}

bool MakeFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(Utf8Path(path), error);
    if (error)
        Engine::Debug::LogError("VEDErire.RecordScreen: a recording folder could not be made: " +
                                error.message());
    // The error decides, since create_directories also returns false for a folder that is already
    // there.
    return !error;
}

void RemoveAll(const std::string& path) {
    std::error_code error;
    // A path that does not exist is no error and logs nothing.
    std::filesystem::remove_all(Utf8Path(path), error);
    if (error)
        Engine::Debug::LogWarning("VEDErire.RecordScreen: a recording folder could not be removed: " +
                                  error.message());
}

}  // namespace VEDErire::RecordScreen::RigFiles
