/*
 * Drives a loading bar built from its placeholder template on a running lobby, by feeding it
 * server answers and stepping frames, then reads back its fill, labels and lifetime. The bar
 * listens to the player calls object that the fixture fetches, so an answer is simulated by
 * calling that object directly. A value set by an answer is reached over later frames, which is
 * why most checks come after a timed run.
 */
#include "Code/UI/LoadingBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Engine/Core/GameObject.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"

using namespace VEDErire;

namespace {

class LoadingBarTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        // The server manager is read only after initialization has finished. A failed assertion
        // here makes the test framework skip the test body, so calls is never used while null.
        ASSERT_TRUE(run.StepUntil([] { return ZUVManager::IsInitialized(); }));
        calls = Data()->ServerManager()->playerCalls();
        ASSERT_NE(calls, nullptr);
    }
    LoadingBar* MakeBar() {
        Engine::GameObject* made = Engine::Instantiate(LoadingBar::PlaceholderTemplate());
        return made->GetComponent<LoadingBar>();
    }

    ServerPlayerCalls* calls = nullptr;
};

TEST(LoadingBarPercentage, TheNearestWholePercentageWithHalvesToEven) {
    struct Case {
        float value;
        const char* text;
    };
    // The eighths are exact in binary, so they are true ties: 12.5 goes down to 12 and 37.5 goes
    // up to 38, the even neighbour each time.
    for (const Case& c : std::vector<Case>{{0, "0 %"},
                                           {0.125f, "12 %"},
                                           {0.375f, "38 %"},
                                           {0.5f, "50 %"},
                                           {0.625f, "62 %"},
                                           {2.0f / 3.0f, "67 %"},
                                           {1, "100 %"}}) {
        EXPECT_EQ(LoadingBar::PercentageText(c.value), c.text) << c.value;
    }
}

TEST_F(LoadingBarTest, TheLobbyBarFillsItsSecondHalfWithTheStartUpCallsAndGoesAfterTheLast) {
    LoadingBar* bar = MakeBar();
    // The reference turns false once the bar is destroyed, so it can be tested where the raw
    // pointer could not.
    Engine::Ref<LoadingBar> ref = bar;
    bar->AddEnterZuvEvents();
    EXPECT_FLOAT_EQ(bar->TotalCalls(), 3);
    run.Step();
    // The lobby's bar skips the first half at start.
    EXPECT_FLOAT_EQ(bar->Value(), 0);
    EXPECT_EQ(bar->PercentageLabel(), "0 %");

    const float expected[] = {4.0f / 6.0f, 5.0f / 6.0f, 1.0f};
    const char* labels[] = {"67 %", "83 %", "100 %"};
    // Three answers share the upper half, so each adds a sixth: 0.5 to 4/6, then 5/6, then 1. The
    // start values are what the bar shows right after an answer, before a frame runs; the first
    // answer therefore jumps it from 0 to 0.5.
    const float starts[] = {0.5f, 4.0f / 6.0f, 5.0f / 6.0f};
    for (int i = 0; i < 3; ++i) {
        calls->OnGetInitialData(true, "list-" + std::to_string(i), false);
        ASSERT_TRUE(ref);
        EXPECT_NEAR(bar->Value(), starts[i], 1e-5) << i;
        run.RunFor(0.25);
        ASSERT_TRUE(ref) << i;
        EXPECT_NEAR(bar->Value(), expected[i], 1e-5) << i;
        EXPECT_EQ(bar->PercentageLabel(), labels[i]);
    }
    // The full bar stays a moment: it still exists 0.45 s after the last answer and is gone by
    // 0.55 s.
    run.RunFor(0.2);
    EXPECT_TRUE(ref);
    run.RunFor(0.1);
    EXPECT_FALSE(ref);
    // The bar let go of the sign-in loads.
    calls->OnGetInitialData(true, "late", false);
}

TEST_F(LoadingBarTest, AFailedSignInLoadClosesTheBar) {
    LoadingBar* bar = MakeBar();
    Engine::Ref<LoadingBar> ref = bar;
    bar->AddEnterZuvEvents();
    run.Step();
    // One failure is enough to close the bar, though two of the three answers are still due.
    calls->OnGetInitialData(false, "list-0", false);
    run.RunFor(0.6);
    EXPECT_FALSE(ref);
}

TEST_F(LoadingBarTest, AGameDownloadShowsTheLocalizedDownloadingTextWithItsPercentage) {
    auto table = std::make_shared<TextsLocalization>();
    // All three languages hold the same text, so the result does not depend on the language in
    // use. The label shows it in capitals.
    table->ImportFromTSV({"KEY", "es", "en", "fr"},
                         {{"#DOWNLOADING_GAME", "Downloading game", "Downloading game", "Downloading game"}});
    manager->GetLocalizationManager()->Localization = table;
    LoadingBar* bar = MakeBar();
    bar->InitializeToZero();
    run.Step();
    bar->ShowText(true);
    EXPECT_TRUE(bar->IsShowingDownloadText());
    bar->SetPercentage(0.42f);
    // The label changes at once, while the fill needs the following frames to reach 0.42.
    EXPECT_EQ(bar->DownloadingLabel(), "DOWNLOADING GAME 42%");
    run.RunFor(0.35);
    EXPECT_NEAR(bar->Value(), 0.42f, 1e-5);
    bar->ShowText(false);
    EXPECT_FALSE(bar->IsShowingDownloadText());
}

TEST_F(LoadingBarTest, ABarOfItsOwnFadesInAndFillsItsFirstHalf) {
    LoadingBar* bar = MakeBar();
    run.Step();
    run.RunFor(1.4);
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-5);
    EXPECT_EQ(bar->PercentageLabel(), "50 %");
    Engine::Ref<LoadingBar> ref = bar;
    // Closing fills the bar to 1 first and destroys it afterwards.
    bar->CloseLoadingBar();
    run.RunFor(0.1);
    EXPECT_FLOAT_EQ(bar->Value(), 1);
    run.RunFor(0.6);
    EXPECT_FALSE(ref);
}

}  // namespace
