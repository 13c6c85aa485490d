#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Games/Blocks/GamePlaySettings.h"
#include "Games/Blocks/Singleton.h"

namespace Engine {
class GameObject;
class RectTransform;
class Transform;
class CanvasGroup;
}  // namespace Engine

namespace QNU {

class GamePlayUI;
struct SessionInfo;

// Showing and closing the screens of the window stack.
struct UIExtentions {
    UIExtentions() = delete;
    static constexpr float CLOSE_SECONDS = 0.3f;

    // Shows the object on top of its siblings and, when asked, puts its name on the stack.
    static void Activate(Engine::GameObject* target, bool addToStack);
    // Closes the object: through its "Close" animation when it has one, else at once; its name
    // leaves the stack when it is hidden.
    static void Deactivate(Engine::GameObject* target);
    static void ClearAllChild(Engine::GameObject* obj);
};

// The window stack of the block puzzle: the names of the open screens, the back key on the top one,
// the dialogs that open one after the other, the tips and the gems' flights.
class UIController final : public Singleton<UIController> {
public:
    static constexpr const char* HOME = "HomeScreen";
    static constexpr const char* GAME_PLAY = "GamePlay";
    static constexpr const char* SELECT_MODE = "SelectMode";
    static constexpr const char* PAUSE_GAME = "PauseGame";
    static constexpr const char* RESCUE_GAME = "RescueGame";
    static constexpr const char* SETTINGS = "Settings";
    static constexpr const char* SELECT_LANGUAGE = "SelectLangauge";
    static constexpr const char* REVIEW_APP = "ReviewAppScreen";
    static constexpr const char* COMMON_MESSAGE = "CommonMessageScreen";
    static constexpr const char* CONSENT = "ConsentSetting";
    static constexpr const char* DAILY_REWARD = "DailyRewardScreen";
    static constexpr float GATE_SECONDS = 0.25f;
    static constexpr float FADE_SECONDS = 0.3f;
    // The platform keeps its own "tutorialShown".
    static constexpr const char* TUTORIAL_SHOWN_KEY = "Blocks_tutorialShown";
    static constexpr const char* TIME_TIP_KEY = "timeTip";

    std::vector<std::string> screenStack;
    Engine::Ref<Engine::GameObject> UICanvas;
    // Each screen's object carries its screen component; the game screen's object is "GamePlay".
    Engine::Ref<Engine::GameObject> homeScreen;
    Engine::Ref<Engine::GameObject> gameScreen;
    Engine::Ref<Engine::GameObject> gameScreen_Tutorial;
    Engine::Ref<Engine::GameObject> settingScreen;
    Engine::Ref<Engine::GameObject> consentScreen;
    Engine::Ref<Engine::GameObject> reviewScreen;
    Engine::Ref<Engine::GameObject> selectModeScreen;
    Engine::Ref<Engine::GameObject> pauseGameScreen;
    Engine::Ref<Engine::GameObject> rescueGameScreen;
    Engine::Ref<Engine::GameObject> selectThemeScreen;
    Engine::Ref<Engine::GameObject> commonMessageScreen;
    Engine::Ref<Engine::GameObject> dailyRewardScreen;
    Engine::Ref<Engine::GameObject> gameOverScreen;
    Engine::Ref<Engine::GameObject> lanagueSelectionScreen;
    Engine::Ref<Engine::GameObject> currencyBalanceButton;
    Engine::Ref<Engine::GameObject> tipView;
    Engine::Ref<Engine::RectTransform> ShopButtonGemsIcon;
    Engine::Ref<Engine::Transform> RuntimeEffectSpawnParent;
    // The flying gems' object, copied for each flight.
    Engine::Template rewardAnimation;
    std::vector<std::string> orderedPopupStack;
    GameMode cachedSelectedMode = GameMode::Classic;
    // The profile is made sure of on each session update, where the game's profile gives a way.
    static inline std::function<void()> ensureProfile;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Push(const std::string& screenName);
    void Pop(const std::string& screenName);
    std::string Peek() const;
    bool IsGamePlay() const;
    void ProcessBackButton(const std::string& currentScreen);

    void LoadGamePlay(GameMode gameMode);
    void OpenHomeScreenFromGameOver();
    void OpenHomeScreenFromPauseGame();
    void ShowConsentDialogue();
    void ShowDailyRewardsPopup();
    void ShowMessage(const std::string& title, const std::string& message);
    void QuitGamePopup();
    void QuitGame();

    void ShowTipAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor, const std::string& text,
                           float duration = 0);
    void ShowTipWithTextIdAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor,
                                     const std::string& tag, float duration = 0);
    void ShowTimeModeTip();
    void ShowTimeModeTip2();
    void ShowBombPlaceTip();

    void PlayAddGemsAnimationAtPosition(Engine::Vector3 position, float delay);
    void PlayDeductGemsAnimation(Engine::Vector3 position, float delay);
    void EnableCurrencyBalanceButton();
    void DisableCurrencyBalanceButton();
    void ClearCache();

    // The screen object the stack knows by this name; none for a name it does not know.
    Engine::GameObject* ScreenNamed(const std::string& screenName) const;
    // The match of the scene; none before it is built.
    static GamePlayUI* Match();
    // The gate every button of the screens passes first; then the press effect plays.
    static bool PassButtonGate();

private:
    void ShowNextOrderedDialog();
    void OnSessionUpdated(const SessionInfo& info);
    void FadeBalanceButton(float to);
    Engine::GameObject* FlyingGems(Engine::Vector3 at);
    Engine::Routine BackToHome(Engine::GameObject* closing);
    Engine::Routine QuitLater();
    Engine::Routine TimeTipLater();
    Engine::Event<const SessionInfo&>::Id _session = 0;
};

}  // namespace QNU
