/*
 * Builds the deposit summary in code and connects its info button to the bonus tooltip. Build
 * creates the title, three amount lines, button and tooltip first, then adds the panel component
 * to an inactive object, fills in its references and activates it, so that Awake finds the button
 * to bind. The amounts start as "$0" and are reached through the returned panel.
 */
#include "Code/Wallet/DepositWalletPanel.h"

#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/Tooltip.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void DepositWalletPanel::Awake() {
    Engine::Button* info = _bonusInfoButton.Get();
    if (!info) return;
    Engine::Ref<Tooltip> tooltip = _bonusTooltip;
    // Clearing first leaves one handler on the button. The handler holds a reference to the
    // tooltip rather than to the panel, and checks it at the click.
    info->onClick.Clear();
    info->onClick.Add([tooltip] {
        if (Tooltip* t = tooltip.Get()) t->Show();
    });
}

DepositWalletPanel* DepositWalletPanel::Build(Engine::Transform* parent) {
    using namespace WidgetBuild;
    Engine::Image* frame = Picture("DepositWalletPanel", parent, {860, 420}, {0, 240});
    frame->SetColor({0.93f, 0.94f, 0.97f, 1});
    Engine::GameObject* go = frame->gameObject();
    // Awake binds the info button: the parts are set before the component is added.
    Engine::Transform* t = frame->transform();
    Engine::Text* title = Label("Title", t, {800, 60}, {0, 170});
    title->SetFontSize(34);
    title->SetText("DEPOSIT");
    // Makes one row with its label on the left and amount on the right. Rows are 80 high and
    // placed 90 apart, at 80, -10 and -100, which leaves a gap of 10.
    auto line = [t](const char* name, float y, const char* label) {
        Engine::GameObject* row = Element(name, t, {800, 80}, {0, y});
        auto* sub = row->AddComponent<DepositWalletSubPanel>();
        sub->_infoText = Label("InfoText", row->transform(), {420, 80}, {-190, 0});
        sub->_infoText->SetAlignment(Engine::TextAnchor::MiddleLeft);
        sub->_infoText->SetText(label);
        sub->_infoText->SetFontSize(30);
        sub->_amountText = Label("AmountText", row->transform(), {360, 80}, {210, 0});
        sub->_amountText->SetAlignment(Engine::TextAnchor::MiddleRight);
        sub->_amountText->SetText("$0");
        sub->_amountText->SetFontSize(34);
        return sub;
    };
    DepositWalletSubPanel* deposit = line("DepositAmount", 80, "AMOUNT");
    DepositWalletSubPanel* bonus = line("BonusAmount", -10, "BONUS");
    DepositWalletSubPanel* balance = line("NewBalance", -100, "NEW BALANCE");
    Engine::Text* caption = nullptr;
    // Shares the height of the bonus row, -10, so that it sits on that line.
    Engine::Button* info = TextButton("BonusInfoButton", t, {56, 56}, {-60, -10}, &caption);
    caption->SetText("i");
    Engine::GameObject* tip = Element("BonusTooltip", t, {700, 140}, {0, -190});
    tip->SetActive(false);
    auto* tooltip = tip->AddComponent<Tooltip>();
    tip->AddComponent<Engine::Image>()->SetColor({1, 1, 0.85f, 1});
    tooltip->_message = Label("TooltipMessage", tip->transform(), {680, 120});
    // The button is on the tooltip's own object, so the tooltip itself is what is pressed to close
    // it.
    tooltip->_closeButton = tip->AddComponent<Engine::Button>();

    // Keep the object inactive until the references are set: Awake returns without binding
    // anything when _bonusInfoButton is null.
    go->SetActive(false);
    auto* panel = go->AddComponent<DepositWalletPanel>();
    panel->_depositPanelTitle = title;
    panel->_depositAmountSubPanel = deposit;
    panel->_bonusAmountSubPanel = bonus;
    panel->_newBalanceSubPanel = balance;
    panel->_bonusTooltip = tooltip;
    panel->_bonusInfoButton = info;
    go->SetActive(true);
    return panel;
}

}  // namespace VEDErire
