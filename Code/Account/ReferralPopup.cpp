/*
 * Shows the referral picture and opens the referral link, both taken from the app configuration
 * when Populate runs. Populate starts the picture's load and gives the confirm button its action,
 * and the rest of the alert's behaviour comes from AlertPopup. OnDestroy stops the loader before
 * the base class is torn down.
 */
#include "Code/Account/ReferralPopup.h"

#include "Code/Account/AccountWidgets.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/Browser.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void ReferralPopup::Localize() {
    SetLabel(_confirmButtonText.Get(), Localized("#MORE_INFO", true));
}

void ReferralPopup::Populate(const std::vector<std::any>&) {
    DataManager* data = dataManager ? dataManager : AppAccess::Data();
    const ConfigAppData* config = data ? data->AppConfig() : nullptr;
    // Without data or configuration an empty record is used: no picture is loaded, and the empty
    // link fails the check in the confirm action.
    _referralInfo = config ? config->referralPopup : ReferallInfo{};
    if (Engine::Image* background = _background.Get(); background && !_referralInfo.imgUrl.empty()) {
        // Created on the first load and kept, so a second Populate uses the same loader and
        // OnDestroy has just one to stop.
        if (!m_imageLoader) m_imageLoader.emplace();
        m_imageLoader->LoadImage(background, _referralInfo.imgUrl, false, std::string(), this);
    }
    Log::Show("url " + _referralInfo.imgUrl, Log::LogType::MESSAGE);
    // The action owns a copy of the link, so it depends neither on the popup's lifetime nor on a
    // later change of _referralInfo.
    const std::string link = _referralInfo.link;
    SetConfirmButtonEvent([link] {
        // The address comes from the server: only a secure page is opened.
        if (link.rfind("https://", 0) != 0) {
            Log::Show("ReferralPopup: the programme's address is not https; nothing opened",
                      Log::LogType::WARNING);
            return;
        }
        Engine::Browser::OpenURL(link);
    });
}

void ReferralPopup::OnDestroy() {
    if (m_imageLoader) m_imageLoader->StopImageLoader();
    AlertPopup::OnDestroy();
}

Engine::Template ReferralPopup::PlaceholderTemplate() {
    using namespace WidgetBuild;
    using namespace AccountWidgets;
    return Engine::Template(
        "ReferralPopup",
        [](Engine::GameObject& root) {
            Stretch(&root);
            auto* popup = root.AddComponent<ReferralPopup>();
            Engine::Image* panel = Picture("Panel", root.transform(), {960, 1300});
            panel->SetColor(BACKGROUND);
            Engine::Transform* t = panel->transform();
            Engine::Image* picture = Picture("Background", t, {900, 900}, {0, 120});
            picture->SetColor(SECONDARY);
            WhiteText("BackgroundLabel", picture->transform(), {880, 120}, {}, 44, "REFERRAL PICTURE");
            popup->_background = picture;
            // The title, description, close and confirm members are inherited. The first two start
            // empty here, as Populate in this class writes no text to them.
            popup->_titleText = WhiteText("Title", t, {740, 100}, {0, 560}, 48, "");
            popup->_descriptionText = WhiteText("Description", t, {860, 100}, {0, -380}, 36, "");
            popup->closeButton = FilledButton("CloseButton", t, {120, 110}, {400, 560}, SECONDARY, "X");
            Engine::Text* caption = nullptr;
            popup->_confirmButton =
                FilledButton("ConfirmButton", t, {600, 130}, {0, -540}, PRIMARY, "MORE INFO", &caption);
            popup->_confirmButtonText = caption;
        },
        true);
}

}  // namespace VEDErire
