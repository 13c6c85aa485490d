#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class Text;
class Transform;
}  // namespace Engine

namespace VEDErire {

class Tooltip;

// One line of the wallet popup's deposit panel: a label and an amount.
class DepositWalletSubPanel : public Engine::Behaviour {
public:
    Engine::Text* InfoText() const { return _infoText.Get(); }
    Engine::Text* AmountText() const { return _amountText.Get(); }

    Engine::Ref<Engine::Text> _infoText;
    Engine::Ref<Engine::Text> _amountText;
};

// The wallet popup's summary of a deposit: what is paid, the bonus it brings and the new balance.
class DepositWalletPanel : public Engine::Behaviour {
public:
    // Binds the bonus info button to the tooltip.
    void Awake() override;

    Engine::Text* DepositPanelTitle() const { return _depositPanelTitle.Get(); }
    DepositWalletSubPanel* DepositAmountSubPanel() const { return _depositAmountSubPanel.Get(); }
    DepositWalletSubPanel* BonusAmountSubPanel() const { return _bonusAmountSubPanel.Get(); }
    DepositWalletSubPanel* NewBalanceSubPanel() const { return _newBalanceSubPanel.Get(); }
    Tooltip* BonusTooltip() const { return _bonusTooltip.Get(); }

    Engine::Ref<Engine::Text> _depositPanelTitle;
    Engine::Ref<DepositWalletSubPanel> _depositAmountSubPanel;
    Engine::Ref<DepositWalletSubPanel> _bonusAmountSubPanel;
    Engine::Ref<DepositWalletSubPanel> _newBalanceSubPanel;
    Engine::Ref<Tooltip> _bonusTooltip;
    Engine::Ref<Engine::Button> _bonusInfoButton;

    // Builds the panel with its three lines, info button and tooltip under the parent.
    static DepositWalletPanel* Build(Engine::Transform* parent);
};

}  // namespace VEDErire
