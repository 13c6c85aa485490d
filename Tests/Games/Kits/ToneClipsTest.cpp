// The games' placeholder sounds: a file made into clips once is not synthesized again; a file with
// faults is read afresh and its faults told each time.
#include <gtest/gtest.h>

#include <optional>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Settings/BuildSettings.h"
#include "Games/Kits/ToneClips.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ScratchFolder.h"

namespace {

class ToneClipsTest : public ::testing::Test {
protected:
    // With the assets path on the scratch folder, the bare names given to LoadToneClips lead to
    // the files written below.
    void SetUp() override { Engine::BuildSettings::SetAssetsPathForTests(scratch.Path().string()); }
    // Takes the override off again, so it does not reach into later tests.
    void TearDown() override { Engine::BuildSettings::SetAssetsPathForTests(std::nullopt); }

    Engine::Testing::ScratchFolder scratch;
};

TEST_F(ToneClipsTest, AWholeFileGivesTheSameClipsAgainAndAFaultyOneIsToldEachTime) {
    scratch.Write("whole.json", R"({"frequency": 8000, "clips": [{"name": "click", "notes": [440, 660]}]})");
    const Kits::ToneClipMap first = Kits::LoadToneClips("whole.json", "Test");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first.at("click")->frequency, 8000);
    // The clip itself must be the same one, not just an equal one; that is what shows a reused
    // result.
    EXPECT_EQ(Kits::LoadToneClips("whole.json", "Test").at("click"), first.at("click"));

    // Another text under the same name is made afresh.
    scratch.Write("whole.json", R"({"frequency": 8000, "clips": [{"name": "click", "notes": [220]}]})");
    const Kits::ToneClipMap changed = Kits::LoadToneClips("whole.json", "Test");
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_NE(changed.at("click"), first.at("click"));
    // One note instead of two at the same frequency makes a shorter clip.
    EXPECT_LT(changed.at("click")->length, first.at("click")->length);

    // The nameless clip is the one fault; "tap" is still made, so a load gives 1 clip and 1 error.
    scratch.Write("faulty.json",
                  R"({"frequency": 8000, "clips": [{"name": "", "notes": [440]}, {"name": "tap", "notes": [880]}]})");
    for (int load = 0; load < 2; ++load) {
        // A new capture in each round, so the count of 1 in the second round is a fault told
        // again.
        Engine::Testing::LogCapture log;
        const Kits::ToneClipMap clips = Kits::LoadToneClips("faulty.json", "Test");
        EXPECT_EQ(clips.size(), 1u);
        EXPECT_TRUE(clips.contains("tap"));
        EXPECT_EQ(log.Errors(), 1) << log.All();
    }

    Engine::Testing::LogCapture log;
    EXPECT_TRUE(Kits::LoadToneClips("missing.json", "Test").empty());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "missing.json")) << log.All();
}

}  // namespace
