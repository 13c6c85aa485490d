/*
 * Checks what a log line turns into and where it ends up: on the console, in sinks and in a file.
 * Table-driven tests cover the plain text functions for markup and caller names. The console tests
 * replace the console with a string and read it after each step, using a frame runner where time
 * matters. The file tests write into a scratch data folder and read the result back. The log's
 * settings are shared by all tests, so helpers and tests put back those that would disturb the
 * next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ScratchFolder.h"

using namespace Engine;

namespace {

// Takes what the console prints while it lives; the console is on and verbose, as at start.
class ConsoleCapture {
public:
    // The installed callback holds this object's address, so it must stay where it is while it
    // lives. Turning the echo on here also undoes a frame runner's setting, provided the runner
    // was built first.
    explicit ConsoleCapture(bool terminal = false) {
        Debug::SetConsole([this](std::string_view text) { m_text += text; }, terminal);
        Debug::SetConsoleEcho(true);
        Debug::SetConsoleVerbose(true);
    }
    ~ConsoleCapture() {
        // Writes out a line still held for folding while the callback and its string exist. The
        // console is replaced after that, so nothing calls into a destroyed object.
        Debug::Flush();
        Debug::SetConsole({}, false);
        Debug::SetConsoleVerbose(true);
    }
    // What was printed so far, and forgets it.
    std::string Take() {
        // A string that was moved from has no defined content, hence the explicit clear. Take does
        // not flush: a line still held for folding is not part of the result.
        std::string text = std::move(m_text);
        m_text.clear();
        return text;
    }

private:
    std::string m_text;
};

TEST(LogText, MarkupIsStrippedOrTurnedIntoTerminalColour) {
    // Each input goes through both functions. The terminal code "\x1b[0m" resets everything, so
    // closing an inner tag must set the outer ones again: after "</b>" inside red text come the
    // reset and then red once more. Tags left open are reset at the end. An unknown colour name
    // drops the tag without colouring, while unknown tags such as "<int>" stay as text.
    struct Case {
        const char* input;
        const char* stripped;
        const char* terminal;
    } cases[] = {
        {"<color=orange> ---> GetPlayData</color>", " ---> GetPlayData",
         "\x1b[38;5;214m ---> GetPlayData\x1b[0m"},
        {"<color=#FF0000>red</color> after", "red after", "\x1b[38;5;196mred\x1b[0m after"},
        {"<color=\"lime\">go</color>", "go", "\x1b[38;5;46mgo\x1b[0m"},
        {"<b>bold <i>both</i></b>", "bold both", "\x1b[1mbold \x1b[3mboth\x1b[0m\x1b[1m\x1b[0m"},
        {"<size=40>BIG</size>", "BIG", "BIG"},
        {"<color=red>a <b>b</b> c</color>", "a b c",
         "\x1b[38;5;196ma \x1b[1mb\x1b[0m\x1b[38;5;196m c\x1b[0m"},
        {"<color=nosuch>kept plain</color>", "kept plain", "kept plain"},
        {"<COLOR=RED>upper</COLOR>", "upper", "\x1b[38;5;196mupper\x1b[0m"},
        {"unclosed <b>bold", "unclosed bold", "unclosed \x1b[1mbold\x1b[0m"},
        {"no tags: 3 < 4 and 5 > 2", "no tags: 3 < 4 and 5 > 2", "no tags: 3 < 4 and 5 > 2"},
        {"list<int> and <lambda()> and <br>", "list<int> and <lambda()> and <br>",
         "list<int> and <lambda()> and <br>"},
        {"<color=>empty</color>", "<color=>empty", "<color=>empty"},
        {"stray </b> end", "stray  end", "stray  end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(LogText::StripMarkup(c.input), c.stripped);
        EXPECT_EQ(LogText::MarkupToTerminal(c.input), c.terminal);
    }
}

TEST(LogText, CallerIsNamedByClassAndOperation) {
    // The signatures have the forms that compilers print, with return types, arguments, template
    // bindings and lambda suffixes. The result keeps the function and the nearest class around it:
    // "Lobby::PlayTab::Counts" gives "PlayTab.Counts". A lambda is named after the function it
    // stands in, and a function without a class by its own name.
    struct Case {
        const char* signature;
        const char* name;
    } cases[] = {
        {"void VEDErire::ServerDataManager::AWSGetWithoutSession(const std::string&, "
         "std::function<void(std::__cxx11::basic_string<char>)>, bool)",
         "ServerDataManager.AWSGetWithoutSession"},
        {"VEDErire::ServerDataManager::GetPlayData()::<lambda(std::string)>",
         "ServerDataManager.GetPlayData"},
        {"std::map<std::__cxx11::basic_string<char>, int> VEDErire::Lobby::PlayTab::Counts(int) const",
         "PlayTab.Counts"},
        {"void VEDErire::GetDataCall<T>::Run(const string&) [with T = VEDErire::PlayData; std::string = "
         "std::__cxx11::basic_string<char>]",
         "GetDataCall.Run"},
        {"void {anonymous}::Helper(int)", "Helper"},
        {"void (anonymous namespace)::Loader::Load()", "Loader.Load"},
        {"bool VEDErire::Money::operator==(const VEDErire::Money&) const", "Money.operator=="},
        {"VEDErire::Widget::operator()(int)::<lambda()>", "Widget.operator()"},
        {"const char* VEDErire::Names::Label(int)", "Names.Label"},
        {"int main(int, char**)", "main"},
        {"Plain", "Plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signature);
        EXPECT_EQ(LogText::CallerName(c.signature), c.name);
    }
}

TEST(LogConsole, QuietConsoleShowsWarningsErrorsAndNoticesWhileSinksSeeEveryLine) {
    ConsoleCapture console;
    Testing::LogCapture sink;
    struct Case {
        bool verbose;
        const char* expected;
    } cases[] = {
        {true, "plain\nstarting\n[warning] careful\n[error] broken\n"},
        {false, "starting\n[warning] careful\n[error] broken\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verbose ? "verbose" : "quiet");
        Debug::SetConsoleVerbose(c.verbose);
        // Emptied for each case, so the count of 4 below belongs to one round alone.
        sink.Clear();
        Debug::Log("plain");
        Debug::Notice("starting");
        Debug::LogWarning("careful");
        Debug::LogError("broken");
        EXPECT_EQ(console.Take(), c.expected);
        ASSERT_EQ(sink.Lines().size(), 4u);
        EXPECT_TRUE(sink.Has(LogType::Log, "plain"));
        // Sinks receive a notice as an ordinary Log line. Only the quiet console treats the two
        // differently.
        EXPECT_TRUE(sink.Has(LogType::Log, "starting"));
    }
}

TEST(LogConsole, ATerminalGetsColourAndOtherConsolesPlainText) {
    for (bool terminal : {false, true}) {
        SCOPED_TRACE(terminal ? "terminal" : "pipe");
        ConsoleCapture console(terminal);
        Debug::LogWarning("<color=orange>late</color>");
        EXPECT_EQ(console.Take(),
                  terminal ? "\x1b[33m[warning]\x1b[0m \x1b[38;5;214mlate\x1b[0m\n" : "[warning] late\n");
    }
}

// Echo is turned off by the frame runner; the folding needs its manual clock.
TEST(LogConsole, ALineRepeatedWithinASecondFoldsIntoOneWithACount) {
    // Must be built before the console capture, which turns the echo back on after the runner has
    // turned it off.
    Tests::FrameRunner run;
    ConsoleCapture console;
    Testing::LogCapture sink;

    // The clock moves only with Step, so all nine calls fall at the same moment.
    for (int i = 0; i < 9; ++i) Debug::Log("LOADING TIME: 0 seconds");
    EXPECT_EQ(console.Take(), "") << "held while it may still repeat";
    run.Step(0.5);
    EXPECT_EQ(console.Take(), "");
    // Brings the time since the lines to 0.5 + 0.6 = 1.1 seconds, just past the limit.
    run.Step(0.6);
    EXPECT_EQ(console.Take(), "LOADING TIME: 0 seconds (x9)\n") << "written once the second has passed";
    EXPECT_EQ(sink.Lines().size(), 9u) << "sinks see every line";

    // A different line writes out the held one at once; the same text at another level differs.
    Debug::Log("again");
    Debug::Log("again");
    // Pushes out the held pair and is then held itself, which is why it does not show in the first
    // Take. The next line, "other", releases it, without a count because it came once.
    Debug::LogWarning("again");
    EXPECT_EQ(console.Take(), "again (x2)\n");
    Debug::Log("other");
    EXPECT_EQ(console.Take(), "[warning] again\n");

    // Repeats further apart than a second are separate lines.
    run.Step(1.5);
    EXPECT_EQ(console.Take(), "other\n");
    Debug::Log("tick");
    // After 1.2 seconds the first "tick" has been written, so the second starts a new line instead
    // of raising a count.
    run.Step(1.2);
    Debug::Log("tick");
    EXPECT_EQ(console.Take(), "tick\n");
    run.Step(1.2);
    EXPECT_EQ(console.Take(), "tick\n");

    // A held line is not lost when the frame loop ends.
    Debug::LogError("last words");
    Debug::LogError("last words");
    // Without a clock nothing could tell when the second is over, so the held line is written at
    // this point.
    Debug::ClearClock();
    EXPECT_EQ(console.Take(), "[error] last words (x2)\n");
}

// No runner is built here, so there is no clock to fold by and both equal lines are printed
// separately.
TEST(LogConsole, WithoutAFrameLoopLinesPassAtOnce) {
    ConsoleCapture console;
    Debug::Log("same");
    Debug::Log("same");
    EXPECT_EQ(console.Take(), "same\nsame\n");
}

// What a log file in the data folder holds, and how far it grows.
class LogFileTest : public ::testing::Test {
protected:
    // Runs before the folder member is destroyed, and also when a failed ASSERT leaves a test
    // early, so the file is closed in either case.
    void TearDown() override { Debug::CloseLogFile(); }

    std::vector<std::string> FileLines(const std::string& name) const {
        std::vector<std::string> lines;
        std::string text = folder.Read(name);
        // Splits at line feeds. A final line feed adds no empty line, a last line without one is
        // kept, and blank lines in between come out as empty strings.
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            lines.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        return lines;
    }
    // The part of a line after its time stamp ("2026-01-01 12:00:00.000 ").
    static std::string Body(const std::string& line) { return line.size() > 24 ? line.substr(24) : line; }

    Testing::ScratchDataFolder folder;
};

TEST_F(LogFileTest, EveryLineIsAppendedToTheDataFolderFileWithoutMarkup) {
    ConsoleCapture console;
    Debug::SetConsoleVerbose(false);
    ASSERT_TRUE(Debug::OpenLogFile());
    EXPECT_EQ(Debug::LogFilePath(), folder / "zuv.log");
    Debug::Log("<color=orange> ---> GetPlayData</color>");
    Debug::LogWarning("<b>careful</b>");
    Debug::Log("<color=orange> ---> GetPlayData</color>");
    Debug::CloseLogFile();
    Debug::LogError("after closing");

    std::vector<std::string> lines = FileLines("zuv.log");
    // One opening line and three messages; the error logged after closing must not be there.
    ASSERT_EQ(lines.size(), 4u) << folder.Read("zuv.log");
    EXPECT_NE(lines[0].find("a new run starts"), std::string::npos);
    EXPECT_EQ(Body(lines[1]), " ---> GetPlayData")
        << "plain lines go to the file even when the console hides them";
    EXPECT_EQ(Body(lines[2]), "[warning] careful");
    EXPECT_EQ(Body(lines[3]), " ---> GetPlayData") << "the file keeps repeats";

    // The next run appends below.
    ASSERT_TRUE(Debug::OpenLogFile());
    Debug::LogError("second run");
    // Read while the log is still open, so each line has to reach the file without waiting for the
    // close. The six are the four from before, a new opening line and the error.
    lines = FileLines("zuv.log");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NE(lines[4].find("a new run starts"), std::string::npos);
    EXPECT_EQ(Body(lines[5]), "[error] second run");
    EXPECT_EQ(folder.List(), std::vector<std::string>{"zuv.log"});

    // The engine log switched off writes nothing here either.
    Debug::SetEnabled(false);
    Debug::LogError("switched off");
    // Switched back on before the check, so that later tests can log again even if it fails.
    Debug::SetEnabled(true);
    EXPECT_EQ(FileLines("zuv.log").size(), 6u);
}

TEST_F(LogFileTest, AFullFileMovesAsideOnceAndANewOneStarts) {
    constexpr std::uintmax_t LIMIT = 2000;
    Debug::SetConsoleEcho(false);
    // Left from an earlier run and already past the bound.
    folder.Write("zuv.log", std::string(3000, 'x') + "\n");
    ASSERT_TRUE(Debug::OpenLogFile("zuv.log", LIMIT));
    // With the time stamp and line feed each line takes 71 to 73 bytes, about 14,500 in all. That
    // is over seven times the limit, so the file has to move aside several times.
    for (int i = 0; i < 200; ++i) Debug::Log("line " + std::to_string(i) + std::string(40, '.'));
    Debug::CloseLogFile();
    Debug::SetConsoleEcho(true);

    // There is still just one file set aside, because each move replaces the one before. The
    // oversize file from the earlier run went the same way.
    EXPECT_EQ(folder.List(), (std::vector<std::string>{"zuv.log", "zuv.log.1"}));
    EXPECT_LE(folder.Read("zuv.log").size(), LIMIT);
    EXPECT_LE(folder.Read("zuv.log.1").size(), LIMIT);
    std::vector<std::string> lines = FileLines("zuv.log");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(Body(lines.back()), "line 199" + std::string(40, '.'));
    EXPECT_EQ(folder.Read("zuv.log.1").find("xxx"), std::string::npos) << "the old oversize file is gone";
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedIsAnErrorAndNothingElse) {
    Testing::LogCapture sink;
    Debug::SetConsoleEcho(false);
    // The folder in this path does not exist, and opening the log does not create it.
    EXPECT_FALSE(Debug::OpenLogFile(folder / "missing-folder/zuv.log"));
    Debug::SetConsoleEcho(true);
    EXPECT_TRUE(sink.Has(LogType::Error, "cannot open the log file"));
    // The path stays empty after a failure, and logging to the sinks goes on as before.
    EXPECT_EQ(Debug::LogFilePath(), "");
    Debug::Log("still fine");
    EXPECT_TRUE(sink.Has(LogType::Log, "still fine"));
}

}  // namespace
