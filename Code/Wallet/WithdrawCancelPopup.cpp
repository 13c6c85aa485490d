/*
 * Asks the player to confirm the cancelling of a pending payout and sends that request to the
 * server. Populate fills the labels from a positional argument list and binds the confirm button
 * to Cancel, which leaves the popup first and reports the answer in a separate alert. MakeTemplate
 * builds the widgets in code and fills the references Populate relies on.
 */
#include "Code/Wallet/WithdrawCancelPopup.h"

#include <optional>

#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/WalletRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Popups/PopupArguments.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/Wallet/WithdrawLooks.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

using namespace AppAccess;

void CancelWithdrawPopup::Init() {
    ConfirmPopup::Init();
    // Init may run again on the same popup; the flag keeps it to one subscription until
    // UnsubscribeAll resets it.
    if (!m_listening) {
        EventsManager::OnUnSubscribe.Add(this, &CancelWithdrawPopup::UnsubscribeAll);
        m_listening = true;
    }
}

// Positions are fixed: 0 title, 1 description, 2 confirm caption, 3 bottom text, and an optional 4
// that hides the close button when true.
void CancelWithdrawPopup::Populate(const std::vector<std::any>& args) {
    if (Engine::Button* button = _confirmButton.Get()) {
        // A popup filled a second time would otherwise send two cancel requests for one tap.
        button->onClick.Clear();
        button->onClick.Add(this, &CancelWithdrawPopup::Cancel);
    }
    SetLabel(_titleText.Get(), PopupArguments::Text(args, 0));
    SetLabel(_descriptionText.Get(), PopupArguments::Text(args, 1));
    SetLabel(_confirmButtonText.Get(), PopupArguments::Text(args, 2));
    SetLabel(_bottomText.Get(), PopupArguments::Text(args, 3));
    // With four arguments or fewer the close button keeps its present state, including one set by
    // an earlier Populate.
    if (args.size() >= 5)
        if (Engine::Button* close = closeButton.Get())
            close->gameObject()->SetActive(!PopupArguments::Flag(args, 4));
}

void CancelWithdrawPopup::Cancel() {
    if (PopsManager* pops = popupsManager) pops->GoBack();
    if (DataManager* data = dataManager ? dataManager : Data()) {
        // The payout id is read from the data layer at the moment of the tap, not taken from the
        // popup's arguments. The callback captures nothing and looks the managers up anew, since
        // this popup may be gone when the answer comes.
        data->DeletePayout(data->GetWithdrawData().pending.id, CANCEL_ROUTE,
                           [](bool done, const std::optional<FullLocalizedError>& error) {
                               PopsManager* pops = Popups();
                               if (!pops) return;
                               if (done) {
                                   pops->ShowAlertPopup("#WARNING", "#WITHDRAW_PENDING_CANCEL", "#ACCEPT",
                                                        false);
                                   return;
                               }
                               ZUVManager* app = App();
                               LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
                               // This alert takes finished text, so the title and button are
                               // localized here, while the server's description goes in as it is.
                               // A failure without error details shows an empty description.
                               pops->ShowAlertPopupLocalized(
                                   texts ? texts->GetLocalizedText("#WARNING", true) : std::string(),
                                   error ? error->ErrorDescription : std::string(),
                                   texts ? texts->GetLocalizedText("#ACCEPT") : std::string(), false);
                           });
    }
    // Fired without waiting for the server's answer, and also when there was no data manager to
    // send the request.
    UIEvents::Trigger_AlertOK();
}

void CancelWithdrawPopup::GoBack() {
    // Invoked and then cleared, so a subscriber hears of one going back and must subscribe again
    // for the next.
    backEvent.Invoke();
    backEvent.Clear();
    PopUp::GoBack();
    if (PopsManager* pops = popupsManager) pops->GoBack();
}

// Drops the back subscribers without notifying them. Resetting m_listening lets a later Init
// subscribe again.
void CancelWithdrawPopup::UnsubscribeAll() {
    backEvent.Clear();
    EventsManager::OnUnSubscribe.Remove(this, &CancelWithdrawPopup::UnsubscribeAll);
    m_listening = false;
    ClearListeners();
}

void CancelWithdrawPopup::OnDestroy() {
    // The event holds a pointer to this popup, so it is removed before the base class tears down.
    EventsManager::OnUnSubscribe.Remove(this, &CancelWithdrawPopup::UnsubscribeAll);
    ConfirmPopup::OnDestroy();
}

Engine::Template CancelWithdrawPopup::MakeTemplate() {
    return Engine::Template(
        "CancelWithdrawPopup",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            Stretch(&root);
            auto* popup = root.AddComponent<CancelWithdrawPopup>();
            Engine::Image* panel = Picture("Panel", root.transform(), {900, 900});
            panel->SetColor({0.13f, 0.16f, 0.24f, 1});
            Engine::Transform* t = panel->transform();
            popup->_titleText = Label("Title", t, {780, 100}, {0, 340});
            popup->_descriptionText = Label("Description", t, {800, 260}, {0, 130});
            // One variable receives the captions of both buttons in turn. The first is kept in
            // _confirmButtonText because Populate rewrites it; the second gets its fixed "X" here
            // and needs no field.
            Engine::Text* caption = nullptr;
            popup->_confirmButton = TextButton("ConfirmButton", t, {480, 130}, {0, -150}, &caption);
            popup->_confirmButton->gameObject()->GetComponent<Engine::Image>()->SetColor(
                {0.85f, 0.3f, 0.3f, 1});
            popup->_confirmButtonText = caption;
            popup->_bottomText = Label("BottomText", t, {800, 120}, {0, -320});
            caption = nullptr;
            popup->closeButton = TextButton("CloseButton", t, {100, 100}, {390, 390}, &caption);
            caption->SetText("X");
            WithdrawLooks::ReadableLabels(root, 34);
        },
        true);
}

}  // namespace VEDErire
