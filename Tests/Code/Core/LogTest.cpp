/*
 * Checks when Log lets a line out and what each receiver gets of it. A table of configurations
 * shows that both the enabled flag and the "debug" severity are needed; a second test follows
 * three lines to a quiet console, a log file and a capture. The configuration source, the monitor
 * sink and the console settings outlive a test, so each test puts back what it changed before it
 * ends.
 */
#include <gtest/gtest.h>

#include "Code/Core/Log.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ScratchFolder.h"

using VEDErire::ErrorMonitorConfig;
using VEDErire::Log;

TEST(Log, WritesOnlyWhenTheRemoteConfigurationAsksForDebugReports) {
    struct Case {
        const char* name;
        bool hasConfig;
        bool isEnabled;
        const char* severity;
        bool written;
    } cases[] = {
        {"no configuration: defaults are silent", false, true, "error", false},
        {"default severity", true, true, "error", false},
        {"debug but disabled", true, false, "debug", false},
        {"debug and enabled", true, true, "debug", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ErrorMonitorConfig config{c.isEnabled, c.severity};
        // The source hands out a pointer to this pass's config, so it is set anew before a line is
        // shown and cleared after the loop.
        Log::SetConfigSource(c.hasConfig ? Log::ConfigSource([&] { return &config; }) : Log::ConfigSource());
        std::vector<std::string> monitored;
        Log::SetMonitorSink([&](std::string_view text) { monitored.emplace_back(text); });
        Engine::Testing::LogCapture console;
        Log::Show("plain line", Log::LogType::MESSAGE);
        Log::ShowColor("coloured", Log::Orange, Log::LogType::WARNING);
        Log::Show("bad thing", Log::LogType::ERROR);
        if (c.written) {
            EXPECT_TRUE(console.Has(Engine::LogType::Log, "plain line"));
            EXPECT_TRUE(console.Has(Engine::LogType::Warning, "<color=orange> coloured</color>"));
            EXPECT_TRUE(console.Has(Engine::LogType::Error, "bad thing"));
            // The monitor gets the bare text, while the engine's log above gets "coloured" wrapped
            // in markup with a space before it.
            EXPECT_EQ(monitored, (std::vector<std::string>{"plain line", "coloured", "bad thing"}));
        } else {
            EXPECT_TRUE(console.Lines().empty());
            EXPECT_TRUE(monitored.empty());
        }
    }
    Log::SetConfigSource({});
    Log::SetMonitorSink({});
}

// The program's lines as a person sees them: the console keeps its warnings and errors, the
// file in the data folder keeps every line, both without the colour markup.
TEST(Log, ShownLinesReachTheFileWhileAQuietConsoleKeepsOnlyWarningsAndErrors) {
    Engine::Testing::ScratchDataFolder folder;
    ErrorMonitorConfig config{true, "debug"};
    Log::SetConfigSource([&] { return &config; });
    std::string console;
    Engine::Debug::SetConsole([&](std::string_view text) { console += text; }, false);
    Engine::Debug::SetConsoleEcho(true);
    // Without verbose the console drops plain lines, which is why "---> GetPlayData" is expected
    // in the file but not in the console text.
    Engine::Debug::SetConsoleVerbose(false);
    ASSERT_TRUE(Engine::Debug::OpenLogFile());
    Engine::Testing::LogCapture sink;

    Log::ShowColor("---> GetPlayData", Log::Orange);
    Log::ShowColor("late reply", Log::Orange, Log::LogType::WARNING);
    Log::Show("Error = broken", Log::LogType::ERROR);

    Engine::Debug::CloseLogFile();
    Engine::Debug::SetConsole({}, false);
    Engine::Debug::SetConsoleVerbose(true);
    Log::SetConfigSource({});

    // The two spaces are right: one ends the "[warning] " prefix, the other is the space that
    // ShowColor puts after its opening tag and that stays when the tag is removed. Show adds none,
    // so the error line has one.
    EXPECT_EQ(console, "[warning]  late reply\n[error] Error = broken\n");
    std::string file = folder.Read("zuv.log");
    EXPECT_NE(file.find(" ---> GetPlayData\n"), std::string::npos) << file;
    EXPECT_NE(file.find(" [warning]  late reply\n"), std::string::npos) << file;
    EXPECT_NE(file.find(" [error] Error = broken\n"), std::string::npos) << file;
    EXPECT_EQ(file.find("<color"), std::string::npos) << file;
    EXPECT_TRUE(sink.Has(Engine::LogType::Log, "<color=orange> ---> GetPlayData</color>"))
        << "sinks get the line as written";
}
