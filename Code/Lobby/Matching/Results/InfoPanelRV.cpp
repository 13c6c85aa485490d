/*
 * Fills the result screen's footer from a match record. SetUp clears the old values, loads the
 * localized labels, then builds the two text lines and hooks up the copy button. The order
 * matters, because PopulateInfo reads the labels that LocalizeTexts stores and the copy handler
 * later reads the id that PopulateInfo stores.
 */
#include "Code/Lobby/Matching/Results/InfoPanelRV.h"

#include "Code/Core/EventsManager.h"
#include "Code/Core/UtilsZuvDLL.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Matching/Results/ResultRecord.h"
#include "Code/Lobby/MyGames/CardTexts.h"
#include "Code/Lobby/Tournaments/TournamentResultView.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/OutsideLocationChooser.h"
#include "Engine/Native/Clipboard.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Null while there is no app manager, so callers test the result before use.
LocalizationManager* Texts() {
    ZUVManager* app = ZUVManager::Instance();
    return app ? app->GetLocalizationManager() : nullptr;
}

// "2024-03-07T10:00:00Z": four digits, two, two, then the time.
bool IsoDateTime(const std::string& text) {
    // The length test comes first and keeps the fixed indexes below inside the text. A bare
    // "2024-03-07" has 10 characters and is refused, since the 'T' at index 10 is required.
    if (text.size() < 11 || text[4] != '-' || text[7] != '-' || text[10] != 'T') return false;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

}  // namespace

void InfoPanelRV::SetUp(const MatchEndData& match, bool comeFromGames) {
    localizationManager = Texts();
    // Removing before adding keeps a single subscription when SetUp runs again on the same panel.
    EventsManager::OnUnSubscribe.Remove(this, &InfoPanelRV::UnsubscribeAll);
    EventsManager::OnUnSubscribe.Add(this, &InfoPanelRV::UnsubscribeAll);
    // PopulateInfo skips the title without a localization manager and the date when it is not ISO,
    // so without this clearing a reused panel would show the previous match's values.
    titleValue.clear();
    feeValue.clear();
    dateValue.clear();
    id.clear();
    LocalizeTexts();
    PopulateInfo(match, comeFromGames);
    AddListeners();
}

void InfoPanelRV::LocalizeTexts() {
    titleLocalized = ResultRecord::Upper("#POP_GAME_RESULT_BOTTOM_INFO_TITLE");
    feeLocalized = ResultRecord::Upper("#BET");
    dateLocalized = ResultRecord::Upper("#DATE") + ":";
    IDLocalized = ResultRecord::Upper("#POP_GAME_RESULT_BOTTOM_INFO_MATCHID");
}

// Being static, it looks up the localization manager itself. Without a manager or symbol table the
// sign stays empty and the text begins with the blank.
std::string InfoPanelRV::FeeText(const AmountType& entry) {
    std::string sign;
    if (entry.currencyId == BetDefinition::CURRENCY_ID_GG) {
        sign = "SPINS";
    } else if (LocalizationManager* texts = Texts(); texts && texts->currencySymbols) {
        sign = texts->currencySymbols->GetSymbolRaw(entry.currencyId);
    }
    const double amount = entry.amount;
    return sign + " " + Converters::ConvertToKMB(amount, Converters::HasDecimalPart(entry.amount));
}

void InfoPanelRV::PopulateInfo(const MatchEndData& match, bool /*comeFromGames*/) {
    if (LocalizationManager* texts = localizationManager) titleValue = texts->OutsideChooser().Get(match.bet.title);
    feeValue = FeeText(match.bet.entry);
    // Anything but an ISO date-time leaves the date empty.
    if (IsoDateTime(match.updated)) dateValue = TournamentResultView::DayMonthYear(match.updated);
    id = match.id;
    const int players = match.bet.multiPlayer;
    // A count of 0 is shown as two players, just like 2 itself; 5 gives "5".
    const std::string count = players == 0 || players == 2 ? "2" : std::to_string(players);
    if (Engine::Text* fee = m_fee.Get())
        fee->SetText("<b> " + count + " " + ResultRecord::Upper("#PLAYERS") + " - " + feeLocalized + "</b> " +
                     feeValue + " - " + ResultRecord::Upper("#DATE") + ": " + dateValue);
    if (Engine::Text* matchId = m_matchID.Get()) matchId->SetText("<b>" + IDLocalized + ":</b> " + id);
}

void InfoPanelRV::AddListeners() {
    if (Engine::Button* copy = copyMatchIDButton.Get()) {
        copy->onClick.Remove(this, &InfoPanelRV::CopyMatchToClipboard);
        copy->onClick.Add(this, &InfoPanelRV::CopyMatchToClipboard);
    }
}

// Copies the stored id alone, without the label and bold tags shown on screen.
void InfoPanelRV::CopyMatchToClipboard() {
    Engine::Clipboard::SetText(id);
    UtilsZuvDLL::CopyToClipboard(id, CardTexts::Localized("#POP_TRANSACTIONS_COPY_TOAST_MSG", false));
}

void InfoPanelRV::UnsubscribeAll() {
    EventsManager::OnUnSubscribe.Remove(this, &InfoPanelRV::UnsubscribeAll);
}

void InfoPanelRV::OnDestroy() {
    UnsubscribeAll();
}

}  // namespace VEDErire
