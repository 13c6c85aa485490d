#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {

// The device keychain: small items under an account key, optionally in the app's shared access
// group, and the shared web credentials of the app's web domain. This platform has none: without
// an installed back end every call is silent and never answered, as on a phone without one.
// Answers carry the result codes of the keychain bridge as integers (5 is success).
class Keychain {
public:
    using ReadAnswer = std::function<void(const std::string& value, int error)>;
    using ErrorAnswer = std::function<void(int error)>;
    using CredentialAnswer = std::function<void(bool result)>;
    using ValuesAnswer = std::function<void(const std::string& value, const std::string& other)>;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void ReadKeychainValue(const std::string& account, bool sharedGroup, ReadAnswer answer) = 0;
        virtual void SaveKeychainValue(const std::string& account, const std::string& text, bool sharedGroup,
                                       ErrorAnswer answer) = 0;
        virtual void DeleteKeychainValue(const std::string& account, bool sharedGroup,
                                         ErrorAnswer answer) = 0;
        virtual void SaveSharedWebCredentialAccount(const std::string& accountName,
                                                    const std::string& password, CredentialAnswer answer) = 0;
        virtual void DeleteSharedWebCredentialAccount(const std::string& accountName,
                                                      CredentialAnswer answer) = 0;
        virtual void InitKeychainWrapper() {}
        virtual void GetValueKeychainValue(ValuesAnswer) {}
    };

    static void ReadKeychainValue(const std::string& account, bool sharedGroup, ReadAnswer answer);
    static void SaveKeychainValue(const std::string& account, const std::string& text, bool sharedGroup,
                                  ErrorAnswer answer);
    static void DeleteKeychainValue(const std::string& account, bool sharedGroup, ErrorAnswer answer);
    static void SaveSharedWebCredentialAccount(const std::string& accountName, const std::string& password,
                                               CredentialAnswer answer);
    static void DeleteSharedWebCredentialAccount(const std::string& accountName, CredentialAnswer answer);
    static void InitKeychainWrapper();
    static void GetValueKeychainValue(ValuesAnswer answer);

    // None: back to the platform's own (silent).
    static void SetBackend(std::shared_ptr<Backend> backend);
};

}  // namespace Engine
