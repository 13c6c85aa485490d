/*
 * Fills a prompt with localized texts and sends its button to the play page by raising two layout
 * events.
 */
#include "Code/UI/Widgets/PopUpPlayMoreLayoutGames.h"

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void PopUpPlayMoreLayoutGames::Start() {
    ZUVManager* app = ZUVManager::Instance();
    _localizationManager = app ? app->GetLocalizationManager() : nullptr;
    // Without an app or localization manager the texts already in place stay, and the button is
    // still wired below.
    if (_localizationManager) {
        if (Engine::Text* text = _description.Get())
            text->SetText(_localizationManager->GetLocalizedText("#START_PLAYING_TO_SEE_RESULTS", false));
        if (Engine::Text* text = _buttonText.Get())
            text->SetText(_localizationManager->GetLocalizedText("#START_PLAYING", true));
    }
    if (Engine::Button* button = _button.Get()) {
        // Handlers added before Start are dropped here, so others must be added after it.
        button->onClick.Clear();
        button->onClick.Add(this, &PopUpPlayMoreLayoutGames::GoToPlay);
    }
}

void PopUpPlayMoreLayoutGames::OnDestroy() {
    if (Engine::Button* button = _button.Get())
        button->onClick.Remove(this, &PopUpPlayMoreLayoutGames::GoToPlay);
}

void PopUpPlayMoreLayoutGames::GoToPlay() {
    UIEvents::Trigger_GoLayout(PLAY_PAGE);
    UIEvents::Trigger_LayoutItemShown(PLAY_PAGE);
}

}  // namespace VEDErire
