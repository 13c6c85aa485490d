/*
 * Shows the special-reward banner taken from the player data and forwards a tap to the offers
 * page. The section exists only when the configured link is not empty; setting it up loads the
 * picture and binds the button to that link. The tap leaves through the static OpenOffersNewsUrl
 * function.
 */
#include "Code/Wallet/OpenWebViewPanel.h"

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

// The wallet data plays no part: the answer depends on the player's own configuration.
bool OpenWebViewPanel::CheckSectionExistence(const WalletData& /*walletData*/) {
    DataManager* data = AppAccess::Data();
    return data && !data->GetPlayerData().specialRewardConfig.url.empty();
}

void OpenWebViewPanel::SetUpPanelSection(const WalletData& /*walletData*/) {
    Engine::CanvasGroup* group = gameObject()->GetComponent<Engine::CanvasGroup>();
    // Adds the CanvasGroup when the object was built without one, so the alpha can be set either
    // way.
    if (!group) group = gameObject()->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(1);
    DataManager* data = AppAccess::Data();
    if (!data) return;
    const InfoCardChild config = data->GetPlayerData().specialRewardConfig;
    Engine::Button* button = _openWebViewButton.Get();
    if (!button) return;
    if (auto* image = button->gameObject()->GetComponent<Engine::Image>()) {
        // Alpha 0 is set before the load is requested, so the blank button image does not show in
        // the meantime.
        image->SetColor({1, 1, 1, 0});
        // One loader is created at first use and kept for later set-ups, so OnDestroy has a single
        // one to stop.
        if (!m_imageLoader) m_imageLoader.emplace();
        m_imageLoader->LoadImage(image, config.imgUrl, false, {}, this);
    }
    button->onClick.Clear();
    const std::string url = config.url;
    // The link is captured by value because config is a local that ends with this call.
    button->onClick.Add([this, url] { OpenWebView(url); });
}

void OpenWebViewPanel::OpenWebView(const std::string& url) {
    ViewsManager* views = AppAccess::Views();
    // A tap while another view is current is dropped, as the link opens in the offers page.
    if (!views || views->CurrentType() != ViewTypes::LAYOUT_OFFERS) return;
    // The function is empty until the offers page has set it; calling an empty std::function would
    // throw.
    if (OpenOffersNewsUrl) OpenOffersNewsUrl(url);
}

void OpenWebViewPanel::OnDestroy() {
    if (m_imageLoader) m_imageLoader->StopImageLoader();
}

Engine::Template OpenWebViewPanel::PlaceholderTemplate() {
    return Engine::Template(
        "OpenWebViewPanel",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            if (Engine::RectTransform* rect = RectOf(&root)) rect->SetSizeDelta({1000, 360});
            root.AddComponent<Engine::CanvasGroup>();
            auto* section = root.AddComponent<OpenWebViewPanel>();
            Engine::Text* caption = nullptr;
            section->_openWebViewButton =
                TextButton("OpenWebViewButton", root.transform(), {1000, 360}, {}, &caption);
            caption->SetText("SPECIAL OFFER");
        },
        true);
}

}  // namespace VEDErire
