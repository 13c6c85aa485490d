#pragma once

#include <optional>

#include "Code/Core/WalletRecords.h"
#include "Code/Wallet/LayoutWalletSection.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace VEDErire {

class Tooltip;

// The season pass section: the pass on sale or the pass held, with an information tooltip; it
// opens the "Season Pack" popup and follows the balance so that a purchase shows at once.
class SeasonPassPanel : public LayoutWalletSection {
public:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Button> _infoButton;
    Engine::Ref<VEDErire::Tooltip> _tooltip;
    Engine::Ref<Engine::GameObject> _fullSeassonPass;
    Engine::Ref<Engine::GameObject> _redeemedSeasonPass;

    static Engine::Template PlaceholderTemplate();

    bool CheckSectionExistence(const WalletData& walletData) override;
    void CheckUpdateOfSection() override {}
    void SetUpPanelSection(const WalletData& walletData) override;
    void CleanBeforeErasing() override;

    void UpdatePanel();
    void QuitEventsSubscription();
    void OpenSeassonPopUp();

    const std::optional<SeasonPassData>& Kept() const { return _seasonPassData; }

    void OnDestroy() override;

private:
    void ShowState(const SeasonPassData& pass);
    void ShowTooltip();

    std::optional<SeasonPassData> _seasonPassData;
};

}  // namespace VEDErire
