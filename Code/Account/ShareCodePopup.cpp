/*
 * Shows the share code in a popup and passes it on through the share sheet or the clipboard.
 * Populate does the setup: it derives the code from the invitation link, wires the three buttons
 * and lets Localize write the labels. The code stays in _code, so texts can be rewritten later
 * without the data layer. GoBack and OnDestroy both take the button handlers off again.
 */
#include "Code/Account/ShareCodePopup.h"

#include "Code/Account/AccountWidgets.h"
#include "Code/Account/ShareCode.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/UtilsZuvDLL.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/ShareSheet.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// A label that is not set or no longer exists is skipped, so a template may leave some out.
void Write(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

void ShareCodePopup::Populate(const std::vector<std::any>&) {
    // The popup may be filled before its first Init: the data layer is asked directly.
    DataManager* data = dataManager ? dataManager : AppAccess::Data();
    _code = ShareCode::CodeOf(ShareCode::InvitationLink(data));
    // Populate can run more than once on the same popup. Without this, a second run would add each
    // handler again and one tap would share or copy twice.
    ClearListeners();
    if (Engine::Button* close = closeButton.Get()) close->onClick.Add(this, &ShareCodePopup::GoBack);
    if (Engine::Button* share = _shareCode.Get()) share->onClick.Add(this, &ShareCodePopup::Share);
    if (Engine::Button* copy = _copyCode.Get()) copy->onClick.Add(this, &ShareCodePopup::Copy);
    Localize();
}

// Without a localization manager the keys themselves are shown.
void ShareCodePopup::Localize() {
    LocalizationManager* texts = localizationManager;
    auto localized = [texts](const char* key) {
        return texts ? texts->GetLocalizedText(key) : std::string(key);
    };
    Write(_codeText, _code);
    Write(_title, localized("#SHARE_CODE_POPUP_TITLE"));
    Write(_description, localized("#SHARE_CODE_POPUP_DESCRIPTION"));
    Write(_copyText, localized("#COPY"));
    Write(_shareText, localized("#SHARE_CODE"));
}

// Clear empties the whole click event, so a handler added to these buttons elsewhere goes too.
void ShareCodePopup::ClearListeners() {
    for (const Engine::Ref<Engine::Button>* button : {&closeButton, &_shareCode, &_copyCode})
        if (Engine::Button* b = button->Get()) b->onClick.Clear();
}

// The code is the one stored by Populate, while the link is read again at the tap.
void ShareCodePopup::Share() {
    DataManager* data = dataManager ? dataManager : AppAccess::Data();
    Engine::ShareSheet::Share(_code + " \n " + ShareCode::InvitationLink(data));
}

void ShareCodePopup::Copy() {
    // Copies what the label shows, and falls back to _code when there is no label.
    const std::string shown = _codeText ? _codeText->text() : _code;
    const std::string toast = localizationManager ? localizationManager->GetLocalizedText("#COPY_SHARE_LINK")
                                                  : std::string("#COPY_SHARE_LINK");
    UtilsZuvDLL::CopyToClipboard(shown, toast);
}

// The buttons are dead from here on; Populate has to run again before the popup can be reused.
void ShareCodePopup::GoBack() {
    ClearListeners();
    PopUp::GoBack();
    if (popupsManager) popupsManager->GoBack();
}

void ShareCodePopup::OnDestroy() {
    ClearListeners();
    PopUp::OnDestroy();
}

Engine::Template ShareCodePopup::PlaceholderTemplate() {
    using namespace WidgetBuild;
    using namespace AccountWidgets;
    return Engine::Template(
        "ShareCodePopup",
        [](Engine::GameObject& root) {
            Stretch(&root);
            auto* popup = root.AddComponent<ShareCodePopup>();
            Engine::Image* panel = Picture("Panel", root.transform(), {960, 900});
            panel->SetColor(BACKGROUND);
            Engine::Transform* t = panel->transform();
            popup->_title = WhiteText("Title", t, {740, 110}, {0, 360}, 52, "SHARE CODE");
            popup->closeButton = FilledButton("CloseButton", t, {120, 110}, {400, 360}, SECONDARY, "X");
            popup->_description = WhiteText("Description", t, {860, 200}, {0, 180}, 38, "DESCRIPTION");
            Engine::Image* box = Picture("CodeBox", t, {700, 140}, {0, 0});
            box->SetColor(FIELD);
            popup->_codeText = WhiteText("Code", box->transform(), {680, 120}, {}, 56, "CODE");
            popup->_codeText->SetColor(FIELD_TEXT);
            Engine::Text* caption = nullptr;
            popup->_copyCode =
                FilledButton("CopyButton", t, {400, 120}, {-220, -250}, SECONDARY, "COPY", &caption);
            // One local variable receives the caption of both buttons, so it has to be stored
            // before the next FilledButton call overwrites it.
            popup->_copyText = caption;
            popup->_shareCode =
                FilledButton("ShareButton", t, {400, 120}, {220, -250}, PRIMARY, "SHARE", &caption);
            popup->_shareText = caption;
        },
        true);
}

}  // namespace VEDErire
