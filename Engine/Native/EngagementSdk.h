#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

// The customer-engagement and push service's SDK: launch, events, charged events, profiles, the
// user login, the install referrer, the notification channel and the badge. Its callbacks arrive
// on the main loop. A back end (the phone's plug-in, or a test's fake) can be installed per
// application; without one the calls are kept, so that the app and its tests can see them.
class EngagementSdk {
public:
    // A typed event property, in the order given.
    using Value = std::variant<std::string, std::int32_t, std::int64_t, float, double, bool>;
    using Properties = std::vector<std::pair<std::string, Value>>;
    // A profile: text values in the order given.
    using Profile = std::vector<std::pair<std::string, std::string>>;

    struct NotificationChannel {
        std::string id;
        std::string name;
        std::string description;
        int importance = 0;
        bool showBadge = false;
        bool operator==(const NotificationChannel&) const = default;
    };

    // The SDK's callbacks; an unset one is not called. Messages are the SDK's own text (often JSON).
    struct Callbacks {
        std::function<void(const std::string&)> deepLink;
        std::function<void(const std::string&)> profileInitialized;
        std::function<void(const std::string&)> profileUpdates;
        std::function<void(const std::string&)> pushOpened;
        std::function<void(const std::string&)> inAppNotificationDismissed;
        std::function<void(const std::string&)> inAppButtonTapped;
        std::function<void(const std::string&)> inboxCustomExtrasButton;
        std::function<void(const std::string&)> nativeDisplayUnitsUpdated;
        std::function<void(const std::string&)> productConfigFetched;
        std::function<void(const std::string&)> productConfigActivated;
        std::function<void(const std::string&)> productConfigInitialized;
        std::function<void(const std::string&)> featureFlagsUpdated;
        std::function<void()> inboxInitialized;
        std::function<void()> inboxMessagesUpdated;
        std::function<void(const std::string&)> identityInitialized;
        std::function<void(const std::string&)> inAppNotificationShown;
        std::function<void(bool)> pushPermissionAnswer;
        std::function<void(const std::string&)> inboxItemClicked;
    };

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void SetDebugLevel(int level) = 0;
        virtual void SetCallbacks(Callbacks callbacks) = 0;
        virtual void Launch(const std::string& accountId, const std::string& token,
                            const std::string& region) = 0;
        virtual void EnablePersonalization() = 0;
        virtual void RecordEvent(const std::string& name) = 0;
        virtual void RecordEvent(const std::string& name, const Properties& properties) = 0;
        virtual void RecordChargedEvent(const Properties& details, const std::vector<Properties>& items) = 0;
        virtual void ProfilePush(const Profile& profile) = 0;
        virtual void OnUserLogin(const Profile& profile) = 0;
        virtual void PushInstallReferrer(const std::string& source, const std::string& medium,
                                         const std::string& campaign) = 0;
        virtual void CreateNotificationChannel(const NotificationChannel& channel) = 0;
        virtual void SetApplicationIconBadgeNumber(int number) = 0;
    };

    // What the SDK was told, in order: one entry per call, named after it. Kept by the default
    // back end (the latest calls only) and by the tests' fake.
    struct Call {
        std::string operation;
        std::string name;
        Properties properties;
        std::vector<Properties> items;
        Profile profile;
        bool operator==(const Call&) const = default;
    };

    static void SetDebugLevel(int level);
    static void SetCallbacks(Callbacks callbacks);
    static void Launch(const std::string& accountId, const std::string& token, const std::string& region);
    static void EnablePersonalization();
    static void RecordEvent(const std::string& name);
    static void RecordEvent(const std::string& name, const Properties& properties);
    static void RecordChargedEvent(const Properties& details, const std::vector<Properties>& items);
    static void ProfilePush(const Profile& profile);
    static void OnUserLogin(const Profile& profile);
    static void PushInstallReferrer(const std::string& source, const std::string& medium,
                                    const std::string& campaign);
    static void CreateNotificationChannel(const NotificationChannel& channel);
    static void SetApplicationIconBadgeNumber(int number);

    // The default back end's calls (empty while another back end is installed).
    static std::vector<Call> KeptCalls();

    // None: back to the default, which keeps what it is told.
    static void SetBackend(std::shared_ptr<Backend> backend);
};

}  // namespace Engine
