/*
 * Turns path arguments into real paths and does the file work on them with POSIX calls. Reads,
 * writes, removals and existence checks turn away an empty argument, then call Resolve, which
 * joins a relative path to the folder from Path(). The override path is the shared state; Path()
 * copies it under the mutex and lets go of the lock before it touches the environment or the disk.
 * The folder is worked out again for each relative path, so SetPath takes effect from the next
 * operation.
 */
#include "Engine/Storage/DataFolder.h"

#include "Engine/Core/Log.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct FolderState {
    std::mutex mutex;
    // Empty means no override, so Path() falls back to DefaultPath().
    std::string overridePath;
};

FolderState& State() {
    static FolderState state;
    return state;
}

std::string ErrorText(int err) {
    return std::error_code(err, std::generic_category()).message();
}

std::string Quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

// A variable set to an empty string counts as unset. The pointer leads into the environment
// itself, so callers turn it into a string or path at once.
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

std::string HomeFolder() {
    if (const char* home = NonEmptyEnv("HOME")) return home;
    // Services and some launchers start without HOME; the password database still knows it.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no limit; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* result = nullptr;
    // getpwuid_r also returns 0 when the user has no entry; a null result is what tells that case
    // apart.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result != nullptr &&
        result->pw_dir != nullptr && *result->pw_dir != '\0') {
        // pw_dir points into buffer, so it has to become a std::string before buffer goes away.
        return result->pw_dir;
    }
    return {};
}

std::string DefaultPath() {
    if (const char* dir = NonEmptyEnv("ZUV_DATA_DIR")) return dir;
    // XDG requires an absolute path here and says to ignore anything else.
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return (fs::path(xdg) / "zuv").string();
    }
    std::string home = HomeFolder();
    if (home.empty()) {
        // The user id keeps the folders of different users apart, for example zuv-1000 and
        // zuv-1001.
        fs::path fallback = fs::temp_directory_path() / ("zuv-" + std::to_string(getuid()));
        Debug::LogWarning("DataFolder: no home folder is known; using " + Quoted(fallback));
        return fallback.string();
    }
    return (fs::path(home) / ".local" / "share" / "zuv").string();
}

// Reads a whole file descriptor; false with errno set on a read error.
template <class Buffer>
bool ReadAll(int fd, Buffer& out) {
    constexpr std::size_t CHUNK = 64 * 1024;
    std::size_t used = 0;
    for (;;) {
        // Grows by a chunk before each read, so the file size need not be known. A 100000-byte
        // file may arrive as 65536 and then 34464 bytes; the next read returns 0 and the final
        // resize trims the buffer to 100000.
        out.resize(used + CHUNK);
        ssize_t n = ::read(fd, out.data() + used, CHUNK);
        if (n < 0) {
            if (errno == EINTR) continue;
            out.resize(used);
            return false;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    out.resize(used);
    return true;
}

template <class Buffer>
std::optional<Buffer> ReadInto(const std::string& argument) {
    if (argument.empty()) {
        Debug::LogError("DataFolder: cannot read a file with an empty path");
        return std::nullopt;
    }
    fs::path path = DataFolder::Resolve(argument);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        // A missing file is an ordinary answer, not an error: first runs have none.
        if (err != ENOENT && err != ENOTDIR) {
            Debug::LogError("DataFolder: cannot open " + Quoted(path) + ": " + ErrorText(err));
        }
        return std::nullopt;
    }
    Buffer buffer;
    bool ok = ReadAll(fd, buffer);
    // close may overwrite errno, so the read's error is saved first.
    int err = errno;
    ::close(fd);
    if (!ok) {
        Debug::LogError("DataFolder: cannot read " + Quoted(path) + ": " + ErrorText(err));
        return std::nullopt;
    }
    return buffer;
}

// Makes a finished rename survive a power loss; failure here only weakens durability.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string DataFolder::Path() {
    std::string path;
    {
        FolderState& s = State();
        std::lock_guard lock(s.mutex);
        path = s.overridePath;
    }
    if (path.empty()) path = DefaultPath();
    std::error_code ec;
    if (!fs::is_directory(path, ec)) {
        fs::create_directories(path, ec);
        if (ec) Debug::LogError("DataFolder: cannot create " + Quoted(path) + ": " + ec.message());
    }
    return path;
}

void DataFolder::SetPath(std::string path) {
    FolderState& s = State();
    std::lock_guard lock(s.mutex);
    s.overridePath = std::move(path);
}

// Calls Path() for a relative argument, so even a lookup such as Exists may create the data
// folder. An absolute path comes back unchanged.
std::string DataFolder::Resolve(const std::string& path) {
    if (path.empty()) return {};
    fs::path p(path);
    if (p.is_absolute()) return path;
    return (fs::path(Path()) / p).string();
}

bool DataFolder::WriteFileAtomic(const std::string& argument, std::span<const uint8_t> data) {
    if (argument.empty()) {
        Debug::LogError("DataFolder: cannot write a file with an empty path");
        return false;
    }
    fs::path target = Resolve(argument);
    // A path such as "saves/" has no file name; it is refused before its parent folders are made.
    if (!target.has_filename()) {
        Debug::LogError("DataFolder: cannot write " + Quoted(target) + ": the path names a folder");
        return false;
    }
    fs::path parent = target.parent_path();
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) {
        Debug::LogError("DataFolder: cannot write " + Quoted(target) +
                        ": cannot create its folder: " + ec.message());
        return false;
    }

    // The temporary lives in the target's folder so that the rename stays on one file system.
    std::string temp = (parent / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    // mkostemp replaces the X characters inside temp itself, so the later unlink and rename use
    // the real name. Each call gets its own file, so two writers of one target never share a
    // temporary.
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        Debug::LogError("DataFolder: cannot write " + Quoted(target) +
                        ": cannot create a temporary file: " + ErrorText(errno));
        return false;
    }
    // Callers pass errno as an argument, which fixes its value before close and unlink can change
    // it.
    auto fail = [&](const char* step, int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        Debug::LogError("DataFolder: cannot write " + Quoted(target) + ": " + step +
                        " failed: " + ErrorText(err));
        return false;
    };

    // A replaced file keeps its permissions; a new one stays private to this user.
    struct stat old {};
    // The mask drops the file type bits that st_mode also holds: 0100644 becomes 0644.
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

    std::size_t written = 0;
    while (written < data.size()) {
        // write may take fewer bytes than asked, so the loop goes on from what has been written so
        // far.
        ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("write", errno);
        }
        written += static_cast<std::size_t>(n);
    }
    // The content must be on disk before the rename; otherwise a power loss could leave the
    // target's name on incomplete data.
    if (::fsync(fd) != 0) return fail("sync", errno);
    int closed = ::close(fd);
    // Cleared before the result is checked, so that fail does not close the same descriptor twice.
    fd = -1;
    if (closed != 0) return fail("close", errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("rename", errno);
    SyncFolder(parent);
    return true;
}

bool DataFolder::WriteFileAtomic(const std::string& path, std::string_view text) {
    return WriteFileAtomic(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// An empty file gives an empty vector, which differs from the nullopt of a missing one.
std::optional<std::vector<uint8_t>> DataFolder::ReadFile(const std::string& path) {
    return ReadInto<std::vector<uint8_t>>(path);
}

std::optional<std::string> DataFolder::ReadText(const std::string& path) {
    return ReadInto<std::string>(path);
}

bool DataFolder::Exists(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return fs::exists(Resolve(path), ec);
}

bool DataFolder::Remove(const std::string& argument) {
    if (argument.empty()) {
        Debug::LogError("DataFolder: cannot remove a file with an empty path");
        return false;
    }
    fs::path path = Resolve(argument);
    struct stat st {};
    // lstat looks at a symbolic link itself, so a link to a folder is unlinked like a file and not
    // refused as a folder.
    if (::lstat(path.c_str(), &st) != 0) {
        int err = errno;
        if (err != ENOENT && err != ENOTDIR) {
            Debug::LogError("DataFolder: cannot remove " + Quoted(path) + ": " + ErrorText(err));
        }
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        Debug::LogError("DataFolder: not removing " + Quoted(path) + ": it is a folder");
        return false;
    }
    if (::unlink(path.c_str()) != 0) {
        Debug::LogError("DataFolder: cannot remove " + Quoted(path) + ": " + ErrorText(errno));
        return false;
    }
    return true;
}

}  // namespace Engine
