#include "Code/Analytics/ZuvMobileAnalytics.h"

#include <gtest/gtest.h>

#include "Code/Core/PlayerData.h"
#include "Tests/Code/Analytics/BindingsFixture.h"

using namespace VEDErire;
using Engine::MobileAnalyticsSdk;
using Parameter = Engine::MobileAnalyticsSdk::Parameter;

namespace {

class ZuvMobileAnalyticsTest : public Tests::BindingsFixture {
protected:
    void SetUp() override {
        BindingsFixture::SetUp();
        binding = Make<ZuvMobileAnalytics>(Module_Analytics::MakeTemplate());
        ASSERT_NE(binding, nullptr);
        binding->gameObject()->GetComponent<Module_Analytics>()->SetEnviroment(ENVIRONMENT::SAND_BOX,
                                                                               BUILD_TYPE::Full);
    }
    void SetRealBalance(float real) {
        data->GetPlayerData();  // made on first use, with its balance
        ASSERT_NE(data->GetBalance(), nullptr);
        data->GetBalance()->real = real;
    }
    ZuvMobileAnalytics* binding = nullptr;
};

}  // namespace

// The module's start fills the connector's slots: its events reach the service, an empty name none.
TEST_F(ZuvMobileAnalyticsTest, TheConnectorsEventsReachTheServiceOnceTheModuleStarted) {
    analytics->SendMobileAnalyticsEvent("Registration");
    analytics->SendMobileAnalyticsEvent("");
    analytics->SendMobileAnalyticsEventDict("", {{"coin", 1.f}});
    EXPECT_EQ(mobile->events, (std::vector<MobileAnalyticsSdk::Event>{{"Registration", {}}}));
}

// Text, float, double and 64-bit values become typed parameters in order; an int and a flag are left out.
TEST_F(ZuvMobileAnalyticsTest, ParametersKeepTheirKindsAndDropInt32AndFlags) {
    analytics->SendMobileAnalyticsEventDict("Match_GG", {{"coin", 1.5f},
                                                         {"amount", std::int32_t{3}},
                                                         {"currency", "GG"},
                                                         {"big", std::int64_t{1} << 40},
                                                         {"flag", true},
                                                         {"ratio", 0.25}});
    ASSERT_EQ(mobile->events.size(), 1u);
    EXPECT_EQ(mobile->events[0].name, "Match_GG");
    EXPECT_EQ(mobile->events[0].parameters, (std::vector<Parameter>{{"coin", 1.5},
                                                                    {"currency", std::string("GG")},
                                                                    {"big", std::int64_t{1} << 40},
                                                                    {"ratio", 0.25}}));
}

// A deposit started at a zero real balance is a first deposit: three events; otherwise two.
TEST_F(ZuvMobileAnalyticsTest, ADepositFromAZeroBalanceSendsThreeEventsAndFromAPositiveOneTwo) {
    const std::vector<Parameter> parameters{{"currency", std::string("EUR")}, {"value", 20.0}};
    struct Row {
        float balance;
        std::vector<std::string> names;
    };
    const Row rows[] = {
        {0.f, {"purchase", "Deposits_revenue", "Deposits_FTD"}},
        {5.f, {"purchase", "Deposits_revenue"}},
        {0.01f, {"purchase", "Deposits_revenue"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.balance);
        mobile->events.clear();
        SetRealBalance(row.balance);
        analytics->CheckFirstDeposit();
        SetRealBalance(100.f);  // the balance after the deposit does not count
        analytics->SendMobileAnalyticsTransaction("EUR", 20.f);
        EXPECT_EQ(mobile->Names(), row.names);
        for (const auto& event : mobile->events) EXPECT_EQ(event.parameters, parameters) << event.name;
    }
}

// The pending address is confirmed by the first login whose e-mail equals it; another keeps it.
TEST_F(ZuvMobileAnalyticsTest, TheEmailIsConfirmedOnceByALoginWithTheSameAddress) {
    analytics->CheckConfirmationAndSendToMobileAnalytics();
    EXPECT_TRUE(mobile->events.empty()) << "nothing pending";
    analytics->SetLocalPendingConfirmationMail("ana@example.test");
    data->GetPlayerData().email = "other@example.test";
    analytics->CheckConfirmationAndSendToMobileAnalytics();
    EXPECT_TRUE(mobile->events.empty());
    EXPECT_EQ(binding->PendingConfirmationMail(), "ana@example.test");

    data->GetPlayerData().email = "ana@example.test";
    analytics->CheckConfirmationAndSendToMobileAnalytics();
    analytics->CheckConfirmationAndSendToMobileAnalytics();
    EXPECT_EQ(mobile->Names(), (std::vector<std::string>{"Email_Confirmed"}));
    EXPECT_EQ(binding->PendingConfirmationMail(), "");

    // A blank address is never confirmed, even against a blank e-mail.
    mobile->events.clear();
    analytics->SetLocalPendingConfirmationMail("  ");
    data->GetPlayerData().email = "  ";
    analytics->CheckConfirmationAndSendToMobileAnalytics();
    EXPECT_TRUE(mobile->events.empty());
}

// A binding that has gone leaves slots that do nothing.
TEST_F(ZuvMobileAnalyticsTest, SlotsOfADestroyedBindingDoNothing) {
    Engine::DestroyImmediate(binding->gameObject());
    analytics->SendMobileAnalyticsEvent("Registration");
    analytics->SendMobileAnalyticsTransaction("EUR", 1.f);
    EXPECT_TRUE(mobile->events.empty());
}
