/*
 * Declares a wallet section that holds the offer buttons and the claim in progress, with widgets
 * as public fields that PlaceholderTemplate fills in before SetUpPanelSection uses them.
 */
#pragma once

#include <optional>
#include <string>

#include "Code/Wallet/LayoutWalletSection.h"
#include "Code/Wallet/PopupOffers.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

// The three-button offers panel: the lucky deposit roulette, the super-value deposit offer and
// the claim of a waiting deposit-plan reward. It is never removed by the section list.
class OffersPopUpPanel : public LayoutWalletSection {
public:
    static constexpr const char* AVAILABLE_STYLE = "Match Title";
    static constexpr const char* BLOCKED_STYLE = "Blocked Event Title";

    Engine::Ref<Engine::Text> _headerText;
    Engine::Ref<Engine::Text> _rouletteText;
    Engine::Ref<Engine::Text> _depositText;
    Engine::Ref<Engine::Text> _claimText;
    Engine::Ref<Engine::Text> _claimValueText;
    Engine::Ref<Engine::Button> _rouletteOffer;
    Engine::Ref<Engine::Button> _depositOffer;
    Engine::Ref<Engine::Button> _claimDepositOffer;
    // Name of the material put on a button's image while its offer cannot be taken;
    // PlaceholderTemplate sets it.
    std::string _greyScaleMaterial;

    static Engine::Template PlaceholderTemplate();

    // Reports the section as existing whatever the wallet holds, so a lack of offers shows as
    // greyed buttons and not as a missing panel.
    bool CheckSectionExistence(const WalletData&) override { return true; }
    void CheckUpdateOfSection() override;
    void SetUpPanelSection(const WalletData& walletData) override;
    void CleanBeforeErasing() override {}

    void CheckOffersAvailable();
    void ClaimDepositPlan();
    void ClaimCallback(bool status);
    void OnBalanceUpdatedAnimation();
    void GoBack();
    void OpenDepositOffer();
    void OpenRouletteOffer();
    void QuitEventsSubscription();

    const std::optional<ClaimableOffers>& Claimable() const { return _claimable; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Style(Engine::Text* text, bool available);

    // Set by SetUpPanelSection; OnEnable does not refresh the buttons before that.
    bool _initialized = false;
    // A copy from the last CheckOffersAvailable, empty when there was no deposit-plan reward; it
    // may hold one that is already claimed.
    std::optional<ClaimableOffers> _claimable;
};

}  // namespace VEDErire
