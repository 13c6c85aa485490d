#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Code/Core/FiniteStateMachine.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine

namespace VEDErire {

class ArrowTutorialLeague;
class BubbleTipButtonTutorial;
class BubbleTipTutorial;
class CurtainFocus;
class HighlightElementList;
class LayoutLeague;
class LayoutManager;
class LocalDataManager;
class LocalizationManager;
class TutorialLayoutLeague;
class ViewsManager;

// The one state of the league tab tour. Its stages follow one another on taps of the dim layer:
// the wallet button, the top of the ranking, the practice league's season, the offers button.
class LeagueTutorialStep1 : public IState {
public:
    static constexpr const char* STEP_ID = "TopUp";
    static constexpr float FADE_WAIT = 0.5f;
    static constexpr float PRACTICE_WAIT = 1.0f;

    explicit LeagueTutorialStep1(TutorialLayoutLeague* tour);

    std::string GetID() const override { return STEP_ID; }
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override {}

    void ShowButton();
    void HideTutorialElements();
    void ShowReal();
    void ShowReal1();
    void ShowFake();
    void ContinueTutorialFake();
    void ShowPlayLayout();
    void Finish();
    void CloseTutorial();
    void FinishButton();
    static void SetRectButtonInteractable(Engine::RectTransform* rect, bool active);

    // The ranking rows the tour took from the list, once known.
    Engine::RectTransform* Row(int index) const;

private:
    Engine::Routine ShowRealRoutine();
    Engine::Routine ShowFakeRoutine();
    // The next tap on the dim layer runs the stage; the touch area goes over the lifted elements.
    void OnNextTap(void (LeagueTutorialStep1::*stage)());
    void ClearTap();
    void ShowBubble(int position, const std::string& text);
    void ClearRowListeners();
    void TriggerRows(const char* trigger);

    LocalizationManager* localizationManager = nullptr;
    LocalDataManager* localDataManager = nullptr;
    LayoutManager* layoutManager = nullptr;
    ViewsManager* viewsManager = nullptr;
    TutorialLayoutLeague* tutorial;
    Engine::Ref<LayoutLeague> _layoutLeague;
    bool m_eventSent = false;
    std::string ID;
    Engine::Ref<Engine::RectTransform> t1, t2, t3;
    std::uint64_t m_tapId = 0;
    bool m_closed = false;
};

// The league tab tour: dims the lobby and walks its stages; the skip button ends it from any of
// them. It stores nothing, so each new tour object runs it again.
class TutorialLayoutLeague : public Engine::Behaviour {
public:
    Engine::Ref<HighlightElementList> highlightElementTutorial;
    Engine::Ref<ArrowTutorialLeague> arrow;
    Engine::Ref<BubbleTipTutorial> bubbleTip;
    Engine::Ref<BubbleTipButtonTutorial> pop;
    Engine::Ref<CurtainFocus> curtain;
    FiniteStateMachine stateMachine;
    std::vector<std::shared_ptr<IState>> statesArray;
    std::shared_ptr<LeagueTutorialStep1> leagueStep1;
    Engine::Ref<Engine::Button> SkipButton;

    static constexpr const char* OBJECT_NAME = "LeagueTour";

    // The tour's skip button and curtain, over the lobby's tour elements, which it uses.
    static Engine::Template PlaceholderTemplate();
    // Starts a tour over the lobby (a new one each call).
    static TutorialLayoutLeague* Launch();

    void Awake() override;
    void Start() override;
    void Update() override;

    void LoadStateMachine();
    void Finished();
};

}  // namespace VEDErire
