// "Delete Account" with placeholder art: the information panel (texts, the confirmation field
// and a red send button) and the completion panel with its close button.
#include <string>

#include "Code/Account/AccountWidgets.h"
#include "Code/Account/DeleteAccountPopup.h"
#include "Code/UI/Widgets/FieldLimits.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using namespace WidgetBuild;
using namespace AccountWidgets;

// Colours are red, green, blue and alpha from 0 to 1; the last 1 makes them opaque.
constexpr Engine::Color DIALOG{0.13f, 0.16f, 0.24f, 1};
constexpr Engine::Color DANGER{0.85f, 0.22f, 0.22f, 1};

}  // namespace

// The function inside builds the widget tree under a given root and stores each widget in the
// popup's references. Init and Localize reach the widgets through those references alone, and one
// left unset is skipped without a message.
Engine::Template DeleteAccountPopup::PlaceholderTemplate() {
    return Engine::Template(
        "DeleteAccountPopup",
        [](Engine::GameObject& root) {
            Stretch(&root);
            Engine::Image* dialog = Picture("Panel", root.transform(), {960, 1200});
            dialog->SetColor(DIALOG);
            Engine::Transform* panel = dialog->transform();
            auto* popup = root.AddComponent<DeleteAccountPopup>();

            popup->_titleText = WhiteText("Title", panel, {740, 110}, {0, 510}, 56, "DELETE ACCOUNT");
            popup->m_goBackButton = FilledButton("BackButton", panel, {110, 110}, {405, 510}, SECONDARY, "X");

            Engine::GameObject* info = Element("InfoPanel", panel, {900, 900}, {0, -60});
            popup->_InfoPanel = info;
            Engine::Transform* i = info->transform();
            popup->_infoText = WhiteText("InfoText", i, {860, 200}, {0, 330}, 38, "what deleting means");
            popup->_descriptionText = WhiteText("DescriptionText", i, {860, 160}, {0, 150}, 32, "details");
            popup->_inputDescriptionText =
                WhiteText("InputDescription", i, {860, 70}, {0, 20}, 34, "type the word");
            Engine::Text* typed = nullptr;
            popup->_inputField = TextField("ConfirmField", i, {860, 120}, {0, -80}, "", &typed);
            // The limit must leave room for the longest localized confirmation word; if that word
            // were cut off, the send button could not be enabled.
            popup->_inputField->SetCharacterLimit(FieldLimits::CONFIRM_WORD);
            popup->_inputFieldPlaceholder =
                WhiteText("Placeholder", popup->_inputField->transform(), {820, 100}, {0, 0}, 40, "word");
            popup->_inputFieldPlaceholder->SetColor(HINT);
            popup->_inputField->SetPlaceholder(popup->_inputFieldPlaceholder.Get());
            // FilledButton hands its caption back through the last argument. It is kept because
            // Localize writes it and CheckInputText restyles it.
            Engine::Text* send = nullptr;
            popup->_sendButton =
                FilledButton("SendButton", i, {860, 140}, {0, -300}, DANGER, "DELETE", &send);
            popup->_buttonText = send;

            // Same parent, size and position as the information panel, so one takes the other's
            // place; only one of them should be active at a time.
            Engine::GameObject* done = Element("CompletePanel", panel, {900, 900}, {0, -60});
            popup->_CompletePanel = done;
            popup->_CompletedText =
                WhiteText("CompletedText", done->transform(), {860, 300}, {0, 200}, 40, "account deleted");
            Engine::Text* close = nullptr;
            popup->_backCompleteButton = FilledButton("CloseCompleteButton", done->transform(), {860, 140},
                                                      {0, -300}, PRIMARY, "CLOSE", &close);
            popup->_confirmText = close;
            // Hidden until OnDeleteUser(true) shows it; Init sets the same state again at each
            // opening.
            done->SetActive(false);
        },
        true);
}

}  // namespace VEDErire
