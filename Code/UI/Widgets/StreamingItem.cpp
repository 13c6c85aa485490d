/*
 * Sets up a live-event button from a news card and carries out its taps. SetButton stores the
 * card, wires the button and hides the item, which shows again once the picture has been
 * delivered. There are two tap paths: StreamingButtonClickAction hands the address to the web-view
 * callback, while OnClick asks through popups or subscribes, depending on the kind. Work that
 * finishes later reaches the item through a Ref, because the item may be destroyed in the
 * meantime.
 */
#include "Code/UI/Widgets/StreamingItem.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Utilities/ExternalLinkOpener.h"
#include "Code/UI/Utilities/ImageCache.h"
#include "Code/UI/Utilities/ImageService.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

namespace VEDErire {
namespace {

using AppAccess::Data;
using AppAccess::Ui;

}  // namespace

void StreamingItem::SetButton(const InfoCardChild& newsData, int indexButton,
                              WebviewCallback webviewCallback) {
    _newsData = newsData;
    _indexButton = indexButton;
    _webviewCallback = std::move(webviewCallback);
    UIManager* ui = Ui();
    _popsManager = ui ? ui->popsManager() : nullptr;
    if (newsData.type == "register") _type = StreamingButtonType::FORM;
    if (newsData.type == "link") _type = StreamingButtonType::REDIRECTION;
    if (Engine::Button* button = _button.Get()) {
        // Removing first keeps a single subscription when SetButton is called again, so one tap
        // does not run the action twice.
        button->onClick.Remove(this, &StreamingItem::StreamingButtonClickAction);
        button->onClick.Add(this, &StreamingItem::StreamingButtonClickAction);
    }
    gameObject()->SetActive(false);
    ZUVManager* app = ZUVManager::Instance();
    DataManager* data = Data();
    ImageService* images = data ? data->GetImageService() : nullptr;
    // Without the app manager or the image service the item stays hidden, though its card and
    // button are already set.
    if (!app || !images) return;
    // When the item is reused, the earlier download is stopped so that its picture cannot land on
    // the new card.
    if (_imageLoader) app->StopRoutine(_imageLoader);
    Engine::Ref<StreamingItem> self(this);
    // The download runs on the app manager: the item is hidden, so it could not host it.
    _imageLoader = app->StartRoutine(images->GetCacheService().LoadImage(
        newsData.imgUrl,
        [self](const Engine::Sprite& sprite) {
            StreamingItem* item = self.Get();
            if (!item) return;
            if (Engine::Image* image = item->_image.Get()) image->SetSprite(sprite);
            // The item appears even when no image is bound to take the sprite.
            item->gameObject()->SetActive(true);
        },
        [] {}));
}

void StreamingItem::OnDestroy() {
    ZUVManager* app = ZUVManager::Instance();
    // The routine belongs to the app manager, so it would not end with this item and has to be
    // stopped here.
    if (app && _imageLoader) app->StopRoutine(_imageLoader);
    if (Engine::Button* button = _button.Get())
        button->onClick.Remove(this, &StreamingItem::StreamingButtonClickAction);
}

void StreamingItem::SendAnalytics() const {
    // The index is sent as it was given: 2 becomes "Button 2". Without an analytics connector the
    // tap still goes on.
    ZUVManager* app = ZUVManager::Instance();
    if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
        analytics->SendEngagementEventWithProperty(ANALYTICS_EVENT, ANALYTICS_PROPERTY,
                                                   "Button " + std::to_string(_indexButton), false, false);
}

void StreamingItem::StreamingButtonClickAction() {
    SendAnalytics();
    if (_webviewCallback) _webviewCallback(_newsData.url);
}

void StreamingItem::OnClick() {
    SendAnalytics();
    // The tap has been counted by now; without a popups manager nothing else happens, even for a
    // registered user.
    if (!_popsManager) return;
    Engine::Ref<StreamingItem> self(this);
    if (_type == StreamingButtonType::FORM) {
        DataManager* data = Data();
        // A registered user is subscribed at once, with no question; anyone else is offered
        // registration instead.
        if (data && data->IsRegisteredUser()) {
            SendInfo();
            return;
        }
        _popsManager->ShowConfirmPopup(
            "#WARNING", "#ONLY_REGISTERED",
            [self] {
                if (StreamingItem* item = self.Get()) item->GoToRegister();
            },
            {}, "#REGISTER", true, false, {}, "#CANCEL");
        return;
    }
    // The card's address is the server's: only a web page goes to the browser.
    const std::string url = _newsData.url;
    // The accept action holds its own copy of the address, so it needs neither this item nor its
    // card by the time the user answers.
    _popsManager->ShowConfirmPopup(
        "#POP_CONFIRM_LEAVE_APP", "#ASK_WEB_BROWSER", [url] { ExternalLinkOpener::Open(url); }, {}, "#ACCEPT",
        true, false, {}, "#CANCEL");
}

void StreamingItem::SendInfo() {
    DataManager* data = Data();
    if (!data) return;
    Engine::Ref<StreamingItem> self(this);
    data->SubscriveLiveEvent(_newsData.imgUrl, [self](const std::string& reply) {
        StreamingItem* item = self.Get();
        if (!item) return;
        // Only a reply of exactly "OK" counts as success; any other text shows the general error.
        if (reply == OK_ANSWER)
            item->ShowAlert("#WARNING", "#RECEIVED_EVENT_SUBSCRIPTION");
        else
            item->ShowAlert("#ERROR", "#ERROR_GENERAL");
    });
}

void StreamingItem::ShowAlert(const std::string& title, const std::string& description) const {
    PopsManager* pops = _popsManager;
    // The manager kept by SetButton may be null, so it is looked up again before the alert is
    // given up.
    if (!pops)
        if (UIManager* ui = Ui()) pops = ui->popsManager();
    if (pops) pops->ShowAlertPopup(title, description, PopsManager::ACCEPT, false);
}

void StreamingItem::GoToRegister() {
    UIManager* ui = Ui();
    if (!ui) return;
    // Hiding comes first, so that the register view is not hidden along with the rest.
    ui->HideAllUI();
    if (ViewsManager* views = ui->viewManager()) views->OpenRegister(nullptr);
}

}  // namespace VEDErire
