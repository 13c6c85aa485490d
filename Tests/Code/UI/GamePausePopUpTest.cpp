/*
 * Checks the in-game pause pop-up and its on/off switch by clicking objects found by path and
 * recording the actions that run. Open() builds the pop-up and has to come before Wire(), which
 * connects its actions to the fixture's counters and lists. The last fixture tests the switch
 * without the pop-up around it.
 */
#include "Code/UI/GamePausePopUp.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Engine/Motion/Animator.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Code/UI/InGameFixture.h"

using namespace VEDErire;
using Tests::UiDriver;

namespace {

// Instantiate adds "(Clone)" to the name of the copy, so these paths fit a pop-up made by Open().
// The confirmation is a sibling of the panel, not its child, so either can be shown without the
// other.
constexpr const char* PANEL = "Canvas/GamePausePopUp(Clone)/PausePanel";
constexpr const char* EXIT = "Canvas/GamePausePopUp(Clone)/ExitPopup";

class GamePausePopUpTest : public Tests::InGameFixture {
protected:
    // The frame step is needed because a switch attaches its change handler in Start. Before that
    // step, changing a switch would reach no action.
    GamePausePopUp* Open(bool withExtraSetting = false) {
        LoadScreen();
        popup = Engine::Instantiate(MakeGamePausePopUpTemplate(withExtraSetting), canvas->transform())
                    ->GetComponent<GamePausePopUp>();
        run.Step();  // the switches start
        return popup;
    }
    // Needs the pop-up from Open(). Tests that check behaviour without actions leave this call
    // out.
    void Wire() {
        popup->SetActions([this] { ++ends; }, [this] { ++resumes; }, [this](float v) { music.push_back(v); },
                          [this](float v) { effects.push_back(v); },
                          [this](bool on) { vibration.push_back(on); },
                          [this](bool on) { extra.push_back(on); }, [this] { ++tutorials; });
    }
    bool ExitShown() const { return popup->_exitPopup->gameObject()->activeInHierarchy(); }
    bool PanelShown() const { return popup->_pausePanelView->activeInHierarchy(); }
    void Click(const std::string& path) {
        ui.Click(path);
        run.Step();
    }

    GamePausePopUp* popup = nullptr;
    int ends = 0, resumes = 0, tutorials = 0;
    std::vector<float> music, effects;
    std::vector<bool> vibration, extra;
};

}  // namespace

TEST_F(GamePausePopUpTest, LocalizeFillsThePanelAndTheConfirmation) {
    Open(true);
    // Ten texts fill twelve labels, since "Send score" and "Resume" appear both on the panel and
    // in the confirmation. The last text needs the extra switch, hence Open(true).
    popup->Localize(GamePausePopUpTexts("Pause", "Music", "Sounds", "Vibration", "How to play", "Send score",
                                        "Resume", "End match?", "Your score is sent", "Left-handed"));
    EXPECT_EQ(UiDriver::TextOf(std::string(PANEL) + "/Title"), "Pause");
    EXPECT_EQ(popup->_musicText->text(), "Music");
    EXPECT_EQ(popup->_effectsText->text(), "Sounds");
    EXPECT_EQ(popup->_vibrationText->text(), "Vibration");
    EXPECT_EQ(popup->_extraSettingText->text(), "Left-handed");
    EXPECT_EQ(UiDriver::TextOf(std::string(PANEL) + "/HowToPlayButton/Label"), "How to play");
    EXPECT_EQ(UiDriver::TextOf(std::string(PANEL) + "/EndMatchButton/Label"), "Send score");
    EXPECT_EQ(UiDriver::TextOf(std::string(PANEL) + "/ResumeButton/Label"), "Resume");
    GameExitPopUp* exit = popup->_exitPopup.Get();
    EXPECT_EQ(exit->_exitTitleText->text(), "End match?");
    EXPECT_EQ(exit->_exitDescriptionText->text(), "Your score is sent");
    EXPECT_EQ(exit->_exitEndText->text(), "Send score");
    EXPECT_EQ(exit->_exitResumeText->text(), "Resume");
}

TEST_F(GamePausePopUpTest, EndingAMatchAsksFirstThenRunsTheGamesAction) {
    Open();
    Wire();
    EXPECT_FALSE(ExitShown());  // hidden whenever the pop-up is enabled
    // The button on the panel only asks, so the end count stays 0 until the confirmation's own
    // button is clicked.
    Click(std::string(PANEL) + "/EndMatchButton");
    EXPECT_TRUE(ExitShown());
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(ends, 0);
    Click(std::string(EXIT) + "/EndButton");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(ExitShown());

    Click(std::string(PANEL) + "/EndMatchButton");
    Click(std::string(EXIT) + "/ResumeButton");  // declining resumes the game
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(ends, 1);

    Click(std::string(PANEL) + "/ResumeButton");
    EXPECT_EQ(resumes, 2);
}

TEST_F(GamePausePopUpTest, ConfirmingWithoutAnEndActionOnlyHidesTheConfirmation) {
    Open();
    // Wire() was not called, so neither button has an action. Confirming must still close the
    // confirmation, and no error may be logged.
    popup->ShowExitPanel();
    run.Step();
    Click(std::string(EXIT) + "/EndButton");
    EXPECT_FALSE(ExitShown());
    EXPECT_TRUE(PanelShown());
    Click(std::string(PANEL) + "/ResumeButton");  // no action: nothing happens
    EXPECT_EQ(run.ErrorCount(), 0);
}

TEST_F(GamePausePopUpTest, TheConfirmationCanHideThePanelAndGiveItBack) {
    Open();
    // With this flag the confirmation replaces the panel. Without it the panel stays visible
    // behind, as the test of ending a match shows.
    popup->_hidePausePopup = true;
    popup->ShowExitPanel();
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(ExitShown());
    popup->HideExitPanel();
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(ExitShown());

    popup->ShowExitPanel();
    // Hiding the pop-up while the confirmation is open has to close both parts, and showing it
    // again brings back the panel.
    popup->Hide();
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(ExitShown());
    popup->Show();
    EXPECT_TRUE(PanelShown());
}

// The game's own action wins even if a rules scene is set. Without an action, a scene name starts
// the manager's quick tutorial, and with neither the click does nothing.
TEST_F(GamePausePopUpTest, HowToPlayRunsTheGamesActionElseTheRulesScene) {
    struct Case {
        bool withAction;
        std::string rulesScene;
        int actionRuns;
        bool quickTutorial;
    };
    for (const Case& c :
         {Case{true, "Rules", 1, false}, Case{false, "Rules", 0, true}, Case{false, "", 0, false}}) {
        settings->Value.GameRulesScene = c.rulesScene;
        Open();
        // The manager's log line is the evidence that the quick tutorial started. Logs pile up
        // over the three cases, so each case compares the count with the one taken before its
        // click.
        auto quickTutorials = [this] {
            int n = 0;
            for (const auto& [type, line] : run.logs())
                n += line.find("ZUVManager: quick tutorial") != std::string::npos;
            return n;
        };
        int before = quickTutorials();
        int runs = 0;
        popup->SetTutorial(c.withAction ? std::function<void()>([&] { ++runs; }) : nullptr);
        Click(std::string(PANEL) + "/HowToPlayButton");
        EXPECT_EQ(runs, c.actionRuns);
        EXPECT_EQ(quickTutorials() - before, c.quickTutorial ? 1 : 0)
            << "rules scene '" << c.rulesScene << "'";
        // Each pass opens a new pop-up with a new manager, so the old ones must go at once or the
        // click path would match a leftover. The old pop-up also holds a lambda that refers to
        // this pass's counter.
        Engine::DestroyImmediate(popup->gameObject());
        Engine::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(GamePausePopUpTest, SlidersForwardTheirValuesWithinTheConfiguredRange) {
    Open();
    Wire();
    // The range is set before the values so that 4 and 7 lie inside it. Each list then holds
    // exactly one value, so setting the range reported nothing.
    popup->ConfigureSlidersMinMaxValues(0, 10);
    popup->ConfigureSlidersValues(4, 7);
    EXPECT_EQ(music, std::vector<float>{4});
    EXPECT_EQ(effects, std::vector<float>{7});
    // A value above the range is cut to its upper end: 20 becomes 10.
    popup->ConfigureSlidersValues(20, 7);
    EXPECT_FLOAT_EQ(popup->_musicSlider->value(), 10);
    EXPECT_FLOAT_EQ(popup->_effectSlider->maxValue(), 10);
}

TEST_F(GamePausePopUpTest, ShowPutsTheSwitchOnAtItsFinalPosition) {
    Open();
    std::vector<bool> heard;
    popup->ConfigureVibrationState(true, [&](bool on) { heard.push_back(on); });
    popup->Hide();
    popup->Show();
    run.Step();
    auto* animator = popup->_vibrationToggle->_switchAnim.Get();
    Engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(state.name, ToogleButton::STATE_ON);
    // A normalized time of 1 or more means the state has already played to its end, so after a
    // single frame the switch stands at its place and does not slide there.
    EXPECT_GE(state.normalizedTime, 1.f);
    EXPECT_TRUE(animator->GetBool(ToogleButton::IS_ON));
    EXPECT_TRUE(popup->_vibrationToggle->_toogle->isOn());
}

TEST_F(GamePausePopUpTest, TheRememberedStateFollowsThePlayersChoice) {
    Open();
    Wire();
    std::vector<bool> heard;
    popup->ConfigureVibrationState(true, [&](bool on) { heard.push_back(on); });
    heard.clear();
    // The switch was configured on, so one click turns it off. The new action hears false and the
    // remembered state changes with it.
    Click(std::string(PANEL) + "/VibrationSwitch");
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_FALSE(popup->IsVibrationOn());
    popup->Hide();
    popup->Show();  // the next pause keeps the choice and reports nothing
    EXPECT_FALSE(popup->_vibrationToggle->_toogle->isOn());
    EXPECT_EQ(heard, std::vector<bool>{false});
    // Configuring turned the switch on: that change went to the action set before it.
    EXPECT_EQ(vibration, std::vector<bool>{true});
}

TEST_F(GamePausePopUpTest, AMissingSwitchIsSkipped) {
    Open(false);
    Wire();
    // The pop-up was built without the extra switch, yet the state is still stored and can be read
    // back. Showing and localizing must pass over the missing parts too.
    popup->ConfigureExtraSettingState(true, [](bool) {});
    EXPECT_TRUE(popup->IsExtraSettingOn());
    popup->Show();
    popup->Localize(GamePausePopUpTexts("t", "m", "e", "v", "h", "s", "r", "et", "ed", "x"));
    EXPECT_EQ(run.ErrorCount(), 0);
}

// ---------------------------------------------------------------- the switch alone

class ToogleButtonTest : public Tests::InGameFixture {};

TEST_F(ToogleButtonTest, AChangeDuringInitGoesToThePreviousAction) {
    LoadScreen(false);
    Engine::GameObject* go = UiDriver::CreateElement("Switch", canvas->transform());
    auto* toggle = go->AddComponent<Engine::Toggle>();
    auto* animator = go->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(ToogleButton::MakeSwitchController());
    auto* view = go->AddComponent<ToogleButton>();
    // Both references must be set before the frame step below, because Start attaches the handler
    // to this toggle.
    view->_toogle = toggle;
    view->_switchAnim = animator;
    run.Step();  // Start attaches the handler

    std::vector<std::string> heard;
    view->SetOnValueChanged([&](bool on) { heard.push_back(std::string("old:") + (on ? "on" : "off")); });
    // The toggle is changed before the new action replaces the old one, so "on" goes to the old
    // one.
    view->InitAnimation(true, [&](bool on) { heard.push_back(std::string("new:") + (on ? "on" : "off")); });
    EXPECT_EQ(heard, std::vector<std::string>{"old:on"});
    // Leaving out the action keeps the current one, which is why the later change is still
    // reported as "new:off".
    view->InitAnimation(true);  // no change, no report
    EXPECT_EQ(heard.size(), 1u);
    toggle->SetIsOn(false);
    EXPECT_EQ(heard.back(), "new:off");
    run.Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, ToogleButton::STATE_OFF);
    EXPECT_FALSE(animator->GetBool(ToogleButton::IS_ON));
}
