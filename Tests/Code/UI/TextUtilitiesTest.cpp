/*
 * Checks two UI helpers: one gives a group of labels a common font size, the other downloads
 * country names and writes them into one file. The font tests build a small scene with a short and
 * a long label, measure each label alone and compare that with the result of Synchronize. The
 * country tests run the tool against a local server, then look at the requests it made, the file
 * in the scratch folder and the log. Answers must be registered with the server before Start,
 * because Start steps the tool until it has finished.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Code/Core/Log.h"
#include "Code/UI/FontSizeSynchronizer.h"
#include "Code/UI/Localization/TranslationLanguajesName.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LoopbackBackEnd.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;
using Tests::UiDriver;

namespace {

// The pointers stay null until Build has run, so each test calls it first.
class FontSizeSynchronizerTest : public ::testing::Test {
protected:
    // Needs group to exist, as the label becomes its child. The sizes 4, 36 and 20 differ on
    // purpose for the checks: 20 still in place shows an untouched label, 36 the configured
    // maximum.
    Engine::Text* Label(const std::string& name, const std::string& text) {
        auto* label =
            UiDriver::CreateElement(name, group->transform(), {200, 40})->AddComponent<Engine::Text>();
        label->SetText(text);
        label->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
        label->SetResizeTextMinSize(4);
        label->SetResizeTextMaxSize(36);
        label->SetFontSize(20);
        return label;
    }
    // The size best fit picks for one label alone.
    static int AloneSize(Engine::Text* label) {
        // Best fit is on only while measuring. The mesh is rebuilt before the size is read, and
        // the flag is left off afterwards whatever it was before.
        label->SetResizeTextForBestFit(true);
        label->ForceMeshUpdate();
        int size = static_cast<int>(label->resolvedFontSize());
        label->SetResizeTextForBestFit(false);
        return size;
    }
    FontSizeSynchronizer* Build() {
        run.LoadScene("Fit", [&](Engine::Scene&) {
            canvas = ui.CreateCanvas();
            group = UiDriver::CreateElement("Group", canvas->transform(), {600, 200});
            shortLabel = Label("Short", "Play");
            longLabel = Label("Long", "Download every other game");
            group->SetActive(false);  // woken with its labels in place
            sync = group->AddComponent<FontSizeSynchronizer>();
            // The list is filled while the group is inactive, so the component already has its
            // labels when it wakes.
            sync->texts = {shortLabel, longLabel};
            group->SetActive(true);
        });
        return sync;
    }

    Tests::FrameRunner run;
    // Declared after run because it is built from it, and members are initialized in the order of
    // their declaration.
    UiDriver ui{run};
    Engine::Canvas* canvas = nullptr;
    Engine::GameObject* group = nullptr;
    Engine::Text *shortLabel = nullptr, *longLabel = nullptr;
    FontSizeSynchronizer* sync = nullptr;
};

}  // namespace

TEST_F(FontSizeSynchronizerTest, EveryLabelEndsAtTheSizeOfTheTightestOne) {
    Build();
    // Build never assigns the component's canvas, so this shows that it found the one above it by
    // itself.
    EXPECT_EQ(sync->canvas, canvas);
    EXPECT_EQ(sync->initialBestFitSizes, (std::vector<int>{36, 36}));
    int shortSize = AloneSize(shortLabel), longSize = AloneSize(longLabel);
    // Guards the test itself: if both labels fitted at the same size, the checks below would pass
    // without any label having been shrunk.
    ASSERT_GT(shortSize, longSize);

    sync->Synchronize();
    for (Engine::Text* label : {shortLabel, longLabel}) {
        EXPECT_EQ(label->fontSize(), longSize);
        EXPECT_FALSE(label->resizeTextForBestFit());
        // The maximum has to survive the call, as a later Synchronize could not grow the labels
        // again from a lowered one.
        EXPECT_EQ(label->resizeTextMaxSize(), 36);
    }
    // A shorter text later fits larger again: best fit starts from the configured maximum.
    longLabel->SetText("Go");
    sync->Synchronize();
    // With "Go" in the long label either one may now be the tightest, so the expected size is the
    // smaller of two fresh measurements.
    EXPECT_EQ(shortLabel->fontSize(), std::min(AloneSize(shortLabel), AloneSize(longLabel)));
    EXPECT_GT(shortLabel->fontSize(), longSize);
}

TEST_F(FontSizeSynchronizerTest, AnInactiveGroupIsLeftUntouched) {
    Build();
    group->SetActive(false);
    sync->Synchronize();
    EXPECT_EQ(shortLabel->fontSize(), 20);
    EXPECT_EQ(longLabel->fontSize(), 20);
    EXPECT_FALSE(shortLabel->resizeTextForBestFit());

    sync->canvas = nullptr;  // nor is a group without a canvas
    // The group is active again, which leaves the missing canvas as the only reason for the sizes
    // to stay at 20.
    group->SetActive(true);
    sync->Synchronize();
    EXPECT_EQ(shortLabel->fontSize(), 20);
}

TEST_F(FontSizeSynchronizerTest, TheCanvasScaleDoesNotChangeTheCommonSize) {
    Build();
    // Measured before the scale changes, so a common size that followed the scale factor would
    // differ from it.
    int expected = AloneSize(longLabel);
    canvas->SetScaleFactor(2);
    sync->Synchronize();
    EXPECT_EQ(shortLabel->fontSize(), expected);
}

// ---------------------------------------------------------------- country names

namespace {

// Runs the tool against a loopback server, with its output going to a scratch data folder.
class TranslationLanguajesNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The server's own authority has to be trusted before the tool connects, or its
        // certificate would be refused.
        Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile());
        Log::SetConfigSource([this] { return &logConfig; });
    }
    void TearDown() override {
        // The source set in SetUp captures this fixture and hands out a pointer to its member, so
        // it must be gone before the fixture is destroyed.
        Log::SetConfigSource({});
        Engine::TlsSettings::ClearExtraAuthorities();
    }

    // Carries more than the tool writes: "alpha2Code", "capital" and the "ko" translation are
    // missing from Record, so comparing the two also shows that extra fields are dropped.
    static std::string Reply(const std::string& name, const std::string& de) {
        return R"({"name":")" + name + R"(","alpha2Code":"XX","capital":"C","translations":{"de":")" + de +
               R"(","es":"es-)" + name + R"(","fr":"fr-)" + name +
               R"(","ja":"j","it":"i","br":"b","pt":"p","nl":"n","hr":"h","fa":"f","ko":"k"}})";
    }
    // The text expected in the file for one country, compared character by character, so field
    // order matters. "ISO" is written empty although the code is known.
    static std::string Record(const std::string& name, const std::string& de) {
        return R"({"ISO":"","name":")" + name + R"(","translations":{"de":")" + de + R"(","es":"es-)" + name +
               R"(","fr":"fr-)" + name +
               R"(","ja":"j","it":"i","br":"b","pt":"p","nl":"n","hr":"h","fa":"f"}})";
    }

    // Runs the tool to its end and returns it for inspection. An empty list is allowed.
    TranslationLanguajesName* Start(std::vector<std::string> fullIsos) {
        auto countries = std::make_shared<CountriesInfo>();
        for (auto& iso : fullIsos) countries->countries.push_back({iso, "", {}, {}});
        TranslationLanguajesName* tool = nullptr;
        run.LoadScene("Tool", [&](Engine::Scene&) {
            Engine::GameObject* go = Engine::GameObject::Create("Tool");
            tool = go->AddComponent<TranslationLanguajesName>();
            tool->countriesFlags = countries;
            std::string base = backEnd.BaseUrl();
            // The base address loses its last character before the tool gets it; the paths the
            // server then sees begin with a single slash, as in "/rest/v2/alpha/ES".
            tool->serviceUrl = base.substr(0, base.size() - 1);
        });
        EXPECT_TRUE(Tests::StepUntilIo(run, [&] { return tool->IsFinished(); }));
        return tool;
    }

    Engine::Testing::ScratchDataFolder scratch;
    Tests::FrameRunner run;
    Tests::LoopbackBackEnd backEnd;
    ErrorMonitorConfig logConfig{true, "debug"};
};

}  // namespace

TEST_F(TranslationLanguajesNameTest, ThreeCountriesMakeOneFileOfThreeRecords) {
    backEnd.ServeFile("/rest/v2/alpha/ES", Reply("Spain", "Spanien"), "application/json");
    backEnd.ServeFile("/rest/v2/alpha/GB", Reply("United Kingdom", "Vereinigtes Koenigreich"),
                      "application/json");
    backEnd.ServeFile("/rest/v2/alpha/FR", Reply("France", "Frankreich"), "application/json");
    TranslationLanguajesName* tool = Start({"es_ES", "en_EN", "fr_FR"});
    // "en_EN" is asked for as "GB", while the other codes are simply the part after the
    // underscore.
    EXPECT_EQ(tool->isos, (std::vector<std::string>{"ES", "GB", "FR"}));
    EXPECT_EQ(tool->maxItems, 3);

    std::vector<std::string> asked;
    for (const auto& request : backEnd.Requests()) asked.push_back(request.path);
    // The requests must arrive in list order, which is also the order of the records in the file.
    EXPECT_EQ(asked,
              (std::vector<std::string>{"/rest/v2/alpha/ES", "/rest/v2/alpha/GB", "/rest/v2/alpha/FR"}));

    std::string expected = "{" + Record("Spain", "Spanien") + "," +
                           Record("United Kingdom", "Vereinigtes Koenigreich") + "," +
                           Record("France", "Frankreich") + "}";
    EXPECT_EQ(scratch.Read(TranslationLanguajesName::FILE_NAME), expected);
    EXPECT_TRUE(
        run.Logged(Engine::LogType::Log, "AssetPath:" + Engine::DataFolder::Resolve("countries.json")));
}

TEST_F(TranslationLanguajesNameTest, AFailedRequestStopsTheRunWithoutAFile) {
    backEnd.ServeFile("/rest/v2/alpha/ES", Reply("Spain", "Spanien"), "application/json");
    Start({"es_ES", "it_IT", "fr_FR"});
    // "it_IT" has no answer registered, so the second request fails and "fr_FR" is never asked
    // for. The record already received for Spain is not written either.
    EXPECT_EQ(backEnd.RequestCount(), 2u);
    EXPECT_FALSE(Engine::DataFolder::Exists(TranslationLanguajesName::FILE_NAME));
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "ERROR: "));
}

TEST_F(TranslationLanguajesNameTest, AnUnreadableAnswerStopsTheRun) {
    // The request itself succeeds here; it is the body that cannot be read, and the logged error
    // names the country code.
    backEnd.ServeFile("/rest/v2/alpha/ES", "<html>", "text/html");
    Start({"es_ES"});
    EXPECT_FALSE(Engine::DataFolder::Exists(TranslationLanguajesName::FILE_NAME));
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "ERROR: ES"));
}

TEST_F(TranslationLanguajesNameTest, AnEmptyListStillClosesTheFile) {
    Start({});
    EXPECT_EQ(backEnd.RequestCount(), 0u);
    EXPECT_EQ(scratch.Read(TranslationLanguajesName::FILE_NAME), "{}");
}

TEST(TranslationLanguajesNameCodes, CodesComeFromTheFullIsoFromPositionThree) {
    CountriesInfo countries;
    // From position three "es_ES" gives "ES" and "pt_BR" gives "BR", "EN" is replaced by "GB", and
    // strings too short to have that part give "error" instead of being left out.
    for (const char* iso : {"es_ES", "en_EN", "pt_BR", "xx", ""})
        countries.countries.push_back({iso, "", {}, {}});
    EXPECT_EQ(TranslationLanguajesName::Codes(countries),
              (std::vector<std::string>{"ES", "GB", "BR", "error", "error"}));
}
