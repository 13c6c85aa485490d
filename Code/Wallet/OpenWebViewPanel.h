#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Code/UI/Utilities/ImageLoader.h"
#include "Code/Wallet/LayoutWalletSection.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
}

namespace VEDErire {

// A page section with the player's special-offer banner; a tap opens its link in the offers
// page's news web view.
class OpenWebViewPanel : public LayoutWalletSection {
public:
    // The offers page's LayoutOffers::ClickGoUrl, set once that page exists.
    static inline std::function<void(const std::string&)> OpenOffersNewsUrl;

    bool CheckSectionExistence(const WalletData& walletData) override;
    void CheckUpdateOfSection() override {}
    void SetUpPanelSection(const WalletData& walletData) override;
    void CleanBeforeErasing() override {}
    // Only while the offers page is the current view.
    void OpenWebView(const std::string& url);
    void OnLoadBackgroundImage() {}
    void OnDestroy() override;

    Engine::Ref<Engine::Button> _openWebViewButton;

    static Engine::Template PlaceholderTemplate();

private:
    std::optional<ImageLoader> m_imageLoader;
};

}  // namespace VEDErire
