#include <gtest/gtest.h>

#include "Code/Core/Log.h"
#include "Tests/Support/LogCapture.h"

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
            EXPECT_EQ(monitored, (std::vector<std::string>{"plain line", "coloured", "bad thing"}));
        } else {
            EXPECT_TRUE(console.Lines().empty());
            EXPECT_TRUE(monitored.empty());
        }
    }
    Log::SetConfigSource({});
    Log::SetMonitorSink({});
}
