/*
 * Raises the event that the player's data has loaded and checks, against a loopback back end, that
 * the payment methods are asked for once, with a GET that carries an Authorization header, and
 * reach the data manager in the order received.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"

using namespace VEDErire;
using Tests::LoopbackRequest;

namespace {

class ZUVManagerOnLoopbackTest : public Tests::PlatformOnLoopback {};

}  // namespace

TEST_F(ZUVManagerOnLoopbackTest, ThePlayersDataBringsThePaymentMethodsWithIt) {
    SignInAs("AKIDTEST", "test-secret", "test-token");
    // The route is set before the event, so that the request finds its reply.
    backEnd.RouteJson("GET", "/v1/payments/available-payment-methods", 200,
                      R"({"availablePaymentMethods":["PAYPAL","CARD"]})");
    EventsManager::PlayerDataLoaded();
    ASSERT_TRUE(StepUntil([&] { return data->PaymentMethods().size() == 2; }));
    EXPECT_EQ(data->PaymentMethods(), (std::vector<std::string>{"PAYPAL", "CARD"}));
    const std::vector<LoopbackRequest> asked = RequestsTo("/v1/payments/available-payment-methods");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].method, "GET");
    EXPECT_NE(asked[0].Header("Authorization"), "");
}
