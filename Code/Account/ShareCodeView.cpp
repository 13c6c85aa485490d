/*
 * Runs the full-screen page that shows the bonus, the share code and the buttons to share or copy
 * it. Init fetches the currency symbol, writes the texts and wires the buttons, and ClearListeners
 * undoes the wiring. Sharing goes through ShareCode::ShareInvitation, so a player without an
 * e-mail is led to registration, while copying works for everyone. The code is never stored here
 * but derived from the player's link at each use.
 */
#include "Code/Account/ShareCodeView.h"

#include "Code/Account/AccountWidgets.h"
#include "Code/Account/ShareCode.h"
#include "Code/Core/UtilsZuvDLL.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// A label that is not set is passed over.
void Write(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.Get()) t->SetText(value);
}

// Only the first "{0}" is replaced, and the 3 is the marker's length. A text without the marker
// stays as it is, so a translation may leave the symbol out.
void ReplaceFirstMarker(std::string& text, const std::string& value) {
    if (std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
}

}  // namespace

void ShareCodeView::Init() {
    View::Init();
    m_popsManager = popupsManager;
    // Must come before Localize, which puts the symbol into the explanation and the quantity.
    // Localize does not fetch it again, so a new balance currency shows after the next Init.
    realMoneySymbol = ShareCode::BalanceSymbol(dataManager, localizationManager);
    Localize();
    // Init may run again on the same view; clearing first keeps one handler per button. It also
    // stops m_unSubscribe, so Listen has to follow it.
    ClearListeners();
    if (Engine::Button* back = m_goBackButton.Get()) back->onClick.Add(this, &ShareCodeView::GoBack);
    if (Engine::Button* share = m_shareButton.Get()) share->onClick.Add(this, &ShareCodeView::ShareText);
    if (Engine::Button* copy = m_copyButton.Get()) copy->onClick.Add(this, &ShareCodeView::Copy);
    // Lets the view drop its button handlers on that signal, without waiting for OnDestroy.
    m_unSubscribe.Listen([this] { ClearListeners(); });
    if (layoutManager) layoutManager->HideAll();
}

void ShareCodeView::FastInit() {
    if (uiManager) uiManager->HideAllUI();
}

// The handlers stay on here; they go through m_unSubscribe or OnDestroy.
void ShareCodeView::GoBack() {
    if (viewsManager) viewsManager->GoBack();
}

void ShareCodeView::ClearListeners() {
    for (const Engine::Ref<Engine::Button>* button : {&m_goBackButton, &m_shareButton, &m_copyButton})
        if (Engine::Button* b = button->Get()) b->onClick.Clear();
    m_unSubscribe.Stop();
}

void ShareCodeView::Localize() {
    LocalizationManager* texts = localizationManager;
    auto localized = [texts](const char* key, bool upper) {
        return texts ? texts->GetLocalizedText(key, upper) : std::string(key);
    };
    Write(m_shareCodeHeaderText, localized("#SHARECODE_VIEW", true));
    Write(m_mainTitleText, localized("#BONUS_CASH", true));
    Write(m_subTitleText, localized("#SHARECODE_SUBTITLE", false));
    Write(m_codeTitleText, localized("#SHARECODE_YOUR_CODE", false));
    // Read from the data layer on each call, so a link that arrived after Init appears with the
    // next Localize.
    Write(m_codeText, ShareCode::CodeOf(ShareCode::InvitationLink(dataManager)));
    Write(m_shareText, localized("#SHARECODE_VIEW", true));
    Write(m_copyText, localized("#COPY", true));
    std::string explanation = localized("#SHARECODE_EXPLANATION", false);
    ReplaceFirstMarker(explanation, realMoneySymbol);
    Write(m_explanationText, explanation);
    // The symbol follows the amount without a space: with no symbol table and a balance in EUR
    // this gives "10EUR".
    Write(m_quantityText, std::string(DEFAULT_QUANTITY) + realMoneySymbol);
}

void ShareCodeView::OnDestroy() {
    ClearListeners();
    View::OnDestroy();
}

void ShareCodeView::ShareText() {
    ShareCode::ShareInvitation(dataManager, localizationManager, popupsManager, viewsManager);
}

// Takes the code from the player data and not from the label, so it does not depend on m_codeText
// being set.
void ShareCodeView::Copy() {
    const std::string toast = localizationManager ? localizationManager->GetLocalizedText("#COPY_FRIEND_ID")
                                                  : std::string("#COPY_FRIEND_ID");
    UtilsZuvDLL::CopyToClipboard(ShareCode::CodeOf(ShareCode::InvitationLink(dataManager)), toast);
}

Engine::Template ShareCodeView::PlaceholderTemplate() {
    using namespace WidgetBuild;
    using namespace AccountWidgets;
    return Engine::Template(
        "ShareCodeView",
        [](Engine::GameObject& root) {
            Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor(BACKGROUND);
            auto* view = root.AddComponent<ShareCodeView>();
            Engine::Transform* t = root.transform();
            view->m_shareCodeHeaderText = WhiteText("Header", t, {700, 120}, {0, 860}, 60, "SHARE CODE");
            view->m_goBackButton = FilledButton("BackButton", t, {140, 120}, {-440, 860}, SECONDARY, "<");
            view->m_mainTitleText = WhiteText("MainTitle", t, {900, 110}, {0, 640}, 64, "BONUS CASH");
            view->m_quantityText = WhiteText("Quantity", t, {900, 200}, {0, 460}, 140, "10");
            view->m_subTitleText = WhiteText("SubTitle", t, {900, 120}, {0, 280}, 40, "SUBTITLE");
            view->m_codeTitleText = WhiteText("CodeTitle", t, {900, 80}, {0, 120}, 40, "YOUR CODE");
            Engine::Image* box = Picture("CodeBox", t, {700, 140}, {0, 0});
            box->SetColor(FIELD);
            // Parented to the box, so its empty offset is relative to the box and not to the
            // screen.
            view->m_codeText = WhiteText("Code", box->transform(), {680, 120}, {}, 56, "CODE");
            view->m_codeText->SetColor(FIELD_TEXT);
            Engine::Text* caption = nullptr;
            view->m_copyButton =
                FilledButton("CopyButton", t, {420, 120}, {-230, -180}, SECONDARY, "COPY", &caption);
            // Stored at once, because the share button below writes its own caption into the same
            // variable.
            view->m_copyText = caption;
            view->m_shareButton =
                FilledButton("ShareButton", t, {420, 120}, {230, -180}, PRIMARY, "SHARE", &caption);
            view->m_shareText = caption;
            view->m_explanationText = WhiteText("Explanation", t, {900, 300}, {0, -450}, 36, "EXPLANATION");
        },
        true);
}

}  // namespace VEDErire
