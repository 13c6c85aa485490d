/*
 * Checks the stored sign-in session: its JSON form, how it is built from a sign-in reply, and its
 * way through the local store from one run to the next. Plain tests cover the record alone; the
 * store test writes through one local data manager and reads with a fresh one, so what it finds
 * must have come from storage. The log is watched along the way, since a session holds keys and
 * tokens that must not appear in it.
 */
#include "Code/Server/ServerSessionData.h"

#include <gtest/gtest.h>

#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Server/ServerPlayerCallsJson.h"
#include "Tests/Code/Core/StoreTestSupport.h"

namespace VEDErire {
namespace {

// Each key and token contains the word SECRET while the ids do not, so one search of the log for
// that word finds a leak of any of them.
ServerSessionData FullSession() {
    ServerSessionData session;
    session.Credentials = {"AKID-SECRET", "2026-01-01T01:00:00Z", "sk-SECRET", "st-SECRET"};
    session.playerId = "player-1";
    session.Auth = "auth-SECRET";
    session.SessionId = "session-1";
    session.identityProvider = "Google";
    session.Expiration = "3600";
    session.RefreshToken = "rt-SECRET";
    return session;
}

TEST(ServerSessionDataTest, FieldsTravelInDeclarationOrderAndReadBackEqual) {
    ServerSessionData session = FullSession();
    std::string json = Engine::Json::ToJson(session);
    // The whole text is compared, so a renamed key or a changed field order fails here even if
    // reading back still works.
    EXPECT_EQ(
        json,
        R"({"Credentials":{"AccessKeyId":"AKID-SECRET","Expiration":"2026-01-01T01:00:00Z",)"
        R"("SecretKey":"sk-SECRET","SessionToken":"st-SECRET"},"playerId":"player-1","Auth":"auth-SECRET",)"
        R"("SessionId":"session-1","identityProvider":"Google","Expiration":"3600","RefreshToken":"rt-SECRET"})");
    std::optional<ServerSessionData> back = Engine::Json::FromJson<ServerSessionData>(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, session);
    EXPECT_EQ(back->Credentials, session.Credentials);

    EXPECT_TRUE(ServerSessionData().IsEmpty());
    EXPECT_FALSE(session.IsEmpty());
    EXPECT_TRUE(Credentials().IsEmpty());
    IAMAccess keys{"ak", "sk"};
    EXPECT_EQ(Engine::Json::ToJson(keys), R"({"ACCESS_KEY":"ak","SECRET_KEY":"sk"})");
}

TEST(ServerSessionDataTest, ASessionFromASignInReplyLeavesProviderAndExpiryEmpty) {
    ServerPlayerCallsJson::UserLoginResult reply;
    ASSERT_TRUE(Engine::Json::FromJsonOverwrite(
        R"({"Credentials":{"AccessKeyId":"ak","Expiration":"2026-02-01T00:00:00Z","SecretKey":"sk","SessionToken":"st"},)"
        R"("AuthenticationResult":{"AccessToken":"at","ExpiresIn":3600,"IdToken":"it","RefreshToken":"art","TokenType":"Bearer"},)"
        R"("Auth":"a","SessionId":"s","PlayerId":"p","IdentityProvider":"Apple","FirstTimeInGame":true,"RefreshToken":"rt"})",
        reply));
    EXPECT_EQ(reply.AuthenticationResult.ExpiresIn, 3600);
    EXPECT_TRUE(reply.FirstTimeInGame);

    // The reply carries two refresh tokens; the session takes the outer one, rt, and not art from
    // AuthenticationResult. Its expiry stays empty although the reply says ExpiresIn 3600.
    ServerSessionData session(reply);
    EXPECT_EQ(session.Credentials, reply.Credentials);
    EXPECT_EQ(session.playerId, "p");
    EXPECT_EQ(session.Auth, "a");
    EXPECT_EQ(session.SessionId, "s");
    EXPECT_EQ(session.RefreshToken, "rt");
    // The reply's provider is not the session's: the federated sign-in sets it afterwards.
    EXPECT_EQ(session.identityProvider, "");
    EXPECT_EQ(session.Expiration, "");
    std::string json = Engine::Json::ToJson(session);
    // Empty fields are written as empty strings and not left out.
    EXPECT_NE(json.find(R"("identityProvider":"","Expiration":"",)"), std::string::npos) << json;
}

class SessionStoreTest : public Testing::StoreTest {
protected:
    static std::unique_ptr<LocalDataManager> Start() {
        return std::make_unique<LocalDataManager>(PreferencesData::LoadFromAssets(),
                                                  StorageData::LoadFromAssets());
    }
};

TEST_F(SessionStoreTest, TheStoredSessionIsReadBackByTheNextRunWithoutLoggingIt) {
    ShowProgramLog();
    {
        // The inner scope destroys this manager before the next one is created.
        auto local = Start();
        EXPECT_TRUE(local->GetCredentials().IsEmpty());  // nothing stored yet
        EXPECT_TRUE(local->SetCredentials(FullSession(), false));
        // The text pair sees the same item.
        EXPECT_EQ(local->GetCredentialsJSON(), Engine::Json::ToJson(FullSession()));
    }
    EXPECT_EQ(Start()->GetCredentials(), FullSession());

    // A text that is not a session gives an empty one, with a warning that shows none of it.
    Start()->SetCredentials(std::string(R"({"Credentials":{"SecretKey":"sk-SECRET")"), true);
    EXPECT_TRUE(Start()->GetCredentials().IsEmpty());
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "the stored session could not be read"));
    // Counts over the whole test, the good session as well as the cut-off text.
    EXPECT_EQ(LinesWith("SECRET"), 0) << log.All();
}

}  // namespace
}  // namespace VEDErire
