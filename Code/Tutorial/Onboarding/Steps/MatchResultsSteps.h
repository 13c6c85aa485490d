#pragma once

#include <memory>
#include <string>

#include "Code/Core/FiniteStateMachine.h"

namespace VEDErire {

class DataManager;
class LayoutManager;
class LocalizationManager;
class PopsManager;
class ResultsView;
class TutorialBase;
class ViewsManager;

// The result of a guided match as a one-way door: Next and Home both move the onboarding on, and
// play-again is hidden. Leaving takes the onboarding's listeners off the buttons again and ends the
// money rain.
class MatchResultsStepBase : public IState {
public:
    std::string GetID() const override { return m_id; }
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override;

    bool noNetworkAlertShown = false;

protected:
    MatchResultsStepBase(TutorialBase* tutorial, std::string id);
    // The current view when it is a result view.
    ResultsView* CurrentResultsView() const;
    void WireButtons();
    void HideTutorialElements();

    LocalizationManager* localizationManager = nullptr;
    ViewsManager* viewsManager = nullptr;
    DataManager* dataManager = nullptr;
    LayoutManager* layoutManager = nullptr;
    TutorialBase* m_tutorial;
    PopsManager* popsManager = nullptr;

private:
    std::string m_id;
};

// After the first guided match.
class MatchResultsStepQuick : public MatchResultsStepBase {
public:
    static constexpr const char* ID = "MatchResult1";
    explicit MatchResultsStepQuick(TutorialBase* tutorial) : MatchResultsStepBase(tutorial, ID) {}
};

// After the second guided match.
class MatchResultsStepQuick2 : public MatchResultsStepBase {
public:
    static constexpr const char* ID = "MatchResult2";
    explicit MatchResultsStepQuick2(TutorialBase* tutorial) : MatchResultsStepBase(tutorial, ID) {}
};

// The prompted form: a tip at the top, the pointer on Next shortly after entry, the push
// permission asked, and its own confirmation when the network goes.
class MatchResultsStep : public MatchResultsStepBase {
public:
    static constexpr const char* ID = "MatchResult1";
    static constexpr const char* TIP_KEY = "#TUTORIAL_X001_TIP2";
    static constexpr float FOCUS_DELAY = 0.3f;

    explicit MatchResultsStep(TutorialBase* tutorial) : MatchResultsStepBase(tutorial, ID) {}
    ~MatchResultsStep() override;
    void OnEnter() override;
    void OnExit() override;

    void WarningNetwork();
    void AcceptPopUp();

private:
    // The confirmation may outlive the step.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
