#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

class NetworkConnection;
class ZUVManager;

// Told when the connection comes back or goes.
class INotifyNetworkConnection {
public:
    virtual ~INotifyNetworkConnection() = default;
    virtual void OnNetworkConnectionTurnedOn() = 0;
    virtual void OnNetworkConnectionTurnedOff() = 0;
};

// A listener of the network check: keeps the status it was last given (0 none, 3 active).
class INotifyNetworkConnectionStatus : public INotifyNetworkConnection {
public:
    virtual int GetNetworkConnectionStatus() const = 0;
    virtual void SetNetworkConnectionStatus(int status) = 0;
};

// One connection state of the controller.
class INetworkConnectionStatus {
public:
    explicit INetworkConnectionStatus(NetworkConnection* owner) : m_networkConnection(owner) {}
    virtual ~INetworkConnectionStatus() = default;

    virtual int GetStatusType() const = 0;
    // Sets the listener's status and tells it the connection turned on or off.
    virtual void OnChangeConnectionStatus(INotifyNetworkConnectionStatus* listener) = 0;
    // Only sets the listener's status.
    void UpdateConnectionStatus(INotifyNetworkConnectionStatus* listener) const;

    NetworkConnection* networkConnection() const { return m_networkConnection; }

private:
    NetworkConnection* m_networkConnection;
};

class ConnectionActiveStatus final : public INetworkConnectionStatus {
public:
    using INetworkConnectionStatus::INetworkConnectionStatus;
    int GetStatusType() const override;
    void OnChangeConnectionStatus(INotifyNetworkConnectionStatus* listener) override;
};

class ConnectionNoneStatus final : public INetworkConnectionStatus {
public:
    using INetworkConnectionStatus::INetworkConnectionStatus;
    int GetStatusType() const override;
    void OnChangeConnectionStatus(INotifyNetworkConnectionStatus* listener) override;
};

// The connection checker's contract. Status callbacks get 0 (none) or 3 (active).
class NetworkConnection : public Engine::Behaviour {
public:
    enum class NetworkStatus { NONE = 0, CARRIER = 1, WIFI = 2, ACTIVE = 3 };
    using StatusCallback = std::function<void(int)>;

    virtual INetworkConnectionStatus* ConnectionStatus() const = 0;
    virtual int GetConnectionType() const = 0;
    virtual bool SetConnectionStatus(INetworkConnectionStatus* state) = 0;
    virtual void Initialize() = 0;
    // Routines that complete in their first step; co_await them or start them on a host.
    virtual Engine::Routine CheckNetworkConnection(INotifyNetworkConnectionStatus* listener,
                                                   StatusCallback statusCallback = {},
                                                   bool skipCheckConnection = false) = 0;
    virtual Engine::Routine CheckNetworkConnection(StatusCallback statusCallback,
                                                   bool skipCheckConnection = false) = 0;
    virtual void CheckStatusNetworkConnection(StatusCallback statusCallback) = 0;
    virtual void OnChangeConnectionStatus(INetworkConnectionStatus* state,
                                          INotifyNetworkConnectionStatus* listener = nullptr) = 0;
    virtual void NotifyListenerConnectionStatus() = 0;
    virtual void ResetConnectionStatus() = 0;
};

// Debug timing of one check.
struct ConnectionExecutionTime {
    int64_t executionTime = 0;  // milliseconds
};

// Answers "is the device connected?" before server calls. Asks the device at most once per
// 200 ms; a change is told to the asking listener and to the app manager.
class NetworkController final : public NetworkConnection {
public:
    static constexpr int64_t CHECK_DELAY_MS = 200;

    NetworkController();
    ~NetworkController() override;

    INetworkConnectionStatus* ConnectionStatus() const override { return NetworkConnectionStatus; }
    int GetConnectionType() const override;
    bool SetConnectionStatus(INetworkConnectionStatus* state) override;
    void Initialize() override;
    // The app manager: the second listener of every change.
    void InjectDependencies(INotifyNetworkConnectionStatus* zuvManager);
    bool initialized() const { return static_cast<bool>(ConnectionActiveStatus); }

    Engine::Routine CheckNetworkConnection(INotifyNetworkConnectionStatus* listener,
                                           StatusCallback statusCallback = {},
                                           bool skipCheckConnection = false) override;
    Engine::Routine CheckNetworkConnection(StatusCallback statusCallback,
                                           bool skipCheckConnection = false) override;
    void CheckStatusNetworkConnection(StatusCallback statusCallback) override;
    // Calls back once with whether the device is reachable, waits one frame and ends.
    Engine::Routine CheckNetworkUntilActiveStatus(std::function<void(bool)> callback);
    void OnChangeConnectionStatus(INetworkConnectionStatus* state,
                                  INotifyNetworkConnectionStatus* listener = nullptr) override;
    void NotifyListenerConnectionStatus() override;
    // Back to active without telling anybody; the next check asks the device.
    void ResetConnectionStatus() override;

    INetworkConnectionStatus* NetworkConnectionStatus = nullptr;
    std::unique_ptr<VEDErire::ConnectionActiveStatus> ConnectionActiveStatus;
    std::unique_ptr<VEDErire::ConnectionNoneStatus> ConnectionNoneStatus;
    std::string destinationURL;
    std::vector<ConnectionExecutionTime> CheckNetworkConnectionMethodOne;
    std::vector<ConnectionExecutionTime> CheckNetworkConnectionMethodTwo;

private:
    void ValidateCheckTime();
    // One check, done at once.
    void Check(INotifyNetworkConnectionStatus* listener, const StatusCallback& statusCallback,
               bool skipCheckConnection);

    // On the real monotonic clock: the scene clock restarts with every load and the scaled one
    // stops with the time scale, either of which would reuse a stale state. Empty: never checked.
    std::optional<int64_t> m_lastCheckTime;
    int64_t m_checkDelay = CHECK_DELAY_MS;
    bool m_skipConnection = false;
    INotifyNetworkConnectionStatus* m_zuvManager = nullptr;
};

// The app manager's connection check. With no checker (tools, some tests) the connection counts as
// there, and the requests say otherwise.
class ZUVManager;
void CheckNetwork(ZUVManager* manager, std::function<void(int)> answer);

}  // namespace VEDErire
