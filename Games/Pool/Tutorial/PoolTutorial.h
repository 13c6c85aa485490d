#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Games/Kits/Tutorial/GameTutorialUIElements.h"
#include "Games/Kits/Tutorial/QuickTutorialPage.h"
#include "Games/Kits/Tutorial/TutorialExecutionStep.h"

namespace Engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace Engine

namespace Kits {
class GameTutorialManager;
}

namespace Pool {

// The game's name to the platform when its interactive tutorial ends.
inline constexpr const char* TUTORIAL_GAME = "Pool";
// The interactive tutorial's scene.
inline constexpr const char* TUTORIAL_SCENE = "PoolTutorial";
// The rules pages the platform's quick tutorial shows for the game.
inline constexpr const char* QUICK_TUTORIAL_SCENE = "Games/Pool/Scenes/QuickTutorial";

// The tutorial's elements. When the scene starts it becomes the runner's finish action: with the
// platform, the game's singletons go and the platform moves on to the match.
class PoolTutUIElements : public Kits::GameTutorialUIElements {
public:
    void Start() override;
    void OnFinish();
};

// Marks the extra popup of the tutorial scene.
class PopupInAddition : public Engine::Behaviour {};

// A text step: whether the player may aim meanwhile, and the pointing hand.
class StepPoolShowText : public Kits::TutorialExecutionStep {
public:
    bool EnableClicks = true;
    bool _showHand = false;
    Engine::Ref<Engine::GameObject> _hand;

    void Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) override;
    void FinishedStep() override;

private:
    Engine::Routine StepRoutine();

    Engine::Ref<PoolTutUIElements> _uiElements;
    Engine::Ref<Kits::GameTutorialPopUp> _popup;
};

// A prepared shot: the table is set for one ball, a trick shot or the black ball (in that order
// when several are set, the last winning), aiming is blocked from then on, and the step ends when
// a ball drops into a pocket.
class StepPoolModifyBallsPositions : public Kits::TutorialExecutionStep {
public:
    static constexpr const char* POCKET_TRIGGER = "POCKET";

    bool OneBall = false;
    bool TrickShoot = false;
    bool EightBall = false;
    bool _showHand = false;
    Engine::Ref<Engine::GameObject> _hand;

    void Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) override;
    void FinishedStep() override;
#ifdef ZUV_DEVELOPER_TOOLS
    void Update() override;
#endif

private:
    Engine::Routine StepRoutine();
    void Prepare(bool oneBall, bool trickShoot, bool eightBall);

    Engine::Ref<Kits::GameTutorialPopUp> _popup;
};

// Shows the extra popup with its three texts while the step lasts.
class StepPoolPopupInAddition : public Kits::TutorialExecutionStep {
public:
    Engine::Ref<Engine::GameObject> inAdditionPopup;
    Engine::Ref<Engine::Text> trickyTxt;
    Engine::Ref<Engine::Text> blackBallTxt;
    Engine::Ref<Engine::Text> rotateMultipliersTxt;

    void Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) override;
    void FinishedStep() override;
};

// The extra popup (tricks, the black ball, the turning values), hidden, under a canvas.
StepPoolPopupInAddition* BuildPopupInAddition(Engine::GameObject& stepObject, Engine::Transform* canvas);

// The rules pages of the match scene: page after page with the next button, closed by the last
// one, the quit button or a tap beside the box. On the player's first run the table hides behind.
class TutorialController : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::GameObject>> pages;
    Engine::Ref<Engine::Button> siguiente;
    Engine::Ref<Engine::Button> cerrarInvisible;
    Engine::Ref<Engine::Button> cerrar;
    Engine::Ref<Engine::GameObject> botonesmenu;
    int pagCount = 0;

    Engine::Ref<Engine::Text> tutorialControlsTitleText, tutorialControls1Text, tutorialControls2Text,
        tutorialControls3Text;
    Engine::Ref<Engine::Text> tutorialScoringTitleText, tutorialScoring1Text, tutorialScoring2Text;
    Engine::Ref<Engine::Text> tutorialMultipliersTitleText, tutorialMultipliers1Text, tutorialMultipliers2Text;
    Engine::Ref<Engine::Text> tutorialTrickShotTitleText, tutorialTrickShot1Text, tutorialTrickShot2Text;
    Engine::Ref<Engine::Text> tutorialTipsTitleText, tutorialTips1Text, tutorialTips2Text, tutorialTips3Text;
    Engine::Ref<Engine::Text> tutorialCloseButtonText;
    Engine::Ref<Engine::Text> tutorialThrowText, tutorialWhiteBallText, tutorialBallsUpText, tutorialMultiplierText;
    Engine::Ref<Engine::Text> tutorialNextButtonText;

    // Where the next button stands on the topic pages, and for the tips.
    static constexpr Engine::Vector3 NEXT_ON_TOPICS{0, -332, 0};
    static constexpr Engine::Vector3 NEXT_ON_TIPS{0, -521, 0};

    void Awake() override;
    void OnEnable() override;

    void SiguientePag();
    void CerrarTutorial();
    void TrucosyConsejos();

private:
    void ShowOnly(int page);
    void LocalizeTexts();
    bool m_wired = false;
};

// The rules pages over a canvas, hidden until shown; the scene's menu buttons show when they close.
TutorialController* BuildPoolRules(Engine::Transform* canvas, Engine::GameObject* menuButtons = nullptr);

// One page of the platform's quick tutorial: its description by index, and next.
class QuickTutorialPage : public Kits::Page {
public:
    static constexpr std::array<const char*, 4> descriptionKeys = {"#SHOOTTUTORIAL", "#CUETUTORIAL", "#BOLASARRIBA",
                                                                   "#RACHATUTORIAL"};
    Engine::Ref<Engine::Text> _nextText;
    Engine::Ref<Engine::Text> _descriptionText;
    int index = 0;

    void Awake() override;
};

Engine::Template QuickTutorialPageTemplate(int index);
// The four quick-tutorial pages with their dots over whatever is loaded.
void BuildQuickTutorialScene(Engine::Scene& scene);

class PEGamePlay;
// The tutorial's runner over its own canvas, with the game's steps: a welcome, the one-ball shot,
// the extra popup, the trick shot, the black ball and a last word.
Kits::GameTutorialManager* BuildPoolTutorialGuide(PEGamePlay& play);
// The table in tutorial mode with its results and the guide.
void BuildTutorialScene(Engine::Scene& scene);
// The tutorial and the quick tutorial's scenes.
void RegisterTutorialScenes();

}  // namespace Pool
