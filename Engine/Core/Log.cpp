/*
 * Sends each log message to an optional file, the console and the registered sinks, and converts
 * rich-text markup for them. WriteLine is the common path: under one lock it appends to the file
 * and hands the line to the console stage, then calls the sinks after releasing the lock. While a
 * frame clock is set, the console holds the latest line and counts repeats, and later lines, clock
 * updates or a flush write it out. The LogText functions strip markup, turn it into terminal
 * escapes, and shorten compiler signatures to a caller's name.
 */
#include "Engine/Core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <mutex>
#include <optional>
#include <vector>

#include "Engine/Storage/DataFolder.h"

namespace Engine {
namespace {

struct SinkEntry {
    int id;
    Debug::Sink sink;
};

// A console line held while it repeats.
struct Pending {
    LogType type;
    std::string text;
    int count;
    // Clock reading at the first occurrence. Repeats do not move it, so a line repeated without
    // pause still comes out about once a second.
    double since;
};

constexpr double FOLD_SECONDS = 1.0;

// A negative fd means that no file is open. The size is tracked here by adding up what is written,
// so the limit can be checked without asking the system for each line.
struct LogFile {
    int fd = -1;
    std::string path;
    std::uintmax_t maxBytes = Debug::DEFAULT_LOG_FILE_BYTES;
    std::uintmax_t size = 0;
};

// The mutex guards the plain members; the three flags are atomic because they are also read or set
// without it. An empty consoleTerminal means the terminal has not been asked about yet, and an
// empty clockSeconds means there is no frame clock.
struct LogState {
    std::mutex mutex;
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    std::atomic<bool> enabled{true};
    std::atomic<bool> echo{true};
    std::atomic<bool> verbose{true};
    std::function<void(std::string_view)> consoleWrite;
    std::optional<bool> consoleTerminal;
    std::optional<double> clockSeconds;
    std::optional<Pending> pending;
    LogFile file;

    ~LogState();
};

// Built on first use, so logging works even from the initialisers of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

// write may take only part of the text, so the loop goes on with the rest, and retries after a
// signal. Other errors drop the remainder silently: logging them from here would try to take the
// lock already held.
void WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

bool IsTerminal(LogState& s) {
    if (!s.consoleTerminal) s.consoleTerminal = ::isatty(STDERR_FILENO) == 1;
    return *s.consoleTerminal;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Warning:
            return "[warning] ";
        case LogType::Error:
            return "[error] ";
        default:
            return "";
    }
}

// Colours only the label, yellow for warnings and bold red for errors, then resets, so that the
// message starts in the default style.
const char* TerminalPrefix(LogType type) {
    switch (type) {
        case LogType::Warning:
            return "\x1b[33m[warning]\x1b[0m ";
        case LogType::Error:
            return "\x1b[1;31m[error]\x1b[0m ";
        default:
            return "";
    }
}

// Called with the lock held.
void EmitPending(LogState& s) {
    if (!s.pending) return;
    Pending line = std::move(*s.pending);
    // Emptied before writing, so the line cannot be written a second time.
    s.pending.reset();
    bool terminal = IsTerminal(s);
    std::string out = terminal ? TerminalPrefix(line.type) : Prefix(line.type);
    out += terminal ? LogText::MarkupToTerminal(line.text) : LogText::StripMarkup(line.text);
    if (line.count > 1) out += " (x" + std::to_string(line.count) + ")";
    out += '\n';
    // This callback runs with the lock held. It must not log or call a Debug function that takes
    // the lock, since the mutex is not recursive.
    if (s.consoleWrite) {
        s.consoleWrite(out);
    } else {
        std::fwrite(out.data(), 1, out.size(), stderr);
        std::fflush(stderr);
    }
}

// Without a frame clock nothing would write out a held line in time, so lines pass at once.
void ToConsole(LogState& s, LogType type, std::string_view text) {
    if (!s.clockSeconds) {
        // No held line is overwritten here: lines wait only while a clock is set, and ClearClock
        // writes out the last one before removing it.
        s.pending = Pending{type, std::string(text), 1, 0};
        EmitPending(s);
        return;
    }
    double now = *s.clockSeconds;
    // The same text at 10.0, 10.4 and 10.9 seconds is held as one line with count 3. At 11.1 it
    // goes out ending in " (x3)" and the new occurrence starts a fresh count. A different type or
    // text also ends the run.
    if (s.pending && s.pending->type == type && s.pending->text == text &&
        now - s.pending->since < FOLD_SECONDS) {
        ++s.pending->count;
        return;
    }
    EmitPending(s);
    s.pending = Pending{type, std::string(text), 1, now};
}

std::string FileStamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    // The calendar fields stop at whole seconds, so the milliseconds are taken separately and
    // appended after the text strftime wrote.
    auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char buffer[40];
    std::size_t n = std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(buffer + n, sizeof buffer - n, ".%03d", static_cast<int>(millis));
    return buffer;
}

// O_APPEND places each write at the current end of the file, O_CLOEXEC keeps the descriptor out of
// programs started later, and a newly created file is readable and writable by its owner only.
int OpenForAppend(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
}

// Moves a full file aside and starts a new one. Called with the lock held.
void Rotate(LogFile& file) {
    ::close(file.fd);
    // One earlier file is kept: the rename replaces an existing ".1".
    std::string previous = file.path + ".1";
    if (::rename(file.path.c_str(), previous.c_str()) == 0) {
        file.fd = OpenForAppend(file.path);
    } else {
        // The bound holds even where the old file cannot be moved.
        file.fd = ::open(file.path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    }
    file.size = 0;
}

// Called with the lock held.
void ToFile(LogFile& file, std::string_view line) {
    if (file.fd < 0) return;
    // With a limit of 100, a size of 90 and a line of 20 bytes, 110 is too much, so the file is
    // rotated and the line starts the new one. The size > 0 test lets a line longer than the whole
    // limit into an empty file, where rotating would gain nothing.
    if (file.size > 0 && file.size + line.size() > file.maxBytes) {
        Rotate(file);
        // Rotation may fail to open a new file. File logging then stays off until OpenLogFile is
        // called again.
        if (file.fd < 0) return;
    }
    WriteAll(file.fd, line);
    file.size += line.size();
}

std::string FileLine(LogType type, std::string_view message) {
    return FileStamp() + " " + Prefix(type) + LogText::StripMarkup(message) + "\n";
}

// Writes out the line still waiting at exit, which would otherwise be lost along with its repeat
// count.
LogState::~LogState() {
    EmitPending(*this);
    if (file.fd >= 0) ::close(file.fd);
}

void WriteLine(LogType type, std::string_view message, bool notice) {
    LogState& s = State();
    if (!s.enabled.load()) return;
    // The sinks are copied and called after the lock is released, so a sink may log or change the
    // list without a deadlock. One removed meanwhile can still receive this message.
    std::vector<SinkEntry> sinks;
    {
        std::lock_guard lock(s.mutex);
        sinks = s.sinks;
        if (s.file.fd >= 0) ToFile(s.file, FileLine(type, message));
        // Echo and verbosity limit the console alone; file and sinks get the message regardless.
        // With verbose off, plain messages are dropped here unless they are notices.
        if (s.echo.load() && (notice || type != LogType::Log || s.verbose.load()))
            ToConsole(s, type, message);
    }
    for (auto& entry : sinks) entry.sink(type, message);
}

}  // namespace

void Debug::Write(LogType type, std::string_view message) {
    WriteLine(type, message, false);
}

void Debug::Notice(std::string_view message) {
    WriteLine(LogType::Log, message, true);
}

void Debug::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool Debug::IsEnabled() {
    return State().enabled.load();
}

int Debug::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up from 1 and are not handed out again after a removal, so a stale id cannot
    // remove another sink.
    int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return id;
}

void Debug::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Debug::SetConsoleEcho(bool on) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The waiting line was accepted under the old setting, so it is written before the setting
    // changes.
    EmitPending(s);
    s.echo = on;
}

void Debug::SetConsoleVerbose(bool verbose) {
    State().verbose = verbose;
}
bool Debug::IsConsoleVerbose() {
    return State().verbose.load();
}

void Debug::SetConsole(std::function<void(std::string_view)> write, bool terminal) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Sends the waiting line to the console it was meant for, before the switch.
    EmitPending(s);
    s.consoleWrite = std::move(write);
    if (s.consoleWrite) {
        s.consoleTerminal = terminal;
    } else {
        // Back on stderr, the terminal argument is ignored and the next line asks the system
        // again.
        s.consoleTerminal.reset();
    }
}

bool Debug::OpenLogFile(const std::string& path, std::uintmax_t maxBytes) {
    std::string target = DataFolder::Resolve(path.empty() ? std::string(LOG_FILE_NAME) : path);
    int fd = OpenForAppend(target);
    if (fd < 0) {
        // Saved at once, because building the message may change errno.
        int err = errno;
        LogError("Debug: cannot open the log file \"" + target + "\": " + std::strerror(err));
        return false;
    }
    struct stat info {};
    // What earlier runs left in the file counts towards the limit. If the size cannot be read,
    // counting starts at 0.
    std::uintmax_t size = ::fstat(fd, &info) == 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
    LogState& s = State();
    {
        std::lock_guard lock(s.mutex);
        // The old file is closed only now that the new one is open, so a failed call leaves the
        // current log running.
        if (s.file.fd >= 0) ::close(s.file.fd);
        s.file = LogFile{fd, target, maxBytes, size};
        // Each run appends below a line of its own.
        ToFile(s.file, "==== " + FileStamp() + " a new run starts ====\n");
    }
    return true;
}

void Debug::CloseLogFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.fd >= 0) ::close(s.file.fd);
    s.file = LogFile{};
}

std::string Debug::LogFilePath() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.file.path;
}

void Debug::SetClockSeconds(double seconds) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.clockSeconds = seconds;
    // The second test covers a clock that went back, say from 50 to 3: without it the line would
    // wait until the clock passed 51.
    if (s.pending && (seconds - s.pending->since >= FOLD_SECONDS || seconds < s.pending->since))
        EmitPending(s);
}

void Debug::ClearClock() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    EmitPending(s);
    s.clockSeconds.reset();
}

void Debug::Flush() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    EmitPending(s);
}

// ---------------------------------------------------------------- text forms

namespace LogText {
namespace {

enum class TagKind { Color, Bold, Italic, Size };

struct Tag {
    TagKind kind;
    bool closing;
    std::string value;  // the colour or size, without quotes
    // Length of the whole tag with its brackets, which is how far the caller skips.
    std::size_t length;
};

// Only text is folded to lower case, so prefix must already be lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char a = text[i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (a != prefix[i]) return false;
    }
    return true;
}

// The tag that starts text (at a '<'), or none when it is ordinary text.
std::optional<Tag> ReadTag(std::string_view text) {
    std::size_t end = text.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view inside = text.substr(1, end - 1);
    bool closing = !inside.empty() && inside[0] == '/';
    if (closing) inside.remove_prefix(1);
    struct Name {
        std::string_view name;
        TagKind kind;
        bool takesValue;
    };
    static constexpr Name NAMES[] = {
        {"color", TagKind::Color, true},
        {"size", TagKind::Size, true},
        {"b", TagKind::Bold, false},
        {"i", TagKind::Italic, false},
    };
    for (const Name& n : NAMES) {
        // This matches a beginning only: "b" also fits "bold". The checks on the rest decide, and
        // a failed check goes on to the next name.
        if (!StartsWithNoCase(inside, n.name)) continue;
        std::string_view rest = inside.substr(n.name.size());
        if (closing || !n.takesValue) {
            if (!rest.empty()) continue;
            return Tag{n.kind, closing, {}, end + 1};
        }
        if (rest.size() < 2 || rest[0] != '=') continue;
        rest.remove_prefix(1);
        // Quotes are removed only as a matching pair, so <color="red"> and <color=red> both give
        // red.
        if (rest.size() >= 2 && (rest.front() == '"' || rest.front() == '\'') &&
            rest.back() == rest.front()) {
            rest = rest.substr(1, rest.size() - 2);
        }
        // Refusing '<' in a value keeps a broken tag from swallowing the next one: in "<color=<b>"
        // the first '<' is ordinary text and <b> is still read.
        if (rest.empty() || rest.find_first_of("<> ") != std::string_view::npos) continue;
        return Tag{n.kind, false, std::string(rest), end + 1};
    }
    return std::nullopt;
}

struct Rgb {
    int r, g, b;
};

std::optional<Rgb> NamedColour(const std::string& name) {
    struct Entry {
        std::string_view name;
        Rgb rgb;
    };
    static constexpr Entry COLOURS[] = {
        {"red", {255, 0, 0}},       {"green", {0, 128, 0}},      {"blue", {0, 0, 255}},
        {"yellow", {255, 255, 0}},  {"cyan", {0, 255, 255}},     {"magenta", {255, 0, 255}},
        {"white", {255, 255, 255}}, {"black", {0, 0, 0}},        {"grey", {128, 128, 128}},
        {"gray", {128, 128, 128}},  {"orange", {255, 165, 0}},   {"purple", {128, 0, 128}},
        {"brown", {165, 42, 42}},   {"pink", {255, 192, 203}},   {"lime", {0, 255, 0}},
        {"olive", {128, 128, 0}},   {"navy", {0, 0, 128}},       {"teal", {0, 128, 128}},
        {"maroon", {128, 0, 0}},    {"silver", {192, 192, 192}}, {"aqua", {0, 255, 255}},
        {"fuchsia", {255, 0, 255}}, {"darkblue", {0, 0, 160}},   {"lightblue", {173, 216, 230}},
    };
    std::string lower;
    for (char c : name) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    for (const Entry& e : COLOURS)
        if (e.name == lower) return e.rgb;
    return std::nullopt;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; the alpha is ignored.
std::optional<Rgb> HexColour(const std::string& value) {
    if (value.empty() || value[0] != '#') return std::nullopt;
    std::string digits = value.substr(1);
    // Checking all digits first means the two helpers below never meet the -1 of a bad one.
    for (char c : digits)
        if (HexDigit(c) < 0) return std::nullopt;
    auto pair = [&](std::size_t i) { return HexDigit(digits[i]) * 16 + HexDigit(digits[i + 1]); };
    // Doubles a single digit: 8 becomes 8 * 17 = 136, the same as "88", and f becomes 255.
    auto single = [&](std::size_t i) { return HexDigit(digits[i]) * 17; };
    if (digits.size() == 6 || digits.size() == 8) return Rgb{pair(0), pair(2), pair(4)};
    if (digits.size() == 3 || digits.size() == 4) return Rgb{single(0), single(1), single(2)};
    return std::nullopt;
}

// The nearest colour of the terminal's 6 x 6 x 6 cube, or of its grey ramp for greys.
int TerminalColour(Rgb c) {
    static constexpr int LEVELS[] = {0, 95, 135, 175, 215, 255};
    // Index of the closest level, the lower one on a tie: 128 is 33 from 95 and 7 from 135, giving
    // 2.
    auto level = [](int v) {
        int best = 0;
        for (int i = 1; i < 6; ++i)
            if (std::abs(LEVELS[i] - v) < std::abs(LEVELS[best] - v)) best = i;
        return best;
    };
    int r = level(c.r), g = level(c.g), b = level(c.b);
    auto distance = [&](int x, int y, int z) {
        return (x - c.r) * (x - c.r) + (y - c.g) * (y - c.g) + (z - c.b) * (z - c.b);
    };
    // Orange (255, 165, 0) has levels 5, 3 and 0, so 16 + 180 + 18 = 214.
    int cube = 16 + 36 * r + 6 * g + b;
    int cubeDistance = distance(LEVELS[r], LEVELS[g], LEVELS[b]);
    // The ramp has 24 greys from 8 in steps of 10, and the + 5 rounds to the nearest. Grey 128
    // gives step 12, value 128 and colour 244, beating the cube's 135. The clamp holds black and
    // white in range, and on a tie the cube is used.
    int grey = std::clamp(((c.r + c.g + c.b) / 3 - 8 + 5) / 10, 0, 23);
    int greyValue = 8 + 10 * grey;
    return distance(greyValue, greyValue, greyValue) < cubeDistance ? 232 + grey : cube;
}

// The escape parameters a tag sets; empty for a tag that sets nothing on a terminal.
std::string Parameters(const Tag& tag) {
    switch (tag.kind) {
        case TagKind::Bold:
            return "1";
        case TagKind::Italic:
            return "3";
        case TagKind::Color: {
            std::optional<Rgb> rgb = HexColour(tag.value);
            // Names are tried after the hex form. A colour known to neither gives an empty string,
            // so its tag vanishes without changing the style.
            if (!rgb) rgb = NamedColour(tag.value);
            return rgb ? "38;5;" + std::to_string(TerminalColour(*rgb)) : std::string();
        }
        case TagKind::Size:
            return {};
    }
    return {};
}

}  // namespace

// Removes recognised tags and keeps any other '<': "<b>hot</b> x < y" becomes "hot x < y".
std::string StripMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (std::optional<Tag> tag = ReadTag(text.substr(i))) {
                i += tag->length;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

std::string MarkupToTerminal(std::string_view text) {
    // The open tags, innermost last; a closing tag ends the innermost of its kind.
    std::vector<std::pair<TagKind, std::string>> open;
    bool styled = false;
    std::string out;
    out.reserve(text.size() + 16);
    // A terminal reset ends all styles at once, so those still open are set again from the
    // outermost in. In "<b>x<color=red>y</color>z</b>", closing the colour resets and then turns
    // bold back on for z.
    auto apply = [&]() {
        out += "\x1b[0m";
        for (const auto& [kind, parameters] : open)
            if (!parameters.empty()) out += "\x1b[" + parameters + "m";
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (std::optional<Tag> tag = ReadTag(text.substr(i))) {
                i += tag->length;
                if (!tag->closing) {
                    std::string parameters = Parameters(*tag);
                    if (!parameters.empty()) {
                        out += "\x1b[" + parameters + "m";
                        styled = true;
                    }
                    // Tags without effect are stacked too, so that their closing tag pairs with
                    // them and does not end an outer tag of the same kind.
                    open.emplace_back(tag->kind, std::move(parameters));
                    continue;
                }
                for (auto it = open.rbegin(); it != open.rend(); ++it) {
                    if (it->first != tag->kind) continue;
                    bool setSomething = !it->second.empty();
                    // The base of the next reverse iterator points at the same element as it.
                    // Erasing invalidates the iterator, so the flag is read before and the loop is
                    // left after. A closing tag with no open partner finds nothing and is just
                    // dropped.
                    open.erase(std::next(it).base());
                    if (setSomething) apply();
                    break;
                }
                continue;
            }
        }
        out += text[i++];
    }
    // Tags left open at the end would otherwise style whatever the terminal prints next.
    if (styled && !open.empty()) out += "\x1b[0m";
    return out;
}

namespace {

// Text with the bracketed parts at depth zero removed: "Foo<int>" gives "Foo".
std::string WithoutTemplateArguments(std::string_view part) {
    std::string out;
    int depth = 0;
    for (char c : part) {
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            if (depth > 0) --depth;
        } else if (depth == 0) {
            out += c;
        }
    }
    return out;
}

}  // namespace

// Shortens a compiler's function signature to its last two name parts: "void
// Engine::Foo<int>::Bar(int)" is cut at the parameter list, loses its return type, splits into
// Engine, Foo and Bar, and gives "Foo.Bar".
std::string CallerName(std::string_view signature) {
    std::string text(signature);
    // GCC adds the template arguments as " [with T = ...]"; Clang and GCC name an anonymous
    // namespace with parentheses or braces, which must not read as a parameter list.
    if (std::size_t with = text.find(" [with "); with != std::string::npos) text.resize(with);
    for (std::string_view anonymous : {"(anonymous namespace)", "{anonymous}"}) {
        for (std::size_t at; (at = text.find(anonymous)) != std::string::npos;)
            text.replace(at, anonymous.size(), "@");
    }
    // The function's own name ends at the first parameter list outside template brackets; what
    // follows it (a lambda inside it, const) is not the caller's name. "operator" names keep
    // their own brackets.
    auto isOperatorAt = [](std::string_view t, std::size_t i) {
        // The character before must be a colon or a space, if there is one, so a name that merely
        // ends in "operator" does not count.
        return t.compare(i, 8, "operator") == 0 && (i == 0 || t[i - 1] == ':' || t[i - 1] == ' ');
    };
    int depth = 0;
    std::size_t open = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (isOperatorAt(text, i)) {
            std::size_t at = i + 8;
            // The first parentheses of "operator()" belong to the name; the parameter list starts
            // at the next one.
            if (text.compare(at, 2, "()") == 0) at += 2;
            while (at < text.size() && text[at] != '(') ++at;
            open = at;
            break;
        }
        if (c == '<') {
            ++depth;
        } else if (c == '>' && depth > 0) {
            --depth;
        } else if (c == '(' && depth == 0) {
            open = i;
            break;
        }
    }
    std::string_view head(text.data(), std::min(open, text.size()));
    // The return type stands before the name, separated by a space outside template brackets.
    depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < head.size(); ++i) {
        char c = head[i];
        // Stopping here keeps the space in "operator bool" or the sign in "operator&" from being
        // taken for the end of a return type.
        if (isOperatorAt(head, i)) break;
        if (c == '<') {
            ++depth;
        } else if (c == '>' && depth > 0) {
            --depth;
        } else if ((c == ' ' || c == '*' || c == '&') && depth == 0) {
            start = i + 1;
        }
    }
    std::string_view qualified = head.substr(start);
    std::vector<std::string> parts;
    depth = 0;
    std::size_t from = 0;
    // Runs one step past the end so that the last part is stored by the same code as the others. A
    // "::" inside template brackets does not split.
    for (std::size_t i = 0; i <= qualified.size(); ++i) {
        if (i < qualified.size()) {
            char c = qualified[i];
            if (c == '<')
                ++depth;
            else if (c == '>' && depth > 0)
                --depth;
            if (!(c == ':' && depth == 0 && i + 1 < qualified.size() && qualified[i + 1] == ':')) continue;
        }
        std::string part = WithoutTemplateArguments(qualified.substr(from, i - from));
        // The "@" put in for an anonymous namespace is left out of the result.
        if (!part.empty() && part != "@") parts.push_back(part);
        // The next part starts after both colons, and the extra step of i passes over the second.
        from = i + 2;
        ++i;
    }
    // With no usable part the signature is returned whole, so the result still says something
    // about the caller.
    if (parts.empty()) return std::string(signature);
    if (parts.size() == 1) return parts.back();
    return parts[parts.size() - 2] + "." + parts.back();
}

}  // namespace LogText

}  // namespace Engine
