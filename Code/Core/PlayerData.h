#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Code/Core/RewardRecords.h"
#include "Code/Core/InfoCardChild.h"
#include "Code/Core/WalletRecords.h"
#include "Code/Lobby/ABTestingData.h"
#include "Code/Server/MatchesPendingMessage.h"
#include "Code/Wallet/PopupOffers.h"
#include "Engine/Codec/JsonRecord.h"

namespace Engine {
class Texture2D;
}

namespace VEDErire {

// Avatar pictures as Base64 JPEG text.
struct AvatarImages {
    static constexpr int SMALL_WIDTH = 256;
    static constexpr int SMALL_HEIGHT = 256;
    static constexpr int BIG_WIDTH = 1024;
    static constexpr int BIG_HEIGHT = 1024;

    enum class AvatarImagesieEnum { small = 0, big = 1 };

    std::string small;
    std::string big;

    AvatarImages() = default;
    // Keeps the picture scaled to 1024 x 1024 in `big`; `small` stays empty (the server makes it).
    explicit AvatarImages(const Engine::Texture2D& texture);

    bool IsInitialized() const { return !big.empty() || !small.empty(); }
    bool operator==(const AvatarImages&) const = default;

    ZUV_RECORD(AvatarImages, small, big)
};

// Experience state of a player.
struct PlayerLevels {
    std::string playerId;
    int32_t level = 0;
    int32_t experience = 0;
    int32_t experienceNext = 0;
    int32_t progressionNext = 0;
    std::string phrase;
    std::string figure;
    AmountType XPLevelUpReward;
    bool hasClaimedLevelReward = false;

    bool operator==(const PlayerLevels&) const = default;

    ZUV_RECORD(PlayerLevels, playerId, level, experience, experienceNext, progressionNext, phrase, figure,
               XPLevelUpReward, hasClaimedLevelReward)
};

// Money of the signed-in player. `bonus` is part of `real`.
struct PlayerBalance {
    float real = 0;
    float fake = 0;  // practice money, "GG"
    float bonus = 0;
    float stars = 0;
    int64_t gems = 0;
    int64_t totalGems = 0;
    std::string currency = "EUR";

    float GetOnlyRealMoney() const { return real - bonus; }
    bool operator==(const PlayerBalance&) const = default;

    ZUV_RECORD(PlayerBalance, real, fake, bonus, stars, gems, totalGems, currency)
};

// Match counters in real money ("EUR") and practice money ("GG"), split by first-deposit groups.
struct Stats {
    int32_t ftdWonMatchesEUR = 0;
    int32_t noFtdLostMatchesEUR = 0;
    int32_t noFtdMatchesEUR = 0;
    int32_t ftdWonMatchesGG = 0;
    int32_t noFtdMatchesGG = 0;
    int32_t noFtdWonMatchesGG = 0;
    int32_t ftdTournsEUR = 0;
    int32_t ftdMatchesGG = 0;
    int32_t ftdMatchesEUR = 0;
    int32_t ftdLostMatchesEUR = 0;
    int32_t ftdLostMatchesGG = 0;
    int32_t noFtdLostMatchesGG = 0;
    int32_t nAllMatchesPlayed = -1;  // -1: the server has not counted yet

    int32_t GetTotalGGMatchesWin() const { return ftdWonMatchesGG + noFtdWonMatchesGG; }
    int32_t GetTotalRealMatchesWin() const {
        return noFtdMatchesEUR + ftdWonMatchesEUR - noFtdLostMatchesEUR;
    }
    int32_t GetTotalWin() const { return GetTotalGGMatchesWin() + GetTotalRealMatchesWin(); }
    int32_t GetTotalGGMatches() const { return ftdMatchesGG + noFtdMatchesGG; }
    int32_t GetTotalRealMatches() const { return ftdMatchesEUR + noFtdMatchesEUR; }
    int32_t GetTotalPlayed() const { return GetTotalGGMatches() + GetTotalRealMatches(); }
    int32_t GetTotalRealMatchesLost() const { return ftdLostMatchesEUR + noFtdLostMatchesEUR; }
    int32_t GetTotalGGMatchesLost() const { return ftdLostMatchesGG + noFtdLostMatchesGG; }
    int32_t GetTotalLost() const { return GetTotalRealMatchesLost() + GetTotalGGMatchesLost(); }

    bool operator==(const Stats&) const = default;

    ZUV_RECORD(Stats, ftdWonMatchesEUR, noFtdLostMatchesEUR, noFtdMatchesEUR, ftdWonMatchesGG, noFtdMatchesGG,
               noFtdWonMatchesGG, ftdTournsEUR, ftdMatchesGG, ftdMatchesEUR, ftdLostMatchesEUR,
               ftdLostMatchesGG, noFtdLostMatchesGG, nAllMatchesPlayed)
};

// Per-game counters.
struct GameStats {
    struct Scores {
        int32_t bestToday = 0;
        int32_t bestAllTime = 0;

        bool operator==(const Scores&) const = default;

        ZUV_RECORD(Scores, bestToday, bestAllTime)
    };

    int32_t nAllMatchesPlayed = 0;
    int32_t nAllMatchesWon = 0;
    int32_t nMatchesPlayedFromPTutorial = -1;
    Scores scores;

    bool operator==(const GameStats&) const = default;

    ZUV_RECORD(GameStats, nAllMatchesPlayed, nAllMatchesWon, nMatchesPlayedFromPTutorial, scores)
};

// The short public profile of any player.
struct PackedUserData {
    struct FastRanking {
        int32_t realCrowns = 0;
        int32_t realPosition = 0;
        int32_t fakeCrowns = 0;
        int32_t fakePosition = 0;

        bool operator==(const FastRanking&) const = default;

        ZUV_RECORD(FastRanking, realCrowns, realPosition, fakeCrowns, fakePosition)
    };

    struct SocialMedia {
        std::string name;
        std::string url;

        SocialMedia() = default;
        SocialMedia(std::string name_, std::string url_) : name(std::move(name_)), url(std::move(url_)) {}
        bool operator==(const SocialMedia&) const = default;

        ZUV_RECORD(SocialMedia, name, url)
    };

    struct SocialMediaPacked {
        std::vector<SocialMedia> socialMedia;

        bool operator==(const SocialMediaPacked&) const = default;

        ZUV_RECORD(SocialMediaPacked, socialMedia)
    };

    int32_t avatarIdx = 0;
    std::string avatarUrl;
    std::string nickname;
    std::string country;
    std::string countryFull;
    int32_t realMoney = 0;
    int32_t fakeMoney = 0;
    int32_t multi = 0;
    int64_t totalGems = 0;
    int32_t playerLevel = 0;
    FastRanking ranking;
    std::vector<std::string> matches;
    std::vector<std::string> challenges;
    std::vector<SocialMedia> socialMedia;
    int32_t totalVictories = 0;
    int32_t bestWinningStreak = 0;
    int32_t awardedLeagues = 0;

    bool operator==(const PackedUserData&) const = default;

    ZUV_RECORD(PackedUserData, avatarIdx, avatarUrl, nickname, country, countryFull, realMoney, fakeMoney,
               multi, totalGems, playerLevel, ranking, matches, challenges, socialMedia, totalVictories,
               bestWinningStreak, awardedLeagues)
};

// The signed-in player. Holds no password: a password lives only in the request that sends it.
struct PlayerData {
    struct Ad {
        bool mediation = false;  // adverts through the mediation service
        int32_t rewardFrequency = 0;
        std::string rewardCurrency;
        int32_t rewardAmount = 0;
        int32_t minMatches = 15;

        bool operator==(const Ad&) const = default;

        ZUV_RECORD(Ad, mediation, rewardFrequency, rewardCurrency, rewardAmount, minMatches)
    };

    struct PlayerRank {
        int32_t realCrowns = 0;
        int32_t fakeCrowns = 0;

        bool operator==(const PlayerRank&) const = default;

        ZUV_RECORD(PlayerRank, realCrowns, fakeCrowns)
    };

    struct Prizes {
        std::string code;
        std::string lastDate;

        bool operator==(const Prizes&) const = default;

        ZUV_RECORD(Prizes, code, lastDate)
    };

    // Addresses of the stored avatar in three sizes.
    struct RepoAvatar {
        std::string big;
        std::string small;
        std::string xsmall;

        bool operator==(const RepoAvatar&) const = default;

        ZUV_RECORD(RepoAvatar, big, small, xsmall)
    };

    // The fields the profile screen lets the player edit.
    struct EditablePlayerData {
        std::string email;
        std::string birthDate;
        std::string firstName;
        std::string lastName;
        std::string address;
        std::string city;
        std::string province;
        std::string country;
        std::string countryFull;
        std::string zip;
        std::string phone;
        std::string language;
        std::string gender;

        EditablePlayerData() = default;
        explicit EditablePlayerData(const PlayerData& playerData);
        bool operator==(const EditablePlayerData&) const = default;

        ZUV_RECORD(EditablePlayerData, email, birthDate, firstName, lastName, address, city, province,
                   country, countryFull, zip, phone, language, gender)
    };

    // Bodies of a profile update; GetJson of UpdateProfileData picks the one that fits.
    struct UpdateProfileDataOnlyNick {
        std::string nickname;

        UpdateProfileDataOnlyNick() = default;
        explicit UpdateProfileDataOnlyNick(std::string nickname_) : nickname(std::move(nickname_)) {}

        ZUV_RECORD(UpdateProfileDataOnlyNick, nickname)
    };

    struct UpdateProfileDataOnlyAvatar {
        std::string avatarImage;

        UpdateProfileDataOnlyAvatar() = default;
        explicit UpdateProfileDataOnlyAvatar(std::string avatarImage_)
            : avatarImage(std::move(avatarImage_)) {}

        ZUV_RECORD(UpdateProfileDataOnlyAvatar, avatarImage)
    };

    struct UpdateProfileDataNickAndAvatar {
        std::string nickname;
        std::string avatarImage;

        UpdateProfileDataNickAndAvatar() = default;
        UpdateProfileDataNickAndAvatar(std::string nickname_, std::string avatarImage_)
            : nickname(std::move(nickname_)), avatarImage(std::move(avatarImage_)) {}

        ZUV_RECORD(UpdateProfileDataNickAndAvatar, nickname, avatarImage)
    };

    struct UpdateProfileDataTutorialLeagueSeen {
        bool leagueTutorialShown = false;

        UpdateProfileDataTutorialLeagueSeen() = default;
        explicit UpdateProfileDataTutorialLeagueSeen(bool leagueTutorialShown_)
            : leagueTutorialShown(leagueTutorialShown_) {}

        ZUV_RECORD(UpdateProfileDataTutorialLeagueSeen, leagueTutorialShown)
    };

    struct UpdateProfileData {
        std::string nickname;
        std::string avatarImage;

        UpdateProfileData() = default;
        UpdateProfileData(std::string nickname_, std::string avatarImage_)
            : nickname(std::move(nickname_)), avatarImage(std::move(avatarImage_)) {}
        // Takes only what the player changed: the nickname when its flag is set, the big avatar
        // when its flag is set. Reading the flags clears them.
        explicit UpdateProfileData(PlayerData& playerData);

        // Only nickname without an avatar (also when both are empty), both, or only the avatar.
        std::string GetJson() const;

        ZUV_RECORD(UpdateProfileData, nickname, avatarImage)
    };

    std::string playerId;
    std::string nickname;
    std::string email;
    std::string birthDate;
    AvatarImages avatarImage;
    std::string avatarUrl;
    RepoAvatar repoAvatar;
    std::string repoEvents;
    std::string firstName;
    std::string lastName;
    std::string address;
    std::string city;
    std::string province;
    std::string country;
    std::string countryFull;
    std::string zip;
    std::string phone;
    std::string language;
    int32_t level = 1;
    int32_t playerLevel = 1;
    int32_t victories = 0;
    int32_t victoriesInARow = 0;
    int32_t changes = 1;
    std::vector<Prizes> prizes;
    int32_t multi = 0;
    std::string created;
    std::vector<std::string> cards;
    PlayerRank rank;
    std::string gender;
    std::string cardId;
    bool depositDone = false;
    std::string geoCountryCode;
    Ad ad;
    std::string friendShareCode;
    std::vector<PackedUserData::SocialMedia> socialMedia;
    bool leagueTutorialShown = true;
    std::vector<std::string> paymentsMethods;
    int32_t freeDepositLimit = 0;
    bool isVideoEncoderActive = false;
    bool isReplayBackupActive = false;
    bool isLiveMatchRecordingActive = true;
    bool isLiveHotMatchLogicActive = true;
    bool stopScreenRecordingForFirstSession = false;
    ProductForm shippingInfo;
    PlayerLevels playerExperienceData;
    MatchesPendingMessage pendingMatchesNotifications;
    VEDErire::Missions missions;
    InfoCardChild specialRewardConfig;
    ABTestingData ABTestingConfig;

    // `avatarImage` becomes the picture, scaled for upload.
    void SetAvatar(const Engine::Texture2D& texture);

    void SetNicknameChanged() { m_nicknameChanged = true; }
    void SetAvatarChanged() { m_avatarChanged = true; }
    // Read once: each returns its flag and clears it.
    bool NicknameChanged();
    bool AvatarChanged();

    bool operator==(const PlayerData&) const = default;

    ZUV_RECORD(PlayerData, playerId, nickname, email, birthDate, avatarImage, avatarUrl, repoAvatar,
               repoEvents, firstName, lastName, address, city, province, country, countryFull, zip, phone,
               language, level, playerLevel, victories, victoriesInARow, changes, prizes, multi, created,
               cards, rank, gender, cardId, depositDone, geoCountryCode, ad, friendShareCode, socialMedia,
               leagueTutorialShown, paymentsMethods, freeDepositLimit, isVideoEncoderActive,
               isReplayBackupActive, isLiveMatchRecordingActive, isLiveHotMatchLogicActive,
               stopScreenRecordingForFirstSession, shippingInfo, playerExperienceData,
               pendingMatchesNotifications, missions, specialRewardConfig, ABTestingConfig)

private:
    // Not part of the JSON: what the player changed since the last profile update.
    bool m_nicknameChanged = false;
    bool m_avatarChanged = false;
};

// The reply of the player-data requests: profile, balance and wallet at once.
struct UserGame {
    std::string playerId;
    std::string nickname;
    std::string email;
    std::string birthDate;
    int32_t avatarIdx = 0;
    std::string avatar;
    std::string avatarUrl;
    PlayerData::RepoAvatar repoAvatar;
    std::string repoEvents;
    std::string city;
    std::string country;
    std::string countryFull;
    std::string language;
    int32_t level = 0;
    int32_t playerLevel = 0;
    ProductForm shippingInfo;
    float real = 0;
    float fake = 0;
    float bonus = 0;
    float stars = 0;
    int64_t totalGems = 0;
    int64_t gems = 0;
    std::string created;
    int32_t victories = 0;
    int32_t victoriesInARow = 0;
    int32_t changes = 0;
    std::string address;
    std::string phone;
    std::string firstName;
    std::string lastName;
    std::string province;
    std::string zip;
    std::string gender;
    std::string cardId;
    bool depositDone = false;
    std::string bonusViewed;
    std::string friendShareCode;
    std::string gameId;
    std::vector<BetDefinition> multiPlayerBets;
    std::vector<int32_t> modes;
    std::vector<WalletData::Payments> payments;
    std::vector<WalletData::Payments> paymentsGG;
    std::vector<WalletData::Payments> offers;
    SeasonPassData seasonPass;
    std::vector<PlayerData::Prizes> prizes;
    int32_t multi = 0;
    std::vector<std::string> cards;
    PlayerData::PlayerRank rank;
    Stats stats;
    GameStats gameStats;
    PlayerData::Ad ad;
    std::vector<PackedUserData::SocialMedia> socialMedia;
    PopupOffers popupOffers;
    bool leagueTutorialShown = false;
    std::vector<std::string> paymentsMethods;
    int32_t freeDepositLimit = 0;
    bool isVideoEncoderActive = false;
    bool isReplayBackupActive = false;
    bool isLiveMatchRecordingActive = true;
    bool isLiveHotMatchLogicActive = true;
    bool stopScreenRecordingForFirstSession = false;
    PlayerLevels playerExperienceData;
    MatchesPendingMessage pendingMatchesNotifications;
    VEDErire::Missions missions;
    InfoCardChild specialRewardConfig;
    ABTestingData ABTestingConfig;

    // Views of the reply; each builds a new record.
    // Every field both records share by name; the avatar pictures and geoCountryCode stay default.
    PlayerData playerData() const;
    VEDErire::WalletData walletData() const;
    // real, fake, bonus and stars; the gems stay 0 and the currency "EUR".
    PlayerBalance playerBalance() const;

    bool operator==(const UserGame&) const = default;

    ZUV_RECORD(UserGame, playerId, nickname, email, birthDate, avatarIdx, avatar, avatarUrl, repoAvatar,
               repoEvents, city, country, countryFull, language, level, playerLevel, shippingInfo, real, fake,
               bonus, stars, totalGems, gems, created, victories, victoriesInARow, changes, address, phone,
               firstName, lastName, province, zip, gender, cardId, depositDone, bonusViewed, friendShareCode,
               gameId, multiPlayerBets, modes, payments, paymentsGG, offers, seasonPass, prizes, multi, cards,
               rank, stats, gameStats, ad, socialMedia, popupOffers, leagueTutorialShown, paymentsMethods,
               freeDepositLimit, isVideoEncoderActive, isReplayBackupActive, isLiveMatchRecordingActive,
               isLiveHotMatchLogicActive, stopScreenRecordingForFirstSession, playerExperienceData,
               pendingMatchesNotifications, missions, specialRewardConfig, ABTestingConfig)
};

struct PlayerSimpleData {
    std::string id;
    std::string nickname;
    std::string country;
    std::string avatarUrl;

    ZUV_RECORD(PlayerSimpleData, id, nickname, country, avatarUrl)
};

struct RankingProfileData {
    int32_t realCrowns = 0;
    int32_t realPosition = 0;
    int32_t fakeCrowns = 0;
    int32_t fakePosition = 0;
    std::vector<AmountType> realAward;
    std::vector<AmountType> fakeAward;

    ZUV_RECORD(RankingProfileData, realCrowns, realPosition, fakeCrowns, fakePosition, realAward, fakeAward)
};

struct ProfileGameStats {
    std::string gameId;
    RankingProfileData ranking;
    int32_t generalLeaguesWon = 0;
    int32_t leaguesWon = 0;
    int32_t streamingWon = 0;
    int32_t realVictories = 0;
    int32_t fakeVictories = 0;
    int32_t winningStreak = 0;
    std::vector<std::string> lastMatchesVsAll;
    int32_t eventsWon = 0;
    std::vector<std::string> lastMatchesVsMe;

    ZUV_RECORD(ProfileGameStats, gameId, ranking, generalLeaguesWon, leaguesWon, streamingWon, realVictories,
               fakeVictories, winningStreak, lastMatchesVsAll, eventsWon, lastMatchesVsMe)
};

// A profile page.
struct PlayerProfileData {
    bool isOwnProfile = false;
    bool isGoldProfile = false;
    bool shortProfile = false;
    bool generalLeagueActive = false;
    PlayerSimpleData playerData;
    std::vector<ProfileGameStats> gamesStats;

    // The first stats of the game, or null.
    const ProfileGameStats* GetGameStats(const std::string& id) const;

    ZUV_RECORD(PlayerProfileData, isOwnProfile, isGoldProfile, shortProfile, generalLeagueActive, playerData,
               gamesStats)
};

struct RatingShowDate {
    std::string date;
    bool show = false;

    ZUV_RECORD(RatingShowDate, date, show)
};

}  // namespace VEDErire

// The match records that hold players and stats come once these are complete.
#define ZUV_PLAYER_DATA_COMPLETE
#include "Code/Core/MatchRecords.h"
