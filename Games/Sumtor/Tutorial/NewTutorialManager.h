#pragma once

#include <array>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/Sumtor/PokerCard.h"
#include "Games/Sumtor/TableContracts.h"
#include "Games/Sumtor/Tutorial/NewTutorialLocalization.h"

namespace Engine {
class Button;
class GameObject;
class Transform;
}  // namespace Engine

namespace Sumtor {

class Board;
class CardContainerGame;
class GameManager;
class NewTutorialHand;
class NewTutorialPanel;
class NewTutorialText;

// The first-time tutorial of the scene: on a fixed deck, 22 steps of texts, a pointing hand and
// one open column at a time, with four batches the script places itself; when the deck is used
// up, or on skip, a normal seeded match is set up in the same scene. It runs once per nickname
// and device ("Tutorial2" + nickname: absent, then 1 while due, 0 once started).
class NewTutorialManager : public Engine::Behaviour, public ITutorialFlow {
public:
    static constexpr const char* PREFERENCE_PREFIX = "Tutorial2";
    static constexpr const char* DECK_PATH = "Games/Sumtor/TutorialCards.json";
    static constexpr int LAST_STEP = 21;
    // Screens taller than this share of their width take the mobile panel.
    static constexpr float MOBILE_SHAPE = 1.6f;

    // References the scene sets; the object is woken once they are.
    std::string _tutorialPlayer;
    CustomListCards _customPokerCardList;
    CardContainerGame* _container1 = nullptr;
    CardContainerGame* _container2 = nullptr;
    CardContainerGame* _container3 = nullptr;
    CardContainerGame* _container4 = nullptr;
    Engine::Ref<Engine::Button> _undoButton;
    Engine::Ref<NewTutorialPanel> _myTutorialPanelMobile;
    Engine::Ref<NewTutorialPanel> _myTutorialPanelTablet;
    Engine::Ref<NewTutorialPanel> _myTutorialBckg;
    Engine::Ref<NewTutorialHand> _myTutorialHand;
    Engine::Ref<NewTutorialText> _myTutorialTextMobile;
    Engine::Ref<NewTutorialText> _myTutorialTextTablet;
    int _stepsNum = 0;
    Engine::Ref<Engine::Transform> _column1Pos, _column2Pos, _column3Pos, _column4Pos, _buttonUndoPos;
    Engine::Ref<Engine::GameObject> _pointsBox;
    Engine::Ref<Engine::GameObject> _undoBox;
    std::array<Engine::Ref<Engine::GameObject>, 4> _darkColumns;
    std::array<Engine::Ref<Engine::GameObject>, 4> _brightColumns;
    Engine::Ref<Engine::Button> _skipButton;
    GameManager* _gameManager = nullptr;

    static NewTutorialManager* Instance();
    // The tutorial deck of the assets; a missing or damaged file gives a log line and no records.
    static CustomListCards LoadTutorialDeck(const std::string& assetPath = DECK_PATH);
    static bool UsesMobilePanel(int screenWidth, int screenHeight);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ITutorialFlow.
    bool IsTutorialDone() const override { return _tutorialDone; }
    bool IsPreparingBoard() const override { return _preparingBoard; }
    const CustomListCards& CustomPokerCardList() const override { return _customPokerCardList; }
    void PlayerInputDone() override;
    void StepAfterUndo() override;
    void FinishTutorial() override;

    void ChangeStep();
    void DeactivateAllInteractableObjects();
    void ActivateColumnBright(int n);
    void DisableAllElements() override;
    void EnableColumns();
    void DisableColumEffects();

    Engine::Transform* Column1Pos() const { return _column1Pos.Get(); }
    NewTutorialPanel* Panel() const { return _myTutorialPanel.Get(); }
    NewTutorialText* Text() const { return _myTutorialText.Get(); }
    int TextCount() const { return _textCount; }
    const std::string& ShownText() const { return m_shownText; }
    Board* GetBoard() const { return _board; }

private:
    CardContainerGame* Column(int n) const;
    Engine::Transform* Marker(int n) const;
    Engine::Vector3 MarkerPosition(int n) const;
    void ChangeText();
    void OpenColumn(int n, bool playHand = true);
    void SetHandOn(int marker);
    void Show(Engine::Ref<Engine::GameObject>& box, bool shown);
    Engine::Routine MoveHand(int from, int to, float time);
    Engine::Routine Place(int column, int cards);
    Engine::Routine Step(int step);

    Engine::Ref<NewTutorialPanel> _myTutorialPanel;
    Engine::Ref<NewTutorialText> _myTutorialText;
    Board* _board = nullptr;
    NewTutorialLocalization::Texts _tempStrings{};
    bool _tutorialDone = true;
    bool _preparingBoard = false;
    int _textCount = 0;
    std::string m_shownText;
};

}  // namespace Sumtor
