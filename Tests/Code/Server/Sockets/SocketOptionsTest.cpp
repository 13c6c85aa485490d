#include "Code/Server/Sockets/SocketOptions.h"

#include <gtest/gtest.h>

#include <limits>

#include "Code/Server/Sockets/WebSocketTransport.h"

namespace VEDErire {
namespace {

TEST(SocketOptions, DefaultsAndTheClampedRandomisationFactor) {
    SocketOptions options;
    EXPECT_EQ(options.ConnectWith, TransportTypes::Polling);
    EXPECT_TRUE(options.Reconnection);
    EXPECT_EQ(options.ReconnectionAttempts, 2147483647);
    EXPECT_EQ(options.ReconnectionDelay.count(), 1000);
    EXPECT_EQ(options.ReconnectionDelayMax.count(), 5000);
    EXPECT_FLOAT_EQ(options.RandomizationFactor(), 0.5f);
    EXPECT_EQ(options.Timeout.count(), 3000);
    EXPECT_TRUE(options.AutoConnect);
    EXPECT_TRUE(options.AdditionalQueryParams.empty());
    EXPECT_TRUE(options.QueryParamsOnlyForHandshake);
    for (auto [given, kept] :
         {std::pair{2.f, 1.f}, {-1.f, 0.f}, {0.25f, 0.25f}, {std::numeric_limits<float>::quiet_NaN(), 0.f}}) {
        options.SetRandomizationFactor(given);
        EXPECT_FLOAT_EQ(options.RandomizationFactor(), kept) << given;
    }
}

TEST(SocketOptions, QueryParamsAndTheConnectionAddress) {
    struct Case {
        SocketOptions::QueryParams params;
        std::string query;
    };
    const Case cases[] = {
        {{}, ""},
        {{{"lang", "en"}}, "&lang=en"},
        {{{"flag", ""}, {"v", "2"}}, "&flag&v=2"},
        // A value cannot add parameters or break the address.
        {{{"name", "a&b=c d"}}, "&name=a%26b%3Dc%20d"},
    };
    for (const Case& c : cases) {
        SocketOptions options;
        options.AdditionalQueryParams = c.params;
        EXPECT_EQ(options.BuildQueryParams(), c.query);
        EXPECT_EQ(WebSocketTransport::BuildAddress("wss://push.example:8443/prod", options),
                  "wss://push.example:8443/prod?EIO=4&transport=websocket" + c.query);
    }
    SocketOptions none;
    EXPECT_EQ(WebSocketTransport::BuildAddress("https://h/sandbox?old=1#x", none),
              "wss://h/sandbox?EIO=4&transport=websocket");
    EXPECT_EQ(WebSocketTransport::BuildAddress("http://h/beta", none),
              "ws://h/beta?EIO=4&transport=websocket");
}

}  // namespace
}  // namespace VEDErire
