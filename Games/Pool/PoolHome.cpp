/*
 * Handles the home screen's actions: starting play, choosing a language and reporting presses on
 * the other games' buttons. EnterGame accepts one press and hands over to Play, which stops the
 * sound and then either shows the platform or hides this screen to uncover the table.
 */
#include "Games/Pool/PoolHome.h"

#include "Code/Core/ZUVManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Scene.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Pool/PEGameManager.h"
#include "Games/Pool/PESoundManager.h"
#include "Games/Pool/Settings/PoolPreferences.h"

namespace Pool {

void HomeManager::Update() {
#ifdef ZUV_DEVELOPER_TOOLS
    // A developer's key: the first-run tutorial shows again.
    if (Engine::Input::GetKeyDown(static_cast<Engine::KeyCode>('r')))
        Engine::Preferences::SetInt(PoolPreferences::FIRST_TUTORIAL, 0);
#endif
}

void HomeManager::EnterGame() {
    // Nothing here resets the flag, so a second tap neither sends the event again nor repeats
    // Play.
    if (isOpening) return;
    isOpening = true;
    if (Kits::MatchPlatform::IsPresent())
        Kits::MatchPlatform::Platform().SendEngagementOnlyEvent("WelcomeScreen", {{"PlayNow", "Pressed"}});
    Play();
}

void HomeManager::Play() {
    if (SoundManager* sound = SoundManager::instance())
        if (sound->principalMusic) sound->StopAllMusicAndSound();
    // Both the manager and a present platform are needed; if either is absent, play goes on
    // locally.
    if (VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance();
        manager && Kits::MatchPlatform::IsPresent()) {
        manager->ShowZuv();
        return;
    }
    // The table waits under the home screen, its clock held until the first shot.
    gameObject()->SetActive(false);
}

void OtherGamesAnalyticsButton::GameButtonPress() {
    Kits::VedErireAdapter::SendWelcomeScreenPress(gameName);
}

void HomeManager::CambiarIdioma(const std::string& lang) {
    // Only the exact codes "es" and "fr" are matched; "de", for example, is stored as English. The
    // choice is written before the load starts, so the reloaded scene can read it.
    Engine::Preferences::SetString(PoolPreferences::LANGUAGE, lang == "es"   ? "Spanish"
                                                              : lang == "fr" ? "French"
                                                                             : "English");
    if (!homeScene.empty()) Engine::SceneManager::LoadSceneAsync(homeScene);
}

}  // namespace Pool
