/*
 * Takes a kitchen from its start panel into a running match, a pause or the score screen, and
 * keeps the running flag in step. Start prepares the music, rules and start button, and PlayGame
 * sets the clients going. Pausing and ending clear the flag, which PauseMenu sets again on resume.
 */
#include "Games/Cooking/Scene/KitchenController.h"

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/Cooking/Audio/AudioManager.h"
#include "Games/Cooking/Clients/ClientsController.h"
#include "Games/Cooking/Scene/PauseMenu.h"
#include "Games/Cooking/Scene/SceneSelector.h"
#include "Games/Cooking/Screens/ScoreScreen.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/MatchPlatform.h"

namespace Cooking {

void KitchenController::SetDispatcher(VEDErire::Dispatcher* dispatcher) {
    _dispatcher = dispatcher;
}

void KitchenController::Start() {
    AudioManager::PlaySound("BackgroundMusic");
    const Engine::Scene* scene = gameObject()->scene();
    // Each scene has its own key, for example QUICKTUTORIAL_KitchenBurgers, so every kitchen shows
    // its rules once.
    const std::string rulesKey = RULES_SHOWN_PREFIX + (scene ? scene->name() : std::string());
    if (Engine::GameObject* pages = rulesPages.Get(); pages && Engine::Preferences::GetInt(rulesKey) != 1) {
        pages->SetActive(true);
        // Stored when the pages open, not when they close, so leaving halfway still counts as
        // shown.
        Engine::Preferences::SetInt(rulesKey, 1);
    }
    isDebug = !Kits::MatchPlatform::IsPresent();
    if (Engine::Button* start = startGameButton.Get()) start->onClick.Add(this, &KitchenController::PlayGame);
    if (Engine::Text* label = startGameText.Get()) label->SetText(GetLocalizedText("#START"));
}

void KitchenController::PlayGame() {
    // The time scale is shared by the whole game, and a pause leaves it at 0 until it is set back.
    Engine::Time::SetTimeScale(1);
    if (Engine::GameObject* panel = startGamePanel.Get()) panel->SetActive(false);
    if (ClientsController* clients = ClientsController::Instance()) clients->StartGame();
    _isRunning = true;
}

void KitchenController::ShowPauseMenu() {
    if (PauseMenu* pause = pauseScreen.Get()) {
        // Activated first: on the first pause this lets PauseMenu::Start set up the popup, while
        // ShowPausePopup is needed every time.
        pause->gameObject()->SetActive(true);
        pause->ShowPausePopup();
    }
    Kits::MatchPlatform::PauseRecording(IsTutorial);
    _isRunning = false;
}

void KitchenController::ShowScoreScreen() {
    // EndMatch comes here from the popup, so the pause screen has to go before the score appears.
    if (PauseMenu* pause = pauseScreen.Get()) pause->gameObject()->SetActive(false);
    if (ScoreScreen* score = scoreScreen.Get()) score->gameObject()->SetActive(true);
    _isRunning = false;
}

std::string KitchenController::GetLocalizedText(const std::string& key) {
    // By itself the kitchen reads the app's text table in English, so that a person can play it.
    return Kits::GameLocalizationManager::Instance()->GetGameLocalizedValue(GAME_ID, key);
}

void KitchenController::SendTutorialEvent(const std::string& eventName) {
    if (!IsTutorial) return;
    if (VEDErire::Dispatcher* dispatcher = _dispatcher.Get())
        dispatcher->Invoke(std::string_view("TUTORIAL"), eventName);
}

}  // namespace Cooking
