/*
 * Declares the static events of the platform, typed from std::function aliases, next to the static
 * trigger functions that callers use. EventFor turns a handler alias into the Engine::Event with
 * the same argument list, so alias, event and trigger have to agree on one signature. Data given
 * to a trigger reaches the subscribers as the event's arguments, and events without arguments only
 * say that something happened. One in-game flag is shared by matches, challenges and tournament
 * turns: four triggers set it and two clear it, so a start that is not followed by an end leaves
 * it set.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Code/Core/DataModelForward.h"
#include "Engine/Core/Event.h"

namespace Engine {
// A forward declaration is enough because the header only passes pointers to Sprite; a file that
// uses the picture itself needs the full type.
class Sprite;
}

namespace VEDErire {

namespace detail {
// Left undefined on purpose of the specialization below: a handler type that is not a
// std::function returning void has no EventOf to use and fails to compile at EventFor.
template <class Handler>
struct EventOf;
// Args is deduced with its references and const kept. BuyResult, for example, becomes
// Engine::Event<const std::string&, const std::map<std::string, std::string>&>, so its payload
// travels by reference.
template <class... Args>
struct EventOf<std::function<void(Args...)>> {
    using type = Engine::Event<Args...>;
};
}  // namespace detail

// The event whose subscribers have the signature of a handler type.
template <class Handler>
using EventFor = typename detail::EventOf<Handler>::type;

// The platform's static event hub: server answers, data updates and the match flow announce what
// happened here so that screens and services need no references to each other. Each trigger raises
// its event synchronously; the match and tournament-turn triggers also keep the manager's in-game
// flag, written before the raise so that subscribers already see it.
class EventsManager {
public:
    // All events and triggers are static, so an instance would hold nothing; deleting the
    // constructor turns an attempt to create one into a compile error.
    EventsManager() = delete;

    // Handler types of the events below.
    using ServerPlayerDataLoaded = std::function<void()>;
    using UserLogin = std::function<void()>;
    using UserRegister = std::function<void()>;
    using ServerCheckNickname = std::function<void()>;
    using PassChanged = std::function<void()>;
    using ForgotPass = std::function<void()>;
    using PackedUserLoaded = std::function<void(const PackedUserData& pd)>;
    using ProfileDataLoaded = std::function<void(const PlayerProfileData& pd)>;
    using ConfirmationSent = std::function<void()>;
    using ServerWalletDataLoaded = std::function<void()>;
    using RewardAvailable = std::function<void()>;
    using ServerBankDataLoaded = std::function<void()>;
    using Balance = std::function<void()>;
    using BuyResult = std::function<void(const std::string& html,
                                         const std::map<std::string, std::string>& headerDictionary)>;
    using BuyResultCC = std::function<void(const std::string& html)>;
    using TransactionFeed = std::function<void()>;
    using CardsAdquired = std::function<void(const std::vector<DepositPaymentCard>& cards)>;
    using DeletedCard = std::function<void()>;
    using DeletePayout = std::function<void()>;
    using LiveMatchStart = std::function<void(const std::string& betId)>;
    using MatchStart = std::function<void(const std::string& betId)>;
    // Null when the end of the match could not be read.
    using MatchEnds = std::function<void(const MatchEndData* matchEndData)>;
    using ChallengeStart = std::function<void(const std::string& betId)>;
    using ChallengeResponseSent = std::function<void(bool accepted)>;
    using VideoSent = std::function<void(const std::string& result)>;
    using ShopLoaded = std::function<void()>;
    using ShopItemBought = std::function<void()>;
    using NoNetwork = std::function<void()>;
    using HasNetwork = std::function<void()>;
    using WithdrawDataLoaded = std::function<void(const WithdrawData& withdrawData)>;
    using WithdrawDone = std::function<void()>;
    using WithdrawCreditCardDone = std::function<void(const std::string& withdrawData)>;
    using TournamentLoaded = std::function<void(const TournamentModeData& tData)>;
    using TournamentRegistered = std::function<void(const TournamentEndData& turn)>;
    using TournamentScore = std::function<void(const TournamentScoreData& scoreData)>;
    using TournamentTurnBegin = std::function<void()>;
    using TournamentTurnFinished = std::function<void()>;
    using FriendsList = std::function<void(const FriendsDataList& fList)>;
    using FriendsRequests = std::function<void(const FriendsDataList& fList)>;
    using FriendsRequestsSent = std::function<void(const FriendsDataList& fList)>;
    using FriendRequestSent = std::function<void(bool _success, const std::string& _friendId)>;
    using FriendResponseSent =
        std::function<void(bool _success, const std::string& _friendId, const std::string& _response)>;
    using FriendDeleted = std::function<void(bool _success, const std::string& _friendId)>;
    using FriendSearchResult = std::function<void(const FriendsDataList& fList)>;
    using GeoLocationAdquired = std::function<void()>;
    using URLCheck = std::function<void(const std::string& url, bool exist)>;
    using MessageSent = std::function<void(bool success)>;
    using MaskDrawn = std::function<void()>;
    using Unsuscribe = std::function<void()>;
    // Null when the picture did not load.
    using ImageLoaded = std::function<void(const std::string& url, Engine::Sprite* texture)>;
    using VideoPlaylist = std::function<void(const PromoVideosPlaylist& playlist)>;
    using VideoWatched = std::function<void()>;
    using LayoutAnimationPlay = std::function<void(bool active)>;
    using MatchEndSocketUpdates = std::function<void(bool isFromSocket)>;

    // Handler types of ZuvEvents.
    using GameStarted = std::function<void()>;
    using MatchAdquired = std::function<void(bool _found)>;
    using ZuvMode = std::function<void()>;
    using ZuvModeExit = std::function<void()>;
    using BeginVideoRecording = std::function<void()>;
    using EndVideoRecording = std::function<void()>;
    using BeginLiveVideoRecording = std::function<void()>;
    using EndLiveVideoRecording = std::function<void()>;
    using VideoPauseRecording = std::function<void()>;
    using VideoResumeRecording = std::function<void()>;
    using UpdateDataGameFromServer = std::function<void(float time, float points)>;

    // Session and player.
    static inline EventFor<ServerPlayerDataLoaded> OnPlayerDataLoaded;
    // Reuses the UserLogin alias, since login and logout both carry no arguments. Aliases with
    // equal signatures give the same event type, here Engine::Event<>, so the compiler does not
    // notice a handler attached to the wrong one of them.
    static inline EventFor<UserLogin> OnUserLoggedOut;
    static inline EventFor<UserLogin> OnUserLogged;
    static inline EventFor<UserRegister> OnUserRegistered;
    // Carries neither the nickname nor a flag, so a subscriber has to remember which name it asked
    // about.
    static inline EventFor<ServerCheckNickname> OnAvailableNickname;
    static inline EventFor<PassChanged> OnPassChanged;
    static inline EventFor<ForgotPass> OnForgotPassSent;
    // The event has static storage and outlives the screens. A subscriber whose handler captures
    // itself has to unsubscribe before it is destroyed.
    static inline EventFor<PackedUserLoaded> OnPackedUserLoaded;
    static inline EventFor<ProfileDataLoaded> OnProfileDataLoaded;
    static inline EventFor<ConfirmationSent> OnConfirmationSent;

    // Passes no data: a handler that needs the player's values has to read them from where they
    // are kept, so they must be in place before this is called.
    static void PlayerDataLoaded();
    static void UserLoggedOut();
    static void UserLogged();
    static void UserRegistered();
    static void NicknameIsAvailable();
    static void PassHasChanged();
    static void ForgotPassSent();
    // The profile is only borrowed for the duration of the raise. A handler that needs it after
    // returning has to keep a copy, not the reference.
    static void Trigger_PackedUserLoaded(const PackedUserData& pd);
    // Matches OnProfileDataLoaded, the one event here whose payload is a PlayerProfileData,
    // although the two names differ.
    static void Trigger_ProfileUserLoaded(const PlayerProfileData& pd);
    static void Trigger_ConfirmationSent();

    // Wallet, bank and payments.
    static inline EventFor<ServerWalletDataLoaded> OnWalletDataLoaded;
    static inline EventFor<RewardAvailable> OnDailyRewardAvailable;
    static inline EventFor<ServerBankDataLoaded> OnBankDataLoaded;
    // Announces the balance without its amount, so subscribers read the new figure elsewhere.
    static inline EventFor<Balance> OnBalanceLoaded;
    // The headers come as a std::map, which holds one value per name and iterates in key order;
    // repeated headers or their original order cannot be read from it.
    static inline EventFor<BuyResult> OnBuyTransactionCompleted;
    // Kept apart from OnBuyTransactionCompleted because this result has no headers. The two
    // signatures differ, so a handler of one cannot be attached to the other by mistake.
    static inline EventFor<BuyResultCC> OnBuyTransactionCompletedWithCreditCard;
    static inline EventFor<TransactionFeed> OnTrasactionsLoaded;
    // Delivers the whole list at once, and a vector may be empty, so a handler has to cope with
    // zero cards.
    static inline EventFor<CardsAdquired> OnCards;
    // Does not say which card went; a screen that shows the cards has to refresh its list, not
    // remove one row.
    static inline EventFor<DeletedCard> OnDeletedCard;
    static inline EventFor<DeletePayout> OnDeletePayout;

    static void WalletDataLoaded();
    static void DailyRewardAvailable();
    static void BankDataLoaded();
    // Raise this after the new balance is stored: handlers run inside the call and would otherwise
    // read the old one.
    static void BalanceUpdated();
    static void BuyTransactionCompleted(const std::string& html,
                                        const std::map<std::string, std::string>& headerDictionary);
    static void BuyTransactionCompletedWithCreditCard(const std::string& html);
    static void TransactionsLoaded();
    // Takes the complete list of cards in spite of the singular name.
    static void CardLoaded(const std::vector<DepositPaymentCard>& cards);
    static void Trigger_DeletedCard();
    static void Trigger_DeletePayout();

    // Matches and challenges.
    static inline EventFor<LiveMatchStart> OnStartLiveMatching;
    // Shares its signature with OnStartChallenge; only the event subscribed to tells a handler
    // whether betId belongs to a match or a challenge.
    static inline EventFor<MatchStart> OnStartMatching;
    // The payload is a pointer so that an unreadable end can still be announced. Handlers must
    // test it for null before reading it.
    static inline EventFor<MatchEnds> OnMatchFinished;
    static inline EventFor<ChallengeStart> OnStartChallenge;
    // Tells whether the challenge was accepted but not which one, so the subscriber has to know
    // the challenge from its own state.
    static inline EventFor<ChallengeResponseSent> OnChallengeResponseSent;
    static inline EventFor<VideoSent> OnVideoSent;

    // Sets the in-game flag; raises nothing (OnStartLiveMatching has no raiser).
    static void StartLiveMatching(const std::string& betId);
    // Sets the in-game flag, then raises.
    static void StartMatching(const std::string& betId);
    // Clears the in-game flag, then raises; matchEndData may be null.
    static void MatchEnd(const MatchEndData* matchEndData);
    // Sets the in-game flag, then raises.
    static void StartChallenge(const std::string& betId);
    static void Trigger_ChallengeResponseSent(bool accepted);
    static void VideoSentToServer(const std::string& result);

    // Shop and network.
    static inline EventFor<ShopLoaded> OnShopDataLoaded;
    static inline EventFor<ShopItemBought> OnShopItemBought;
    // Losing and regaining the network are two events without a flag, so a screen that follows the
    // connection subscribes to both.
    static inline EventFor<NoNetwork> OnNoNetwork;
    static inline EventFor<HasNetwork> OnNetwork;

    static void ShopDataLoaded();
    static void ShopItemBoughtEnds();
    static void Trigger_NoNetwork();
    static void Trigger_OnNetwork();

    // Withdrawals.
    static inline EventFor<WithdrawDataLoaded> OnWithdrawDataLoaded;
    static inline EventFor<WithdrawDone> OnWithdrawDone;
    // Its withdrawData is a plain string, unlike the WithdrawData record of OnWithdrawDataLoaded,
    // so the two handlers are not interchangeable.
    static inline EventFor<WithdrawCreditCardDone> OnWithdrawCreditCardDone;

    static void Trigger_WithdrawData(const WithdrawData& withdrawData);
    static void Trigger_WithdrawDone();
    static void Trigger_WithdrawCreditCardDone(const std::string& withdrawData);

    // Tournaments.
    static inline EventFor<TournamentLoaded> OnTournamentLoaded;
    // The payload is a TournamentEndData, not the TournamentModeData that OnTournamentLoaded
    // delivers.
    static inline EventFor<TournamentRegistered> OnTournamentRegistered;
    static inline EventFor<TournamentScore> OnTournamentScore;
    // Begin and finish carry no tournament id; a subscriber takes the tournament from its own
    // state.
    static inline EventFor<TournamentTurnBegin> OnTournamentTurnBegin;
    static inline EventFor<TournamentTurnFinished> OnTournamentTurnFinished;

    static void Trigger_TournamentLoaded(const TournamentModeData& tData);
    static void Trigger_TournamentRegistered(const TournamentEndData& turn);
    static void Trigger_TournamentScore(const TournamentScoreData& scoreData);
    // Sets the in-game flag, then raises.
    static void Trigger_TournamentTurnBegin();
    // Clears the in-game flag, then raises.
    static void Trigger_TournamentTurnFinished();

    // Friends.
    static inline EventFor<FriendsList> OnFriendsLoaded;
    // The four friend-list events share one signature, so attaching a handler to the wrong list
    // compiles and only shows up as the wrong friends on screen.
    static inline EventFor<FriendsRequests> OnFriendsRequestLoaded;
    static inline EventFor<FriendsRequestsSent> OnFriendsRequestSentLoaded;
    // Reports the outcome for a single friend, while OnFriendsRequestSentLoaded delivers the list
    // of requests already sent. Handlers must check _success before treating the request as made.
    static inline EventFor<FriendRequestSent> OnFriendRequestSent;
    static inline EventFor<FriendResponseSent> OnFriendResponseSent;
    static inline EventFor<FriendDeleted> OnFriendDeleted;
    static inline EventFor<FriendSearchResult> OnFriendSearchResultLoaded;

    static void Trigger_FriendListLoaded(const FriendsDataList& fList);
    // Takes the list of requests, not a single one.
    static void Trigger_FriendRequest(const FriendsDataList& fList);
    // The sent requests arrived (OnFriendsRequestSentLoaded).
    static void Trigger_FriendRequestSent(const FriendsDataList& fList);
    // One request was answered (OnFriendRequestSent).
    static void Trigger_FriendRequestSent(bool _success, const std::string& _friendId);
    // Both the friend and the response are passed back, so a handler can update the right entry
    // without remembering what was answered.
    static void Trigger_FriendResponseSent(bool _success, const std::string& _friendId,
                                           const std::string& _response);
    static void Trigger_FriendDeleted(bool _success, const std::string& _friendId);
    static void Trigger_FriendSearchResult(const FriendsDataList& fList);

    // Services and the platform UI.
    static inline EventFor<GeoLocationAdquired> OnGeoLocated;
    // All address checks report through this one event, so a subscriber compares url with the one
    // it asked for and ignores the others.
    static inline EventFor<URLCheck> OnURLCheck;
    static inline EventFor<MessageSent> OnMessageSent;
    static inline EventFor<MaskDrawn> OnMaskDrawn;
    static inline EventFor<Unsuscribe> OnUnSubscribe;
    // Shared by all pictures: a handler first matches url, then tests texture for null before
    // using it.
    static inline EventFor<ImageLoaded> OnImageLoaded;
    static inline EventFor<VideoPlaylist> OnVideoPlaylist;
    static inline EventFor<VideoWatched> OnVideoWatched;
    static inline EventFor<LayoutAnimationPlay> OnLayoutAnimationPlay;
    static inline EventFor<MatchEndSocketUpdates> OnMatchSockedReceived;

    static void GeoLocated();
    // Raised for missing addresses too, with exist false; the call itself does not mean that the
    // address was found.
    static void ResultCheckUrl(const std::string& url, bool exist);
    static void SupportMessageSent(bool success);
    static void MaskIsDrawn();
    static void Trigger_Unsuscribe();
    static void Trigger_OnImageLoaded(const std::string& url, Engine::Sprite* texture);
    static void Trigger_VideoPlaylist(const PromoVideosPlaylist& playlist);
    static void Trigger_VideoWatched();
    static void Trigger_LayoutAnimationPlay(bool active);
    // Goes with OnMatchSockedReceived, the one event of the MatchEndSocketUpdates type; it takes
    // no match data and is separate from MatchEnd, which clears the in-game flag.
    static void MatchEndSocketUpdate(bool isFromSocket);
};

}  // namespace VEDErire
