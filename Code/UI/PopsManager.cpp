/*
 * Keeps the open popups as a stack whose last entry is the current one. The opening methods push
 * onto it, Populate fills the top, and CloseCurrent and ForceClose take the top away, with and
 * without its close event. The no-network alert does not touch this stack: it goes through the
 * error manager's hook.
 */
#include "Code/UI/PopsManager.h"

#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/Localization/LocalizationManager.h"

namespace VEDErire {

void PopsManager::ShowAlertPopupLocalized(const std::string& title, const std::string& description,
                                          const std::string& buttonText, bool useForceClose) {
    // The manager's own text service wins over the app manager's. If neither exists, "#ACCEPT" is
    // shown as the bare key.
    LocalizationManager* texts = localization;
    if (!texts && ZUVManager::Instance()) texts = ZUVManager::Instance()->GetLocalizationManager();
    auto popup = std::make_unique<Popup>();
    popup->type = ALERT;
    popup->title = title;
    popup->description = description;
    popup->buttonText =
        buttonText == ACCEPT && texts ? texts->GetLocalizedText(buttonText, true) : buttonText;
    popup->useForceClose = useForceClose;
    m_open.push_back(std::move(popup));
}

void PopsManager::CloseCurrent() {
    if (m_open.empty()) return;
    // Gone before its listeners run: one of them may open the next popup.
    std::unique_ptr<Popup> closing = std::move(m_open.back());
    m_open.pop_back();
    // `closing` keeps the popup alive while its listeners run; it is destroyed on return, and
    // pointers from Current or OpenPopup end with it.
    closing->OnClose.Invoke();
}

Popup* PopsManager::OpenPopup(const std::string& type, bool /*isNew*/, bool backgroundFade) {
    auto popup = std::make_unique<Popup>();
    popup->type = type;
    popup->backgroundFade = backgroundFade;
    m_open.push_back(std::move(popup));
    // The popup lives on the heap, so this pointer survives further growth of the vector.
    return m_open.back().get();
}

void PopsManager::Populate(std::any argument) {
    // With no popup open the argument is dropped.
    if (Popup* popup = Current()) popup->argument = std::move(argument);
}

void PopsManager::ForceClose(bool /*animate*/) {
    if (!m_open.empty()) m_open.pop_back();
}

void PopsManager::ShowNoNetworkPopup() {
    ZUVManager* manager = ZUVManager::Instance();
    ErrorManager* errors = manager ? manager->GetErrorManager() : nullptr;
    LocalizationManager* texts = manager ? manager->GetLocalizationManager() : nullptr;
    if (!errors || !errors->showAlertPopupLocalized || !texts) {
        Log::Show("PopsManager: no platform user interface; the no-network alert is not shown",
                  Log::LogType::WARNING);
        return;
    }
    errors->showAlertPopupLocalized(texts->GetLocalizedText("#OPS", true),
                                    texts->GetLocalizedText("#NOT_NETWORK"), "#ACCEPT", false);
}

}  // namespace VEDErire
