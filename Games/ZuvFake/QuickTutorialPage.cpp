#include "Games/ZuvFake/QuickTutorialPage.h"

#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvApiGames.h"
#include "Engine/UI/Button.h"
#include "Games/ZuvFake/ZuvFakeScene.h"

namespace ZuvFake {

void QuickTutorialPage::Start() {
    if (Engine::Button* button = TestButton.Get())
        button->onClick.Add(this, &QuickTutorialPage::ClickTestButton);
}

void QuickTutorialPage::ClickTestButton() {
    VEDErire::Log::Show("===============> ClickTestButton ");
    // Without the platform the facade loads by name, as a game in the build does.
    VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance();
    VEDErire::ZuvApiGames alone(nullptr);
    VEDErire::ZuvApiGames* api = manager ? manager->ZuvApi() : &alone;
    api->LoadScene(GAME_ID, GAME_SCENE, false, false);
    api->UnloadScene(GAME_ID, QUICK_TUTORIAL);
}

}  // namespace ZuvFake
