/*
 * Answers the questions a play cell asks of its record: titles, amounts with currency symbols,
 * blocked flags, timers and the kind of bet. Reads of the record go through Data(), which stands
 * in an empty record when there is none, so the getters need no null checks of their own. Words
 * and symbols come from the app's text service through Texts(), which can be null, so each helper
 * that uses it has its own fallback. The virtual display answers are defaults that the tournament
 * classes partly replace; the plain reads below them are not virtual and mean the same for every
 * mode.
 */
#include "Code/Lobby/PlayModes/PlayBaseMode.h"

#include <utility>

#include "Code/Core/Storage/InvariantText.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/OutsideLocationChooser.h"

namespace VEDErire {

// A null record is accepted here, because Data() deals with it on each read.
PlayBaseMode::PlayBaseMode(std::shared_ptr<PlayBaseModeData> data) : playBaseModeData(std::move(data)) {}

PlayBaseMode::~PlayBaseMode() = default;

const PlayBaseModeData& PlayBaseMode::Data() const {
    static const PlayBaseModeData empty;
    return playBaseModeData ? *playBaseModeData : empty;
}

// Looked up on each call and not kept, so a mode may be built before the manager exists and still
// finds the service later.
LocalizationManager* PlayBaseMode::Texts() {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->GetLocalizationManager() : nullptr;
}

// The fallback key is returned exactly as given; toUpper has no effect on it.
std::string PlayBaseMode::Localized(const std::string& key, bool toUpper) {
    LocalizationManager* texts = Texts();
    return texts ? texts->GetLocalizedText(key, toUpper) : key;
}

// There is no key to fall back on here, so without the text service the answer is an empty string,
// unlike Localized().
std::string PlayBaseMode::InCurrentLanguage(const std::vector<Localization>& texts) {
    LocalizationManager* localization = Texts();
    return localization ? localization->OutsideChooser().Get(texts) : std::string();
}

// Two things may be absent: the text service and its symbol table. Either one gives an empty
// symbol, so callers can join the result to a number without checking.
std::string PlayBaseMode::Symbol(const std::string& currency, bool raw) {
    LocalizationManager* texts = Texts();
    const CurrencySymbols* symbols = texts ? texts->currencySymbols.get() : nullptr;
    if (!symbols) return {};
    return raw ? symbols->GetSymbolRaw(currency) : symbols->GetSymbol(currency, false);
}

std::string PlayBaseMode::ShortForm(float amount) {
    return Converters::ConvertToKMB(static_cast<double>(amount), true);
}

std::string PlayBaseMode::PlainText(float amount) {
    return InvariantText::FromFloat(amount);
}

// ---------------------------------------------------------------- display answers

std::string PlayBaseMode::GetBetID() const {
    return Data().id;
}

std::string PlayBaseMode::GetTitle() const {
    return InCurrentLanguage(Data().title);
}

std::string PlayBaseMode::GetSubTitle() const {
    return InCurrentLanguage(Data().subtitle);
}

std::string PlayBaseMode::GetCurrency(const Reward* reward) const {
    return reward ? Symbol(reward->currency, false) : std::string();
}

std::string PlayBaseMode::GetCurrencyRaw(const Reward* reward) const {
    return reward ? Symbol(reward->currency, true) : std::string();
}

std::string PlayBaseMode::GetFeeCurrency() const {
    return Symbol(Data().fee.currency, false);
}

std::string PlayBaseMode::GetFeeCurrencyRaw() const {
    return Symbol(Data().fee.currency, true);
}

// The symbol follows the number here, while GetEntryFee puts it in front. GetCurrency is virtual,
// so a subclass that changes it changes this text too.
std::string PlayBaseMode::GetPot(bool withCurrency) const {
    std::string text = PlainText(Data().pot.amount);
    if (withCurrency) text += GetCurrency(&Data().pot);
    return text;
}

// Same amount and symbol as GetPot(true), but shortened: a pot of 1500 reads as 1.5K plus the
// symbol.
std::string PlayBaseMode::GetPrizes() const {
    return ShortForm(Data().pot.amount) + GetCurrency(&Data().pot);
}

// Empty by default; TournamentBaseMode replaces it with the player limit.
std::string PlayBaseMode::GetPlayers() const {
    return {};
}

std::string PlayBaseMode::GetPrizesTitle() const {
    return Localized("#AWARDS", true);
}

std::string PlayBaseMode::GetPlayersTitle() const {
    return Localized("#PLAYERS", true);
}

std::string PlayBaseMode::GetEntryTitle() const {
    return Localized("#PLAY_ITEM_ENTRY", false);
}

// MoneyTournament and FakeTournament call this version by its qualified name, so a change here
// reaches their cups as well.
std::string PlayBaseMode::GetCupsAmount() const {
    return ShortForm(Data().pot.amount);
}

std::string PlayBaseMode::GetStarsAmount() const {
    return Converters::ConvertToKMB(Data().pot.stars, true);
}

// ---------------------------------------------------------------- plain reads

AmountType PlayBaseMode::GetEntry() const {
    return AmountType(Data().fee.amount, Data().fee.currency);
}

std::string PlayBaseMode::GetEntryFee(bool withCurrency) const {
    // Checked before any formatting, so a zero fee gives the word alone, with no symbol even when
    // withCurrency is true.
    if (IsFreeEntry()) return Localized("#FREE", true);
    std::string amount = Converters::NumberLocalizedAutodecimals(Data().fee.amount, "");
    return withCurrency ? GetFeeCurrency() + amount : amount;
}

// Only the amount decides, by exact comparison: 0.01 is not free, and a zero fee in "GG" is both
// free and practice currency.
bool PlayBaseMode::IsFreeEntry() const {
    return Data().fee.amount == 0;
}

bool PlayBaseMode::IsFakeCurrency() const {
    return Data().fee.currency == CURRENCY_PRACTICE;
}

// The choice follows the currency of the fee, not that of the pot.
std::string PlayBaseMode::GetCupsAmountCurrency() const {
    return IsFakeCurrency() ? "\u00AA" : "\u00BA";
}

int32_t PlayBaseMode::GetFakeCups() const {
    return Data().fakeCups;
}

int32_t PlayBaseMode::GetRealCups() const {
    return Data().realCups;
}

std::string PlayBaseMode::GetSectionColor() const {
    return Data().boxColor;
}

int32_t PlayBaseMode::GetMultiPlayer() const {
    return Data().multiplayer;
}

std::string PlayBaseMode::GetBackgroundName() const {
    return Data().background;
}

// Separate from GetBlockedMatchCell, which reads the flag inside the unblock conditions. Setting
// one flag leaves the other's answer as it was.
bool PlayBaseMode::GetBlockedEventCell() const {
    return Data().blocked;
}

bool PlayBaseMode::GetBlockedMatchCell() const {
    return Data().unblockConditions.blocked;
}

const UnblockConditions& PlayBaseMode::GetUnblockConditions() const {
    return Data().unblockConditions;
}

const std::vector<Localization>& PlayBaseMode::GetUnblockProgressSummary() const {
    return Data().unblockConditions.progressSummary;
}

const std::vector<Localization>& PlayBaseMode::GetUnblockExplanation() const {
    return Data().unblockConditions.unblockExplanation;
}

const BlockedCellTime& PlayBaseMode::GetBlockedCellTime() const {
    return Data().blockedCellTime;
}

const PlayCellTimer& PlayBaseMode::GetAvailableCellTime() const {
    return Data().availableTime;
}

bool PlayBaseMode::GetWaitingCell() const {
    return Data().waiting;
}

const std::vector<PrizePosition>& PlayBaseMode::GetAllPrizesByPosition() const {
    return Data().pot.allPrizesByPosition;
}

const AmountType& PlayBaseMode::GetLeftPanelPrize() const {
    return Data().pot.leftPanelPrize;
}

const Achievement& PlayBaseMode::GetAchievement() const {
    return Data().achievement;
}

// The type as stored with the pot. GetMatchBetType works out its answer from the fee instead, so
// the two can differ.
std::string PlayBaseMode::GetMatchType() const {
    return Data().pot.type;
}

float PlayBaseMode::GetPriorityPot() const {
    return Data().pot.amount;
}

bool PlayBaseMode::IsShowInChallenge() const {
    return Data().showInChallenge;
}

bool PlayBaseMode::IsOnBoarding() const {
    return Data().isOnBoarding;
}

int32_t PlayBaseMode::GetOnboardingOrder() const {
    return Data().onBoardingOrder;
}

// The order of tests gives "GG" to "F", then "ST" and "VID" to "S"; whatever is left, such as
// "USD" or an empty code, ends as "R". The bonus cash type "B" does not come from here.
std::string PlayBaseMode::GetMatchBetType() const {
    const std::string& currency = Data().fee.currency;
    if (currency == CURRENCY_PRACTICE) return CURRENCY_TYPE_FAKE;
    if (currency == CURRENCY_STARS || currency == CURRENCY_VIDEOS) return CURRENCY_TYPE_SPECIAL;
    return CURRENCY_TYPE_MONEY;
}

}  // namespace VEDErire
