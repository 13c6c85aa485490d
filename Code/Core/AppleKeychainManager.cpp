/*
 * Keeps a user account and a user identifier in the Apple keychain and mirrors what was read in
 * memory. The manager turns values into separator-joined text and hands them to a wrapper, which
 * passes them to the native calls and routes the answers back through static callback slots. Reads
 * fill the local copies, and a failed read clears both the local copy and the keychain item.
 * Callbacks that touch the manager test a lifetime token first.
 */
#include "Code/Core/AppleKeychainManager.h"

#include <utility>

#include "Code/Core/Log.h"
#include "Code/Core/VedErireSettings.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Native/Keychain.h"

namespace VEDErire {
namespace {

using KeychainPluginError = AppleKeychainWrapper::KeychainPluginError;
// The enumerator for success is also the highest code that ToError accepts.
constexpr KeychainPluginError SUCCESS = KeychainPluginError::noUnexpectedError;

// The shared web credentials' domain, a setting of the build.
struct KeychainSettings {
    static constexpr const char* ASSET_NAME = "KeychainSettings";
    std::string AppDomainName = "<your app domain here>";
    ZUV_RECORD(KeychainSettings, AppDomainName)
};

// Only the operation and its code: never the key's item text.
void LogResult(const char* operation, KeychainPluginError error) {
    Log::Show(std::string("Keychain ") + operation + ": " + std::to_string(static_cast<int>(error)),
              error == SUCCESS ? Log::LogType::MESSAGE : Log::LogType::WARNING);
}

// A piece shorter than 2 characters counts as empty.
std::string Piece(const std::vector<std::string>& pieces, std::size_t index) {
    // An index past the end gives empty text as well, so callers need not check how many pieces a
    // stored value had.
    if (index >= pieces.size() || pieces[index].size() < 2) return std::string();
    return pieces[index];
}

}  // namespace

// ---- AppleKeychainWrapper

void AppleKeychainWrapper::FindKeychainValue(const std::string& account, bool sharedAccessGroup,
                                             ReadCallback keychainReadCallback) {
    // One slot holds the read callback, so a second read started before the first has answered
    // replaces it. Reads have to follow one another for each answer to reach its own caller.
    onReadKeychain = std::move(keychainReadCallback);
    Engine::Keychain::ReadKeychainValue(account, sharedAccessGroup, [](const std::string& value, int error) {
        OnReadKeychain(value, error);
    });
}

void AppleKeychainWrapper::StoreValueInKeychain(const std::string& account, const std::string& value,
                                                bool sharedAccessGroup,
                                                KeychainWrapperError keychainErrorCallback) {
    // Storing and removing share this slot, so let one finish before starting the other if both
    // results matter.
    onKeychainError = std::move(keychainErrorCallback);
    Engine::Keychain::SaveKeychainValue(account, value, sharedAccessGroup,
                                        [](int error) { OnKeychainError(error); });
}

void AppleKeychainWrapper::RemoveKeychainValue(const std::string& account, bool sharedAccessGroup,
                                               KeychainWrapperError keychainErrorCallback) {
    onKeychainError = std::move(keychainErrorCallback);
    Engine::Keychain::DeleteKeychainValue(account, sharedAccessGroup,
                                          [](int error) { OnKeychainError(error); });
}

// Does nothing; neither argument is used.
void AppleKeychainWrapper::OnGetValues(const std::string&, const std::string&) {}

AppleKeychainWrapper::KeychainPluginError AppleKeychainWrapper::ToError(int code) {
    // Keeps the cast below within the known codes: -1, or one above the success code, becomes
    // unhandledError.
    if (code < 0 || code > static_cast<int>(SUCCESS)) return KeychainPluginError::unhandledError;
    return static_cast<KeychainPluginError>(code);
}

void AppleKeychainWrapper::OnReadKeychain(const std::string& value, int readKeychainError) {
    // A copy: the callback may make the next read, which takes over the slot.
    if (ReadCallback callback = onReadKeychain) callback(value, ToError(readKeychainError));
}

void AppleKeychainWrapper::OnKeychainError(int errorType) {
    // Copied before the call for the same reason as in the read: the callback may start another
    // store or delete, which assigns the slot while this function object is still running.
    if (KeychainWrapperError callback = onKeychainError) callback(ToError(errorType));
}

void AppleKeychainWrapper::OnGetValueKeychain(const std::string& value, const std::string& other) {
    if (GetValueKeychain callback = onGetValueKeychain) callback(value, other);
}

// ---- SharedWebCredentialManager

std::string SharedWebCredentialManager::APP_DOMAIN_NAME() {
    // The settings record is loaded on each call and not cached here.
    return LoadSettingsRecord<KeychainSettings>(KeychainSettings::ASSET_NAME).AppDomainName;
}

void SharedWebCredentialManager::StoreValueIniCloudKeychain(const std::string& accountName,
                                                            const std::string& password,
                                                            WebCredentialsCallback callback) {
    // Saving and deleting web credentials share one slot, separate from the slots of the keychain
    // wrapper.
    m_WebCredentialsCallback = std::move(callback);
    Engine::Keychain::SaveSharedWebCredentialAccount(
        accountName, password, [](bool result) { OnCredentialSuccessfullySaved(result); });
}

void SharedWebCredentialManager::RemoveValueIniCloudKeychain(const std::string& accountName,
                                                             WebCredentialsCallback callback) {
    m_WebCredentialsCallback = std::move(callback);
    Engine::Keychain::DeleteSharedWebCredentialAccount(
        accountName, [](bool result) { OnCredentialSuccessfullyDeleted(result); });
}

void SharedWebCredentialManager::OnCredentialSuccessfullySaved(bool result) {
    if (WebCredentialsCallback callback = m_WebCredentialsCallback) callback(result);
}

void SharedWebCredentialManager::OnCredentialSuccessfullyDeleted(bool result) {
    if (WebCredentialsCallback callback = m_WebCredentialsCallback) callback(result);
}

// ---- UserIdentifierKeychainData

std::string UserIdentifierKeychainData::GetData(const std::string& value, const std::string& separator) {
    const std::vector<std::string> pieces = AppleKeychainManager::Split(value, separator);
    // Takes the first piece: "user1[zuv.separator]" gives "user1". Text without a usable first
    // piece empties the stored identifier.
    m_userIdentifier.identifier = Piece(pieces, 0);
    return m_userIdentifier.identifier;
}

std::string UserIdentifierKeychainData::SaveData(const std::string& value, const std::string& separator) {
    // Empty input stays empty instead of becoming a lone separator, which lets the caller
    // recognise that there is nothing to store. The stored identifier is not changed here.
    if (value.empty()) return std::string();
    return value + separator;
}

// ---- AppleKeychainManager

AppleKeychainManager::AppleKeychainManager(bool isSharedAccessGroup)
    : ZUV_SEPARATOR{"[zuv.separator]"}, m_sharedAccessGroup(isSharedAccessGroup) {}

// Empty pieces are dropped, so a trailing separator adds nothing. With the 15-character separator,
// "ab[zuv.separator]cd[zuv.separator]" is cut at 2, continues at 17, is cut at 19 and continues at
// 34, the end of the text; the result is "ab" and "cd".
std::vector<std::string> AppleKeychainManager::Split(const std::string& value, const std::string& separator) {
    std::vector<std::string> pieces;
    // An empty separator is found at every position without moving start forward, so the loop
    // below would never end.
    if (separator.empty()) {
        if (!value.empty()) pieces.push_back(value);
        return pieces;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = value.find(separator, start);
        const std::string piece =
            value.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (!piece.empty()) pieces.push_back(piece);
        // The test comes after the push so that the text behind the last separator is kept.
        if (at == std::string::npos) break;
        start = at + separator.size();
    }
    return pieces;
}

void AppleKeychainManager::LoadUserAccountInKeychain(std::function<void()> finishedCallback) {
    m_appleKeychain.FindKeychainValue(USER_ACCOUNT, m_sharedAccessGroup,
                                      [this, alive = Alive(), finishedCallback = std::move(finishedCallback)](
                                          const std::string& value, KeychainPluginError error) {
                                          // If the manager is gone, nothing more happens, and
                                          // finishedCallback is not called either.
                                          if (alive.expired()) return;
                                          LogResult("read account", error);
                                          // Any other code, including a plain missing item, also
                                          // removes the keychain item and resets the local
                                          // account.
                                          if (error == SUCCESS)
                                              SaveUserAccountInLocal(GetUserAccount(value));
                                          else
                                              DeleteUserAccountInKeychain();
                                          // Runs after success and failure alike. After a failure
                                          // the delete has been requested but its result is not
                                          // awaited; the local copy is already clear by then.
                                          if (finishedCallback) finishedCallback();
                                      });
}

AppleKeychainManager::KeychainUserAccount AppleKeychainManager::GetUserAccount(
    const std::string& result) const {
    const std::vector<std::string> pieces = Split(result, ZUV_SEPARATOR[0]);
    // A missing or too short piece becomes an empty field, which SaveUserAccountInLocal then
    // rejects.
    return {Piece(pieces, 0), Piece(pieces, 1)};
}

void AppleKeychainManager::SaveUserAccountInLocal(const KeychainUserAccount& keychainUserAccount) {
    // An incomplete account leaves the earlier account and the login flag as they were.
    if (keychainUserAccount.user.empty() || keychainUserAccount.pass.empty()) return;
    m_keychainUserAccount = keychainUserAccount;
    isAbleTransparentLogin = true;
}

void AppleKeychainManager::StorageUserAccountInKeychain(const std::string& user, const std::string& pass,
                                                        std::function<void(bool)> OnStorageResult) {
    // Refused before the keychain is touched; the caller hears false at once, within this call.
    if (user.empty() || pass.empty()) {
        if (OnStorageResult) OnStorageResult(false);
        return;
    }
    // Both parts end with the separator, so user1 and pass1 become
    // "user1[zuv.separator]pass1[zuv.separator]", which GetUserAccount splits back into the two.
    // The local copy is not updated here; LoadUserAccountInKeychain does that.
    const std::string text = user + ZUV_SEPARATOR[0] + pass + ZUV_SEPARATOR[0];
    m_appleKeychain.StoreValueInKeychain(
        USER_ACCOUNT, text, m_sharedAccessGroup,
        [OnStorageResult = std::move(OnStorageResult)](KeychainPluginError error) {
            LogResult("save account", error);
            if (OnStorageResult) OnStorageResult(error == SUCCESS);
        });
}

void AppleKeychainManager::DeleteUserAccountInKeychain(std::function<void(bool)> OnDeleteResult) {
    // The local copy goes first, so transparent login is off at once, even if the keychain delete
    // fails later.
    DeleteUserAccountStorageLocally();
    m_appleKeychain.RemoveKeychainValue(
        USER_ACCOUNT, m_sharedAccessGroup,
        [OnDeleteResult = std::move(OnDeleteResult)](KeychainPluginError error) {
            LogResult("delete account", error);
            // True exactly when the keychain deleted the item.
            if (OnDeleteResult) OnDeleteResult(error == SUCCESS);
        });
}

void AppleKeychainManager::DeleteUserAccountStorageLocally() {
    isAbleTransparentLogin = false;
    m_keychainUserAccount = {};
}

void AppleKeychainManager::SaveUserIdentifierInKeychain(const std::string& userIdentifier) {
    UserIdentifierKeychainData writer;
    const std::string text = writer.SaveData(userIdentifier, ZUV_SEPARATOR[0]);
    // An empty identifier writes nothing and leaves an already stored one in place.
    if (text.empty()) return;
    m_appleKeychain.StoreValueInKeychain(USER_IDENTIFIER, text, m_sharedAccessGroup,
                                         [this, alive = Alive()](KeychainPluginError error) {
                                             if (alive.expired()) return;
                                             LogResult("save identifier", error);
                                             // A failed save drops the stored and the local
                                             // identifier.
                                             if (error != SUCCESS) DeleteUserIdentifierAccountInKeychain();
                                         });
}

// T needs a GetData that takes the text and the separator. The object is captured by reference and
// filled when the answer comes, so it must live as long as the manager; the caller below passes a
// member.
template <typename T>
void AppleKeychainManager::LoadAccountInKeychain(const std::string& AccountName, T& KeychainAccount) {
    m_appleKeychain.FindKeychainValue(
        AccountName, m_sharedAccessGroup,
        [this, alive = Alive(), &KeychainAccount](const std::string& value, KeychainPluginError error) {
            if (alive.expired()) return;
            LogResult("read item", error);
            if (error == SUCCESS)
                KeychainAccount.GetData(value, ZUV_SEPARATOR[0]);
            else
                DeleteUserIdentifierAccountInKeychain();
        });
}

void AppleKeychainManager::LoadUserIdentifierFromKeychain() {
    // Returns before the identifier is there if the answer comes later; no callback tells the
    // caller.
    LoadAccountInKeychain(USER_IDENTIFIER, m_userIdentifierKeychainData);
}

void AppleKeychainManager::DeleteUserIdentifierAccountInKeychain(std::function<void(bool)> OnDeleteResult) {
    // Cleared before the request, whatever the keychain answers.
    DeleteUserIdentifierAccountStorageLocally();
    m_appleKeychain.RemoveKeychainValue(
        USER_IDENTIFIER, m_sharedAccessGroup,
        [OnDeleteResult = std::move(OnDeleteResult)](KeychainPluginError error) {
            LogResult("delete identifier", error);
            if (OnDeleteResult) OnDeleteResult(error == SUCCESS);
        });
}

void AppleKeychainManager::DeleteUserIdentifierAccountStorageLocally() {
    // Assigns into the existing member, so the reference held by a read still under way stays
    // valid.
    m_userIdentifierKeychainData = UserIdentifierKeychainData();
}

}  // namespace VEDErire
