/*
 * Runs the wallet section that leads to the withdrawal popup. SetUpPanelSection looks up the
 * managers, wires both buttons and fills in the texts, and it can be repeated without doubling
 * handlers. A press on the main button reports to analytics and opens the popup, while the
 * information button shows the tooltip. CleanBeforeErasing detaches the handlers and destroys the
 * section.
 */
#include "Code/Wallet/WithdrawingPanel.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/WalletRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/OutsideLocationChooser.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/Tooltip.h"
#include "Code/Wallet/WithdrawLooks.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

using namespace AppAccess;

// The wallet argument is not read: the tooltip's notes come from the DataManager's withdrawal
// data.
void WithdrawingPanel::SetUpPanelSection(const WalletData&) {
    ZUVManager* app = App();
    _localizationManager = app ? app->GetLocalizationManager() : nullptr;
    _popsManager = Popups();
    if (Engine::Button* button = _button.Get()) {
        // Removing the handler before adding it leaves exactly one after a repeated setup, and
        // keeps other listeners on this button.
        button->onClick.Remove(this, &WithdrawingPanel::OpenWithdraw);
        button->onClick.Add(this, &WithdrawingPanel::OpenWithdraw);
    }
    if (Engine::Button* info = _infoButton.Get()) {
        // A lambda can't be named again for removal as the method above can, so the whole list is
        // cleared.
        info->onClick.Clear();
        // The lambda holds its own reference instead of the panel, so a press after the tooltip is
        // gone does nothing.
        Engine::Ref<Tooltip> tooltip = _tooltip;
        info->onClick.Add([tooltip] {
            if (Tooltip* t = tooltip.Get()) t->Show();
        });
    }
    // Both buttons already work at this point; without localization only the texts stay as they
    // were.
    if (!_localizationManager) return;
    if (Engine::Text* label = _textButton.Get())
        label->SetText(_localizationManager->GetLocalizedText("#WITHDRAWING_BUTTON", true));
    DataManager* data = Data();
    if (Tooltip* tooltip = _tooltip.Get())
        tooltip->SetMessage(
            data ? OutsideLocationChooser(*_localizationManager).Get(data->GetWithdrawData().info)
                 : std::string());
}

void WithdrawingPanel::CleanBeforeErasing() {
    if (Engine::Button* button = _button.Get()) button->onClick.Remove(this, &WithdrawingPanel::OpenWithdraw);
    if (Engine::Button* info = _infoButton.Get()) info->onClick.Clear();
    Engine::Destroy(gameObject());
}

// Analytics is optional here: when the app or its connector is absent, the popup still opens.
void WithdrawingPanel::OpenWithdraw() {
    if (ZUVManager* app = App())
        if (AnalyticsConnector* analytics = app->analytics())
            analytics->SendEngagementEventWithProperty("MoneyScreen", "Withdraw", "Pressed", false, false);
    // The cached manager is null until setup has found one, so the lookup is tried again at the
    // press.
    PopsManager* pops = _popsManager ? _popsManager : Popups();
    if (!pops) return;
    // Opening comes first, so that Populate has a popup to act on; WithdrawPopup itself ignores
    // the list.
    pops->OpenPopup(PopupTypes::WITHDRAW, true, true);
    pops->Populate({});
}

Engine::Template WithdrawingPanel::MakeTemplate() {
    return Engine::Template(
        "WithdrawingPanel",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            if (auto* rect = RectOf(&root)) rect->SetSizeDelta({1000, 220});
            auto* panel = root.AddComponent<WithdrawingPanel>();
            root.AddComponent<Engine::Image>()->SetColor({0.16f, 0.2f, 0.3f, 1});
            Engine::Text* caption = nullptr;
            // Shifted left to make room for the information button: this one spans -370 to 250 and
            // the other 315 to 405, leaving a gap of 65.
            panel->_button = TextButton("WithdrawButton", root.transform(), {620, 130}, {-60, 0}, &caption);
            panel->_button->gameObject()->GetComponent<Engine::Image>()->SetColor({0.2f, 0.45f, 0.9f, 1});
            panel->_textButton = caption;
            caption->SetText("WITHDRAW");
            caption = nullptr;
            panel->_infoButton = TextButton("InfoButton", root.transform(), {90, 90}, {360, 0}, &caption);
            caption->SetText("i");
            Engine::GameObject* tip = Element("Tooltip", root.transform(), {700, 200}, {0, 200});
            auto* tooltip = tip->AddComponent<Tooltip>();
            tip->AddComponent<Engine::Image>()->SetColor({1, 1, 0.85f, 1});
            tooltip->_message = Label("TooltipMessage", tip->transform(), {680, 180});
            // The button sits on the tooltip's own object, so its whole surface serves to close
            // it, not a separate corner button.
            tooltip->_closeButton = tip->AddComponent<Engine::Button>();
            panel->_tooltip = tooltip;
            WithdrawLooks::ReadableLabels(root, 34);
        },
        true);
}

}  // namespace VEDErire
