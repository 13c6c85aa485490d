/*
 * Turns plain static calls into raises of the matching events, so the code that learns of
 * something needs no knowledge of who listens. Payloads are passed straight on, without checks or
 * storage, so a part that subscribes late gets no replay from here. The methods that start or end
 * play also write the manager's in-game flag through SetInGame, before any raise they make. That
 * flag is the only state this code changes itself.
 */
#include "Code/Core/EventsManager.h"

#include "Code/Core/ZUVManager.h"

namespace VEDErire {

namespace {

// Written before the raise so that subscribers read the new value; before the manager exists
// there is no flag to keep.
void SetInGame(bool inGame) {
    // Without a manager only the write is skipped; the calling method still goes on to raise its
    // event.
    if (ZUVManager* manager = ZUVManager::Instance()) manager->isZuvGame = inGame;
}

}  // namespace

void EventsManager::PlayerDataLoaded() {
    OnPlayerDataLoaded.Invoke();
}
void EventsManager::UserLoggedOut() {
    OnUserLoggedOut.Invoke();
}
void EventsManager::UserLogged() {
    OnUserLogged.Invoke();
}
void EventsManager::UserRegistered() {
    OnUserRegistered.Invoke();
}
void EventsManager::NicknameIsAvailable() {
    OnAvailableNickname.Invoke();
}
void EventsManager::PassHasChanged() {
    OnPassChanged.Invoke();
}
void EventsManager::ForgotPassSent() {
    OnForgotPassSent.Invoke();
}
// The record is handed on by const reference and no copy is kept here, so a subscriber that needs
// it later has to keep its own.
void EventsManager::Trigger_PackedUserLoaded(const PackedUserData& pd) {
    OnPackedUserLoaded.Invoke(pd);
}
void EventsManager::Trigger_ProfileUserLoaded(const PlayerProfileData& pd) {
    OnProfileDataLoaded.Invoke(pd);
}
void EventsManager::Trigger_ConfirmationSent() {
    OnConfirmationSent.Invoke();
}

void EventsManager::WalletDataLoaded() {
    OnWalletDataLoaded.Invoke();
}
void EventsManager::DailyRewardAvailable() {
    OnDailyRewardAvailable.Invoke();
}
void EventsManager::BankDataLoaded() {
    OnBankDataLoaded.Invoke();
}
void EventsManager::BalanceUpdated() {
    OnBalanceLoaded.Invoke();
}
// Carries the page together with its headers, as both are needed by subscribers of this event; the
// credit card variant below raises a separate event with the page alone.
void EventsManager::BuyTransactionCompleted(const std::string& html,
                                            const std::map<std::string, std::string>& headerDictionary) {
    OnBuyTransactionCompleted.Invoke(html, headerDictionary);
}
void EventsManager::BuyTransactionCompletedWithCreditCard(const std::string& html) {
    OnBuyTransactionCompletedWithCreditCard.Invoke(html);
}
void EventsManager::TransactionsLoaded() {
    OnTrasactionsLoaded.Invoke();
}
// The list is passed on whole, an empty one included, so subscribers also hear when there are no
// cards.
void EventsManager::CardLoaded(const std::vector<DepositPaymentCard>& cards) {
    OnCards.Invoke(cards);
}
void EventsManager::Trigger_DeletedCard() {
    OnDeletedCard.Invoke();
}
void EventsManager::Trigger_DeletePayout() {
    OnDeletePayout.Invoke();
}

// Only sets the in-game flag. Unlike StartMatching it raises no event, so OnStartMatching
// subscribers do not hear of a live match.
void EventsManager::StartLiveMatching(const std::string& /*betId*/) {
    SetInGame(true);
}
void EventsManager::StartMatching(const std::string& betId) {
    SetInGame(true);
    OnStartMatching.Invoke(betId);
}
// The flag is cleared first, so subscribers already see the player out of the game. It is a plain
// bool and not a count: StartMatching, then StartChallenge, then one MatchEnd leaves it false. A
// null matchEndData is passed on as it is, so subscribers must test the pointer.
void EventsManager::MatchEnd(const MatchEndData* matchEndData) {
    SetInGame(false);
    OnMatchFinished.Invoke(matchEndData);
}
// Shares the in-game flag with StartMatching but raises its own event, so subscribers can tell a
// challenge from an ordinary match.
void EventsManager::StartChallenge(const std::string& betId) {
    SetInGame(true);
    OnStartChallenge.Invoke(betId);
}
// Raised for a refusal as well as for an acceptance, and the in-game flag stays as it was;
// StartChallenge is what sets it.
void EventsManager::Trigger_ChallengeResponseSent(bool accepted) {
    OnChallengeResponseSent.Invoke(accepted);
}
void EventsManager::VideoSentToServer(const std::string& result) {
    OnVideoSent.Invoke(result);
}

void EventsManager::ShopDataLoaded() {
    OnShopDataLoaded.Invoke();
}
void EventsManager::ShopItemBoughtEnds() {
    OnShopItemBought.Invoke();
}
// Raises the notice each time it is called, with no comparison to an earlier state; repeated calls
// give repeated notices. The same holds for Trigger_OnNetwork.
void EventsManager::Trigger_NoNetwork() {
    OnNoNetwork.Invoke();
}
void EventsManager::Trigger_OnNetwork() {
    OnNetwork.Invoke();
}

void EventsManager::Trigger_WithdrawData(const WithdrawData& withdrawData) {
    OnWithdrawDataLoaded.Invoke(withdrawData);
}
void EventsManager::Trigger_WithdrawDone() {
    OnWithdrawDone.Invoke();
}
void EventsManager::Trigger_WithdrawCreditCardDone(const std::string& withdrawData) {
    OnWithdrawCreditCardDone.Invoke(withdrawData);
}

void EventsManager::Trigger_TournamentLoaded(const TournamentModeData& tData) {
    OnTournamentLoaded.Invoke(tData);
}
// Registering does not count as play: the in-game flag changes only when the turn begins.
void EventsManager::Trigger_TournamentRegistered(const TournamentEndData& turn) {
    OnTournamentRegistered.Invoke(turn);
}
void EventsManager::Trigger_TournamentScore(const TournamentScoreData& scoreData) {
    OnTournamentScore.Invoke(scoreData);
}
// Pairs with Trigger_TournamentTurnFinished. A begin without its finish leaves the in-game flag
// set until some other end of play clears it.
void EventsManager::Trigger_TournamentTurnBegin() {
    SetInGame(true);
    OnTournamentTurnBegin.Invoke();
}
void EventsManager::Trigger_TournamentTurnFinished() {
    SetInGame(false);
    OnTournamentTurnFinished.Invoke();
}

void EventsManager::Trigger_FriendListLoaded(const FriendsDataList& fList) {
    OnFriendsLoaded.Invoke(fList);
}
void EventsManager::Trigger_FriendRequest(const FriendsDataList& fList) {
    OnFriendsRequestLoaded.Invoke(fList);
}
// This overload carries the list of sent requests. The one below carries the outcome of a single
// request and raises a different event, so the argument types decide which subscribers are
// reached.
void EventsManager::Trigger_FriendRequestSent(const FriendsDataList& fList) {
    OnFriendsRequestSentLoaded.Invoke(fList);
}
void EventsManager::Trigger_FriendRequestSent(bool _success, const std::string& _friendId) {
    OnFriendRequestSent.Invoke(_success, _friendId);
}
// The friend id and the response travel with the outcome, so a subscriber can tell which request a
// failure belongs to.
void EventsManager::Trigger_FriendResponseSent(bool _success, const std::string& _friendId,
                                               const std::string& _response) {
    OnFriendResponseSent.Invoke(_success, _friendId, _response);
}
void EventsManager::Trigger_FriendDeleted(bool _success, const std::string& _friendId) {
    OnFriendDeleted.Invoke(_success, _friendId);
}
void EventsManager::Trigger_FriendSearchResult(const FriendsDataList& fList) {
    OnFriendSearchResultLoaded.Invoke(fList);
}

void EventsManager::GeoLocated() {
    OnGeoLocated.Invoke();
}
// The address is returned with the result, so that subscribers with several checks under way can
// match the answer to its question.
void EventsManager::ResultCheckUrl(const std::string& url, bool exist) {
    OnURLCheck.Invoke(url, exist);
}
void EventsManager::SupportMessageSent(bool success) {
    OnMessageSent.Invoke(success);
}
void EventsManager::MaskIsDrawn() {
    OnMaskDrawn.Invoke();
}
void EventsManager::Trigger_Unsuscribe() {
    OnUnSubscribe.Invoke();
}
// The sprite pointer is passed on untested and is neither kept nor released here; the url tells
// subscribers which image it belongs to.
void EventsManager::Trigger_OnImageLoaded(const std::string& url, Engine::Sprite* texture) {
    OnImageLoaded.Invoke(url, texture);
}
void EventsManager::Trigger_VideoPlaylist(const PromoVideosPlaylist& playlist) {
    OnVideoPlaylist.Invoke(playlist);
}
void EventsManager::Trigger_VideoWatched() {
    OnVideoWatched.Invoke();
}
void EventsManager::Trigger_LayoutAnimationPlay(bool active) {
    OnLayoutAnimationPlay.Invoke(active);
}
// Tells only where the update came from. The in-game flag is left alone, since MatchEnd is what
// clears it.
void EventsManager::MatchEndSocketUpdate(bool isFromSocket) {
    OnMatchSockedReceived.Invoke(isFromSocket);
}

}  // namespace VEDErire
