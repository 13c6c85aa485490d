#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

// The identity providers the device can sign in with.
enum class SocialProvider { Google, Apple };

// What a provider's sign-in hands back. Tokens are secrets: never logged.
struct SocialAccount {
    std::string accessToken;
    std::string profileId;
    std::string email;
    std::string authorizationCode;
    std::string refreshToken;
    std::string appleUserId;
    std::string language;
};

// The device's Google and Apple sign-in. No provider SDK runs on this platform: the answers are
// scripted (by tests, or left at their default, a failure) and always arrive on the main loop at
// the start of a later frame, never inside the call, as a provider's answer would.
class SocialSignIn {
public:
    using Answer = std::function<void(bool success, const SocialAccount& account)>;

    // How the next sign-ins of a provider answer.
    enum class Reply {
        Fail,     // no account on this device (the default)
        Succeed,  // the scripted account
        Hold,     // no answer until ReleaseHeld
        Cancel,   // the player closed the account chooser: answered as a failure
    };

    // The interactive sign-in and the silent refresh of a provider's session.
    static void Login(SocialProvider provider, Answer answer);
    static void Refresh(SocialProvider provider, Answer answer);
    static void LogOut(SocialProvider provider);
    // Apple's check of the state of the app's credential.
    static void CheckAppleCredentialStatus();

    // --- scripting and counters, for tests
    static void ScriptLogin(SocialProvider provider, Reply reply, SocialAccount account = {});
    static void ScriptRefresh(SocialProvider provider, Reply reply, SocialAccount account = {});
    static std::size_t HeldCount();
    // Answers every held sign-in on the next frame: with its scripted account, or a failure.
    static void ReleaseHeld(bool success);
    static int LoginCount(SocialProvider provider);
    static int RefreshCount(SocialProvider provider);
    static int LogOutCount(SocialProvider provider);
    static int AppleCredentialStatusCount();
    // ---- Sign in with Apple. Its answers wait for the per-frame pump (AppleUpdate). The desktop
    // does not support it ("Login Apple: UnsupportedPlatform") unless a test switches it on.
    struct AppleCredential {
        enum class Kind { AppleId, Password, Other };
        Kind kind = Kind::AppleId;
        std::string user;  // the Apple user identifier, or the saved password's user name
        std::vector<unsigned char> identityToken;
        std::vector<unsigned char> authorizationCode;
        std::string email;
        std::string fullName;
        std::string password;  // a saved password credential only
    };
    // ok false: an authorization error with its code (a cancelled sheet is one).
    using AppleSignInAnswer = std::function<void(bool ok, const AppleCredential& credential, int errorCode)>;
    // States: revoked 0, authorized 1, not found 2, transferred 3.
    using AppleStateAnswer = std::function<void(bool ok, int state, int errorCode)>;
    struct AppleReply {
        bool ok = false;
        AppleCredential credential;
        int errorCode = 1001;
    };

    static bool AppleSupported();
    static void AppleQuickLogin(AppleSignInAnswer answer);
    // The full sheet, asking for the full name and the e-mail.
    static void AppleLoginWithAppleId(AppleSignInAnswer answer);
    static void AppleGetCredentialState(const std::string& userId, AppleStateAnswer answer);
    // None stops listening.
    static void AppleSetCredentialsRevokedCallback(std::function<void(const std::string&)> callback);
    // Delivers the pending Apple answers; called once per frame by the sign-in module.
    static void AppleUpdate();

    static void SetAppleSupported(bool supported);
    static void ScriptAppleQuickLogin(AppleReply reply);
    static void ScriptAppleFullLogin(AppleReply reply);
    static void ScriptAppleCredentialState(int state, bool ok = true);
    // The platform reports the credential revoked (on the next pump).
    static void RaiseAppleRevocation(const std::string& text);
    static bool AppleListening();
    static int AppleQuickLoginCount();
    static int AppleFullLoginCount();
    static int AppleCredentialStateCount();

    // Back to the defaults; held answers are dropped.
    static void Reset();
};

}  // namespace Engine
