#include "Code/Server/NetworkController.h"

#include "Code/Core/ZUVManager.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Native/Reachability.h"

namespace VEDErire {
namespace {

constexpr int ACTIVE = static_cast<int>(NetworkConnection::NetworkStatus::ACTIVE);
constexpr int NONE = static_cast<int>(NetworkConnection::NetworkStatus::NONE);
// The debug screen's timing lists keep the latest checks only.
constexpr std::size_t MAX_TIMINGS = 100;

int64_t NowMilliseconds() {
    return static_cast<int64_t>(Engine::Time::realtimeSinceStartupAsDouble() * 1000.0);
}

}  // namespace

// ---------------------------------------------------------------- states

void INetworkConnectionStatus::UpdateConnectionStatus(INotifyNetworkConnectionStatus* listener) const {
    if (listener) listener->SetNetworkConnectionStatus(GetStatusType());
}

int ConnectionActiveStatus::GetStatusType() const {
    return ACTIVE;
}

void ConnectionActiveStatus::OnChangeConnectionStatus(INotifyNetworkConnectionStatus* listener) {
    if (!listener) return;
    listener->SetNetworkConnectionStatus(ACTIVE);
    listener->OnNetworkConnectionTurnedOn();
}

int ConnectionNoneStatus::GetStatusType() const {
    return NONE;
}

void ConnectionNoneStatus::OnChangeConnectionStatus(INotifyNetworkConnectionStatus* listener) {
    if (!listener) return;
    listener->SetNetworkConnectionStatus(NONE);
    listener->OnNetworkConnectionTurnedOff();
}

// ---------------------------------------------------------------- controller

NetworkController::NetworkController() = default;
NetworkController::~NetworkController() = default;

void NetworkController::Initialize() {
    // The back end's connection-check endpoint, relative to the API base; kept, not requested.
    destinationURL = "utils/check-connection";
    ConnectionActiveStatus = std::make_unique<VEDErire::ConnectionActiveStatus>(this);
    ConnectionNoneStatus = std::make_unique<VEDErire::ConnectionNoneStatus>(this);
    NetworkConnectionStatus = ConnectionActiveStatus.get();
}

void NetworkController::InjectDependencies(INotifyNetworkConnectionStatus* zuvManager) {
    CheckNetworkConnectionMethodOne.clear();
    CheckNetworkConnectionMethodTwo.clear();
    m_zuvManager = zuvManager;
}

int NetworkController::GetConnectionType() const {
    return NetworkConnectionStatus ? NetworkConnectionStatus->GetStatusType() : ACTIVE;
}

bool NetworkController::SetConnectionStatus(INetworkConnectionStatus* state) {
    if (!state || !NetworkConnectionStatus ||
        state->GetStatusType() == NetworkConnectionStatus->GetStatusType())
        return false;
    NetworkConnectionStatus = state;
    return true;
}

void NetworkController::ValidateCheckTime() {
    int64_t now = NowMilliseconds();
    m_skipConnection = true;
    if (!m_lastCheckTime || now - *m_lastCheckTime > m_checkDelay) {
        m_lastCheckTime = now;
        m_skipConnection = false;
    }
}

void NetworkController::Check(INotifyNetworkConnectionStatus* listener, const StatusCallback& statusCallback,
                              bool skipCheckConnection) {
    if (!NetworkConnectionStatus) {
        Engine::Debug::LogWarning("NetworkController: checked before Initialize; initializing now");
        Initialize();
    }
    // A check that skips the device does not count as one: the next real check still asks.
    if (!skipCheckConnection) ValidateCheckTime();
    if (skipCheckConnection || m_skipConnection) {
        OnChangeConnectionStatus(NetworkConnectionStatus, listener);
        if (statusCallback) statusCallback(NetworkConnectionStatus->GetStatusType());
        return;
    }
    double started = Engine::Time::realtimeSinceStartupAsDouble();
    bool reachable = Engine::Reachability::Current() != Engine::NetworkReachability::NotReachable;
    if (CheckNetworkConnectionMethodOne.size() >= MAX_TIMINGS)
        CheckNetworkConnectionMethodOne.erase(CheckNetworkConnectionMethodOne.begin());
    CheckNetworkConnectionMethodOne.push_back(
        {static_cast<int64_t>((Engine::Time::realtimeSinceStartupAsDouble() - started) * 1000.0)});
    INetworkConnectionStatus* state =
        reachable ? static_cast<INetworkConnectionStatus*>(ConnectionActiveStatus.get())
                  : ConnectionNoneStatus.get();
    OnChangeConnectionStatus(state, listener);
    if (statusCallback) statusCallback(reachable ? ACTIVE : NONE);
}

Engine::Routine NetworkController::CheckNetworkConnection(INotifyNetworkConnectionStatus* listener,
                                                          StatusCallback statusCallback,
                                                          bool skipCheckConnection) {
    Check(listener, statusCallback, skipCheckConnection);
    co_return;
}

Engine::Routine NetworkController::CheckNetworkConnection(StatusCallback statusCallback,
                                                          bool skipCheckConnection) {
    Check(nullptr, statusCallback, skipCheckConnection);
    co_return;
}

void NetworkController::CheckStatusNetworkConnection(StatusCallback statusCallback) {
    // An inactive controller cannot host the routine; the check needs no frame, so it runs here.
    if (!isActiveAndEnabled() || !gameObject() || !gameObject()->activeInHierarchy()) {
        Check(nullptr, statusCallback, false);
        return;
    }
    StartRoutine(CheckNetworkConnection(std::move(statusCallback)));
}

Engine::Routine NetworkController::CheckNetworkUntilActiveStatus(std::function<void(bool)> callback) {
    bool reachable = Engine::Reachability::Current() != Engine::NetworkReachability::NotReachable;
    if (callback) callback(reachable);
    co_await Engine::NextFrame{};
}

void NetworkController::OnChangeConnectionStatus(INetworkConnectionStatus* state,
                                                 INotifyNetworkConnectionStatus* listener) {
    if (SetConnectionStatus(state)) {
        state->OnChangeConnectionStatus(listener);
        // The app manager asking for itself hears the change once.
        if (listener != m_zuvManager) NotifyListenerConnectionStatus();
        return;
    }
    NetworkConnectionStatus->UpdateConnectionStatus(listener);
    if (listener != m_zuvManager) NetworkConnectionStatus->UpdateConnectionStatus(m_zuvManager);
}

void NetworkController::NotifyListenerConnectionStatus() {
    if (NetworkConnectionStatus) NetworkConnectionStatus->OnChangeConnectionStatus(m_zuvManager);
}

void NetworkController::ResetConnectionStatus() {
    m_lastCheckTime.reset();
    if (ConnectionActiveStatus) NetworkConnectionStatus = ConnectionActiveStatus.get();
}

void CheckNetwork(ZUVManager* manager, std::function<void(int)> answer) {
    NetworkController* checker = manager ? manager->GetNetworkController() : nullptr;
    if (!checker) {
        answer(static_cast<int>(NetworkConnection::NetworkStatus::ACTIVE));
        return;
    }
    checker->CheckStatusNetworkConnection(std::move(answer));
}

}  // namespace VEDErire
