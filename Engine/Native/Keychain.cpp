/*
 * Hands each keychain call to the installed back end, moving the answer callback along with it.
 * With none installed, the call ends there and its callback is destroyed without being called, so
 * callers must not wait for an answer.
 */
#include "Engine/Native/Keychain.h"

#include <utility>

namespace Engine {
namespace {

// One back end for the whole process, not one per application, so it stays installed until
// replaced. Returned by reference so that SetBackend can assign to it.
std::shared_ptr<Keychain::Backend>& Installed() {
    static std::shared_ptr<Keychain::Backend> backend;
    return backend;
}

}  // namespace

void Keychain::ReadKeychainValue(const std::string& account, bool sharedGroup, ReadAnswer answer) {
    // The local copy of the shared pointer keeps the back end alive during the call, even if
    // SetBackend replaces it meanwhile.
    if (auto backend = Installed()) backend->ReadKeychainValue(account, sharedGroup, std::move(answer));
}

void Keychain::SaveKeychainValue(const std::string& account, const std::string& text, bool sharedGroup,
                                 ErrorAnswer answer) {
    if (auto backend = Installed()) backend->SaveKeychainValue(account, text, sharedGroup, std::move(answer));
}

void Keychain::DeleteKeychainValue(const std::string& account, bool sharedGroup, ErrorAnswer answer) {
    if (auto backend = Installed()) backend->DeleteKeychainValue(account, sharedGroup, std::move(answer));
}

void Keychain::SaveSharedWebCredentialAccount(const std::string& accountName, const std::string& password,
                                              CredentialAnswer answer) {
    if (auto backend = Installed())
        backend->SaveSharedWebCredentialAccount(accountName, password, std::move(answer));
}

void Keychain::DeleteSharedWebCredentialAccount(const std::string& accountName, CredentialAnswer answer) {
    if (auto backend = Installed()) backend->DeleteSharedWebCredentialAccount(accountName, std::move(answer));
}

void Keychain::InitKeychainWrapper() {
    if (auto backend = Installed()) backend->InitKeychainWrapper();
}

void Keychain::GetValueKeychainValue(ValuesAnswer answer) {
    // The base class answers this with an empty body, so an installed back end that does not
    // override it stays silent too.
    if (auto backend = Installed()) backend->GetValueKeychainValue(std::move(answer));
}

void Keychain::SetBackend(std::shared_ptr<Backend> backend) {
    Installed() = std::move(backend);
}

}  // namespace Engine
