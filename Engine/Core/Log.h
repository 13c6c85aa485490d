#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Log = 0, Warning = 1, Error = 2 };

// The engine console. Every line goes to the sinks as written, to the log file when one is open
// (markup stripped), and to the console: there the markup turns into terminal colour (or is
// stripped when the console is no terminal), plain lines show only when the console is verbose,
// and a line repeated within a second folds into one with a count.
class Debug {
public:
    using Sink = std::function<void(LogType, std::string_view)>;

    static void Log(std::string_view message) { Write(LogType::Log, message); }
    static void LogWarning(std::string_view message) { Write(LogType::Warning, message); }
    static void LogError(std::string_view message) { Write(LogType::Error, message); }
    static void Write(LogType type, std::string_view message);
    // A plain line the console shows even when it is not verbose: what a program says about its
    // own start and stop. Sinks see it as a plain line.
    static void Notice(std::string_view message);

    // The engine's "log enabled" switch: when off, nothing reaches any sink, file or console.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Turns the console on or off (tests keep it quiet).
    static void SetConsoleEcho(bool on);
    // Verbose (the default) shows every line; otherwise only warnings, errors and notices.
    static void SetConsoleVerbose(bool verbose);
    static bool IsConsoleVerbose();
    // Where console text goes, and whether it is a terminal that takes colour. An empty writer
    // restores stderr, coloured when stderr is a terminal.
    static void SetConsole(std::function<void(std::string_view)> write, bool terminal);

    // Appends every line to the file, one write each, so a crash keeps what was written. An
    // empty path is "zuv.log" in the app's data folder. Past maxBytes the file moves to
    // path + ".1" (replacing the one before) and a new one starts. False (and an error on the
    // console) when it cannot be opened.
    static constexpr std::uintmax_t DEFAULT_LOG_FILE_BYTES = 4u * 1024u * 1024u;
    static constexpr const char* LOG_FILE_NAME = "zuv.log";
    static bool OpenLogFile(const std::string& path = {}, std::uintmax_t maxBytes = DEFAULT_LOG_FILE_BYTES);
    static void CloseLogFile();
    static std::string LogFilePath();

    // The time repeats are folded on. The frame loop gives its clock's reading every frame, so
    // a manual clock drives the folding in tests; each reading also writes out a folded line
    // whose second has passed. Without a reading the steady clock is used.
    static void SetClockSeconds(double seconds);
    static void ClearClock();
    // Writes out a line held for folding.
    static void Flush();
};

// Text forms of log lines.
namespace LogText {

// Drops the rich-text tags <color=..>, <b>, <i>, <size=..> and their ends; other text stays.
std::string StripMarkup(std::string_view text);
// The same tags as terminal escapes: colours as the nearest of the 256 terminal colours, bold,
// italic; sizes are dropped. The line ends with a reset when it set anything.
std::string MarkupToTerminal(std::string_view text);
// "Class.Operation" from a compiler's function signature
// ("void VEDErire::ServerDataManager::AWSGetWithoutSession(const string&, ...)" gives
// "ServerDataManager.AWSGetWithoutSession"); a lambda is named by the function around it.
std::string CallerName(std::string_view signature);

}  // namespace LogText

}  // namespace Engine
