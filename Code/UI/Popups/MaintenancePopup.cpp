/*
 * Fills in a maintenance notice and, when its button is pressed, removes it and optionally signs
 * the player out. Init must run after the template has set the references; it stores the exit
 * choice that GoBack reads later.
 */
#include "Code/UI/Popups/MaintenancePopup.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

std::string Localized(const char* key) {
    ZUVManager* app = ZUVManager::Instance();
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    // Without an app or a localization manager the key itself is shown, for example "#ACCEPT", so
    // the notice still appears.
    return texts ? texts->GetLocalizedText(key, false) : std::string(key);
}

}  // namespace

void MaintenancePopup::Init(bool goExit, const std::string& message) {
    _goExit = goExit;
    Engine::Button* ok = _okButton.Get();
    // Removing before adding leaves one handler however often Init runs.
    if (ok) ok->onClick.Remove(this, &MaintenancePopup::GoBack);
    if (Engine::Text* header = _header.Get()) header->SetText(Localized(MAINTENANCE));
    if (Engine::Text* text = _message.Get()) text->SetText(message);
    if (Engine::Text* label = _okLabel.Get()) label->SetText(Localized(ACCEPT));
    if (ok) ok->onClick.Add(this, &MaintenancePopup::GoBack);
}

void MaintenancePopup::GoBack() {
    // A second press before the object is gone does nothing.
    if (Engine::Button* ok = _okButton.Get()) ok->onClick.Remove(this, &MaintenancePopup::GoBack);
    if (_goExit) {
        ZUVManager* app = ZUVManager::Instance();
        // Cleared before the exit event, so its listeners already see the player as signed out.
        // The event is raised even when there is no data manager.
        if (DataManager* data = app ? app->GetDataManager() : nullptr) data->logged = false;
        ZuvEvents::ZuvExit();
    }
    Engine::Destroy(gameObject());
}

}  // namespace VEDErire
