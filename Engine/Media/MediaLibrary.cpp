/*
 * Routes FFmpeg's log into a per-thread string instead of the console and joins that string to the
 * text of an error code. QuietLibrary installs the hook once for all threads and empties the
 * calling thread's line, so a DescribeError after it on the same thread quotes only what was
 * logged in between.
 */
#include "Engine/Media/MediaLibrary.h"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
}

#include <cstdarg>
#include <mutex>

namespace Engine::Media {
namespace {

thread_local std::string t_lastLibraryLine;

void KeepLibraryLine(void* context, int level, const char* format, va_list args) {
    // FFmpeg's level numbers grow with verbosity, so this keeps errors and worse.
    if (level > AV_LOG_ERROR) return;
    char line[512];
    int prefix = 1;
    av_log_format_line2(context, level, format, args, line, sizeof(line), &prefix);
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    // The "[mov,mp4 @ 0x...] " tag says nothing to the reader.
    if (!text.empty() && text.front() == '[')
        if (auto end = text.find("] "); end != std::string::npos) text.erase(0, end + 2);
    if (!text.empty()) t_lastLibraryLine = text;
}

}  // namespace

void QuietLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_callback(KeepLibraryLine); });
    t_lastLibraryLine.clear();
}

std::string DescribeError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    std::string out = text;
    // The log line is left out when it only repeats the code's own text.
    if (!t_lastLibraryLine.empty() && t_lastLibraryLine != out) out += " (" + t_lastLibraryLine + ")";
    return out;
}

}  // namespace Engine::Media
