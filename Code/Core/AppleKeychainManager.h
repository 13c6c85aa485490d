#pragma once

#include <string>

namespace VEDErire {

// The keychain store of the product's own account. This platform has no keychain: the stored
// account stays empty, so the silent sign-in with it answers false at once.
class AppleKeychainManager {
public:
    // The account as the keychain holds it. The password is a secret: never logged.
    struct KeychainUserAccount {
        std::string user;
        std::string pass;
    };

    explicit AppleKeychainManager(bool isSharedAccessGroup) : m_isSharedAccessGroup(isSharedAccessGroup) {}

    bool isSharedAccessGroup() const { return m_isSharedAccessGroup; }

    KeychainUserAccount m_keychainUserAccount;

private:
    bool m_isSharedAccessGroup;
};

}  // namespace VEDErire
