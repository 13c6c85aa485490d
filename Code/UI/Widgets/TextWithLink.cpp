/*
 * Finds the link under a tap in a rich text and decides how to open it. Awake caches the label and
 * the camera needed for the hit test, and OnPointerClick resolves the link's id to an address.
 * That address stays in _actualUrl, where OpenLink reads it either at once or after the user
 * confirms. While a confirmation is pending, m_confirmId holds the subscription to the shared
 * confirm event, which StopWaiting drops.
 */
#include "Code/UI/Widgets/TextWithLink.h"

#include <any>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Popups/ConfirmPopup.h"
#include "Code/UI/Utilities/ExternalLinkOpener.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void TextWithLink::Awake() {
    _richTextLabel = GetComponent<Engine::Text>();
    _canvas = gameObject()->GetComponentInParent<Engine::Canvas>();
    Engine::Canvas* canvas = _canvas.Get();
    // An overlay canvas is drawn without a camera, so the hit test gets null there; other modes
    // use the canvas's world camera.
    _camera = canvas && canvas->renderMode() != Engine::RenderMode::ScreenSpaceOverlay ? canvas->worldCamera()
                                                                                       : nullptr;
}

void TextWithLink::OnDestroy() {
    StopWaiting();
}

void TextWithLink::SetCallback(std::function<void()> callback) {
    _callback = std::move(callback);
}

void TextWithLink::OnPointerClick(Engine::PointerEventData& eventData) {
    Engine::Text* label = _richTextLabel.Get();
    if (!label) return;
    const std::string id = label->FindIntersectingLinkId(eventData.position, _camera.Get());
    if (id.empty()) return;
    ZUVManager* manager = ZUVManager::Instance();
    // The address is stored before any branch, since OpenLink takes no argument. Without a manager
    // the id itself serves as the address.
    _actualUrl = manager ? manager->GetLink(id) : id;
    // A callback takes over the tap entirely; next comes OpenByDefault, which wins over the
    // confirmation when both are set. With none of the three, the tap only stores the address.
    if (_callback) {
        _callback();
        return;
    }
    if (OpenByDefault) {
        OpenLink();
        return;
    }
    if (OpenWithConfirmationPopUp) AskToLeave();
}

void TextWithLink::OpenLink() {
    // The subscription goes first, so one confirmation opens the link once and later ones do not
    // reach it.
    StopWaiting();
    if (_actualUrl.empty()) return;
    ExternalLinkOpener::Open(_actualUrl);
}

void TextWithLink::StopWaiting() {
    // Zero means no subscription, which makes repeated calls harmless.
    if (m_confirmId == 0) return;
    UIEvents::OnConfirmSent.Remove(m_confirmId);
    m_confirmId = 0;
}

void TextWithLink::AskToLeave() {
    ZUVManager* manager = ZUVManager::Instance();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    PopsManager* pops = ui ? ui->popsManager() : nullptr;
    LocalizationManager* texts = manager ? manager->GetLocalizationManager() : nullptr;
    // Checked before anything opens, so no dialog appears without its texts.
    if (!pops || !texts) {
        Log::Show("TextWithLink: no popups to confirm leaving the app; the link stays closed",
                  Log::LogType::ERROR);
        return;
    }
    pops->OpenPopup(PopupTypes::CONFIRM, true, true);
    // A second tap while a dialog is pending replaces the earlier subscription; otherwise one
    // confirmation would call OpenLink twice.
    StopWaiting();
    m_confirmId = UIEvents::OnConfirmSent.Add(this, &TextWithLink::OpenLink);
    pops->Populate({texts->GetLocalizedText("#POP_CONFIRM_LEAVE_APP", true),
                    texts->GetLocalizedText("#ASK_WEB_BROWSER", false),
                    texts->GetLocalizedText("#ACCEPT", true), std::any(), std::any()});
    // The dialog's new showing starts with no back actions: the listener goes on after it.
    if (auto* confirm = dynamic_cast<ConfirmPopup*>(pops->GetPopup(PopupTypes::CONFIRM)))
        confirm->backEvent.Add([self = Engine::Ref<TextWithLink>(this)] {
            // Backing out ends the wait, so a confirmation sent later for some other dialog does
            // not open this link.
            if (TextWithLink* link = self.Get()) link->StopWaiting();
        });
}

}  // namespace VEDErire
