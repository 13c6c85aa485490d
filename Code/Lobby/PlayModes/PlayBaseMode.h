#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"

namespace VEDErire {

class LocalizationManager;

// One playable entry of the play tab (a match on a bet, a tournament, an event) over the server's
// record of it. The record is shared, never copied: every answer reads it at call time, so a
// record updated in place shows at once. A mode without a record answers as an empty one would.
class PlayBaseMode : public std::enable_shared_from_this<PlayBaseMode> {
public:
    // Currency codes of fees and prizes; any other code is real money.
    static constexpr const char* CURRENCY_PRACTICE = "GG";
    static constexpr const char* CURRENCY_STARS = "ST";
    static constexpr const char* CURRENCY_VIDEOS = "VID";
    // Pot types.
    static constexpr const char* CURRENCY_TYPE_SPECIAL = "S";
    static constexpr const char* CURRENCY_TYPE_MONEY = "R";
    static constexpr const char* CURRENCY_TYPE_FAKE = "F";
    static constexpr const char* CURRENCY_TYPE_BONUS_CASH = "B";

    explicit PlayBaseMode(std::shared_ptr<PlayBaseModeData> data);
    virtual ~PlayBaseMode();
    PlayBaseMode(const PlayBaseMode&) = delete;
    PlayBaseMode& operator=(const PlayBaseMode&) = delete;

    // The first step of the road of a match or tournament turn.
    virtual void Play() = 0;

    virtual std::string GetBetID() const;
    // In the player's language.
    virtual std::string GetTitle() const;
    virtual std::string GetSubTitle() const;
    // The symbol of the reward's currency (platform currency for "USD" and "EUR"); empty without
    // a reward or for a code the table lacks.
    virtual std::string GetCurrency(const Reward* reward) const;
    virtual std::string GetCurrencyRaw(const Reward* reward) const;
    virtual std::string GetFeeCurrency() const;
    virtual std::string GetFeeCurrencyRaw() const;
    virtual std::string GetPot(bool withCurrency) const;
    virtual std::string GetPrizes() const;
    virtual std::string GetPlayers() const;
    virtual std::string GetPrizesTitle() const;
    virtual std::string GetPlayersTitle() const;
    virtual std::string GetEntryTitle() const;
    virtual std::string GetCupsAmount() const;
    virtual std::string GetStarsAmount() const;

    AmountType GetEntry() const;
    // "#FREE" for a free entry; otherwise the fee, its symbol before the number when asked.
    std::string GetEntryFee(bool withCurrency) const;
    bool IsFreeEntry() const;
    bool IsFakeCurrency() const;
    // "ª" for practice money, "º" otherwise.
    std::string GetCupsAmountCurrency() const;
    int32_t GetFakeCups() const;
    int32_t GetRealCups() const;
    static bool IsAllCompetitions(PlaySectionType type) { return type == PlaySectionType::AllCompetitions; }
    std::string GetSectionColor() const;
    int32_t GetMultiPlayer() const;
    std::string GetBackgroundName() const;
    bool GetBlockedEventCell() const;
    bool GetBlockedMatchCell() const;
    const UnblockConditions& GetUnblockConditions() const;
    const std::vector<Localization>& GetUnblockProgressSummary() const;
    const std::vector<Localization>& GetUnblockExplanation() const;
    const BlockedCellTime& GetBlockedCellTime() const;
    const PlayCellTimer& GetAvailableCellTime() const;
    bool GetWaitingCell() const;
    const std::vector<PrizePosition>& GetAllPrizesByPosition() const;
    const AmountType& GetLeftPanelPrize() const;
    const Achievement& GetAchievement() const;
    std::string GetMatchType() const;
    float GetPriorityPot() const;
    bool IsShowInChallenge() const;
    bool IsOnBoarding() const;
    int32_t GetOnboardingOrder() const;
    // "F" practice, "S" stars or videos, "R" anything else: the play tab groups cells by it.
    std::string GetMatchBetType() const;

    // The record itself, shared with whoever else holds it; may be empty.
    std::shared_ptr<PlayBaseModeData> playBaseModeData;

protected:
    const PlayBaseModeData& Data() const;
    // The key's text in the player's language (the key itself without a text service).
    static std::string Localized(const std::string& key, bool toUpper);
    static std::string InCurrentLanguage(const std::vector<Localization>& texts);
    static std::string Symbol(const std::string& currency, bool raw);
    // The thousands form with decimals ("1.5K").
    static std::string ShortForm(float amount);
    // The number's default text form ("10", "2.5").
    static std::string PlainText(float amount);
    // The app's text service, when there is one.
    static LocalizationManager* Texts();
};

}  // namespace VEDErire
