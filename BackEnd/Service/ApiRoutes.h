#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BackEnd/Core/ServerCore.h"
#include "BackEnd/Service/InputRules.h"

namespace Engine::Json {
class Writer;
}
#include "BackEnd/Store/AchievementStore.h"
#include "BackEnd/Store/AnalyticsStore.h"
#include "BackEnd/Store/Ledger.h"
#include "BackEnd/Store/MatchStore.h"
#include "BackEnd/Store/MissionStore.h"
#include "BackEnd/Store/PrizeStore.h"
#include "BackEnd/Store/ReplayStore.h"
#include "BackEnd/Store/StorageFolder.h"
#include "BackEnd/Store/TournamentStore.h"
#include "BackEnd/Store/WalletStore.h"

namespace BackEnd {

class Database;
class PlayerStore;
struct PlayerRecord;
struct IssuedSession;

// The API under "/v1/": the sign-in family, the signed routes of the signed-in player and a
// well-formed default for every other route the app calls. Runs on the store thread only.
class ApiRoutes {
public:
    using Clock = std::function<std::int64_t()>;
    using Pusher = std::function<void(int socketId, std::string text)>;
    using SocketCloser = std::function<void(int socketId, std::uint16_t code, std::string reason)>;

    // Runs `work` away from the caller's thread, then `then` back on it; unset, both run at once.
    using Offloader = std::function<void(std::function<void()> work, std::function<void()> then)>;
    using Answerer = std::function<void(HttpReply)>;
    struct SignInLimits {
        int perEmail = 5;
        int perClient = 20;
        std::int64_t windowSeconds = 15 * 60;
    };

    ApiRoutes(Database& db, PlayerStore& players, std::filesystem::path assetsFolder, Clock clock);
    bool Prepare();
    void SetPusher(Pusher pusher) { m_push = std::move(pusher); }
    // How a push channel is closed from this side, once its session or account has ended.
    void SetSocketCloser(SocketCloser closer) { m_closeSocket = std::move(closer); }
    // Accounts (quick ones and sign-ups) one client address may make a minute; 0: no limit.
    void SetAccountLimit(int perMinute) { m_accountLimit.SetLimit(perMinute); }
    void SetOffloader(Offloader offloader) { m_offload = std::move(offloader); }
    void SetSignInLimits(SignInLimits limits) { m_signInLimits = limits; }
    // The app's own key pair, which signs its calls made before a session ("IAM.json").
    struct IamKeys {
        std::string accessKeyId;
        std::string secretKey;
    };
    void SetIamKeys(IamKeys keys) { m_iamKeys = std::move(keys); }

    // Calls `answer` once with the reply: at once for most routes, after the slow work (password
    // hashing) for the sign-in routes.
    void Answer(const HttpRequest& request, Answerer answer);

    bool AcceptSocket(int socketId, const HttpRequest& handshake);
    void SocketReceived(int socketId, const SocketFrame& frame);
    void SocketClosed(int socketId);

    // The signed-in player of a signed request, or why it is refused.
    struct Caller {
        std::string playerId;
        std::string refusal;  // empty when the signature holds
    };
    // `service`: "execute-api" for the API, "s3" for the uploads to storage.
    Caller Authenticate(const HttpRequest& request, std::string_view service = "execute-api");
    // A request signed with the app's key pair (no player, no session token), or why not.
    Caller AuthenticateIam(const HttpRequest& request);

    // A text as the app reads a localised one: the same text for each of its languages.
    static void WriteLocalized(Engine::Json::Writer& w, std::string_view text);

private:
    struct Call {
        const HttpRequest& request;
        std::string route;     // the path after "/v1/", without a trailing "/"
        std::string playerId;  // the signed-in player; empty on an open route
    };
    using Handler = HttpReply (ApiRoutes::*)(const Call&);
    // A route with slow work: it answers through `answer`, now or from a later task.
    using SlowHandler = void (ApiRoutes::*)(const Call&, Answerer answer);
    // The reply, or none when a slow route answers later.
    std::optional<HttpReply> Route(const HttpRequest& request, const Answerer& answer);
    void Offload(std::function<void()> work, std::function<void()> then);

    HttpReply QuickAccount(const Call& call);
    HttpReply StoredCredentials(const Call& call);
    void SignIn(const Call& call, Answerer answer);
    HttpReply Refresh(const Call& call);
    void SignUp(const Call& call, Answerer answer);
    void SignUpGuest(const Call& call, Answerer answer);
    // Failed sign-ins by e-mail and by client address: an attempt counts as failed from its start
    // until it succeeds, so that parallel guesses count too.
    struct Attempts {
        std::map<std::string, std::deque<std::int64_t>> byKey;  // never empty deques
        std::size_t sweepAt = 1024;
        bool Full(const std::string& key, std::int64_t since, int limit);
        void Add(const std::string& key, std::int64_t now, std::int64_t since);
    };
    bool SignInThrottled(const std::string& email, const std::string& client);
    void SignInSucceeded(const std::string& email, const std::string& client);
    HttpReply MatchHistory(const Call& call);
    // One bet as the lobby's match card reads it, with the player's standing in its achievement.
    void WriteBetCard(Engine::Json::Writer& w, const BetOffer& bet, const std::string& playerId);
    HttpReply CheckEmail(const Call& call);
    HttpReply GamesConfig(const Call& call);
    HttpReply Player(const Call& call);
    HttpReply Payouts(const Call& call);
    // "player/payouts/bbva/": the signed gateway form of a withdrawal to the player's card.
    HttpReply CardPayout(const Call& call);
    HttpReply ActiveGames(const Call& call);
    // "battle-cups": the running cup and its ranking.
    HttpReply BattleCups(const Call& call);
    // "leagues/getCurrentMetadata" and "leagues/ranking": the running season and its rankings.
    HttpReply LeagueMetadata(const Call& call);
    HttpReply LeagueRanking(const Call& call);
    // "player/transactions[/real|/fake|/stars]": the player's movements; "player/refunds": the
    // refund requests of its file.
    HttpReply Transactions(const Call& call);
    HttpReply Refunds(const Call& call);
    // "player/matches/...": a bet's match, its score events and its result.
    HttpReply Matches(const Call& call);
    HttpReply MatchReply(const MatchRecord& match) const;
    std::string MatchEndJson(const MatchRecord& match) const;
    // "game-scores.json": each game's possible scores; a malformed row is logged and skipped.
    void LoadScoreRanges();
    bool LoadBets();
    // "tournaments.json": none when the file is not there, a failed start when it is unreadable.
    bool LoadTournaments();
    // "game/tourns/...": the active list, a tournament, its board and a new turn.
    HttpReply Tournaments(const Call& call);
    // "player/tourns/{id}/turns/{turn}/...": a turn's start, running scores and end.
    HttpReply TournamentTurns(const Call& call);
    // A tournament as the lobby's cells and screens read it, with the seed token given.
    void WriteTournament(Engine::Json::Writer& w, const TournamentOffer& offer, const std::string& token);
    // The start and end of the tournament's current period, as round-trip texts.
    std::pair<std::string, std::string> TournamentWindow(const TournamentOffer& offer) const;
    // Pays the prizes of the periods that have ended, and notes when the next one ends.
    void SettleTournaments();
    // Sends a notice to every push channel of the player.
    // The daily-reward programme (LoyaltyRoutes.cpp).
    HttpReply LoyaltyProgramme(const Call& call);
    HttpReply LoyaltyClaim(const Call& call);

    void Push(const std::string& playerId, const std::string& text);
    // Closes push channels from this side: those of the sessions named, or every one of the player.
    void EndSessionSockets(const std::vector<std::string>& sessionIds);
    void EndPlayerSockets(const std::string& playerId);
    void EndSocket(int socketId);
    // Forgets a channel that is closing or closed, and tells the friends when it was the last.
    void ForgetSocket(int socketId);
    // The player's balance of the match's money on the push channel, as the app's balance bar
    // learns of every change.
    void PushBalance(const std::string& playerId, bool practice);

    // Missions (MissionRoutes.cpp): "rewards/missions" and the mission claims of "rewards/claim".
    struct PlayerMission {
        int order = 0;
        std::string type;
        bool claimable = false;
        bool practice = true;
        std::int64_t cents = 0;
        double amount = 0;
        std::string currencyId;
    };
    // The player's missions of the start-up file with their claims; none when the file is unreadable.
    // With `body`, also the app's reply.
    std::optional<std::vector<PlayerMission>> PlayerMissions(const std::string& playerId, std::string* body);
    HttpReply Missions(const Call& call);
    HttpReply ClaimReward(const Call& call);

    HttpReply SessionReply(const IssuedSession& session) const;
    HttpReply LoginResultReply(const IssuedSession& session, bool firstTime) const;
    std::optional<std::string> StartFile(const std::string& name) const;

    Database& m_db;
    PlayerStore& m_players;
    std::filesystem::path m_assets;
    Clock m_clock;
    Pusher m_push;
    MatchStore m_matches;
    std::map<std::string, BetOffer> m_bets;  // by id, from the start-up files
    std::vector<std::string> m_betOrder;     // as the start-up file lists them
    TournamentStore m_tournaments;
    std::map<std::string, TournamentOffer> m_tournamentOffers;  // by id, from the start-up files
    std::vector<std::string> m_tournamentOrder;
    std::int64_t m_nextSettlement = 0;        // when a tournament period next ends
    std::map<std::string, Handler> m_routes;  // "METHOD route"
    std::map<std::string, SlowHandler> m_slowRoutes;
    Offloader m_offload;
    SignInLimits m_signInLimits;
    Attempts m_failedByEmail;
    Attempts m_failedByClient;
    std::map<int, std::string> m_sockets;         // socket id to its player, once known
    std::map<int, std::string> m_socketSessions;  // socket id to the session id it presented
    SocketCloser m_closeSocket;
    MissionStore m_missionClaims{m_db};

    // Bet achievements (AchievementRoutes.cpp): the card's record and
    // "player/bet/{id}/claim-achievement".
    void WriteAchievement(Engine::Json::Writer& w, const BetOffer& bet, const std::string& playerId);
    static bool IsAchievementRoute(std::string_view route);
    HttpReply ClaimAchievement(const Call& call);
    AchievementStore m_achievements{m_db};

    // The app's analytics (AnalyticsRoutes.cpp): the server copy of its events, the platform
    // events and the install-attribution record, which gets the analytics id back.
    HttpReply AnalyticsEvent(const Call& call);
    HttpReply PlayerEvent(const Call& call);
    HttpReply InitialData(const Call& call);
    AnalyticsStore m_analytics{m_db};
    IamKeys m_iamKeys;

    // The advert reports (AdvertRoutes.cpp), kept with the analytics events, and the premium
    // video offer with its claim.
    HttpReply AdvertView(const Call& call);
    HttpReply PremiumAdOffer(const Call& call);
    HttpReply PremiumAdClaim(const Call& call);
    int PremiumRewardsToday(const std::string& playerId);

    // The prize shop (PrizeRoutes.cpp): "market-items" and "market-items/{id}/purchase".
    bool LoadPrizes();
    HttpReply MarketItems(const Call& call);
    HttpReply MarketPurchase(const Call& call);
    static bool IsPurchaseRoute(std::string_view route);
    PrizeStore m_prizeStore;
    std::string m_prizeCatalogue;  // "prizes.json" as read at start-up; empty without the file
    Ledger m_ledger{m_db};

    // The account (AccountRoutes.cpp): profile, nickname, friends and account deletion.
    // The handler of an account route that ends in an id, or none.
    static Handler AccountRoute(const std::string& method, std::string_view route);
    HttpReply UpdatePlayer(const Call& call);
    HttpReply NicknameCheck(const Call& call);
    HttpReply Profile(const Call& call);
    HttpReply FriendList(const Call& call);
    HttpReply FriendRequestsToMe(const Call& call);
    HttpReply FriendRequestsSent(const Call& call);
    HttpReply SendFriendRequest(const Call& call);
    HttpReply AnswerFriendRequest(const Call& call);
    HttpReply RemoveFriend(const Call& call);
    HttpReply SearchPlayers(const Call& call);
    HttpReply CancelAccount(const Call& call);
    HttpReply FriendsReply(const std::optional<std::vector<std::string>>& ids);
    void WriteFriend(Engine::Json::Writer& w, const PlayerRecord& player);
    int NicknameChanges(const std::string& playerId);
    // The app looks for this word in the error's extra text.
    static constexpr std::string_view NICKNAME_TAKEN = "nicknameAlreadyTaken";
    // The one nickname rule of every route that names a player: the refusal of a nickname that
    // breaks InputRules::CheckNickname (400) or that another live player holds (409), or none
    // for the nickname the player already has.
    std::optional<HttpReply> RefuseNickname(const std::string& nickname, const std::string& playerId);
    // A free "PlayerXXXXXX"; empty when none was found.
    std::string FreeNickname();
    // Whether the request's address may make another account now (429 otherwise).
    bool TakeAccountCreation(const HttpRequest& request);
    InputRules::WindowLimit m_accountLimit{0, 60};
    bool IsOnline(const std::string& playerId) const;
    // Tells the player's friends that their first channel opened or their last one closed.
    void PushPresence(const std::string& playerId, bool online);
    void PushProfileChange(const std::string& playerId);

    // The wallet (WalletRoutes.cpp): the payment page and its outcome, practice-money packs,
    // withdrawals and the card payout form with its gateway, promo codes and refunds.
public:
    // The key of the payout forms' MAC and the back end's own address, which the forms name;
    // set before the server serves.
    void SetWallet(std::string payoutKey, std::function<std::string()> ownAddress);
    // The pages outside "/v1/" (the payment page, the payout gateway); none for any other path.
    std::optional<HttpReply> AnswerPage(const HttpRequest& request);

private:
    struct WalletPack {
        std::string id;
        std::string name;
        std::string currency;
        std::string type;
        std::int64_t amountCents = 0;    // the price in real money
        std::int64_t practiceCents = 0;  // the practice money a pack gives
        double bonus = 0;
    };
    struct PromoCode {
        bool practice = false;
        std::int64_t amountCents = 0;
    };
    bool LoadWallet();
    HttpReply PaymentSessionUrl(const Call& call);
    HttpReply PaymentMethods(const Call& call);
    HttpReply BuyPack(const Call& call);
    HttpReply Withdraw(const Call& call);
    HttpReply KeepPayoutDetails(const Call& call);
    HttpReply RedeemCode(const Call& call);
    HttpReply PayoutData(const std::string& playerId);
    HttpReply PaymentPage(const HttpRequest& request, const std::string& sessionId,
                          const std::string& action);
    HttpReply PayoutGateway(const HttpRequest& request);
    // The player's current balances as "before" and "after" of a redemption read them.
    void WriteBalances(Engine::Json::Writer& w, const PlayerRecord& player) const;
    std::vector<WalletPack> m_deposits;                 // as the start-up file lists them
    std::map<std::string, WalletPack> m_practicePacks;  // by id
    std::map<std::string, PromoCode> m_promoCodes;      // by code, in capitals
    std::int64_t m_freeDepositLimitCents = 0;
    WalletStore m_wallet{m_db};
    std::string m_payoutKey;  // secret: never logged
    std::function<std::string()> m_ownAddress;

    // Recording (ReplayRoutes.cpp): the frame blocks, the backup notice and the uploads to storage.
public:
    // Where uploads are kept and "recording.json" may override the start-up file's; set before
    // the server serves.
    void SetRecording(std::filesystem::path dataFolder, RecordingLimits limits);
    // A PUT under the storage base address ("/cdn/games/..."); none for any other request.
    std::optional<HttpReply> AnswerStorage(const HttpRequest& request);

private:
    static bool IsReplayRoute(std::string_view route);
    HttpReply Replay(const Call& call);
    HttpReply ReplayBlockPost(const Call& call, const std::string& matchId);
    HttpReply ScreenRecording(const Call& call);
    // Whether the player played that match or that turn is its own.
    bool RecordsOf(const std::string& playerId, const std::string& matchOrTurnId);
    // The storage address of a player's video of a match ("" for a bot or no player).
    std::string MatchVideoAddress(const std::string& gameId, const std::string& matchId,
                                  const std::string& playerId) const;
    // The storage address of a turn's video ("" without a turn).
    std::string TurnVideoAddress(const std::string& gameId, const std::string& tournamentId,
                                 const std::string& turnId) const;
    // The opponent's own match of the same deal, whose video is the opponent's.
    std::string OpponentMatchId(const MatchRecord& match) const;
    // "recording.json" (the data folder's, else the start-up file): the player data's recording
    // switches, which join the player record.
    std::optional<std::string> RecordingSwitches() const;
    ReplayStore m_replays{m_db};
    std::optional<StorageFolder> m_storage;
    std::filesystem::path m_dataFolder;
    RecordingLimits m_recordingLimits;
};

}  // namespace BackEnd
