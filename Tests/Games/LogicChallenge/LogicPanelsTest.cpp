// The panels around the match: the pause popup and its volumes, ending the match from it, the
// settings panel, the paged tips and the older tips panel, and the safe-area fitter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/UI/GamePausePopUp.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/LogicChallenge/Animations/UiAnimations.h"
#include "Games/LogicChallenge/Const.h"
#include "Games/LogicChallenge/GameOver/GameoverPanel.h"
#include "Games/LogicChallenge/Panels/PausePanel.h"
#include "Games/LogicChallenge/Panels/SafeZone.h"
#include "Games/LogicChallenge/Panels/Tips.h"
#include "Tests/Games/LogicChallenge/LogicFixture.h"

namespace {

using Tests::Shown;

// Expected texts go through the same lookup as the panels, so the tests check which key a label
// uses and not its wording in one language.
std::string Word(const char* key) {
    return Kits::GameLocalizationManager::Instance()->GetLocalizedValue(key);
}

class LogicPanelsTest : public Tests::LogicTest {
protected:
    // Follows pointers that exist once the play screen is built, so call it after StartGame.
    VEDErire::GamePausePopUp& Popup() const { return *game->_pausePanel->_pausePopup; }
    // Looks at the object that carries the animation. It stays active while the closing fade runs,
    // so a test must step frames after closing before this turns false.
    bool PopupShown() const { return game->_pausePanel->_panelAnimations->gameObject()->activeInHierarchy(); }
};

TEST_F(LogicPanelsTest, ThePausePopupOpensOverRunningClocksWithItsSlidersAndTexts) {
    // Both volumes are stored before StartGame, so the sliders can show them when the popup opens.
    // They differ from each other, which would expose two swapped sliders.
    Engine::Preferences::SetFloat(Logic::Const::MUSIC_VOLUME, -12);
    Engine::Preferences::SetFloat(Logic::Const::SOUND_VOLUME, 5);
    StartGame(Tests::TestMinigameList(7));
    ScriptDraws({0, 1});
    ASSERT_TRUE(UntilPlaying());
    EXPECT_FALSE(PopupShown());
    panel->Btn_PauseGameplay();
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(game->Paused());
    // This popup's sliders span -40 to 20, while those of the settings panel further down start at
    // -20.
    EXPECT_EQ(Popup()._musicSlider->minValue(), -40.f);
    EXPECT_EQ(Popup()._musicSlider->maxValue(), 20.f);
    EXPECT_EQ(Popup()._effectSlider->minValue(), -40.f);
    EXPECT_EQ(Popup()._musicSlider->value(), -12.f);
    EXPECT_EQ(Popup()._effectSlider->value(), 5.f);
    EXPECT_EQ(Shown(Popup()._titleText), Word("#PAUSE_TITLE"));
    EXPECT_EQ(Shown(Popup()._endText), Word("#PAUSE_SEND_SCORE"));
    EXPECT_EQ(Shown(Popup()._exitPopup->_exitTitleText), Word("#PAUSE_END_MATCH"));
    // The clocks run on behind it.
    const float before = Sequence().GetRemainingTime();
    // Pausing here does not stop time. After one second the clock must have lost more than 0.9,
    // which leaves a tenth of a second for frame rounding.
    runner->RunFor(1.0);
    EXPECT_LT(Sequence().GetRemainingTime(), before - 0.9f);
    // Resume closes it after its fade.
    Popup().Resume();
    // The paused state ends at once, but the popup object remains until its fade is over, hence
    // the wait of up to 120 frames.
    EXPECT_FALSE(game->Paused());
    ASSERT_TRUE(runner->StepUntil([&] { return !PopupShown(); }, 120));
}

TEST_F(LogicPanelsTest, TheSlidersWriteTheVolumesThatTheNextSaveStores) {
    StartGame(Tests::TestMinigameList(7));
    ScriptDraws({0, 1});
    ASSERT_TRUE(UntilPlaying());
    panel->Btn_PauseGameplay();
    // A slider change reaches the save manager's fields in the same call, with no frame stepped in
    // between.
    Popup()._musicSlider->SetValue(-30);
    Popup()._effectSlider->SetValue(10);
    EXPECT_EQ(manager->SaveManager()->MusicVolume, -30.f);
    EXPECT_EQ(manager->SaveManager()->SoundVolume, 10.f);
    // The missing key shows that moving a slider changes memory only; the store is untouched until
    // something saves.
    EXPECT_FALSE(Engine::Preferences::HasKey(Logic::Const::MUSIC_VOLUME));
    // Ending the match from the popup saves at once and opens the game-over screen with no wait.
    Popup().EndMatch();
    // The fallback 0 differs from both expected volumes, so a key that was never written fails
    // here.
    EXPECT_EQ(Engine::Preferences::GetFloat(Logic::Const::MUSIC_VOLUME, 0), -30.f);
    EXPECT_EQ(Engine::Preferences::GetFloat(Logic::Const::SOUND_VOLUME, 0), 10.f);
    // No frame is stepped after EndMatch, so the game-over screen has to be up by the time the
    // call returns.
    EXPECT_TRUE(game->GameOverShown());
    // Ending from the popup counts as running out of time, which is why the title is the time-up
    // text.
    EXPECT_TRUE(game->EndedByTime());
    EXPECT_EQ(Shown(game->_gameOverPanel->_gameoverDisplay->_titleText), Word("#TIME_UP"));
    EXPECT_EQ(Engine::Time::timeScale(), 1.f);
    ASSERT_TRUE(runner->StepUntil([&] { return !PopupShown(); }, 120));
}

TEST_F(LogicPanelsTest, TheSettingsSlidersRunFromMinusTwentyAndWriteTheSameVolumes) {
    StartGame(Tests::TestMinigameList(7));
    // Set before the panel is built, because its sliders take their starting values from these
    // fields. Both lie within -20 to 20, so the range does not alter them.
    manager->SaveManager()->MusicVolume = 4;
    manager->SaveManager()->SoundVolume = -8;
    Logic::SettingsPanel* settings = Logic::BuildSettingsPanel(playObject->transform());
    runner->Step();
    EXPECT_EQ(settings->_musicVolumeSlider->minValue(), -20.f);
    EXPECT_EQ(settings->_soundVolumeSlider->maxValue(), 20.f);
    EXPECT_EQ(settings->_musicVolumeSlider->value(), 4.f);
    EXPECT_EQ(settings->_soundVolumeSlider->value(), -8.f);
    // Exactly one handler: a second registration would write each change twice.
    EXPECT_EQ(settings->_musicVolumeSlider->onValueChanged.Count(), 1u);
    settings->_soundVolumeSlider->SetValue(12);
    EXPECT_EQ(manager->SaveManager()->SoundVolume, 12.f);
    settings->EnablePanel(true);
    EXPECT_TRUE(settings->_panelAnimations->gameObject()->activeSelf());
    EXPECT_EQ(Shown(settings->_settingsMenuTitle), Word("#SOUND"));
}

class LogicTipsTest : public Tests::LogicTest {
protected:
    // The base set-up comes first, then the match, because the tips panel is built under the
    // running play screen's object.
    void SetUp() override {
        LogicTest::SetUp();
        StartGame(Tests::TestMinigameList(7));
        tips = Logic::BuildTipMenuPanel(playObject->transform());
        runner->Step();
    }
    // Counts the lit indicators over all pages, so a test can tell that the old page's mark went
    // out as well as that the new one lit up.
    int SelectedIndicators() const {
        int selected = 0;
        for (int i = 0; i < tips->PageCount(); ++i)
            if (tips->Indicator(i)->_selectedObject->activeSelf()) ++selected;
        return selected;
    }
    // Belongs to the object tree under the play screen; the fixture does not delete it.
    Logic::TipMenuPanel* tips = nullptr;
};

TEST_F(LogicTipsTest, TheFourPagesPageForwardAndBackAndNextOnTheLastClosesOnce) {
    int closed = 0;
    ASSERT_EQ(tips->PageCount(), 4);
    // The callback counts closings by reference, which lets the test tell no call, one call and
    // repeated calls apart.
    tips->StartTutorial([&] { ++closed; });
    runner->Step();
    const std::string titles[] = {Word("#TIP1_TITLE"), Word("#TIP2_TITLE"), Word("#TIP3_TITLE"),
                                  Kits::GameLocalizationManager::Instance()->GetLocalizedValue("#TIP4_TITLE")};
    EXPECT_EQ(tips->TipIndex(), 0);
    EXPECT_EQ(Shown(tips->_tipPanelTitle), titles[0]);
    // Going back from the first page does nothing: the index neither drops to -1 nor wraps round
    // to the last page.
    tips->PreviousTip();
    EXPECT_EQ(tips->TipIndex(), 0);
    // Clicks the button instead of calling NextTip, so its wiring is covered too. Each step must
    // switch the new page on, the old one off, and leave one indicator lit.
    for (int page = 1; page < 4; ++page) {
        tips->_nextTipButton->onClick.Invoke();
        EXPECT_EQ(tips->TipIndex(), page);
        EXPECT_TRUE(tips->Page(page)->gameObject()->activeSelf());
        EXPECT_FALSE(tips->Page(page - 1)->gameObject()->activeSelf());
        EXPECT_EQ(SelectedIndicators(), 1);
        EXPECT_TRUE(tips->Indicator(page)->_selectedObject->activeSelf());
    }
    tips->_previousTipButton->onClick.Invoke();
    EXPECT_EQ(tips->TipIndex(), 2);
    // From page 2 this reaches page 3, the last one, and must not close yet. The next call finds
    // no further page and closes.
    tips->NextTip();
    EXPECT_EQ(closed, 0);
    tips->NextTip();
    EXPECT_EQ(closed, 1);
    // The callback has already run by now; the panel object itself goes inactive only after its
    // closing animation.
    ASSERT_TRUE(runner->StepUntil([&] { return !tips->_panelAnimations->gameObject()->activeSelf(); }, 120));
    // Made inactive, the panel takes its handlers off the buttons; active again, it puts one back.
    tips->gameObject()->SetActive(false);
    EXPECT_EQ(tips->_nextTipButton->onClick.Count(), 0u);
    tips->gameObject()->SetActive(true);
    EXPECT_EQ(tips->_nextTipButton->onClick.Count(), 1u);
}

TEST_F(LogicTipsTest, ThePagesSayTheRulesWithTheRoundsAndTheMatchLength) {
    // A null callback is accepted as long as the pages are not closed.
    tips->StartTutorial(nullptr);
    runner->Step();
    // Three steps from page 0 end on page 3. A fourth would close the panel.
    for (int i = 0; i < 3; ++i) {
        tips->NextTip();
        runner->Step();
    }
    // Page indices start at 0, so the third tip is page 2. The cast gives null when another page
    // type sits there, which the assertions catch.
    auto* tip3 = dynamic_cast<Logic::Tip3*>(tips->Page(2));
    auto* tip4 = dynamic_cast<Logic::Tip4*>(tips->Page(3));
    ASSERT_NE(tip3, nullptr);
    ASSERT_NE(tip4, nullptr);
    EXPECT_EQ(Shown(tip3->_round1), Word("#TIP_ROUND") + " 1");
    EXPECT_EQ(Shown(tip3->_round3), Word("#TIP_ROUND") + " 3");
    // The match length of 90 seconds is written without a leading zero here, whereas the HUD clock
    // shows 01:30.
    EXPECT_EQ(tip4->GetTotalTime(), "1:30");
    EXPECT_NE(Shown(tip4->_description).find("1:30"), std::string::npos);
    EXPECT_NE(tip4->GetTipTitle().find("1:30"), std::string::npos);
    EXPECT_EQ(Shown(tips->_tipPanelTitle), tip4->GetTipTitle());
}

TEST_F(LogicTipsTest, TheTipsSceneOpensThePagesSoonAndHasThePlatformCloseItAfterThem) {
    auto* scene = playObject->AddComponent<Logic::TipsTutorialScene>();
    scene->_tipPanel = tips;
    runner->Step();
    // -1 means that no page has been opened. The scene component starts the pages some frames
    // after it is added, not in its first frame.
    EXPECT_EQ(tips->TipIndex(), -1);
    ASSERT_TRUE(runner->StepUntil([&] { return tips->TipIndex() == 0; }, 30));
    // Four calls from page 0: three turn to page 3 and the fourth closes. The platform is told
    // some frames later, so the count is still 0 straight afterwards.
    for (int page = 0; page < tips->PageCount(); ++page) tips->NextTip();
    EXPECT_EQ(platform->quickTutorialsHidden, 0);
    ASSERT_TRUE(runner->StepUntil([&] { return platform->quickTutorialsHidden == 1; }, 30));
    // Half a second more shows that the request to the platform is not repeated.
    runner->RunFor(0.5);
    EXPECT_EQ(platform->quickTutorialsHidden, 1);
}

TEST_F(LogicTipsTest, TheOlderPanelPagesFromTheExtraTipsIntoTheMiniGames) {
    Engine::GameObject* go = Engine::GameObject::CreateUI("OldTips", playObject->transform());
    auto* old = go->AddComponent<Logic::TipPanel>();
    // One extra tip takes index 0 and pushes the mini-games back by one, so index 6 shows Id 6 - 1
    // = 5.
    old->_extraTips.Tips = {{"rules", "Answer fast"}};
    old->_tipText = Engine::GameObject::CreateUI("Text", go->transform())->AddComponent<Engine::Text>();
    old->_previousButton = Engine::GameObject::CreateUI("Previous", go->transform());
    old->_nextButton = Engine::GameObject::CreateUI("Next", go->transform());
    old->DisplayFromMainMenu();
    // Unlike the pause popup, this panel stops time while it is open, and closing it sets the
    // scale back to 1.
    EXPECT_EQ(Engine::Time::timeScale(), 0.f);
    EXPECT_EQ(Shown(old->_tipText), "Answer fast");
    EXPECT_FALSE(old->_previousButton->activeSelf());
    old->Btn_OnPreviousTipClick();
    EXPECT_EQ(old->CurrentTipIndex(), 0);
    // Eight presses from index 0 end at 6, so presses past the last page are ignored.
    for (int i = 0; i < 8; ++i) old->Btn_OnNextTipClick();
    EXPECT_EQ(old->CurrentTipIndex(), 6);
    EXPECT_FALSE(old->_nextButton->activeSelf());
    EXPECT_TRUE(old->_previousButton->activeSelf());
    // Page 6 is the mini-game of Id 5.
    EXPECT_EQ(Shown(old->_tipText), manager->GetMinigameDataList()->GetMinigame(5)->TipText);
    old->Btn_OnTipPanelCloseClick();
    EXPECT_EQ(Engine::Time::timeScale(), 1.f);
}

// In the second case the safe area runs from 96 to 96 + 1728 = 1824 of 1920, which is 0.05 to
// 0.95. A hundredth more on each side gives 0.04 and 0.96. With the full screen as safe area the
// anchors go past the parent, to -0.01 and 1.01.
TEST(LogicSafeZoneTest, TheRectangleFitsTheSafeAreaAndReachesAPercentBeyondTopAndBottom) {
    Tests::FrameRunner runner;
    struct Case {
        Engine::Rect safe;
        Engine::Vector2 min, max;
    };
    const Case cases[] = {
        {{0, 0, 1080, 1920}, {0, -0.01f}, {1, 1.01f}},
        {{0, 96, 1080, 1728}, {0, 0.04f}, {1, 0.96f}},
    };
    Engine::Screen::SetResolution(1080, 1920);
    for (const Case& c : cases) {
        // Comes before the component is added: no frame is stepped before the checks, so the
        // anchors must be fitted while it is being added.
        Engine::Screen::SetSafeArea(c.safe);
        Engine::GameObject* go = Engine::GameObject::CreateUI("Safe");
        go->AddComponent<Logic::SafeZone>();
        auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform());
        EXPECT_NEAR(rect->anchorMin().x, c.min.x, 1e-5);
        EXPECT_NEAR(rect->anchorMin().y, c.min.y, 1e-5);
        EXPECT_NEAR(rect->anchorMax().x, c.max.x, 1e-5);
        EXPECT_NEAR(rect->anchorMax().y, c.max.y, 1e-5);
        Engine::Destroy(go);
    }
    // The safe area is global state, so it is put back to the full screen for whatever test runs
    // next.
    Engine::Screen::SetSafeArea({0, 0, 1080, 1920});
}

}  // namespace
