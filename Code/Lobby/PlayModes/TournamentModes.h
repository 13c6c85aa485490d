#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Code/Core/TournamentRecords.h"
#include "Code/Lobby/PlayModes/PlayBaseMode.h"

namespace VEDErire {

// A tournament or an event. Playing it opens "Rules and rewards" with the mode; the entry checks
// run when the player presses play there.
class TournamentBaseMode : public PlayBaseMode {
public:
    static constexpr const char* INFINITE_SYMBOL = "~";

    explicit TournamentBaseMode(std::shared_ptr<TournamentModeData> data);

    void Play() override;
    // The most players, or "~" when there is no limit (0).
    std::string GetPlayers() const override;
    // The weighted crowns total of the rewards, as plain text.
    std::string GetCupsAmount() const override;
    // The same total as GetCupsAmount of this class, not the rewards' stars.
    std::string GetStarsAmount() const override;
    // The reward at index i: localized amount, amount, the reward itself. The first two need an
    // index below the number of rewards; GetReward answers none for any other.
    virtual std::string GetRewardAmount(int index) const;
    virtual float GetAmount(int index) const;
    virtual const Reward* GetReward(int index) const;

    int32_t GetMaxPlayers() const;
    std::string GetBonusText() const;
    std::string GetRewardName(int index) const;
    std::string GetRewardType(int index) const;
    bool IsRewarded(int index) const;
    float GetCrowns(int index) const;
    std::string GetRules() const;
    // The side panel's event prize and the pot as an amount.
    std::pair<EventReward, AmountType> GetLeftEventPrize() const;
    const Fee& GetFee() const;
    std::string GetTournamentType() const;
    std::string GetTournamentID() const;
    std::string GetGeolocationGranularity() const;
    void SetTournamentTopicID(const std::string& topicId);
    void SetTournamentToken(const std::string& token);
    std::string GetStartDate() const;
    std::string GetEndDate() const;
    bool IsFromServerTemplate() const;

    // The record as a tournament; none for a mode without one.
    TournamentModeData* Tournament() const { return m_tournament.get(); }

protected:
    // 2^(n-2-k) for the k-th of n rewards (1 for the last two), times its crowns, summed.
    std::string WeightedCrowns() const;
    const std::vector<Reward>& Rewards() const;
    static bool InRange(const std::vector<Reward>& rewards, int index);

private:
    std::shared_ptr<TournamentModeData> m_tournament;
};

// A tournament whose turns are seeded from its token and date: the date's digits become the
// token date once the mode exists.
class TournamentMode : public TournamentBaseMode {
public:
    explicit TournamentMode(std::shared_ptr<TournamentModeData> data);

    // The decimal digits of a date text, in order.
    static std::string DigitsOf(const std::string& date);
};

// Prizes in bonus cash: "10€ #BONUS", and the weighted crowns as cups.
class BonusCashTournament : public TournamentMode {
public:
    // A record that is not a tournament gives a mode without a record.
    explicit BonusCashTournament(const std::shared_ptr<PlayBaseModeData>& data);
    std::string GetPrizes() const override;
    std::string GetCupsAmount() const override;
};

// A picture prize: the pot's image name and title, and the weighted crowns as cups.
class SpecialTournament : public TournamentMode {
public:
    explicit SpecialTournament(const std::shared_ptr<PlayBaseModeData>& data);
    std::string GetPot(bool withCurrency) const override;
    std::string GetPrizes() const override;
    std::string GetCupsAmount() const override;
};

// Prizes in real money; the pot in short form as cups.
class MoneyTournament : public TournamentMode {
public:
    explicit MoneyTournament(const std::shared_ptr<PlayBaseModeData>& data);
    std::string GetCupsAmount() const override;
};

// Prizes in practice money; the pot in short form as cups.
class FakeTournament : public TournamentMode {
public:
    explicit FakeTournament(const std::shared_ptr<PlayBaseModeData>& data);
    std::string GetCupsAmount() const override;
};

}  // namespace VEDErire
