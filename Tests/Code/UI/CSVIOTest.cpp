/*
 * Checks how CSVIO turns tab-separated text files into headers and rows and back, where it looks
 * for those files, and how it reports failure. The fixture points the assets path at a scratch
 * folder, so Read and Save work on real files there. Table paths start with a slash because they
 * are appended to the base folder, while the scratch helpers take relative names.
 */
#include <gtest/gtest.h>

#include "Code/Core/Log.h"
#include "Code/UI/CSVIO.h"
#include "Engine/Device/Device.h"
#include "Engine/Settings/BuildSettings.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ScratchFolder.h"

using VEDErire::CSVIO;

namespace {

using Rows = std::vector<std::vector<std::string>>;
using Cells = std::vector<std::string>;

// The tables live below the app's data folder on a desktop; here that is a scratch folder.
class CSVIOTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::BuildSettings::SetAssetsPathForTests(scratch.Path().string()); }
    // Both overrides outlive the fixture, so they are cleared here, which also covers a test that
    // stopped early at an ASSERT. The config source set by the failure tests returns a pointer to
    // a local of the test body, which no longer exists at this point.
    void TearDown() override {
        Engine::BuildSettings::SetAssetsPathForTests(std::nullopt);
        VEDErire::Log::SetConfigSource({});
    }

    Engine::Testing::ScratchFolder scratch;
};

}  // namespace

TEST_F(CSVIOTest, ReadSplitsLinesAndCellsAndTrimsLineEnds) {
    struct Case {
        const char* name;
        std::string text;
        Cells headers;
        Rows content;
    } cases[] = {
        {"plain",
         "KEY\ten\tes\nHELLO\tHello\tHola\nBYE\tBye\tAdios",
         {"KEY", "en", "es"},
         {{"HELLO", "Hello", "Hola"}, {"BYE", "Bye", "Adios"}}},
        {"windows line ends, last one too",
         "KEY\ten\r\nA\tx\r\nB\ty\r\n",
         {"KEY", "en"},
         {{"A", "x"}, {"B", "y"}}},
        {"blank lines at both ends", "\r\n\nKEY\ten\nA\tx\n\n\n", {"KEY", "en"}, {{"A", "x"}}},
        {"an inner empty line is a row of one empty cell", "KEY\nA\n\nB", {"KEY"}, {{"A"}, {""}, {"B"}}},
        {"empty cells stay", "KEY\ten\tes\nA\t\t\n", {"KEY", "en", "es"}, {{"A", "", ""}}},
        {"no quoting", "KEY\ten\n\"A\"\t\"x, y\"", {"KEY", "en"}, {{"\"A\"", "\"x, y\""}}},
        {"header only", "KEY\ten\n", {"KEY", "en"}, {}},
        {"empty file", "", {""}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scratch.Write("Texts/table.tsv", c.text);
        // Both outputs start with old data, so the comparison also proves that Read replaces their
        // contents instead of appending.
        Cells headers{"stale"};
        Rows content{{"stale"}};
        ASSERT_TRUE(CSVIO::Read(headers, content, "/Texts/table.tsv"));
        EXPECT_EQ(headers, c.headers);
        EXPECT_EQ(content, c.content);
    }
}

TEST_F(CSVIOTest, SaveWritesTabbedLinesThatReadBackAlike) {
    Cells headers{"KEY", "en", "es"};
    Rows content{{"HELLO", "Hello", "Hola"}, {"EMPTY", "", ""}};
    ASSERT_TRUE(CSVIO::Save(headers, content, "/out.tsv"));
    // Each line ends with a newline and one more newline closes the file. Read drops blank lines
    // at the end, so that extra one does not come back as a row. The tabs after EMPTY must survive
    // the trimming, or the row would return with one cell instead of three.
    EXPECT_EQ(scratch.Read("out.tsv"), "KEY\ten\tes\nHELLO\tHello\tHola\nEMPTY\t\t\n\n");
    Cells readHeaders;
    Rows readContent;
    ASSERT_TRUE(CSVIO::Read(readHeaders, readContent, "/out.tsv"));
    EXPECT_EQ(readHeaders, headers);
    EXPECT_EQ(readContent, content);

    // Overwritten, and no rows gives the header alone.
    ASSERT_TRUE(CSVIO::Save(headers, {}, "/out.tsv"));
    EXPECT_EQ(scratch.Read("out.tsv"), "KEY\ten\tes\n\n");
}

TEST_F(CSVIOTest, PathIsTheDataFolderOnPhonesAndTheAppFolderElsewhere) {
    EXPECT_EQ(CSVIO::getPath("/Texts/a.tsv"), scratch.Path().string() + "/Texts/a.tsv");
    Engine::Testing::ScratchDataFolder data;
    for (auto platform : {Engine::RuntimePlatform::Android, Engine::RuntimePlatform::IPhonePlayer}) {
        Engine::Device::SetPlatformForTests(platform);
        EXPECT_EQ(CSVIO::getPath("/Texts/a.tsv"), Engine::DataFolder::Path() + "/Texts/a.tsv");
    }
    // TearDown does not clear the platform override, so the test has to do it, or later tests
    // would resolve paths as on a phone.
    Engine::Device::SetPlatformForTests(std::nullopt);
}

TEST_F(CSVIOTest, AMissingFileIsAFailureWithALogLine) {
    VEDErire::ErrorMonitorConfig debug{true, "debug"};
    VEDErire::Log::SetConfigSource([&] { return &debug; });
    Engine::Testing::LogCapture log;
    Cells headers{"stale"};
    Rows content{{"stale"}};
    // A failed Read still empties both outputs, so a caller that ignores the result sees no rows
    // from an earlier table.
    EXPECT_FALSE(CSVIO::Read(headers, content, "/missing.tsv"));
    EXPECT_TRUE(headers.empty());
    EXPECT_TRUE(content.empty());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "cannot read the table /missing.tsv"));
}

TEST_F(CSVIOTest, AFailedSaveIsReportedAndLeavesWhatWasThere) {
    VEDErire::ErrorMonitorConfig debug{true, "debug"};
    VEDErire::Log::SetConfigSource([&] { return &debug; });
    Engine::Testing::LogCapture log;
    scratch.Write("keep.tsv", "KEY\nA\n");
    // A file stands where the table's folder would have to be.
    EXPECT_FALSE(CSVIO::Save({"KEY"}, {{"B"}}, "/keep.tsv/inner.tsv"));
    // The log line names the table path as the caller gave it, without the base folder.
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "cannot write the table /keep.tsv/inner.tsv"));
    EXPECT_EQ(scratch.Read("keep.tsv"), "KEY\nA\n");
}
