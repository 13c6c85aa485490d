/*
 * Checks what happens when a connection dies under a request, depending on whether the request
 * asked for a single-use connection. Each test warms the connection pool, arms a fault on /pay,
 * sends a payment, and then compares the result with the number of requests the back end received.
 * That count matters because a retry would send the payment twice.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "Engine/Net/TlsSettings.h"
#include "Engine/Net/WebRequest.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LoopbackBackEnd.h"

namespace {

using Engine::WebRequest;
using Result = Engine::WebRequest::Result;
using Tests::LoopbackFault;

class WebRequestSingleUseTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile());
        backEnd.RouteJson("GET", "/warm", 200, "{}");
        backEnd.RouteJson("POST", "/pay", 200, R"({"paid":true})");
    }
    void TearDown() override { Engine::TlsSettings::ClearExtraAuthorities(); }

    bool Complete(const std::shared_ptr<WebRequest>& request) {
        return Tests::StepUntilIo(runner, [&] { return request->isDone(); });
    }
    // Leaves a kept-alive connection in the transport's pool.
    void Warm() {
        auto warm = WebRequest::Get(backEnd.BaseUrl() + "warm");
        warm->SendWebRequest();
        ASSERT_TRUE(Complete(warm));
        ASSERT_EQ(warm->result(), Result::Success);
        // Forgets the warm-up request, so that later counts cover /pay alone.
        backEnd.ClearRequests();
    }
    std::shared_ptr<WebRequest> Pay(bool singleUse) {
        auto pay =
            WebRequest::Post(backEnd.BaseUrl() + "pay", std::string(R"({"amount":20})"), "application/json");
        pay->SetSingleUseConnection(singleUse);
        pay->SendWebRequest();
        // ASSERT_TRUE would not compile here, because it needs a function that returns void.
        EXPECT_TRUE(Complete(pay));
        return pay;
    }

    Tests::FrameRunner runner;
    Tests::LoopbackBackEnd backEnd;
};

TEST_F(WebRequestSingleUseTest, AReusedConnectionThatDiesUnansweredIsRetriedUnlessTheRequestIsSingleUse) {
    struct Case {
        const char* name;
        bool singleUse;
        std::size_t sent;
        Result result;
    } cases[] = {{"shared connection", false, 2, Result::Success},
                 {"single-use connection", true, 1, Result::ConnectionError}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Warm();
        // Armed for one request. On the shared connection the first attempt is dropped and the
        // retry is answered, so 2 arrive; the single-use request stops after 1.
        backEnd.Fault(LoopbackFault::Drop(), "/pay");
        auto pay = Pay(c.singleUse);
        EXPECT_EQ(pay->result(), c.result) << pay->error();
        EXPECT_EQ(backEnd.RequestCount(), c.sent);
        backEnd.ClearFaults();
    }
}

TEST_F(WebRequestSingleUseTest, ASingleUseRequestCutShortFailsAndIsSentOnce) {
    Warm();
    // A retry would get past this one-time fault and succeed, so the error and the count of 1
    // together show that none was made.
    backEnd.Fault(LoopbackFault::CutShort(), "/pay");
    auto pay = Pay(true);
    EXPECT_EQ(pay->result(), Result::ConnectionError);
    EXPECT_EQ(backEnd.RequestCount(), 1u);
    // The next one goes through as usual.
    backEnd.ClearRequests();
    auto again = Pay(true);
    EXPECT_EQ(again->result(), Result::Success);
    EXPECT_EQ(again->downloadHandler()->text(), R"({"paid":true})");
    EXPECT_TRUE(again->singleUseConnection());
}

}  // namespace
