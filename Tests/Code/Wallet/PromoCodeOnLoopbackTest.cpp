/*
 * Redeems codes through the code popup as a signed-in player and follows them over a loopback HTTP
 * call. A test routes the reply first, then types a code and accepts it, and lets time run until
 * the popup is no longer redeeming. It then looks at the request body, the promo code kept in the
 * player's data, the error text and the count of loading indicators.
 */
#include <gtest/gtest.h>

#include <string>

#include "Code/Core/DataManager.h"
#include "Code/Wallet/BonusCashPopup.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Server/SignedCallsOnLoopback.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

using namespace VEDErire;

namespace {

constexpr const char* PATH = "/v1/player/redeem/bonus";

// The code and type are pasted into the JSON unescaped, so they must not contain quotes or
// backslashes.
std::string Reply(const std::string& code, const std::string& type) {
    return R"({"code":")" + code + R"(","amount":5,"currency":"EUR","currencyType":"F","type":")" + type +
           R"(","before":{"real":1,"bonus":0,"fake":5},"after":{"real":1,"bonus":0,"fake":10}})";
}

// The code popup redeeming against the loopback back end.
class PromoCodeOnLoopbackTest : public Tests::PairedLoadingCalls {
protected:
    void SetUp() override {
        PairedLoadingCalls::SetUp();
        SignIn("AKIDCODE", "code-secret", "code-token");
        // The counter is cleared after signing in, so that the tally starts with the popup's own
        // calls.
        loading.Reset();
        CountLoading(ForcedHides::AsHides);
        // Each of these texts is its own key, which lets the tests compare error labels with keys.
        Tests::UseKeysAsTexts(manager->GetLocalizationManager(),
                              {"#PROMOCODE_NO_LONGER_ACTIVE", "#PROMOCODE_NOT_EXITS", "#ERROR_GENERAL"});
        popup = Engine::Instantiate(BonusCashPopup::PlaceholderTemplate())->GetComponent<BonusCashPopup>();
        popup->Init();
    }

    void Redeem(const std::string& typed) {
        popup->_codeInput.Get()->SetText(typed);
        popup->GoAccept();
        run.RunFor(1.1);
        ASSERT_TRUE(StepUntil([&] { return !popup->IsRedeeming(); }));
    }

    BonusCashPopup* popup = nullptr;
};

}  // namespace

// The second tap comes while the first redemption is running and must add no request. " abc " is
// sent as "ABC".
TEST_F(PromoCodeOnLoopbackTest, ATypedCodeGoesUpperCasedAndTrimmedOnceWhateverTheTaps) {
    backEnd.RouteJson("POST", PATH, 200, Reply("ABC", "promoCode"));
    popup->_codeInput.Get()->SetText(" abc ");
    popup->GoAccept();
    popup->GoAccept();
    EXPECT_TRUE(popup->IsRedeeming());
    run.RunFor(1.1);
    ASSERT_TRUE(StepUntil([&] { return !popup->IsRedeeming(); }));
    const Tests::LoopbackRequest* request = Only(PATH);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->body, R"({"code":"ABC"})");
    ASSERT_TRUE(data->promoCode());
    EXPECT_EQ(data->promoCode()->code, "ABC");
    EXPECT_FALSE(popup->_errorText.Get()->gameObject()->activeSelf());
    ExpectLoadingPaired(1);
}

TEST_F(PromoCodeOnLoopbackTest, AnAmpersandIsEscapedInTheBody) {
    backEnd.RouteJson("POST", PATH, 200, Reply("A&B", "promoCode"));
    Redeem("a&b");
    const Tests::LoopbackRequest* request = Only(PATH);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->body, R"({"code":"A%26B"})");
    EXPECT_TRUE(data->promoCode());
}

// Status 200 is not enough: "ABC" was sent and "expired_code" came back, so the returned code is
// read as the reason for a refusal. The second case has the reason as the bare body of a 400.
TEST_F(PromoCodeOnLoopbackTest, AReplyForAnotherCodeIsARefusalNamedByItsCode) {
    backEnd.RouteJson("POST", PATH, 200, Reply("expired_code", "promoCode"));
    Redeem("abc");
    EXPECT_EQ(popup->_errorText.Get()->text(), "#PROMOCODE_NO_LONGER_ACTIVE");
    EXPECT_FALSE(data->promoCode());

    NextCall();
    backEnd.RouteJson("POST", PATH, 400, "invalid_code");
    Redeem("abc");
    EXPECT_EQ(popup->_errorText.Get()->text(), "#PROMOCODE_NOT_EXITS");
    EXPECT_EQ(loading.Requests(), 0);
}
