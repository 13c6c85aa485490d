// Registration, the password calls and the first-launch attribution upload.
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/AnswerOnce.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerEndpointCallByWebRequest.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Localization/LocalizationManager.h"

namespace VEDErire {
namespace {

using namespace ServerPlayerCallsJson;

constexpr int NO_RETRY = 0;
constexpr int ONLINE = static_cast<int>(NetworkConnection::NetworkStatus::ACTIVE);
constexpr int OFFLINE = static_cast<int>(NetworkConnection::NetworkStatus::NONE);

}  // namespace

ServerPlayerCalls::HeaderSet ServerPlayerCalls::PasswordHeaders() {
    return {{"Content-Type", "application/json"}};
}

Engine::Routine ServerPlayerCalls::CheckNetworkConnection() {
    NetworkController* checker = zuvManager ? zuvManager->GetNetworkController() : nullptr;
    if (!checker) {
        // No checker (tools, some tests): the request itself finds out.
        NetworkConnectionStatus = ONLINE;
        co_return;
    }
    co_await checker->CheckNetworkConnection(this);
}

// ---------------------------------------------------------------- registration

void ServerPlayerCalls::Register(const std::string& nickname, const std::string& email,
                                 const std::string& pass, const std::string& city, const std::string& country,
                                 const std::string& countryFull, const std::string& birthdate,
                                 bool depositDone, bool /*mailing*/) {
    LocalizationManager* texts = zuvManager ? zuvManager->GetLocalizationManager() : nullptr;
    const std::string language = texts ? texts->GetPlayerLanguageCode() : std::string();
    // The local record never holds the password.
    PlayerData record;
    record.nickname = nickname;
    record.email = email;
    record.city = city;
    record.country = country;
    record.countryFull = countryFull;
    record.birthDate = birthdate;
    record.depositDone = depositDone;
    record.language = language;
    UserRegisterData body{nickname, pass, email, city, country, countryFull, 0, birthdate, language};
    StartRoutine(CognitoSignUp(std::move(record), std::move(body)));
}

Engine::Routine ServerPlayerCalls::CognitoSignUp(PlayerData record, UserRegisterData body) {
    const std::weak_ptr<int> alive = m_alive;
    co_await CheckNetworkConnection();
    if (alive.expired()) co_return;
    const bool guest = dataManager && dataManager->hasPlayerId();
    const std::string url = Url(guest ? "auth/vederire/sign-up-guest" : "auth/vederire/sign-up");
    if (NetworkConnectionStatus == OFFLINE)
        Log::Show("No Network Connection: ERROR REGISTERING: " + url, Log::LogType::ERROR);
    if (NetworkConnectionStatus != ONLINE || !m_serverDataManager) co_return;

    UIEvents::Trigger_ShowLoading();
    // One release for the one loading request: the error's, or the success's.
    auto settled = std::make_shared<bool>(false);
    auto fail = [this, alive, settled](const FullLocalizedError& error) {
        *settled = true;
        if (alive.expired()) return;
        if (errorManager)
            errorManager->ReleaseError(error);
        else
            UIEvents::Trigger_HideLoading(false);
        Log::Show("ERROR REGISTERING", Log::LogType::ERROR);
    };
    auto handle = [this, alive, settled, fail, record](const std::string& reply) {
        if (*settled || alive.expired()) return;
        if (reply == "{}" || reply == ServerDataManager::ERROR) {
            fail(errorManager ? errorManager->GetError(reply) : FullLocalizedError{});
            return;
        }
        *settled = true;
        if (dataManager) dataManager->SetPlayerData(record, false);
        EventsManager::UserRegistered();
        UIEvents::Trigger_HideLoading(false);
    };
    std::string json = Engine::Json::ToJson(body);
    body.password.clear();
    if (guest) {
        // The transport hands a failure's error to fail and does not announce it a second time.
        Engine::Routine post = m_serverDataManager->AWSPost(url, std::move(json), handle, fail, false, {},
                                                            true, false, false, ServerDataManager::TIME_OUT);
        co_await std::move(post);
    } else {
        Engine::Routine post = m_serverDataManager->AWSPostWithoutSession(url, std::move(json), handle);
        co_await std::move(post);
    }
    if (alive.expired()) co_return;
    // A dropped repeat, maintenance or a missing session end the transport without an answer.
    if (!*settled) {
        Log::Show("ServerPlayerCalls: the registration got no answer", Log::LogType::WARNING);
        UIEvents::Trigger_HideLoading(false);
    }
    co_await Engine::NextFrame{};
}

// ---------------------------------------------------------------- password calls

void ServerPlayerCalls::ChangePassword(const std::string& oldPass, const std::string& newPass,
                                       std::function<void(bool)> passwordChangedCallback) {
    StartRoutine(ChangePass(oldPass, newPass, std::move(passwordChangedCallback)));
}

Engine::Routine ServerPlayerCalls::ChangePass(std::string oldPass, std::string newPass,
                                              std::function<void(bool)> passwordChangedCallback) {
    const std::weak_ptr<int> alive = m_alive;
    co_await CheckNetworkConnection();
    if (alive.expired()) co_return;
    const std::string url = Url("auth/vederire/change-password");
    if (NetworkConnectionStatus == OFFLINE)
        Log::Show("No Network Connection: ERROR CHANGING PASS, CALL: " + url, Log::LogType::ERROR);
    if (NetworkConnectionStatus != ONLINE) co_return;

    UIEvents::Trigger_ShowLoading();
    const AnswerOnce<bool> answer(std::move(passwordChangedCallback));
    ChangePassData body{m_serverDataManager ? m_serverDataManager->authenticationResult.AccessToken : "",
                        std::move(oldPass), std::move(newPass)};
    std::string json = Engine::Json::ToJson(body);
    body = {};
    auto call = ServerEndpointCallByWebRequest<std::string>::Create(
        url, PasswordHeaders(), std::move(json), NO_RETRY, true,
        [answer](const std::string&) {
            EventsManager::PassHasChanged();
            UIEvents::Trigger_HideLoading(false);
            answer(true);
        },
        [this, alive, answer](const std::string& reply) {
            if (alive.expired() || !errorManager)
                UIEvents::Trigger_HideLoading(false);
            else
                errorManager->ReleaseError(errorManager->GetError(reply));
            answer(false);
        },
        false);
    Engine::Routine run = call->StartAsyncCall();
    co_await std::move(run);
    co_await Engine::NextFrame{};
}

// The password reset and the confirmation resend: one unsigned POST of the user name, sent once.
void ServerPlayerCalls::PostLostPass(const std::string& url, std::string username, std::function<void()> sent,
                                     const char* failureLine) {
    UIEvents::Trigger_ShowLoading();
    const std::weak_ptr<int> alive = m_alive;
    ServerEndpointCallByWebRequest<std::string>::Create(
        url, PasswordHeaders(), Engine::Json::ToJson(LostPass{std::move(username)}), NO_RETRY, true,
        [sent = std::move(sent)](const std::string&) {
            sent();
            UIEvents::Trigger_HideLoading(false);
        },
        [this, alive, failureLine](const std::string& reply) {
            if (alive.expired() || !errorManager)
                UIEvents::Trigger_HideLoading(false);
            else
                errorManager->ReleaseError(errorManager->GetError(reply));
            Log::Show(failureLine, Log::LogType::ERROR);
        });
}

void ServerPlayerCalls::PasswordForgotten(const std::string& username) {
    StartRoutine(ForgotPass(username));
}

Engine::Routine ServerPlayerCalls::ForgotPass(std::string username) {
    const std::weak_ptr<int> alive = m_alive;
    co_await CheckNetworkConnection();
    if (alive.expired()) co_return;
    const std::string url = Url("auth/vederire/forgot-password");
    if (NetworkConnectionStatus == OFFLINE) {
        Log::Show("No Network Connection: ERROR FORGOT PASS, CALL: " + url, Log::LogType::ERROR);
        if (PopsManager* pops = zuvManager ? zuvManager->PopsManager() : nullptr)
            pops->ShowNoNetworkPopup();
        else
            Log::Show("ServerPlayerCalls: no lobby UI; the no-network alert is not shown",
                      Log::LogType::WARNING);
    }
    if (NetworkConnectionStatus != ONLINE) co_return;

    PostLostPass(
        url, std::move(username), [] { EventsManager::ForgotPassSent(); }, "ERROR FORGOT PASS");
    co_await Engine::NextFrame{};
}

void ServerPlayerCalls::ResendEmail(const std::string& username) {
    StartRoutine(ResendConfirmation(username));
}

Engine::Routine ServerPlayerCalls::ResendConfirmation(std::string username) {
    const std::weak_ptr<int> alive = m_alive;
    co_await CheckNetworkConnection();
    if (alive.expired()) co_return;
    const std::string url = Url("auth/vederire/resend-confirmation-code");
    if (NetworkConnectionStatus == OFFLINE)
        Log::Show("No Network Connection: ERROR DE RESENDING CONFIRMATION EMAIL, CALL: " + url,
                  Log::LogType::ERROR);
    if (NetworkConnectionStatus != ONLINE) co_return;

    PostLostPass(
        url, std::move(username), [] { EventsManager::Trigger_ConfirmationSent(); },
        "ERROR RESENDING CONFIRMATION EMAIL");
    co_await Engine::NextFrame{};
}

// ---------------------------------------------------------------- first-launch attribution

void ServerPlayerCalls::SetInitalPlayerData(const AttributionData& data, std::function<void(bool)> callback) {
    if (!m_serverDataManager || !zuvManager || Url("").empty()) {
        if (callback) callback(false);
        return;
    }
    StartRoutine(SendSetInitalPlayerData(data, std::move(callback)));
}

Engine::Routine ServerPlayerCalls::SendSetInitalPlayerData(AttributionData data,
                                                           std::function<void(bool)> callback) {
    const std::weak_ptr<int> alive = m_alive;
    const AnswerOnce<bool> answer(std::move(callback));
    Engine::Routine post = m_serverDataManager->AWSPost_IAM(
        Url("auth/vederire/set-initial-data"), Engine::Json::ToJson(data),
        [this, alive, answer](const std::string& reply) {
            if (alive.expired()) return;
            if (reply == ServerDataManager::ERROR) {
                Log::Show("ERROR SENDING INITIAL DATA", Log::LogType::WARNING);
                answer(false);
                return;
            }
            if (AnalyticsConnector* analytics = zuvManager ? zuvManager->analytics() : nullptr)
                analytics->SetAnalyticsId(reply);
            else if (dataManager)
                dataManager->GetLocalData()->SetAnalyticsID(reply, true);
            answer(true);
        });
    co_await std::move(post);
    // A dropped repeat or maintenance end the transport without an answer: the caller still hears.
    if (answer.Pending()) {
        Log::Show("ERROR SENDING INITIAL DATA", Log::LogType::WARNING);
        answer(false);
    }
    co_await Engine::NextFrame{};
}

}  // namespace VEDErire
