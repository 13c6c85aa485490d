#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VEDErire {

// The managed side of the native keychain calls. The instance holds nothing: each kind of answer
// has one static slot, which the next request of that kind takes over.
class AppleKeychainWrapper {
public:
    enum class KeychainPluginError {
        noKeychainInitialized = 0,
        noKeychainData = 1,
        unexpectedPasswordData = 2,
        unexpectedItemData = 3,
        unhandledError = 4,
        noUnexpectedError = 5,
    };
    using KeychainWrapperError = std::function<void(KeychainPluginError)>;
    using ReadCallback = std::function<void(const std::string& value, KeychainPluginError)>;
    using GetValueKeychain = std::function<void(const std::string& value, const std::string& other)>;

    static inline KeychainWrapperError onKeychainError;
    static inline ReadCallback onReadKeychain;
    static inline GetValueKeychain onGetValueKeychain;

    void FindKeychainValue(const std::string& account, bool sharedAccessGroup,
                           ReadCallback keychainReadCallback);
    void StoreValueInKeychain(const std::string& account, const std::string& value, bool sharedAccessGroup,
                              KeychainWrapperError keychainErrorCallback);
    void RemoveKeychainValue(const std::string& account, bool sharedAccessGroup,
                             KeychainWrapperError keychainErrorCallback);
    void InitKeychain() {}
    void OnGetValues(const std::string& value, const std::string& other);

    // The native side's entries: each hands its answer to the slot of its kind, if any.
    static void OnReadKeychain(const std::string& value, int readKeychainError);
    static void OnKeychainError(int errorType);
    static void OnGetValueKeychain(const std::string& value, const std::string& other);
    static KeychainPluginError ToError(int code);
};

// Saves or deletes an account as a shared web credential of the app's web domain.
class SharedWebCredentialManager {
public:
    using WebCredentialsCallback = std::function<void(bool)>;

    // The app's associated web domain, a setting of the build (Assets/Settings/SignInSettings.json).
    static std::string APP_DOMAIN_NAME();
    static inline WebCredentialsCallback m_WebCredentialsCallback;

    static void StoreValueIniCloudKeychain(const std::string& accountName, const std::string& password,
                                           WebCredentialsCallback callback);
    static void RemoveValueIniCloudKeychain(const std::string& accountName, WebCredentialsCallback callback);
    static void OnCredentialSuccessfullySaved(bool result);
    static void OnCredentialSuccessfullyDeleted(bool result);
};

// A record read from the keychain.
class IKeychainData {
public:
    virtual ~IKeychainData() = default;
};

class UserIdentifier : public IKeychainData {
public:
    std::string identifier;
};

// Reads one keychain item's text into its record, and writes the text to store.
template <typename T>
class IKeychainDataController {
public:
    virtual ~IKeychainDataController() = default;
    virtual std::string GetData(const std::string& value, const std::string& separator) = 0;
    virtual std::string SaveData(const std::string& value, const std::string& separator) = 0;
};

class UserIdentifierKeychainData : public IKeychainDataController<IKeychainData> {
public:
    std::string GetData(const std::string& value, const std::string& separator) override;
    std::string SaveData(const std::string& value, const std::string& separator) override;
    const std::string& GetUserIdentifier() const { return m_userIdentifier.identifier; }

private:
    UserIdentifier m_userIdentifier;
};

// The keychain store of the product's e-mail account and of the Apple user identifier. Only the
// operation and the result code are ever logged, never an item's text.
class AppleKeychainManager {
public:
    static constexpr const char* USER_ACCOUNT = "com.vederire.UserAccount";
    static constexpr const char* USER_IDENTIFIER = "com.vederire.UserIdentifier";

    // The account as the keychain holds it. The password is a secret: never logged.
    struct KeychainUserAccount {
        std::string user;
        std::string pass;
    };

    explicit AppleKeychainManager(bool isSharedAccessGroup);

    // Splits on the separator, dropping empty pieces.
    static std::vector<std::string> Split(const std::string& value, const std::string& separator);

    void LoadUserAccountInKeychain(std::function<void()> finishedCallback);
    void StorageUserAccountInKeychain(const std::string& user, const std::string& pass,
                                      std::function<void(bool)> OnStorageResult);
    void DeleteUserAccountInKeychain(std::function<void(bool)> OnDeleteResult = {});
    void DeleteUserAccountStorageLocally();
    void SaveUserIdentifierInKeychain(const std::string& userIdentifier);
    void LoadUserIdentifierFromKeychain();
    void DeleteUserIdentifierAccountInKeychain(std::function<void(bool)> OnDeleteResult = {});
    void DeleteUserIdentifierAccountStorageLocally();

    const KeychainUserAccount& GetKeychainUserAccount() const { return m_keychainUserAccount; }
    const UserIdentifierKeychainData& GetUserIdentifierKeychainData() const {
        return m_userIdentifierKeychainData;
    }
    bool IsAbleTransparentLogin() const { return isAbleTransparentLogin; }
    bool isSharedAccessGroup() const { return m_sharedAccessGroup; }

    const std::array<std::string, 1> ZUV_SEPARATOR;
    // Read by the data layer's transparent sign-in.
    KeychainUserAccount m_keychainUserAccount;

private:
    template <typename T>
    void LoadAccountInKeychain(const std::string& AccountName, T& KeychainAccount);
    void SaveUserAccountInLocal(const KeychainUserAccount& keychainUserAccount);
    KeychainUserAccount GetUserAccount(const std::string& result) const;

    // Answers come later through static slots: one for a store already gone is dropped.
    std::weak_ptr<bool> Alive() const { return m_alive; }
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_sharedAccessGroup;
    AppleKeychainWrapper m_appleKeychain;
    bool isAbleTransparentLogin = false;
    UserIdentifierKeychainData m_userIdentifierKeychainData;
};

}  // namespace VEDErire
