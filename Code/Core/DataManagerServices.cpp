// The data manager's offer flags, wallet helpers, levels and leagues, and its one-line forwards to
// the wallet, reward, league and service endpoints.
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/LeagueRecords.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ServerDataManager.h"

namespace VEDErire {
namespace {

// Before Init there is no server client: the request is not sent.
template <class Family>
Family* Or(Family* family, const char* operation) {
    // Passes the pointer through unchanged, so a forward can test and use it in one if statement.
    // Null covers both a missing _serverManager and an accessor that returned null; the operation
    // text serves only the warning and should match the public method's name for the log to lead
    // back to it.
    if (!family)
        Log::Show(std::string("DataManager: no server client yet; not sent: ") + operation,
                  Log::LogType::WARNING);
    return family;
}

}  // namespace

// ---------------------------------------------------------------- offers

void DataManager::SetOfferViewed(const std::string& type) {
    // An untyped offer does not exist, so it never matches.
    if (type.empty()) return;
    // A reference, so the flags land in _popupOffers itself. The checks are independent, not an
    // else chain: if the starter pack and two claimable offers share the type, all three are
    // marked displayed.
    Offers& offers = _popupOffers.offers;
    if (offers.depositPlan.type == type) offers.depositPlan.displayed = true;
    if (offers.depositRoulette.type == type) offers.depositRoulette.displayed = true;
    if (offers.starterPack.type == type) offers.starterPack.displayed = true;
    for (ClaimableOffers& offer : _popupOffers.claimableOffers)
        if (offer.type == type) offer.displayed = true;
}

// Works on the claimable list alone; the three fixed offers that SetOfferViewed also covers are
// not touched. The loop does not stop at the first match, so entries with the same type are
// claimed together, and a type that matches none changes nothing.
void DataManager::SetOfferClaimed(const std::string& type) {
    for (ClaimableOffers& offer : _popupOffers.claimableOffers)
        if (offer.type == type) offer.claimed = true;
}

// ---------------------------------------------------------------- wallet

void DataManager::SetSpecialOffer(const WalletData::Payments* offer) {
    if (!offer) return;
    // front() on an empty vector is undefined behaviour, so one slot is made first. Otherwise the
    // first entry is replaced and the rest keep their places: three offers stay three, with only
    // index 0 new.
    if (_walletData.offers.empty()) _walletData.offers.resize(1);
    _walletData.offers.front() = *offer;
    // Raised after the write, so a listener that reads the wallet data finds the new offer.
    EventsManager::WalletDataLoaded();
}

TransactionDataFiltered DataManager::GetTransactionsFiltered(TransactionData::Type type) const {
    return TransactionDataFiltered(transactions.transactions, type);
}

bool DataManager::GetDepositDone() {
    return GetPlayerData().depositDone;
}

void DataManager::SetDepositDone() {
    PlayerData& player = GetPlayerData();
    // The old value is tested before it is overwritten below, so the unlock event goes out only on
    // the change from false to true. If analytics is missing at that moment the event is skipped,
    // and later calls do not send it while the flag stays set.
    if (!player.depositDone) {
        if (AnalyticsConnector* analytics = _zuvManager ? _zuvManager->analytics() : nullptr)
            analytics->SendEngagementEventWithProperty("LeaguesScreen", "unlock", "Money", false, false);
    }
    player.depositDone = true;
    // Stands outside the first-time check, so it runs on each call until the no-deposit tutorial
    // counts as seen. The real league tutorial is then set to unseen and the fake one to seen,
    // even on a repeated call.
    if (!localDataManager->GetLeagueNotDepositTutorialHasBeenSeen()) {
        localDataManager->SetLeagueRealTutorialHasBeenSeen(false, true);
        localDataManager->SetLeagueFakeTutorialHasBeenSeen(true, true);
    }
}

void DataManager::UpdateFriendCode(const ServerBankCallsJson::RedeemCodeDataResult& result) {
    // One pair of subscriptions, however many codes are redeemed.
    DeletingUserFriendCode();
    // Must follow the clean-up call, which resets this same field; storing first would lose the
    // new code. For the same reason result must not refer to the stored code itself, since the
    // reset would destroy it before this copy.
    m_friendCodeBonushCash = result;
    // A login or a logout ends the code's life, whichever comes first. The ids are kept because
    // they are the handles for removal, and the lambdas hold a bare this, so the subscriptions
    // must not outlive this object.
    m_friendCodeLoggedOutId = EventsManager::OnUserLoggedOut.Add([this] { DeletingUserFriendCode(); });
    m_friendCodeLoggedId = EventsManager::OnUserLogged.Add([this] { DeletingUserFriendCode(); });
}

// An id of 0 means not subscribed, so a second call, or one before a code was redeemed, removes
// nothing and only resets empty fields. It serves both as the event handler and as the first step
// of UpdateFriendCode.
void DataManager::DeletingUserFriendCode() {
    if (m_friendCodeLoggedOutId) EventsManager::OnUserLoggedOut.Remove(m_friendCodeLoggedOutId);
    if (m_friendCodeLoggedId) EventsManager::OnUserLogged.Remove(m_friendCodeLoggedId);
    m_friendCodeLoggedOutId = 0;
    m_friendCodeLoggedId = 0;
    m_friendCodeBonushCash.reset();
}

// ---------------------------------------------------------------- levels and missions

int32_t DataManager::IsNewLevelReached() const {
    const int32_t stored = localDataManager->GetCurrentLevel();
    // A stored level of -1 gives no level to compare with, so nothing is reported as new.
    if (stored == -1) return -1;
    const int32_t computed = CalculateCurrentLevel();
    // Returns the level itself, not a yes or no, with -1 for nothing new. Stored 3 and computed 5
    // give 5; stored 3 and computed 3 give -1. The stored level is not updated here, so a caller
    // that asks again before it is saved gets the same level again.
    return computed > stored ? computed : -1;
}

bool DataManager::ReachedMatchesAmountToShowRegisterReward() const {
    if (!_playerStats) return false;
    // Without a loaded configuration the default member value of ConfigAppData is used, so no
    // second copy of the number is kept here.
    const int32_t needed = m_configAppData ? m_configAppData->numMatchesRegistrationReward
                                           : ConfigAppData{}.numMatchesRegistrationReward;
    // Equality, not at least: with a threshold of 3, the result is true at 3 matches and false at
    // 2 and at 4. A player with a refresh token gets false at any count.
    return _playerStats->nAllMatchesPlayed == needed && !hasRefreshToken();
}

void DataManager::SetMissionOfferClaimed() {
    GetPlayerData().missions.showOfferBullet = true;
}

// ---------------------------------------------------------------- leagues

void DataManager::InitRanking() {
    // try_emplace adds an entry only where the key is missing, so calling this again keeps
    // rankings already loaded along with their dirty flags.
    for (RankingData::Type type : {RankingData::Type::REAL, RankingData::Type::FAKE})
        ranking.try_emplace(type);
}

void DataManager::SetRankingDirty() {
    // Marks the entries that exist and creates none, so on an empty map this has no effect.
    for (auto& [type, data] : ranking) data.isDirty = true;
}

// ---------------------------------------------------------------- forwards

void DataManager::GetPaymentProvider(ServerBankCalls::TextCallback callback) {
    // The pattern of the forwards below: the ternary keeps a null _serverManager from being
    // dereferenced, Or logs the null, and the callback is moved only when the request goes out. If
    // it is not sent, the callback is not called and the warning is the only sign;
    // GetTransactionsHistory is the one exception.
    if (auto* calls = Or(_serverManager ? _serverManager->bankCalls() : nullptr, "GetPaymentProvider"))
        calls->GetPaymentProvider(std::move(callback));
}

void DataManager::GetPaymentProviders(ServerBankCalls::ProvidersCallback callback) {
    if (auto* calls = Or(_serverManager ? _serverManager->bankCalls() : nullptr, "GetPaymentProviders"))
        calls->GetPaymentProviders(std::move(callback));
}

void DataManager::BeginBuyTransaction(float amount, const std::string& currency, const std::string& paymentId,
                                      ServerBankCalls::PayPalCallback callback) {
    if (auto* calls = Or(_serverManager ? _serverManager->bankCalls() : nullptr, "BeginBuyTransaction"))
        calls->BeginBuyTransaction(amount, currency, paymentId, std::move(callback));
}

void DataManager::BeginBuyTransactionWithCreditCard(ServerBankCalls::CreditCardCallback callback,
                                                    float amount, const std::string& currency,
                                                    const std::string& alias, const std::string& paymentId) {
    // The callback comes first and alias stands before paymentId. Both are strings, so swapping
    // them would still compile and send the wrong values; the wallet purchase below puts paymentId
    // first instead.
    if (auto* calls =
            Or(_serverManager ? _serverManager->bankCalls() : nullptr, "BeginBuyTransactionWithCreditCard"))
        calls->BeginBuyTranasctionWithCreditCard(std::move(callback), amount, currency, alias, paymentId);
}

void DataManager::BeginBuyTransactionWithWallet(const std::string& paymentId, const std::string& method,
                                                const std::string& orderId,
                                                ServerBankCalls::WalletResultCallback callback) {
    if (auto* calls =
            Or(_serverManager ? _serverManager->bankCalls() : nullptr, "BeginBuyTransactionWithWallet"))
        calls->BeginBuyTransactionWallet(paymentId, method, orderId, std::move(callback));
}

void DataManager::BeginBuyTransactionWithApplePay(const std::string& paymentId,
                                                  const std::string& DS_XPAYDATA,
                                                  const std::string& DS_XPAYTYPE,
                                                  const std::string& DS_XPAYORIGEN,
                                                  ServerBankCalls::WalletResultCallback callback) {
    // The three DS_ values go on unchanged and in the order received. All four leading arguments
    // are strings, so the compiler would not notice a swap.
    if (auto* calls =
            Or(_serverManager ? _serverManager->bankCalls() : nullptr, "BeginBuyTransactionWithApplePay"))
        calls->BeginBuyTransactionApplePay(paymentId, DS_XPAYDATA, DS_XPAYTYPE, DS_XPAYORIGEN,
                                           std::move(callback));
}

void DataManager::SendBraintreeTransaction(const std::string& nonce, const std::string& deviceData,
                                           const std::string& paymentId, const std::string& type,
                                           float amount, ServerBankCalls::OutcomeCallback callback) {
    if (auto* calls = Or(_serverManager ? _serverManager->bankCalls() : nullptr, "SendBraintreeTransaction"))
        calls->SendBraintreeTransaction(nonce, deviceData, paymentId, type, amount, std::move(callback));
}

void DataManager::GetBraintreeToken(ServerBankCalls::BraintreeTokenCallback callback) {
    if (auto* calls = Or(_serverManager ? _serverManager->bankCalls() : nullptr, "GetBraintreeToken"))
        calls->GetBraintreeToken(std::move(callback));
}

void DataManager::SendPaymentWebview(float amount, const std::string& promoId, const std::string& paymentId,
                                     ServerBankCalls::WebviewCallback callback, const std::string& provider) {
    // The redeemed friend code travels with the payment, and an empty string takes its place when
    // none is stored. The code is read, not consumed, so further payments carry it too until
    // DeletingUserFriendCode clears it.
    if (auto* calls = Or(_serverManager ? _serverManager->bankCalls() : nullptr, "SendPaymentWebview"))
        calls->SendPaymentWebview(amount,
                                  m_friendCodeBonushCash ? m_friendCodeBonushCash->code : std::string(),
                                  promoId, paymentId, std::move(callback), provider);
}

void DataManager::SendApplePayNativePayment(ServerBankCalls::NativeApplePayParameters parameters,
                                            const std::string& applePayTokenData,
                                            ServerBankCalls::TextCallback result) {
    if (auto* calls = Or(_serverManager ? _serverManager->bankCalls() : nullptr, "SendApplePayNativePayment"))
        calls->SendApplePayNativePayment(std::move(parameters), applePayTokenData, std::move(result));
}

void DataManager::GetApplePayPaymentData(ServerBankCalls::ApplePayInfoCallback callback,
                                         const ServerBankCalls::ApplePayPaymentSelected& paymentSelected) {
    if (auto* calls = Or(_serverManager ? _serverManager->bankCalls() : nullptr, "GetApplePayPaymentData"))
        calls->GetApplePayPaymentData(std::move(callback), paymentSelected);
}

void DataManager::GetPaymentId(float amount, const std::string& currency,
                               ServerBankCalls::PaymentCallback callback) {
    if (auto* calls = Or(_serverManager ? _serverManager->bankCalls() : nullptr, "GetPaymentId"))
        calls->GetPaymentId(amount, currency, std::move(callback));
}

void DataManager::BuyGG(const WalletData::Payments& payment, ServerBankCalls::OutcomeCallback callback) {
    if (auto* calls = Or(_serverManager ? _serverManager->bankCalls() : nullptr, "BuyGG"))
        calls->BeginBuyGG(payment, std::move(callback));
}

void DataManager::BeginBonusOffersDate(const std::string& startDate, const std::string& paymentId,
                                       const std::string& offerType,
                                       ServerBankCalls::OfferCallback callback) {
    if (auto* calls = Or(_serverManager ? _serverManager->bankCalls() : nullptr, "BeginBonusOffersDate"))
        calls->BeginOfferBonus(startDate, paymentId, offerType, std::move(callback));
}

void DataManager::UpdateOffersFromServer() {
    // There is no callback, so the caller learns nothing from this method about when or whether
    // the offers arrive. Code that needs them should not count on them being there when it
    // returns.
    if (auto* calls = Or(_serverManager ? _serverManager->bankCalls() : nullptr, "UpdateOffersFromServer"))
        calls->GetOffersFromServer();
}

void DataManager::RedeemBonusCashCode(const std::string& code, ServerBankCalls::RedeemCallback callback) {
    // Only sends the code. Keeping a redeemed code for later payments is done by UpdateFriendCode,
    // which this method does not call.
    if (auto* calls = Or(_serverManager ? _serverManager->bankCalls() : nullptr, "RedeemBonusCashCode"))
        calls->RedeemCode(code, std::move(callback));
}

void DataManager::GetTransactionsHistory(TransactionData::Type type, std::function<void(bool)> finished) {
    // This forward reports failure itself: with no bank calls object, finished gets false, so a
    // caller waiting on the history is released. The test on finished is needed because calling an
    // empty std::function throws std::bad_function_call.
    if (auto* calls = Or(_serverManager ? _serverManager->bankCalls() : nullptr, "GetTransactionsHistory"))
        calls->GetTransactionHistory(type, std::move(finished));
    else if (finished)
        finished(false);
}

void DataManager::GetRefundsHistory(ServerBankCalls::RefundsCallback callback) {
    if (auto* calls = Or(_serverManager ? _serverManager->bankCalls() : nullptr, "GetRefundsHistory"))
        calls->GetRefundsHistory(std::move(callback));
}

void DataManager::SendWithDraw(float amount, const std::string& currency,
                               const PlayerPayoutData& payoutData) {
    // There is no outcome callback, so a withdrawal that was not sent shows up only as the warning
    // from Or.
    if (auto* calls = Or(_serverManager ? _serverManager->bankCalls() : nullptr, "SendWithDraw"))
        calls->SendWithDraw(amount, currency, payoutData);
}

void DataManager::SendWithdrawCreditCard(float amount, const std::string& currency) {
    if (auto* calls = Or(_serverManager ? _serverManager->bankCalls() : nullptr, "SendWithdrawCreditCard"))
        calls->SendWithdrawCreditCard(amount, currency);
}

void DataManager::UpdatePayoutData(const PlayerPayoutData& payoutData,
                                   ServerBankCalls::SuccessCallback callback) {
    if (auto* calls = Or(_serverManager ? _serverManager->bankCalls() : nullptr, "UpdatePayoutData"))
        calls->UpdatePayoutData(payoutData, std::move(callback));
}

void DataManager::DeletePayout(const std::string& id, const std::string& route,
                               ServerBankCalls::OutcomeCallback callback) {
    // id comes before route, and both are strings, so a swap would compile. The target is the
    // plural DeletePayouts, though one id is passed.
    if (auto* calls = Or(_serverManager ? _serverManager->bankCalls() : nullptr, "DeletePayout"))
        calls->DeletePayouts(id, route, std::move(callback));
}

void DataManager::DeleteBankCard(const std::string& alias) {
    if (auto* calls = Or(_serverManager ? _serverManager->bankCalls() : nullptr, "DeleteBankCard"))
        calls->DeleteCard(alias);
}

void DataManager::UpdateBonusData() {
    if (auto* calls = Or(_serverManager ? _serverManager->bankCalls() : nullptr, "UpdateBonusData"))
        calls->UpdateBonusData();
}

void DataManager::ManageSeasonPass(const std::string& action,
                                   ServerPlayerCalls::SeasonPassCallback callback) {
    // action is passed as it stands, so an unknown action is not caught here.
    if (auto* calls = Or(_serverManager ? _serverManager->playerCalls() : nullptr, "ManageSeasonPass"))
        calls->ManageSeasonPass(action, std::move(callback));
}

void DataManager::SendClaimOfferReward(const std::string& popupOfferId, const std::string& type,
                                       std::function<void(bool)> callback) {
    // Sending the claim does not change the local claimed flag. SetOfferClaimed does that, as a
    // separate call.
    if (auto* calls = Or(_serverManager ? _serverManager->playerCalls() : nullptr, "SendClaimOfferReward"))
        calls->SendClaimOfferReward(popupOfferId, type, std::move(callback));
}

void DataManager::GetLoyaltyProgramData(ServerLoyaltyCalls::LoyaltyCallback callback,
                                        bool ignoreRouletteManuallyClosed,
                                        ServerLoyaltyCalls::AllowClaimCallback callbackAllowClaim) {
    // Two separate callbacks are moved in, and with no loyalty calls object neither is called. The
    // flag sits between them, so keep the argument order when changing the signature.
    if (auto* calls =
            Or(_serverManager ? _serverManager->ServerLoyaltyCalls() : nullptr, "GetLoyaltyProgramData"))
        calls->GetLoyaltyProgramData(std::move(callback), ignoreRouletteManuallyClosed,
                                     std::move(callbackAllowClaim));
}

void DataManager::SendClaimReward(ServerLoyaltyCalls::ClaimCallback callback, bool isRoulette,
                                  const ServerLoyaltyCalls::RouletteData& rouletteData) {
    if (auto* calls = Or(_serverManager ? _serverManager->ServerLoyaltyCalls() : nullptr, "SendClaimReward"))
        calls->SendClaimReward(std::move(callback), isRoulette, rouletteData);
}

void DataManager::SendClaimLevelReward(const RewardData& rewardData,
                                       ServerLoyaltyCalls::AmountCallback callback,
                                       ServerLoyaltyCalls::OfferCallback callbackOffer) {
    // Forwards to ClaimReward, a different target from the one SendClaimReward uses, despite the
    // close names. It takes one callback for an amount and one for an offer; which of them runs is
    // decided by the loyalty calls.
    if (auto* calls =
            Or(_serverManager ? _serverManager->ServerLoyaltyCalls() : nullptr, "SendClaimLevelReward"))
        calls->ClaimReward(rewardData, std::move(callback), std::move(callbackOffer));
}

void DataManager::SendClaimAchievement(ServerLoyaltyCalls::BoolCallback callback, const std::string& betId) {
    // The argument order is turned round: callback first here, betId first in the target.
    if (auto* calls =
            Or(_serverManager ? _serverManager->ServerLoyaltyCalls() : nullptr, "SendClaimAchievement"))
        calls->SendClaimAchievement(betId, std::move(callback));
}

void DataManager::SendRefuseReward(ServerLoyaltyCalls::BoolCallback callback) {
    if (auto* calls = Or(_serverManager ? _serverManager->ServerLoyaltyCalls() : nullptr, "SendRefuseReward"))
        calls->SendRefuseReward(std::move(callback));
}

void DataManager::SendClaimNoRegisteredUser(const UnregisteredClaimData& claimData,
                                            ServerLoyaltyCalls::BoolCallback callback) {
    if (auto* calls =
            Or(_serverManager ? _serverManager->ServerLoyaltyCalls() : nullptr, "SendClaimNoRegisteredUser"))
        calls->SendClaimNoRegisteredUser(claimData, std::move(callback));
}

void DataManager::GetPrizesSectionData(ServerLoyaltyCalls::PrizesCallback callback) {
    if (auto* calls =
            Or(_serverManager ? _serverManager->ServerLoyaltyCalls() : nullptr, "GetPrizesSectionData"))
        calls->GetPrizesSectionData(std::move(callback));
}

void DataManager::SendBuyPrizeBySpins(const std::string& prizeId, ServerLoyaltyCalls::BuyCallback callback,
                                      const std::optional<ShippingInfo>& shippingInfo) {
    // shippingInfo is optional and goes on as given; an empty optional is not rejected or filled
    // in here.
    if (auto* calls =
            Or(_serverManager ? _serverManager->ServerLoyaltyCalls() : nullptr, "SendBuyPrizeBySpins"))
        calls->SendBuyPrizeBySpins(prizeId, std::move(callback), shippingInfo);
}

void DataManager::UpdatePrize(const std::string& prizeCode,
                              std::function<void(bool, float, float)> callback) {
    // A prize request that goes through playerCalls, unlike the loyalty prize requests above, so
    // trace it there.
    if (auto* calls = Or(_serverManager ? _serverManager->playerCalls() : nullptr, "UpdatePrize"))
        calls->UpdatePrize(prizeCode, std::move(callback));
}

void DataManager::GetMissions() {
    if (auto* calls = Or(_serverManager ? _serverManager->miscellaneusCalls() : nullptr, "GetMissions"))
        calls->GetMissions();
}

void DataManager::GetVideoAds(ServerMiscCalls::VideoAdListCallback callback) {
    if (auto* calls = Or(_serverManager ? _serverManager->miscellaneusCalls() : nullptr, "GetVideoAds"))
        calls->GetVideoAds(std::move(callback));
}

void DataManager::SetVideoAdAsWached(ServerMiscCalls::VideoWatchedCallback callback) {
    // The public name is spelled Wached and the log text matches it, while the target is spelled
    // Watched. A search of the log needs the first spelling, and a rename has to change the text
    // with it.
    if (auto* calls =
            Or(_serverManager ? _serverManager->miscellaneusCalls() : nullptr, "SetVideoAdAsWached"))
        calls->SetVideoAdAsWatched(std::move(callback));
}

void DataManager::SetVideoListAdAsWached(ServerMiscCalls::VideoAdListCallback callback,
                                         const std::string& id) {
    // Unlike the single-ad version, this one names the ad by id and takes the same callback type
    // as GetVideoAds, so one handler can serve the list in both cases.
    if (auto* calls =
            Or(_serverManager ? _serverManager->miscellaneusCalls() : nullptr, "SetVideoListAdAsWached"))
        calls->SetVideoListAdAsWatched(std::move(callback), id);
}

void DataManager::SetDataAboutVideos(const std::string& videoData) {
    // Despite the Set in the name, nothing is stored here: videoData goes straight to the server
    // call.
    if (auto* calls =
            Or(_serverManager ? _serverManager->miscellaneusCalls() : nullptr, "SetDataAboutVideos"))
        calls->SendDataAbutVideos(videoData);
}

void DataManager::CheckToShowVideoRewardButton(
    const std::string& videoInfo,
    std::function<void(const ServerMiscCalls::PremiumVideoRewardAnswer&)> callback) {
    if (auto* calls = Or(_serverManager ? _serverManager->miscellaneusCalls() : nullptr,
                         "CheckToShowVideoRewardButton"))
        calls->CheckToShowVideoRewardButton(videoInfo, std::move(callback));
}

void DataManager::GetBattleCups(ServerMiscCalls::BattleCupsCallback callback, bool showFullRanking,
                                bool forceShowPopup, bool /*loadForLater*/) {
    if (auto* calls = Or(_serverManager ? _serverManager->miscellaneusCalls() : nullptr, "GetBattleCups"))
        calls->GetBattleCups(std::move(callback), showFullRanking, forceShowPopup);
}

void DataManager::GetEarnCups(ServerMiscCalls::EarnCupsCallback callback, const std::string& matchId) {
    if (auto* calls = Or(_serverManager ? _serverManager->miscellaneusCalls() : nullptr, "GetEarnCups"))
        calls->GetEarnCups(std::move(callback), matchId);
}

void DataManager::GetBattleCupsFinished(ServerMiscCalls::BattleCupsCallback callback,
                                        const std::string& battleCupId) {
    if (auto* calls =
            Or(_serverManager ? _serverManager->miscellaneusCalls() : nullptr, "GetBattleCupsFinished"))
        calls->GetBattleCupsFinished(std::move(callback), battleCupId);
}

void DataManager::UpdatePlayerData(bool notify, std::function<void(bool)> callback) {
    if (auto* calls = Or(_serverManager ? _serverManager->playerCalls() : nullptr, "UpdatePlayerData"))
        calls->UpdatePlayerData(notify, std::move(callback));
}

void DataManager::UpdatePlayerProfileData(ServerPlayerCalls::TextCallback callback) {
    if (auto* calls = Or(_serverManager ? _serverManager->playerCalls() : nullptr, "UpdatePlayerProfileData"))
        calls->UpdatePlayerProfileData(std::move(callback));
}

void DataManager::UpdateUserSocialMedia(const std::vector<PackedUserData::SocialMedia>& socialMedia,
                                        std::function<void(const std::optional<PackedUserData>&)> callback) {
    // The callback receives an optional, so it must check for a value before reading the user
    // data.
    if (auto* calls = Or(_serverManager ? _serverManager->playerCalls() : nullptr, "UpdateUserSocialMedia"))
        calls->UpdateSocialMediaInfo(socialMedia, std::move(callback));
}

void DataManager::GetAnyUserData(const std::string& userId) {
    // Neither this nor GetAnyUserProfileData takes a callback, so the requested user's data has to
    // be picked up elsewhere, not from this call.
    if (auto* calls = Or(_serverManager ? _serverManager->playerCalls() : nullptr, "GetAnyUserData"))
        calls->GetAnyUserData(userId);
}

void DataManager::GetAnyUserProfileData(const std::string& userId) {
    if (auto* calls = Or(_serverManager ? _serverManager->playerCalls() : nullptr, "GetAnyUserProfileData"))
        calls->GetAnyUserProfileData(userId);
}

void DataManager::UpdateSkippedTutorial(ServerPlayerCalls::TextCallback callback) {
    if (auto* calls = Or(_serverManager ? _serverManager->playerCalls() : nullptr, "UpdateSkippedTutorial"))
        calls->UpdateSkippedTutorial(std::move(callback));
}

void DataManager::UpdateSupportTopics(std::function<void(const std::optional<SupportTopics>&)> callback,
                                      bool withoutSession) {
    // The flag is inverted on the way: withoutSession true becomes false in the target, and false
    // becomes true. Dropping the negation would swap the two cases with no compile error.
    if (auto* calls = Or(_serverManager ? _serverManager->playerCalls() : nullptr, "UpdateSupportTopics"))
        calls->UpdateSupportTopics(std::move(callback), !withoutSession);
}

void DataManager::SubscriveLiveEvent(const std::string& eventId, ServerPlayerCalls::TextCallback callback) {
    if (auto* calls = Or(_serverManager ? _serverManager->playerCalls() : nullptr, "SubscriveLiveEvent"))
        calls->SubscribeEvent(eventId, std::move(callback));
}

void DataManager::SendFrames(const ReplayMessage& message, ServerPlayerCalls::FramesCallback callback) {
    if (auto* calls = Or(_serverManager ? _serverManager->playerCalls() : nullptr, "SendFrames"))
        calls->SendFrames(message, std::move(callback));
}

void DataManager::SendFramesFile(const std::string& path, const std::string& videoPath,
                                 ServerPlayerCalls::FramesCallback callback) {
    if (auto* calls = Or(_serverManager ? _serverManager->playerCalls() : nullptr, "SendFramesFile"))
        calls->SendFramesFile(path, videoPath, std::move(callback));
}

void DataManager::FileUpdated(const std::string& matchId) {
    if (auto* calls = Or(_serverManager ? _serverManager->playerCalls() : nullptr, "FileUpdated"))
        calls->ServerFileUpdated(matchId);
}

void DataManager::GetCarouselData(std::function<void(const std::optional<CarouselData>&)> callback) {
    // As with GetProTipsData below, the answer is an optional and may be empty, so the callback
    // must test it first.
    if (auto* calls = Or(_serverManager ? _serverManager->miscellaneusCalls() : nullptr, "GetCarouselData"))
        calls->GetCarousel(std::move(callback));
}

void DataManager::GetProTipsData(std::function<void(const std::optional<ProTipsData>&)> callback) {
    if (auto* calls = Or(_serverManager ? _serverManager->miscellaneusCalls() : nullptr, "GetProTipsData"))
        calls->GetProTips(std::move(callback));
}

void DataManager::CheckURL(const std::string& url) {
    if (auto* calls = Or(_serverManager ? _serverManager->miscellaneusCalls() : nullptr, "CheckURL"))
        calls->CheckURL(url);
}

void DataManager::SendSupportMessage(const std::string& message, const std::string& email,
                                     const std::string& topic, const std::string& matchId,
                                     ServerMiscCalls::SupportErrorCallback callback) {
    // message, email, topic and matchId are four strings in a row, in the same order on both
    // sides. If the message is not sent, the error callback stays silent too, so silence is not
    // proof of delivery.
    if (auto* calls =
            Or(_serverManager ? _serverManager->miscellaneusCalls() : nullptr, "SendSupportMessage"))
        calls->SendSupport(message, email, topic, matchId, std::move(callback));
}

void DataManager::RequestShowAppRatingFromServer(const std::string& placement,
                                                 std::function<void(bool)> callback) {
    if (auto* calls = Or(_serverManager ? _serverManager->miscellaneusCalls() : nullptr,
                         "RequestShowAppRatingFromServer"))
        calls->RequestShowAppRating(placement, std::move(callback));
}

void DataManager::SetReceivedAppRatingFromServer() {
    if (auto* calls = Or(_serverManager ? _serverManager->miscellaneusCalls() : nullptr,
                         "SetReceivedAppRatingFromServer"))
        calls->SetReceivedAppRatingFromServer();
}

void DataManager::SendAppRatingApp(int32_t appRating, bool userPostponedToRate,
                                   std::function<void(const ServerMiscCalls::RatingAppAnswer&)> callback) {
    // Both values are sent together: appRating goes out even when userPostponedToRate is true.
    if (auto* calls = Or(_serverManager ? _serverManager->miscellaneusCalls() : nullptr, "SendAppRatingApp"))
        calls->SendAppRatingApp(appRating, userPostponedToRate, std::move(callback));
}

void DataManager::SendDataToEngagement(const std::string& eventName,
                                       ServerMiscCalls::EngagementEventData eventData, bool isCross) {
    // eventData is taken by value and moved on, which spares a second copy of it on the way to the
    // server call.
    if (auto* calls =
            Or(_serverManager ? _serverManager->miscellaneusCalls() : nullptr, "SendDataToEngagement"))
        calls->SendDataToEngagement(eventName, std::move(eventData), isCross);
}

}  // namespace VEDErire
