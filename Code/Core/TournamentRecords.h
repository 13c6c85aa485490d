#pragma once

// Tournaments and events: the play cells, their lists, score boards and results.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Code/Core/InfoCardChild.h"
#include "Code/Core/Localization.h"
#include "Code/Core/MatchRecords.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Object.h"

namespace Engine {
class GameObject;
class Texture2D;
}  // namespace Engine

namespace VEDErire {

// The prize of one position as an event shows it.
struct EventReward {
    int32_t position = 0;
    std::string eventType;
    std::string imgUrl;

    EventReward() = default;
    EventReward(int32_t position_, std::string eventType_, std::string imgUrl_)
        : position(position_), eventType(std::move(eventType_)), imgUrl(std::move(imgUrl_)) {}
    bool operator==(const EventReward&) const = default;

    ZUV_RECORD(EventReward, position, eventType, imgUrl)
};

// How much of the player's location an event needs before a turn: "country", "region" or
// "city" (checked with GeolocationData::GranularityValidation).
struct GeolocationGranularity {
    std::string granularity;

    bool operator==(const GeolocationGranularity&) const = default;

    ZUV_RECORD(GeolocationGranularity, granularity)
};

// A tournament or an event as the lobby lists it.
struct TournamentModeData : PlayBaseModeData {
    static constexpr const char* TOURNAMENT_STATUS_CREATED = "C";
    static constexpr const char* TOURNAMENT_STATUS_REGISTERING = "R";
    static constexpr const char* TOURNAMENT_STATUS_PLAYING = "P";
    static constexpr const char* TOURNAMENT_STATUS_PENDING_FINISH = "PF";
    static constexpr const char* TOURNAMENT_STATUS_END = "E";
    static constexpr const char* TOURNAMENT_RESULT_CANCELLED = "C";
    static constexpr const char* TOURNAMENT_RESULT_PAID = "P";
    static constexpr const char* TOURNAMENT_TYPE_TOURNAMENT = "tournament";
    static constexpr const char* TOURNAMENT_TYPE_EVENT = "event";

    std::string token;
    std::string date;
    std::string tokenDate;
    std::string type;
    int32_t maxPlayers = 0;
    int32_t curPlayers = 0;
    std::string start;
    std::string end;
    std::vector<Reward> rewards;
    std::vector<Localization> rules;
    std::vector<PrizePosition> prizesPot;
    EventReward leftPanelPrize;
    bool live = false;
    std::string state;
    std::string result;
    std::string created;
    std::string url;
    std::string code;
    std::string fastId;
    std::vector<Player> players;
    GeolocationGranularity geo;

    // The first reward at that position, as an event shows it; none when no reward has it.
    std::optional<EventReward> GetEventPrizeByPosition(int32_t position) const;
    // The pot takes every position's prizes; the side panel the prize of the first position (an
    // empty one when there is none).
    void SetupEventPrizes();
    // The first prize of the first prize table entry at that position.
    std::optional<PotPrize> GetFirstPrizeByPosition(int32_t position) const;
    // One entry per reward, in reward order: the event prize of that reward's position.
    std::vector<std::optional<EventReward>> ConvertPrizesToEventFormat() const;
    // The reward titles in the device's language, in reward order; one empty text per reward
    // when none is in that language.
    std::vector<Localization> GetPrizesLocalized() const;
    std::vector<Localization> GetPrizesLocalized(std::string_view iso) const;

    bool operator==(const TournamentModeData&) const = default;

    ZUV_RECORD(TournamentModeData, id, isLive, title, subtitle, img, imgUrl, fee, pot, bannerInfo, topicId,
               engagementPack, multiplayer, background, boxColor, sectionType, blocked, unblockConditions,
               waiting, realCups, fakeCups, hostCupsScenarios, hostCupsPercentage, achievement,
               showInChallenge, isOnBoarding, onBoardingOrder, availableTime, token, date, tokenDate, type,
               maxPlayers, curPlayers, start, end, rewards, rules, prizesPot, leftPanelPrize, live, state,
               result, created, url, code, fastId, players, geo)
};

// A page of tournaments.
struct TournamentList {
    std::vector<TournamentModeData> items;
    std::string lastKey;

    // Those whose type equals the given one, ignoring letter case, in order.
    std::vector<TournamentModeData> GetByType(std::string_view type) const;
    // Those whose end, read as a date, lies after now. An end that cannot be read is not valid.
    std::vector<TournamentModeData> GetAllValidTournamentsByCode() const;

    ZUV_RECORD(TournamentList, items, lastKey)
};

struct PlaySectionTournamentData {
    std::string title;
    std::string subtitle;
    std::vector<TournamentModeData> items;

    ZUV_RECORD(PlaySectionTournamentData, title, subtitle, items)
};

// A tournament found by its code.
struct CodeTournamentData {
    std::string type;
    TournamentModeData item;

    ZUV_RECORD(CodeTournamentData, type, item)
};

// A tournament in the player's history.
struct TournamentEndData : GameEndData {
    std::string tournId;
    std::string start;
    std::string end;
    std::string state;
    int32_t position = -1;
    int32_t score = -1;
    bool blocked = false;
    TournamentModeData tourn;

    // The tournament's state, in upper case, is "E".
    bool IsFinished() const override;

    ZUV_RECORD(TournamentEndData, section, id, pendingRead, tournId, start, end, state, position, score,
               blocked, tourn)
};

struct TournamentEndDataList {
    std::vector<TournamentEndData> items;

    ZUV_RECORD(TournamentEndDataList, items)
};

// A tournament's score board.
struct TournamentScoreData {
    struct PlayerScore {
        std::string playerId;
        std::string tournId;
        int32_t avatarId = 0;
        std::string avatar;
        // Loaded by the app; not part of the JSON.
        std::shared_ptr<Engine::Texture2D> avatarImage;
        std::string avatarUrl;
        std::string nickname;
        double totalGems = 0;
        int32_t multi = 0;
        std::string video;
        double score = 0;
        int32_t position = 0;
        std::string country;

        ZUV_RECORD(PlayerScore, playerId, tournId, avatarId, avatar, avatarUrl, nickname, totalGems, multi,
                   video, score, position, country)
    };

    std::vector<PlayerScore> items;

    ZUV_RECORD(TournamentScoreData, items)
};

// One row of a results screen, filled by the app.
struct TournamentResultItem {
    int32_t medal_image_position = 0;
    int32_t ranking_position = 0;
    int32_t avatarId = 0;
    std::string avatar;
    std::shared_ptr<Engine::Texture2D> avatarImage;  // not part of the JSON
    std::string avatarUrl;
    std::string userId;
    std::string username;
    std::string score;
    std::string reward;
    std::string rewardBitmap;
    std::string rewardUrl;
    std::string video;
    std::string rewardType;
    std::string country;
    bool haveReplayOption = false;
    Engine::Ref<Engine::GameObject> tournamentResultView;  // the row's screen; not part of the JSON
    bool comeFromGames = false;
    std::string rewardName;
    float amount = 0;
    std::string currency;

    ZUV_RECORD(TournamentResultItem, medal_image_position, ranking_position, avatarId, avatar, avatarUrl,
               userId, username, score, reward, rewardBitmap, rewardUrl, video, rewardType, country,
               haveReplayOption, comeFromGames, rewardName, amount, currency)
};

struct TournamentResultData {
    std::vector<TournamentResultItem> TRitems;

    ZUV_RECORD(TournamentResultData, TRitems)
};

// A second layout of a tournament, with its own fee and reward records.
struct TournamentData {
    struct Fee {
        std::string type;
        float amount = 0;
        std::string currency;

        ZUV_RECORD(Fee, type, amount, currency)
    };
    struct Reward {
        std::string type;
        float amount = 0;
        std::string currency;
        int32_t position = 0;
        int32_t gems = 0;
        int32_t fake = 0;
        std::string img;
        std::vector<Localization> title;

        ZUV_RECORD(Reward, type, amount, currency, position, gems, fake, img, title)
    };

    std::string id;
    std::string token;
    std::string date;
    std::string tokenDate;
    int32_t logo = 0;
    std::vector<Localization> title;
    std::string type;
    int32_t minPlayers = 0;
    int32_t minFees = 0;
    int32_t maxPlayers = 0;
    int32_t curPlayers = 0;
    Fee fee;
    std::string start;
    std::string end;
    Reward pot;
    std::vector<Reward> rewards;
    std::vector<Localization> rules;
    bool live = false;
    std::string state;
    std::string result;
    std::string created;
    std::string url;
    std::string code;

    // The first title or rule in that language, else an empty text.
    Localization GetTitle(std::string_view iso) const;
    Localization GetRulesLocalized(std::string_view iso) const;
    // As TournamentModeData::GetPrizesLocalized, in the given language.
    std::vector<Localization> GetPrizesLocalized(std::string_view iso) const;

    ZUV_RECORD(TournamentData, id, token, date, tokenDate, logo, title, type, minPlayers, minFees, maxPlayers,
               curPlayers, fee, start, end, pot, rewards, rules, live, state, result, created, url, code)
};

}  // namespace VEDErire
