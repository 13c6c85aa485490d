// The file picker, export dialog and log console stand-ins: the desktop panels whose buttons give
// the outcomes, one pick at a time, and the recent lines the console keeps.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Native/FileDialogs.h"
#include "Engine/Native/LogConsole.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/StandInPanels.h"

namespace {

using Tests::ButtonNamed;
using Tests::PanelTitled;

// The scratch folder is declared before the frame runner, so it is built first and destroyed last:
// the data folder is there for as long as frames can run.
class FileDialogsTest : public ::testing::Test {
protected:
    Engine::Testing::ScratchDataFolder scratch;
    Tests::FrameRunner run;
};

TEST_F(FileDialogsTest, AnExportedFileIsOfferedByThePickerAndACancelGivesAnEmptyPath) {
    const std::string file = Engine::DataFolder::Resolve("cache/users.json");
    ASSERT_TRUE(Engine::DataFolder::WriteFileAtomic(file, std::string_view("{\"users\":[]}")));
    std::vector<bool> exported;
    // The answer comes inside the button press. The check after the press runs no frame first, so
    // an answer moved to a later frame would fail it.
    Engine::FileExport::ExportFile(file, [&](bool completed) { exported.push_back(completed); });
    ButtonNamed(PanelTitled("SAVE A COPY?"), "SAVE")->onClick.Invoke();
    EXPECT_EQ(exported, std::vector<bool>{true});
    const std::string copy = Engine::FileExport::ExportFolder() + "/users.json";
    EXPECT_EQ(Engine::DataFolder::ReadText(copy), std::optional<std::string>("{\"users\":[]}"));
    run.Step();

    std::vector<std::string> picked;
    ASSERT_TRUE(
        Engine::FilePicker::PickFile(".json", [&](const std::string& path) { picked.push_back(path); }));
    EXPECT_TRUE(Engine::FilePicker::IsBusy());
    // The refused pick has its own callback, which would add "second". The later check that
    // exactly one path was picked therefore also proves that a refused request is never answered.
    EXPECT_FALSE(Engine::FilePicker::PickFile(".json", [&](const std::string&) {
        picked.push_back("second");
    })) << "one pick at a time";
    // The picker offers the copy that the export above made, on a button labelled with the bare
    // file name.
    Engine::Button* offered = ButtonNamed(PanelTitled("CHOOSE A FILE"), "users.json");
    ASSERT_NE(offered, nullptr);
    offered->onClick.Invoke();
    run.Step();
    EXPECT_FALSE(Engine::FilePicker::IsBusy());
    ASSERT_EQ(picked.size(), 1u);
    // Compared as paths, not as strings, so that a different but equal way of writing the
    // separators does not matter.
    EXPECT_EQ(std::filesystem::path(picked[0]), std::filesystem::path(copy));

    // The export folder holds only a .json copy, so a .png pick finds nothing to offer and the
    // panel has another title. Its cancel still answers, with an empty path, so a caller can tell
    // that the pick is over.
    ASSERT_TRUE(
        Engine::FilePicker::PickFile(".png", [&](const std::string& path) { picked.push_back(path); }));
    Engine::Button* cancel = ButtonNamed(PanelTitled("NO SAVED FILES YET"), "CANCEL");
    ASSERT_NE(cancel, nullptr);
    cancel->onClick.Invoke();
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[1], "");
}

TEST_F(FileDialogsTest, ACancelledOrImpossibleExportAnswersNotCompleted) {
    const std::string file = Engine::DataFolder::Resolve("cache/users.json");
    ASSERT_TRUE(Engine::DataFolder::WriteFileAtomic(file, std::string_view("{}")));
    std::vector<bool> answers;
    Engine::FileExport::ExportFile(file, [&](bool completed) { answers.push_back(completed); });
    ButtonNamed(PanelTitled("SAVE A COPY?"), "CANCEL")->onClick.Invoke();
    // This file was never written, so no panel is opened for it and no button is pressed. The
    // answer has to come from the frames stepped below, while the cancelled export before it has
    // already answered inside its press.
    Engine::FileExport::ExportFile(Engine::DataFolder::Resolve("cache/none.json"),
                                   [&](bool completed) { answers.push_back(completed); });
    EXPECT_EQ(answers.size(), 1u) << "a missing file is answered on the main loop, not inside the call";
    run.Step();
    run.Step();
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "no file to hand over"));
}

TEST_F(FileDialogsTest, TheConsoleKeepsTheRecentLinesFromWhenItIsPreparedAndShowsThem) {
    Engine::Debug::Log("before the console");
    Engine::LogConsole::Prepare();
    for (std::size_t i = 0; i < Engine::LogConsole::KEPT_LINES + 3; ++i)
        Engine::Debug::Log("<color=red>line " + std::to_string(i) + "</color>");
    const std::vector<std::string> lines = Engine::LogConsole::RecentLines();
    ASSERT_EQ(lines.size(), Engine::LogConsole::KEPT_LINES);
    EXPECT_EQ(lines.front(), "line 3") << "the oldest go first, and the markup is stripped";
    EXPECT_EQ(lines.back(), "line " + std::to_string(Engine::LogConsole::KEPT_LINES + 2));

    Engine::LogConsole::Open();
    Engine::GameObject* panel = PanelTitled("LogConsole");
    ASSERT_NE(panel, nullptr);
    bool shown = false;
    for (Engine::Text* text : panel->GetComponentsInChildren<Engine::Text>(true))
        shown = shown || text->text().find("line 42") != std::string::npos;
    EXPECT_TRUE(shown);
    ButtonNamed(panel, "CLOSE")->onClick.Invoke();
    run.Step();
    EXPECT_EQ(PanelTitled("LogConsole"), nullptr);
}

}  // namespace
