// The records of a match's life: the bet, the lobby cell built from it, the match start, the
// opponent search, the live start and the result with its players.
//
// No #pragma once: the file is read in two halves. The bet half (amounts, prizes, the bet) has no
// other records under it and is what PlayerData.h needs; the match half holds players' and stats'
// records and so needs PlayerData.h complete. PlayerData.h includes this file at its top (bet half
// only) and again at its end, which brings the match half in whichever header came first.

#ifndef ZUV_MATCH_RECORDS_BETS
#define ZUV_MATCH_RECORDS_BETS

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Code/Core/Localization.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/DateTime.h"

namespace VEDErire {

enum class PlaySectionType { Events = 0, Tournaments = 1, OneVsOne = 2, Training = 3, AllCompetitions = 4 };
enum class GameSectionType { yourTurn = 0, inProgress = 1, finished = 2 };

// An amount in one currency ("EUR", "GG", "ST", ...).
struct AmountType {
    float amount = 0;
    std::string currencyId;

    AmountType() = default;
    AmountType(float amount_, std::string currencyId_)
        : amount(amount_), currencyId(std::move(currencyId_)) {}
    bool operator==(const AmountType&) const = default;

    ZUV_RECORD(AmountType, amount, currencyId)
};

struct PotPrize {
    AmountType prize;
    int32_t cups = 0;

    PotPrize() = default;
    PotPrize(AmountType prize_, int32_t cups_) : prize(std::move(prize_)), cups(cups_) {}
    bool AreAnyCups() const { return cups > 0; }
    bool operator==(const PotPrize&) const = default;

    ZUV_RECORD(PotPrize, prize, cups)
};

struct PrizePosition {
    std::vector<PotPrize> prizes;
    int32_t position = 0;

    // "FAKE_CUP" when the first prize is practice money, otherwise "REAL_CUP".
    std::string CupType() const;
    bool operator==(const PrizePosition&) const = default;

    ZUV_RECORD(PrizePosition, prizes, position)
};

struct PositionPot {
    float amount = 0;
    std::string currencyId;
    bool topDisplay = false;

    bool operator==(const PositionPot&) const = default;

    ZUV_RECORD(PositionPot, amount, currencyId, topDisplay)
};

struct ResultPrize {
    int32_t position = 0;
    std::vector<PositionPot> positionPot;

    bool operator==(const ResultPrize&) const = default;

    ZUV_RECORD(ResultPrize, position, positionPot)
};

// The pot type of a bet and the prize that decided it; built by the app, never read from JSON.
struct BetType {
    std::string potType;
    std::optional<AmountType> amountType;
};

struct CupsPerResult {
    int32_t win = 0;
    int32_t lose = 0;

    bool operator==(const CupsPerResult&) const = default;

    ZUV_RECORD(CupsPerResult, win, lose)
};

struct CupsPerPlayer {
    CupsPerResult host;
    CupsPerResult rest;

    bool operator==(const CupsPerPlayer&) const = default;

    ZUV_RECORD(CupsPerPlayer, host, rest)
};

struct CupsDistribution {
    CupsPerPlayer real;
    CupsPerPlayer fake;

    bool operator==(const CupsDistribution&) const = default;

    ZUV_RECORD(CupsDistribution, real, fake)
};

struct Achievement {
    AmountType reward;
    int32_t timesToClaimReward = 0;
    int32_t timesToClaimRewardPlayed = 0;
    bool ableToClaim = false;

    bool operator==(const Achievement&) const = default;

    ZUV_RECORD(Achievement, reward, timesToClaimReward, timesToClaimRewardPlayed, ableToClaim)
};

struct UnblockConditions {
    bool blocked = false;
    std::vector<Localization> progressSummary;
    std::vector<Localization> unblockExplanation;
    int32_t unblockMinutesToReset = 0;
    std::string unblockDate;

    bool operator==(const UnblockConditions&) const = default;

    ZUV_RECORD(UnblockConditions, blocked, progressSummary, unblockExplanation, unblockMinutesToReset,
               unblockDate)
};

struct BannerInfo {
    std::vector<Localization> title;
    std::string color;

    bool operator==(const BannerInfo&) const = default;

    ZUV_RECORD(BannerInfo, title, color)
};

struct PlayCellTimer {
    std::string timerColor;
    std::vector<Localization> timerText;
    std::string startDate;
    std::string endDate;
    int32_t secondsUntilStart = 0;
    int32_t secondsUntilEnd = 0;

    bool operator==(const PlayCellTimer&) const = default;

    ZUV_RECORD(PlayCellTimer, timerColor, timerText, startDate, endDate, secondsUntilStart, secondsUntilEnd)
};

// When a blocked cell opens again; built by the app.
struct BlockedCellTime {
    Engine::DateTime Start = Engine::DateTime::MinValue();
    Engine::DateTime End = Engine::DateTime::MinValue();

    BlockedCellTime() = default;
    // Both texts read in the device's date format; with an empty start both stay at the minimum.
    BlockedCellTime(const std::string& start, const std::string& end);
    bool operator==(const BlockedCellTime&) const = default;
};

// One bet offer; a list of them arrives with the player data.
struct BetDefinition {
    std::string id;
    std::string currency;
    bool isLive = false;
    std::string type;
    PlaySectionType sectionType = PlaySectionType::AllCompetitions;
    std::string name;
    float amount = 0;
    float total = 0;
    int32_t stars = 0;
    BannerInfo bannerInfo;
    std::vector<Localization> title;
    std::vector<Localization> subtitle;
    std::string code;
    float real = 0;
    float fake = 0;
    std::string topicId;
    AmountType mainPrize;
    AmountType entry;
    std::vector<PrizePosition> prizesPot;
    int32_t multiPlayer = 0;
    std::string boxColor;
    std::string background;
    bool blocked = false;
    UnblockConditions unblockConditions;
    bool waiting = false;
    std::string blockedTime;
    std::string unblockedTime;
    int32_t realCups = 0;
    int32_t fakeCups = 0;
    std::vector<ResultPrize> prizes;
    CupsDistribution hostCupsScenarios;
    int32_t hostCupsPercentage = 0;
    Achievement achievement;
    bool showInChallenge = false;
    bool isOnBoarding = false;
    int32_t onBoardingOrder = 0;
    PlayCellTimer availableTime;

    static constexpr const char* CURRENCY_ID_GG = "GG";
    static constexpr const char* CURRENCY_ID_STAR = "ST";
    static constexpr const char* CURRENCY_ID_VIDEO = "VID";
    static constexpr const char* CURRENCY_ID_REALCUPS = "REAL_CUP";
    static constexpr const char* CURRENCY_ID_FAKECUPS = "FAKE_CUP";

    // The prizes of the first pot entry of that position, or none.
    const std::vector<PotPrize>* GetPrizesByPosition(int32_t position) const;
    // The prize of every pot prize of every entry of that position, in order.
    std::vector<AmountType> GetFirstPrizeByPosition(int32_t position) const;
    // Real money (the platform currency) before practice money before stars.
    static BetType GetBetType(const std::vector<AmountType>& typePrizes);

    bool operator==(const BetDefinition&) const = default;

    ZUV_RECORD(BetDefinition, id, currency, isLive, type, sectionType, name, amount, total, stars, bannerInfo,
               title, subtitle, code, real, fake, topicId, mainPrize, entry, prizesPot, multiPlayer, boxColor,
               background, blocked, unblockConditions, waiting, blockedTime, unblockedTime, realCups,
               fakeCups, prizes, hostCupsScenarios, hostCupsPercentage, achievement, showInChallenge,
               isOnBoarding, onBoardingOrder, availableTime)
};

// The entry fee of a play cell (matches and tournaments).
struct Fee {
    std::string type;
    float amount = 0;
    std::string currency;

    Fee() = default;
    Fee(std::string type_, float amount_, std::string currency_)
        : type(std::move(type_)), amount(amount_), currency(std::move(currency_)) {}
    bool operator==(const Fee&) const = default;

    ZUV_RECORD(Fee, type, amount, currency)
};

// The prize of a play cell (matches and tournaments).
struct Reward {
    std::string type;
    float amount = 0;
    float crowns = 0;
    std::string currency;
    int32_t position = 0;
    std::vector<AmountType> typePrizes;
    std::vector<PrizePosition> allPrizesByPosition;
    AmountType leftPanelPrize;
    int32_t stars = 0;
    std::string img;
    std::string imgUrl;
    std::vector<Localization> title;

    bool operator==(const Reward&) const = default;

    ZUV_RECORD(Reward, type, amount, crowns, currency, position, typePrizes, allPrizesByPosition,
               leftPanelPrize, stars, img, imgUrl, title)
};

// A lobby play cell.
struct PlayBaseModeData {
    static constexpr const char* CURRENCY_TYPE_SPECIAL = "S";
    static constexpr const char* CURRENCY_TYPE_MONEY = "R";
    static constexpr const char* CURRENCY_TYPE_FAKE = "F";
    static constexpr const char* CURRENCY_TYPE_STARS = "ST";
    static constexpr const char* CURRENCY_TYPE_VIDEO = "VID";
    static constexpr const char* CURRENCY_TYPE_BONUS_CASH = "B";

    std::string id;
    bool isLive = false;
    std::vector<Localization> title;
    std::vector<Localization> subtitle;
    std::string img;
    std::string imgUrl;
    Fee fee;
    Reward pot;
    BannerInfo bannerInfo;
    std::string topicId;
    std::string engagementPack;
    int32_t multiplayer = 2;
    std::string background;
    std::string boxColor;
    PlaySectionType sectionType = PlaySectionType::Events;
    bool blocked = false;
    UnblockConditions unblockConditions;
    bool waiting = false;
    // Set by the app, not part of the JSON.
    BlockedCellTime blockedCellTime;
    int32_t realCups = 0;
    int32_t fakeCups = 0;
    CupsDistribution hostCupsScenarios;
    int32_t hostCupsPercentage = 0;
    Achievement achievement;
    bool showInChallenge = false;
    bool isOnBoarding = false;
    int32_t onBoardingOrder = 0;
    PlayCellTimer availableTime;

    PlayBaseModeData() = default;
    PlayBaseModeData(const PlayBaseModeData&) = default;
    PlayBaseModeData& operator=(const PlayBaseModeData&) = default;
    // The round in play is held as its base; a tournament turn's cell is a TournamentModeData.
    virtual ~PlayBaseModeData() = default;
    bool operator==(const PlayBaseModeData&) const = default;

    ZUV_RECORD(PlayBaseModeData, id, isLive, title, subtitle, img, imgUrl, fee, pot, bannerInfo, topicId,
               engagementPack, multiplayer, background, boxColor, sectionType, blocked, unblockConditions,
               waiting, realCups, fakeCups, hostCupsScenarios, hostCupsPercentage, achievement,
               showInChallenge, isOnBoarding, onBoardingOrder, availableTime)
};

// A match cell.
struct MatchModeData : PlayBaseModeData {
    std::string name;
    std::string code;
    float real = 0;
    float fake = 0;

    MatchModeData() = default;
    explicit MatchModeData(const BetDefinition& betDefinition);
    // The bet carries the newer layout: a player count and a box colour.
    static bool HasNewData(const BetDefinition& bet) { return bet.multiPlayer >= 1 && !bet.boxColor.empty(); }

    ZUV_RECORD(MatchModeData, id, isLive, title, subtitle, img, imgUrl, fee, pot, bannerInfo, topicId,
               engagementPack, multiplayer, background, boxColor, sectionType, blocked, unblockConditions,
               waiting, realCups, fakeCups, hostCupsScenarios, hostCupsPercentage, achievement,
               showInChallenge, isOnBoarding, onBoardingOrder, availableTime, name, code, real, fake)
};

struct PlaySectionMatchData {
    std::string title;
    std::string subtitle;
    std::vector<MatchModeData> items;

    ZUV_RECORD(PlaySectionMatchData, title, subtitle, items)
};

// The inputs of a match seed.
struct SeedData {
    std::string token;
    std::string tokenDate;

    bool operator==(const SeedData&) const = default;

    ZUV_RECORD(SeedData, token, tokenDate)
};

struct FindOpponentData {
    std::string id;
    std::string background;
    std::string boxColor;
    int32_t multiPlayer = 0;
    bool isLive = false;
    AmountType entry;
    AmountType mainPrize;

    bool operator==(const FindOpponentData&) const = default;

    ZUV_RECORD(FindOpponentData, id, background, boxColor, multiPlayer, isLive, entry, mainPrize)
};

struct PlayerLiveInfo {
    std::string nickname;
    std::string country;

    bool operator==(const PlayerLiveInfo&) const = default;

    ZUV_RECORD(PlayerLiveInfo, nickname, country)
};

struct FindOpponentLiveData {
    std::vector<PlayerLiveInfo> players;
    std::string startCountDownTime;
    bool allPlayersReady = false;

    bool operator==(const FindOpponentLiveData&) const = default;

    ZUV_RECORD(FindOpponentLiveData, players, startCountDownTime, allPlayersReady)
};

struct MatchLiveBeginData {
    // The token of the match's live video channel: never logged.
    std::string agoraToken;
    std::string matchId;

    MatchLiveBeginData() = default;
    MatchLiveBeginData(std::string agoraToken_, std::string matchID)
        : agoraToken(std::move(agoraToken_)), matchId(std::move(matchID)) {}
    bool operator==(const MatchLiveBeginData&) const = default;

    ZUV_RECORD(MatchLiveBeginData, agoraToken, matchId)
};

// A player inside a match or tournament.
struct Player {
    static constexpr const char* LOST_RESULT = "L";
    static constexpr const char* WON_RESULT = "W";
    static constexpr const char* DRAWN_RESULT = "D";
    static constexpr const char* PLAYING_RESULT = "P";
    static constexpr const char* WAITING_OPONENT_RESULT = "WO";
    static constexpr const char* PENDING_PLAY_RESULT = "PP";
    static constexpr const char* CANCELLED_RESULT = "C";
    static constexpr const char* STATUS_PENDING = "pending";
    static constexpr const char* STATUS_FINISHED = "finished";
    static constexpr const char* STATUS_CREATED = "created";
    static constexpr const char* STATUS_CANCELLED = "cancelled";

    std::string id;
    float score = 0;
    std::string nickname;
    std::string video;
    std::string country;
    std::string avatarUrl;
    std::string result;
    std::string turnId;
    std::string status;
    int32_t position = 0;
    int32_t resultPosition = 0;
    int32_t totalStarsPayment = 0;
    int32_t cupsWon = 0;
    int32_t realCupsWon = 0;
    int32_t fakeCupsWon = 0;
    int32_t realCupsHost = 0;
    int32_t fakeCupsHost = 0;
    std::vector<AmountType> earnings;

    // The player's identity and result only: stars, cups and earnings stay at their defaults. A
    // named copy, so that copying a list of players keeps every field.
    static Player CopyIdentity(const Player& other);
    // The first player whose id is / is not the signed-in player's; null for none.
    static const Player* GetPlayer(const std::vector<Player>& players);
    static const Player* GetOpponent(const std::vector<Player>& players);

    bool operator==(const Player&) const = default;

    ZUV_RECORD(Player, id, score, nickname, video, country, avatarUrl, result, turnId, status, position,
               resultPosition, totalStarsPayment, cupsWon, realCupsWon, fakeCupsWon, realCupsHost,
               fakeCupsHost, earnings)
};

// Base of the ended-game records.
struct GameEndData {
    // Set by the games facade when it sorts the history; not part of the JSON.
    Engine::DateTime updateDate = Engine::DateTime::MinValue();
    GameSectionType section = GameSectionType::yourTurn;
    std::string id;
    bool pendingRead = false;

    virtual ~GameEndData() = default;
    virtual bool IsFinished() const = 0;

protected:
    GameEndData() = default;
    GameEndData(const GameEndData&) = default;
    GameEndData& operator=(const GameEndData&) = default;
};

struct NoFtdPlayersMonetizationActions {
    bool showInterstitial = false;
    bool showOffer = false;

    bool operator==(const NoFtdPlayersMonetizationActions&) const = default;

    ZUV_RECORD(NoFtdPlayersMonetizationActions, showInterstitial, showOffer)
};

}  // namespace VEDErire

#endif  // ZUV_MATCH_RECORDS_BETS

#include "Code/Core/PlayerData.h"

#if defined(ZUV_PLAYER_DATA_COMPLETE) && !defined(ZUV_MATCH_RECORDS_MATCHES)
#define ZUV_MATCH_RECORDS_MATCHES

namespace VEDErire {

// The reply of a match start.
struct MatchBeginData {
    std::string id;
    std::string token;
    std::string tokenDate;
    std::vector<PlayerData> players;
    bool chl = false;

    bool operator==(const MatchBeginData&) const = default;

    ZUV_RECORD(MatchBeginData, id, token, tokenDate, players, chl)
};

// A match in the history, and the reply of the match end.
struct MatchEndData : GameEndData {
    static constexpr const char* MATCH_STATUS_WAITING = "W";
    static constexpr const char* MATCH_STATUS_END = "E";
    static constexpr const char* MATCH_STATUS_MATCH = "M";
    static constexpr const char* MATCH_STATUS_TURN = "T";
    static constexpr const char* MATCH_RESULT_ONE_WIN = "W";
    static constexpr const char* MATCH_RESULT_DRAWN = "D";
    static constexpr const char* MATCH_RESULT_LOST = "L";
    static constexpr const char* MATCH_RESULT_CANCELED = "C";

    std::string gameId;
    std::string date;
    BetDefinition bet;
    std::vector<Player> players;
    std::string status;
    std::string result;
    std::string winner;
    std::string created;
    std::string updated;
    // Set by the app, not part of the JSON.
    Engine::DateTime gameDate = Engine::DateTime::MinValue();
    bool notify = false;
    std::string notificationId;
    int32_t multi = 1;
    std::string token;
    std::string tokenDate;
    bool chl = false;
    std::string engagementPack;
    bool blocked = false;
    bool waiting = false;
    Stats playerStats;
    GameStats gameStats;
    float score = 0;
    std::vector<AmountType> earnings;
    int32_t position = 0;
    std::string matchId;
    std::string chlRivalCountry;
    std::string rivalName;
    std::string rivalAvatarUrl;
    NoFtdPlayersMonetizationActions noFtdPlayersMonetizationActions;
    std::string videoUrl;
    bool showVideoRewardMultiplierButton = false;
    int32_t extraSpins = 0;
    bool showPlayAgainButton = true;

    MatchEndData() = default;
    MatchEndData(const MatchEndData&) = default;
    MatchEndData& operator=(const MatchEndData&) = default;

    // Status "E" (any case) and a result other than cancelled.
    bool IsFinished() const override;
    // Both the bet and the players came with the record: a bet id and at least one player.
    bool ValidateData() const { return !bet.id.empty() && !players.empty(); }
    // The local player's entry, or null.
    const Player* GetCurrentPlayer() const;
    bool IsPlayerWinner(const std::string& playerId) const;
    // Settles a finished two-player match locally; false (nothing changed) otherwise.
    bool ResolveMatch();

    ZUV_RECORD(MatchEndData, section, id, pendingRead, gameId, date, bet, players, status, result, winner,
               created, updated, notify, notificationId, multi, token, tokenDate, chl, engagementPack,
               blocked, waiting, playerStats, gameStats, score, earnings, position, matchId, chlRivalCountry,
               rivalName, rivalAvatarUrl, noFtdPlayersMonetizationActions, videoUrl,
               showVideoRewardMultiplierButton, extraSpins, showPlayAgainButton)
};

struct MatchEndDataList {
    std::vector<MatchEndData> items;

    ZUV_RECORD(MatchEndDataList, items)
};

}  // namespace VEDErire

#endif  // ZUV_MATCH_RECORDS_MATCHES
