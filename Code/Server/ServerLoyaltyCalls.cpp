#include "Code/Server/ServerLoyaltyCalls.h"

#include <cmath>
#include <limits>

#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/EndpointReply.h"
#include "Code/Server/ServerDataManager.h"

namespace VEDErire {
namespace {

constexpr const char* ERROR = ServerDataManager::ERROR;

using Reply = std::shared_ptr<std::optional<std::string>>;

using Endpoint::Escape;
using Endpoint::FormEscape;

// Only the balance of a purchase reply, NaN when the reply names none.
struct BalanceProbe {
    double fakeBalance = std::numeric_limits<double>::quiet_NaN();
    ZUV_RECORD(BalanceProbe, fakeBalance)
};

// Reads a reply into a new record; nullopt (logged by what, never by content) when it cannot be.
template <class T>
std::optional<T> Read(const std::string& reply, const char* what) {
    return Endpoint::ReadRecord<T>(reply, "ServerLoyaltyCalls", what);
}

// The reply of a routine, when one came and it was not "ERROR"; logs which it was otherwise.
bool Answered(const Reply& reply, const char* what) {
    if (!*reply) {
        Log::Show(std::string("ServerLoyaltyCalls: ") + what +
                      " got no answer (a repeated call, no session or maintenance)",
                  Log::LogType::WARNING);
        return false;
    }
    if (**reply == ERROR) {
        Log::Show(std::string("ServerLoyaltyCalls: ") + what + " failed", Log::LogType::ERROR);
        return false;
    }
    return true;
}

}  // namespace

ServerLoyaltyCalls::ServerLoyaltyCalls(ServerDataManager* manager)
    : m_serverDataManager(manager), zuvManager(ZUVManager::Instance()) {}

ServerLoyaltyCalls::~ServerLoyaltyCalls() = default;

// ---------------------------------------------------------------- shared steps

std::string ServerLoyaltyCalls::Url(const std::string& path) const {
    return Endpoint::Url(m_serverDataManager, path);
}

void ServerLoyaltyCalls::Start(const char* name, Engine::Routine routine) {
    Endpoint::StartOnHost(zuvManager.Get(), m_serverDataManager != nullptr, "ServerLoyaltyCalls", name,
                          std::move(routine));
}

Engine::Routine ServerLoyaltyCalls::Post(std::string path, std::string body, Reply reply) {
    ServerDataManager::ResultCallback onReply = [reply](const std::string& text) { *reply = text; };
    Engine::Routine post = m_serverDataManager->AWSPost(Url(path), std::move(body), std::move(onReply));
    co_await std::move(post);
}

// ---------------------------------------------------------------- loyalty state

void ServerLoyaltyCalls::GetLoyaltyProgramData(LoyaltyCallback callback, bool ignoreRouletteManuallyClosed,
                                               AllowClaimCallback callbackAllowClaim) {
    std::string query =
        std::string("ignoreRouletteManuallyClosed=") + (ignoreRouletteManuallyClosed ? "true" : "false");
    Start("GetLoyaltyProgramData",
          LoyaltyRoutine(std::move(query), std::move(callback), std::move(callbackAllowClaim)));
}

Engine::Routine ServerLoyaltyCalls::LoyaltyRoutine(std::string query, LoyaltyCallback callback,
                                                   AllowClaimCallback callbackAllowClaim) {
    const std::weak_ptr<int> alive = m_alive;
    auto reply = std::make_shared<std::optional<std::string>>();
    ServerDataManager::ResultCallback onReply = [reply](const std::string& text) { *reply = text; };
    Engine::Routine get = m_serverDataManager->AWSGet(Url(LOYALTY_PATH), std::move(onReply), std::move(query),
                                                      {}, false, {}, {}, false, true, LOYALTY_RETRIES);
    co_await std::move(get);
    if (alive.expired()) co_return;
    const bool answered = Answered(reply, "the loyalty state");
    // A dropped call gets no answer: the first of a repeated pair answers.
    if (!*reply) co_return;
    std::optional<LoyaltyData> data;
    if (answered) data = Read<LoyaltyData>(**reply, "loyalty state");
    // A failed state is an unavailable roulette: the screens never wait on it.
    if (!data) {
        Log::Show("ServerLoyaltyCalls: the loyalty state is taken as unavailable", Log::LogType::WARNING);
        data.emplace();
    }
    if (callback) callback(*data);
    if (callbackAllowClaim) callbackAllowClaim(data->isAbleToClaim, data->minutesToResetRoulette);
}

// ---------------------------------------------------------------- daily reward, roulette and refusal

void ServerLoyaltyCalls::SendClaimReward(ClaimCallback callback, bool isRoulette,
                                         const RouletteData& rouletteData) {
    std::string body = isRoulette ? Engine::Json::ToJson(rouletteData) : std::string();
    Start("SendClaimReward", ClaimRoutine(std::move(body), std::move(callback)));
}

Engine::Routine ServerLoyaltyCalls::ClaimRoutine(std::string body, ClaimCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    auto reply = std::make_shared<std::optional<std::string>>();
    Engine::Routine post = Post(LOYALTY_PATH, std::move(body), reply);
    co_await std::move(post);
    if (alive.expired()) co_return;
    const bool answered = Answered(reply, "the reward claim");
    // A dropped call gets no answer: the first of a repeated pair answers.
    if (!*reply) co_return;
    // "ERROR" is a failure, not a record with an empty message.
    std::optional<ResponseClaimData> data;
    if (answered) data = Read<ResponseClaimData>(**reply, "reward claim");
    if (callback) callback(data);
}

void ServerLoyaltyCalls::SendRefuseReward(BoolCallback callback) {
    Start("SendRefuseReward", PassFailRoutine("the reward refusal", LOYALTY_PATH,
                                              Engine::Json::ToJson(RefuseData{}), std::move(callback)));
}

void ServerLoyaltyCalls::SendClaimNoRegisteredUser(const UnregisteredClaimData& claimData,
                                                   BoolCallback callback) {
    Start("SendClaimNoRegisteredUser", PassFailRoutine("the unregistered claim", UNREGISTERED_CLAIM_PATH,
                                                       Engine::Json::ToJson(claimData), std::move(callback)));
}

void ServerLoyaltyCalls::SendClaimAchievement(const std::string& betId, BoolCallback callback) {
    Start("SendClaimAchievement",
          PassFailRoutine("the achievement claim", "player/bet/" + Escape(betId) + "/claim-achievement",
                          std::string(), std::move(callback)));
}

Engine::Routine ServerLoyaltyCalls::PassFailRoutine(const char* what, std::string path, std::string body,
                                                    BoolCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    auto reply = std::make_shared<std::optional<std::string>>();
    Engine::Routine post = Post(std::move(path), std::move(body), reply);
    co_await std::move(post);
    if (alive.expired()) co_return;
    const bool answered = Answered(reply, what);
    // A dropped call gets no answer: the first of a repeated pair answers.
    if (!*reply) co_return;
    if (callback) callback(answered);
}

// ---------------------------------------------------------------- rewards earned elsewhere

void ServerLoyaltyCalls::ClaimReward(const RewardData& rewardData, AmountCallback callbackAmountType,
                                     OfferCallback callbackOffer) {
    Start("ClaimReward",
          ClaimRewardRoutine(Engine::Json::ToJson(rewardData), rewardData.type == RewardData::OFFER,
                             std::move(callbackAmountType), std::move(callbackOffer)));
}

Engine::Routine ServerLoyaltyCalls::ClaimRewardRoutine(std::string body, bool offer,
                                                       AmountCallback callbackAmountType,
                                                       OfferCallback callbackOffer) {
    const std::weak_ptr<int> alive = m_alive;
    auto reply = std::make_shared<std::optional<std::string>>();
    Engine::Routine post = Post(REWARDS_CLAIM_PATH, std::move(body), reply);
    co_await std::move(post);
    if (alive.expired()) co_return;
    const bool answered = Answered(reply, "the reward");
    // A dropped call gets no answer: the first of a repeated pair answers.
    if (!*reply) co_return;
    // A reply without its id or currency is no reward: the caller hears a failure, not silence.
    if (offer) {
        std::optional<WalletData::Payments> payments;
        if (answered) payments = Read<WalletData::Payments>(**reply, "offer reward");
        if (payments && payments->id.empty()) {
            Log::Show("ServerLoyaltyCalls: the offer reward has no id", Log::LogType::ERROR);
            payments.reset();
        }
        if (callbackOffer) callbackOffer(payments.has_value(), payments);
        co_return;
    }
    std::optional<AmountType> amount;
    if (answered) amount = Read<AmountType>(**reply, "reward");
    if (amount && amount->currencyId.empty()) {
        Log::Show("ServerLoyaltyCalls: the reward has no currency", Log::LogType::ERROR);
        amount.reset();
    }
    if (callbackAmountType) callbackAmountType(amount.has_value(), amount);
}

// ---------------------------------------------------------------- prize shop

void ServerLoyaltyCalls::GetPrizesSectionData(PrizesCallback callback) {
    Start("GetPrizesSectionData", PrizesRoutine(std::move(callback)));
}

Engine::Routine ServerLoyaltyCalls::PrizesRoutine(PrizesCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    auto reply = std::make_shared<std::optional<std::string>>();
    ServerDataManager::ResultCallback onReply = [reply](const std::string& text) { *reply = text; };
    Engine::Routine get = m_serverDataManager->AWSGet(Url(MARKET_PATH), std::move(onReply));
    co_await std::move(get);
    if (alive.expired()) co_return;
    const bool answered = Answered(reply, "the prize shop");
    // A dropped call gets no answer: the first of a repeated pair answers.
    if (!*reply) co_return;
    std::optional<PrizesSectionData> data;
    if (answered) data = Read<PrizesSectionData>(**reply, "prize shop");
    if (callback) callback(data);
}

ShippingInfo ServerLoyaltyCalls::EscapedShippingInfo(ShippingInfo shippingInfo) {
    ProductForm& form = shippingInfo.playerShippingInfo;
    for (std::string* text : {&form.name, &form.lastName, &form.address.city, &form.address.country,
                              &form.address.street, &form.address.zipCode, &form.phone, &form.email})
        *text = FormEscape(*text);
    return shippingInfo;
}

void ServerLoyaltyCalls::SendBuyPrizeBySpins(const std::string& prizeId, BuyCallback callback,
                                             const std::optional<ShippingInfo>& shippingInfo) {
    // A copy is escaped: the caller's form keeps what was typed, and a retry escapes it once again
    // from the typed texts, not twice.
    std::string body =
        shippingInfo ? Engine::Json::ToJson(EscapedShippingInfo(*shippingInfo)) : std::string();
    Start("SendBuyPrizeBySpins", BuyRoutine(std::string(MARKET_PATH) + "/" + Escape(prizeId) + "/purchase",
                                            std::move(body), std::move(callback)));
}

Engine::Routine ServerLoyaltyCalls::BuyRoutine(std::string path, std::string body, BuyCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    auto reply = std::make_shared<std::optional<std::string>>();
    Engine::Routine post = Post(std::move(path), std::move(body), reply);
    co_await std::move(post);
    if (alive.expired()) co_return;
    const bool answered = Answered(reply, "the prize purchase");
    // A dropped call gets no answer: the first of a repeated pair answers.
    if (!*reply) co_return;
    std::optional<ResponseBuyData> data;
    if (answered) data = Read<ResponseBuyData>(**reply, "prize purchase");
    if (data) {
        // The record reads a missing balance as 0; the shop must tell the two apart.
        const auto probe = Engine::Json::FromJson<BalanceProbe>(**reply);
        data->carriesFakeBalance = probe && !std::isnan(probe->fakeBalance);
    }
    ZUVManager* app = zuvManager.Get();
    DataManager* model = app ? app->GetDataManager() : nullptr;
    // Only a purchase that went through stores its shipping data: a refusal carries none.
    if (data && model && data->message == ResponseBuyData::SUCCESS)
        model->GetPlayerData().shippingInfo = data->shippingInfo;
    if (callback) callback(data);
}

}  // namespace VEDErire
