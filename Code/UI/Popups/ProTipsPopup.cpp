/*
 * Fills the pro-tips carousel and runs the push notification banner. For the popup, Init hides the
 * carousel and wires the close button, and Populate shows the carousel again only when it is given
 * usable data. The banner is independent of the popup: each time it is enabled it refreshes its
 * texts and handlers, and refusing only hides it.
 */
#include "Code/UI/Popups/ProTipsPopup.h"

#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/ProTipsData.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void ProTipsPopup::Init() {
    PopUp::Init();
    // Hidden first, so that a Populate that fails leaves no pages of an earlier showing in view.
    if (Engine::GameObject* carousel = _scrollBanner.Get()) carousel->SetActive(false);
    if (Engine::Button* close = closeButton.Get()) {
        close->onClick.Clear();
        close->onClick.Add(this, &ProTipsPopup::ClosedPopUp);
    }
}

void ProTipsPopup::Populate(const std::vector<std::any>& args) {
    // The cast gives null when the element holds another type, so a wrong argument ends the same
    // way as a missing one.
    const ProTipsData* data = args.empty() ? nullptr : std::any_cast<ProTipsData>(&args[0]);
    if (!data) {
        Log::Show("ProTipsPopup: opened without pro-tips data", Log::LogType::ERROR);
        return;
    }
    // Copied, because the data belongs to the argument list and the pages are counted from this
    // member.
    shownUrls = data->proTipsUrls;
    Engine::GameObject* carousel = _scrollBanner.Get();
    if (!carousel) return;
    carousel->SetActive(true);
    // The carousel's pages: one labelled page per picture until the paged scroller is set in.
    Engine::Transform* pages = carousel->transform();
    // Going from the last child to the first keeps the remaining indexes valid even if a destroyed
    // child leaves the list at once.
    for (int i = pages->childCount() - 1; i >= 0; --i) Engine::Destroy(pages->GetChild(i)->gameObject());
    for (std::size_t i = 0; i < shownUrls.size(); ++i) {
        // Numbered from one: three addresses give Tip1 to Tip3, and an empty list gives a visible
        // carousel without pages.
        Engine::GameObject* page = Engine::GameObject::CreateUI("Tip" + std::to_string(i + 1), pages);
        page->AddComponent<Engine::Text>()->SetText("TIP " + std::to_string(i + 1));
    }
}

void ProTipsPopup::ClosedPopUp() {
    // The base step is called by name, then the manager closes the popup, by force if that was
    // asked for this one time.
    PopUp::GoBack();
    if (popupsManager) {
        if (useForceClose)
            popupsManager->ForceClose(false);
        else
            popupsManager->GoBack();
    }
    useForceClose = false;
}

void PushNotificationBanner::OnEnable() {
    ZUVManager* app = ZUVManager::Instance();
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    auto set = [texts](const Engine::Ref<Engine::Text>& label, const char* key) {
        // Without a localization manager the label keeps the text it already has.
        if (label && texts) label->SetText(texts->GetLocalizedText(key, true));
    };
    set(headerText, "#PUSH_NOTIFICATIONS-DEACTIVATED");
    set(bodyText, "#CANT_RECEIVE_NOTIFICATIONS");
    set(yesText, "#PRESS_HERE_TO_CORRECT");
    set(noText, "#REJECT");
    if (Engine::Button* no = noButton.Get()) {
        // OnEnable runs at every activation, so each handler is removed before it is added to keep
        // one press from counting twice.
        no->onClick.Remove(this, &PushNotificationBanner::Refuse);
        no->onClick.Add(this, &PushNotificationBanner::Refuse);
    }
    if (Engine::Button* yes = yesButton.Get()) {
        yes->onClick.Remove(this, &PushNotificationBanner::Agree);
        yes->onClick.Add(this, &PushNotificationBanner::Agree);
    }
}

void PushNotificationBanner::Refuse() {
    gameObject()->SetActive(false);
}

}  // namespace VEDErire
