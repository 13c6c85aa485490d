/*
 * Fills and closes the one-button alert. Init sets default texts and points both buttons at
 * GoBack, Populate then replaces the texts for one showing, and GoBack announces the answer and
 * leaves through the popup manager. Init has to come before Populate, or its defaults would
 * overwrite the given texts.
 */
#include "Code/UI/Popups/AlertPopup.h"

#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Popups/PopupArguments.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void AlertPopup::Init() {
    PopUp::Init();
    Localize();
    // Without clearing first, a repeated Init would register GoBack twice. This also drops
    // listeners from SetConfirmButtonEvent, so those must be added after Init.
    ClearListeners();
    if (Engine::Button* button = _confirmButton.Get()) button->onClick.Add(this, &AlertPopup::GoBack);
    if (Engine::Button* close = closeButton.Get()) close->onClick.Add(this, &AlertPopup::GoBack);
}

void AlertPopup::Localize() {
    SetLabel(_confirmButtonText.Get(), Localized(ACCEPT, true));
    SetLabel(_titleText.Get(), Localized(WARNING, true));
}

void AlertPopup::ClearListeners() {
    if (Engine::Button* button = _confirmButton.Get()) button->onClick.Clear();
    if (Engine::Button* close = closeButton.Get()) close->onClick.Clear();
}

void AlertPopup::Populate(const std::vector<std::any>& args) {
    SetLabel(_titleText.Get(), PopupArguments::Text(args, 0));
    SetLabel(_descriptionText.Get(), PopupArguments::Text(args, 1));
    // With only two arguments the caption set by Localize stays.
    if (args.size() >= 3) SetLabel(_confirmButtonText.Get(), PopupArguments::Text(args, 2));
    // Whatever was loading has answered: the player reads the answer now.
    UIEvents::Trigger_HideLoading(true);
}

void AlertPopup::GoBack() {
    PopUp::GoBack();
    UIEvents::Trigger_AlertOK();
    if (PopsManager* pops = popupsManager) {
        if (useForceClose)
            pops->ForceClose(false);
        else
            pops->GoBack();
    }
    // Reset after it has been read, so that forced closing applies to this showing only.
    useForceClose = false;
}

void AlertPopup::SetConfirmButtonEvent(std::function<void()> action) {
    if (Engine::Button* button = _confirmButton.Get(); button && action)
        button->onClick.Add(std::move(action));
}

std::string AlertPopup::Localized(const std::string& key, bool toUpper) const {
    // Without a text service the key itself becomes the label.
    return localizationManager ? localizationManager->GetLocalizedText(key, toUpper) : key;
}

void AlertPopup::SetLabel(Engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace VEDErire
