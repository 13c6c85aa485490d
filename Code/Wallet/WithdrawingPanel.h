#pragma once

#include "Code/Wallet/LayoutWalletSection.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

class LocalizationManager;
class PopsManager;
class Tooltip;

// The wallet tab's withdrawing section: a button that opens "Withdraw" and an information
// button with the server's withdrawal notes. Part of every build and every wallet.
class WithdrawingPanel : public LayoutWalletSection {
public:
    bool CheckSectionExistence(const WalletData&) override { return true; }
    void CheckUpdateOfSection() override {}
    void SetUpPanelSection(const WalletData& walletData) override;
    void CleanBeforeErasing() override;

    // Analytics, then "Withdraw" with an empty list.
    void OpenWithdraw();

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Text> _textButton;
    Engine::Ref<Engine::Button> _infoButton;
    Engine::Ref<Tooltip> _tooltip;

    // A labelled placeholder section until its art exists.
    static Engine::Template MakeTemplate();

private:
    LocalizationManager* _localizationManager = nullptr;
    PopsManager* _popsManager = nullptr;
};

}  // namespace VEDErire
