/*
 * Tests four small developer utilities, each by driving it and reading back its effect. The safe
 * area tool is checked through the panel's anchors and the log, the click tracer through injected
 * pointer events, the cipher check by a round trip, and the constants generator through the text
 * it writes to a scratch folder. The component tests depend on frames being stepped, since input
 * and start-up work take effect there. Screen size and settings are shared state that the safe
 * area tests change for their own run.
 */
#if ZUV_DEVELOPER_TOOLS

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Code/Core/Storage/StorageUtilities.h"
#include "Code/DevTools/ClickTracer.h"
#include "Code/DevTools/ConstantsGenerator.h"
#include "Code/DevTools/GenerateAES.h"
#include "Code/DevTools/SafeAreaTest.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics3D/Collider.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/SettingsOverride.h"

using namespace VEDErire;

namespace {

// ---------------------------------------------------------------- safe area

class SafeAreaTestTest : public ::testing::Test {
protected:
    // A round size makes the anchor fractions easy to check. The screen is global, so TearDown
    // puts 1080 by 1920 back for the tests that follow.
    void SetUp() override { Engine::Screen::SetResolution(1000, 2000); }
    void TearDown() override { Engine::Screen::SetResolution(1080, 1920); }
    void EditorMode(bool on) {
        // Calling this again replaces the earlier override, since emplace destroys the old value
        // before it builds the new one.
        settings.emplace(scratch.Path(),
                         std::string("{\"EditorMode\":{\"editor\":") + (on ? "true" : "false") + "}}");
    }
    // A canvas with the scene's safe-area panel on it.
    Engine::RectTransform* Panel() {
        Engine::GameObject* canvas = Engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* panel = Engine::GameObject::CreateUI("SafeArea", canvas->transform());
        panel->AddComponent<Engine::SafeAreaFitter>();
        // Gives null if the object's transform is not a RectTransform; CreateUI is what makes the
        // cast succeed here.
        return dynamic_cast<Engine::RectTransform*>(panel->transform());
    }
    // The object is active when the component is added, so the tool has its default rectangles as
    // soon as this returns. A test that wants other fields has to add the component to an inactive
    // object.
    SafeAreaTest* Tool() { return Engine::GameObject::Create("SafeAreaTest")->AddComponent<SafeAreaTest>(); }

    Engine::Testing::ScratchFolder scratch;
    // Declared after the scratch folder whose path it is given, so it is destroyed first, while
    // the folder still exists.
    std::optional<Tests::SettingsOverride> settings;
    Tests::FrameRunner run;
};

TEST_F(SafeAreaTestTest, RemovesItselfOutsideTheEditor) {
    EditorMode(false);
    Engine::GameObject* object = Engine::GameObject::Create("SafeAreaTest");
    object->AddComponent<SafeAreaTest>();
    run.Step();
    // Only the component goes. The object that held it stays and can still be asked.
    EXPECT_EQ(object->GetComponent<SafeAreaTest>(), nullptr);
}

TEST_F(SafeAreaTestTest, MakesFourRectanglesAndTheKeyStepsThroughThemOnThePanel) {
    EditorMode(true);
    Engine::RectTransform* panel = Panel();
    SafeAreaTest* tool = Tool();
    ASSERT_EQ(tool->CustomSafeAreas.size(), 4u);
    // The insets are a twentieth of the screen: 100 of 2000 in height and 50 of 1000 in width. The
    // list goes from the full screen to an inset at the bottom, then at bottom and top, then on
    // all four sides.
    EXPECT_EQ(tool->CustomSafeAreas[0], (Engine::Rect{0, 0, 1000, 2000}));
    EXPECT_EQ(tool->CustomSafeAreas[1], (Engine::Rect{0, 100, 1000, 1900}));
    EXPECT_EQ(tool->CustomSafeAreas[2], (Engine::Rect{0, 100, 1000, 1800}));
    EXPECT_EQ(tool->CustomSafeAreas[3], (Engine::Rect{50, 100, 900, 1800}));
    EXPECT_EQ(tool->SimIdx, 0);

    struct Step {
        int index;
        Engine::Vector2 min, max;
    };
    // Anchors are the rectangle's edges divided by the screen size. For index 3, min x is 50 /
    // 1000 = 0.05, max x is (50 + 900) / 1000 = 0.95 and max y is (100 + 1800) / 2000 = 0.95. The
    // last step wraps from index 3 to 0.
    const std::vector<Step> steps = {{1, {0, 0.05f}, {1, 1.0f}},
                                     {2, {0, 0.05f}, {1, 0.95f}},
                                     {3, {0.05f, 0.05f}, {0.95f, 0.95f}},
                                     {0, {0, 0}, {1, 1}}};
    for (const Step& step : steps) {
        // The key is released and a frame stepped before the next press, so each pass is a fresh
        // press and moves the index by exactly one.
        Engine::Input::InjectKey(Engine::KeyCode::A, true);
        run.Step();
        Engine::Input::InjectKey(Engine::KeyCode::A, false);
        run.Step();
        EXPECT_EQ(tool->SimIdx, step.index);
        EXPECT_NEAR(panel->anchorMin().x, step.min.x, 1e-5f) << step.index;
        EXPECT_NEAR(panel->anchorMin().y, step.min.y, 1e-5f) << step.index;
        EXPECT_NEAR(panel->anchorMax().x, step.max.x, 1e-5f) << step.index;
        EXPECT_NEAR(panel->anchorMax().y, step.max.y, 1e-5f) << step.index;
    }
    EXPECT_TRUE(run.Logged(Engine::LogType::Log, "Switched to test safe area index 1 with debug key 'A'"));
    EXPECT_TRUE(
        run.Logged(Engine::LogType::Log, "Applied test safe area: x=50, y=100, width=900, height=1800"));
}

TEST_F(SafeAreaTestTest, KeepsRectanglesItWasGivenAndWithoutLoggingSaysNothing) {
    EditorMode(true);
    Panel();
    Engine::GameObject* object = Engine::GameObject::Create("SafeAreaTest");
    // Keeps the tool from starting until its fields are set. Were it active at once, it would fill
    // the empty list with its four default rectangles first.
    object->SetActive(false);
    SafeAreaTest* tool = object->AddComponent<SafeAreaTest>();
    tool->CustomSafeAreas = {{0, 0, 10, 10}, {1, 2, 3, 4}};
    tool->Logging = false;
    tool->KeySafeArea = Engine::KeyCode::Z;
    object->SetActive(true);
    EXPECT_EQ(tool->CustomSafeAreas.size(), 2u);
    // Called directly, so the key is not needed; the index goes from 0 to 1 in the list of two.
    tool->ToggleSafeArea();
    EXPECT_EQ(tool->SimIdx, 1);
    EXPECT_FALSE(run.Logged(Engine::LogType::Log, "Applied test safe area"));
    // Logging holds back the line about the applied rectangle, while this one is written
    // regardless of the flag.
    EXPECT_TRUE(run.Logged(Engine::LogType::Log, "=======> ToggleSafeArea "));
}

TEST_F(SafeAreaTestTest, SaysSoWhenTheSceneHasNoSafeAreaPanel) {
    EditorMode(true);
    SafeAreaTest* tool = Tool();
    tool->ToggleSafeArea();
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "SafeArea component not found in the scene."));
    // A panel that is not an interface element has no rectangle to anchor.
    Engine::GameObject::Create("Plain")->AddComponent<Engine::SafeAreaFitter>();
    // Now a panel is found, so the tool gets past the first error and reports the missing
    // RectTransform instead.
    tool->ToggleSafeArea();
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "has no RectTransform"));
}

// ---------------------------------------------------------------- click tracer

TEST(ClickTracerTest, NamesTheObjectUnderAClick) {
    Tests::FrameRunner run;
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    cameraObject->AddComponent<Engine::Camera>()->SetOrthographic(true);
    // The camera stands back on the z axis and the crate stays at the origin, so a ray through the
    // middle of the screen meets the crate's collider.
    cameraObject->transform()->SetPosition({0, 0, -10});
    Engine::GameObject* target = Engine::GameObject::Create("Crate");
    target->AddComponent<Engine::BoxCollider>();
    Engine::GameObject::Create("ClickTracer")->AddComponent<ClickTracer>();
    run.Step();

    const Engine::Vector2 centre{Engine::Screen::width() / 2.0f, Engine::Screen::height() / 2.0f};
    // Press and release go in separate frames, so the tracer sees a whole click.
    Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Down, 0, centre, {}});
    run.Step();
    Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Up, 0, centre, {}});
    run.Step();
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "CLICK MADE"));
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "PRE HIT CLICK Crate"));

    // A click beside it hits nothing.
    const Engine::Vector2 corner{5, 5};
    Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Down, 0, corner, {}});
    run.Step();
    Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Up, 0, corner, {}});
    run.Step();
    // Counts over the whole run, both clicks together. Two click lines with a single hit line mean
    // that the second click was noticed but named no object.
    int hits = 0, clicks = 0;
    for (const auto& [type, text] : run.logs()) {
        hits += text.find("PRE HIT CLICK") != std::string::npos;
        clicks += text == "CLICK MADE";
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(hits, 1);
}

// ---------------------------------------------------------------- cipher check

TEST(GenerateAESTest, TheStorageCipherGivesTheInputBack) {
    Tests::FrameRunner run;
    // The last input has letters that take more than one byte in UTF-8, so the cipher has to keep
    // bytes and not just plain ASCII.
    for (const std::string input : {"", "tester@example.com", "pässwörd 12"}) {
        auto* check = Engine::GameObject::Create("GenerateAES")->AddComponent<GenerateAES>();
        check->input = input;
        EXPECT_EQ(check->RoundTrip(), input);
    }
    // The round trips above were called directly, before any frame had run; this step lets the
    // components run their own frame work too.
    run.Step();
}

// ---------------------------------------------------------------- constants generator

TEST(ConstantsGeneratorTest, CleansValuesAndNamesThem) {
    // Runs of white space become one space, the ends are trimmed, and characters other than ASCII
    // letters, digits and spaces are dropped. In "a - b" two spaces remain, because the hyphen
    // goes after the runs have been closed up.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Hello", "Hello"},
        {"  Two   words\there ", "Two words here"},
        {"Crème brûlée", "Crme brle"},
        {"On-Enter!", "OnEnter"},
        {"a - b", "a  b"},
        {"Level 10", "Level 10"},
    };
    for (const auto& [raw, clean] : cases) EXPECT_EQ(ConstantsGenerator::CleanValue(raw), clean) << raw;
    EXPECT_EQ(ConstantsGenerator::ConstantName("Two words here"), "TWO_WORDS_HERE");
    // Each space becomes its own underscore, so the double space left by a dropped character shows
    // up in the name.
    EXPECT_EQ(ConstantsGenerator::ConstantName("a  b"), "A__B");
    EXPECT_EQ(ConstantsGenerator::ConstantName("Level 10"), "LEVEL_10");
}

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps line ends as they were written, so the text can be compared exactly with
    // SourceText. A file that cannot be opened reads as empty text.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ConstantsGeneratorTest, WritesTheClassFileInANewFolderAndReplacesAnOldOne) {
    Engine::Testing::ScratchFolder scratch;
    const std::filesystem::path folder = scratch.Path() / "Code" / "Constants";
    // Five entries give two constants. Two are blank from the start, and "ñ" becomes blank once
    // its only letter is dropped; "Über Start" loses its first letter and is written as "ber
    // Start".
    const std::vector<ConstantEntry> constants = {{"  Game   Rules "}, {"   "}, {""}, {"Über Start"}, {"ñ"}};
    ASSERT_TRUE(ConstantsGenerator::WriteConListToFile("EventNames", constants, folder.string()));
    const std::string text = ReadFile(folder / "EventNames.h");
    // A search from the end limited to position 0 can match only at the very start, so this checks
    // that the file begins with the notice.
    EXPECT_EQ(text.rfind("/// <summary>\n/// This file is generated.", 0), 0u) << text;
    EXPECT_NE(text.find("editor class"), std::string::npos);
    EXPECT_NE(text.find("must match the values in the settings asset"), std::string::npos);
    EXPECT_NE(text.find("struct EventNames {"), std::string::npos);
    EXPECT_NE(text.find("static constexpr const char* GAME_RULES = \"Game Rules\";"), std::string::npos);
    EXPECT_NE(text.find("static constexpr const char* BER_START = \"ber Start\";"), std::string::npos);
    // Two constants: the blank names give none.
    std::size_t constantsWritten = 0;
    for (std::size_t at = text.find("static constexpr"); at != std::string::npos;
         at = text.find("static constexpr", at + 1))
        ++constantsWritten;
    EXPECT_EQ(constantsWritten, 2u) << text;

    // The second write must replace the file; if it were appended to, GAME_RULES would still be
    // found.
    ASSERT_TRUE(ConstantsGenerator::WriteConListToFile("EventNames", {{"Only"}}, folder.string()));
    const std::string again = ReadFile(folder / "EventNames.h");
    EXPECT_NE(again.find("ONLY = \"Only\""), std::string::npos);
    EXPECT_EQ(again.find("GAME_RULES"), std::string::npos);
    EXPECT_EQ(ConstantsGenerator::SourceText("EventNames", {{"Only"}}), again);
}

TEST(ConstantsGeneratorTest, RefusesAClassNameThatIsNoIdentifier) {
    Engine::Testing::ScratchFolder scratch;
    Tests::FrameRunner run;
    // A class name also becomes the file name, so names with a slash would lead to another folder.
    // The others could not be compiled as a struct name: one has a space, one starts with a digit.
    for (const char* name : {"", "../Escape", "Two Words", "9Lives", "a/b"})
        EXPECT_FALSE(ConstantsGenerator::WriteConListToFile(name, {{"Value"}}, scratch.Path().string()))
            << name;
    // A refused name must be turned down before anything is made on disk.
    EXPECT_TRUE(std::filesystem::is_empty(scratch.Path()));
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "is not a class name"));
    EXPECT_STREQ(ConstantsGenerator::DEFAULT_CONST_FILE_PATH, "Assets/VedErire/Code/Constants");
}

}  // namespace

#endif
