#pragma once

#include <string>

#include "Code/Core/FiniteStateMachine.h"

namespace VEDErire {

class DataManager;
class LocalizationManager;
class MatchView;
class PopsManager;
class TutorialBase;
class ViewsManager;
struct FullLocalizedError;

// The step that waits in the matching view of a guided match: it watches for the opponent, then
// writes where the onboarding resumes once the match is over; a server error before that takes the
// onboarding's critical-error exit instead of the view's own error popup. The game itself is
// launched by the matching view as for any match.
class MatchStepBase : public IState {
public:
    ~MatchStepBase() override;
    std::string GetID() const override { return m_id; }
    void OnUpdate() override;
    void OnExit() override;

    void OnMatchError(const FullLocalizedError& error);

    const std::string& ResumeStep() const { return m_resumeStep; }
    bool noNetworkAlertShown = false;
    bool matchError = false;
    bool updatedStep = false;

protected:
    MatchStepBase(TutorialBase* tutorial, std::string id, std::string resumeStep);
    // The current view when it is the matching view.
    MatchView* CurrentMatchView() const;
    void HideTutorialElements();
    void ListenToErrors();
    virtual void StopListening();

    TutorialBase* m_tutorial;
    ViewsManager* viewsManager = nullptr;
    DataManager* dataManager = nullptr;
    LocalizationManager* localizationManager = nullptr;
    PopsManager* popsManager = nullptr;

private:
    std::string m_id;
    std::string m_resumeStep;
};

// The first guided match: no back button, and the match starts by itself three seconds in.
class MatchStepQuick : public MatchStepBase {
public:
    static constexpr const char* ID = "MatchMaking1";
    static constexpr const char* RESUME_STEP = "MatchResult1";
    static constexpr float PLAY_NOW_DELAY = 3.0f;

    explicit MatchStepQuick(TutorialBase* tutorial) : MatchStepQuick(tutorial, ID, RESUME_STEP) {}
    void OnEnter() override;

protected:
    MatchStepQuick(TutorialBase* tutorial, std::string id, std::string resumeStep)
        : MatchStepBase(tutorial, std::move(id), std::move(resumeStep)) {}
};

// The second guided match, the same road under its own ids.
class MatchStepQuick2 : public MatchStepQuick {
public:
    static constexpr const char* ID = "MatchMaking2";
    static constexpr const char* RESUME_STEP = "MatchResult2";

    explicit MatchStepQuick2(TutorialBase* tutorial) : MatchStepQuick(tutorial, ID, RESUME_STEP) {}
};

// The prompted form: points at Play now with the highlight, the arrow and a tip, and handles a
// network loss itself with one alert whose OK leaves the platform.
class MatchStep : public MatchStepBase {
public:
    static constexpr const char* ID = "MatchMaking1";
    static constexpr const char* RESUME_STEP = "MatchResult1";
    static constexpr const char* TIP_KEY = "#TUTORIAL_X001_TIP1";

    explicit MatchStep(TutorialBase* tutorial) : MatchStepBase(tutorial, ID, RESUME_STEP) {}
    ~MatchStep() override;
    void OnEnter() override;

    void WarningNetwork();
    void AcceptPopUp();

protected:
    void StopListening() override;
};

}  // namespace VEDErire
