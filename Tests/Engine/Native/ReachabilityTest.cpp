/*
 * Checks that reachability reads as the local network by default, that a scripted value replaces
 * it until nullopt clears it, and that each read is counted.
 */
#include "Engine/Native/Reachability.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ReachabilityTest, ADesktopIsReachableThroughItsLocalNetworkAndTestsCanScriptIt) {
    Reachability::SetForTests(std::nullopt);
    // The counter is static, so reads made earlier in the process would otherwise add to the 3
    // expected below.
    Reachability::ResetQueryCount();
    EXPECT_EQ(Reachability::Current(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Reachability::SetForTests(NetworkReachability::NotReachable);
    EXPECT_EQ(Reachability::Current(), NetworkReachability::NotReachable);
    Reachability::SetForTests(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Reachability::Current(), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Reachability::QueryCount(), 3);
    // Puts the static state back by hand for whatever runs next, as no runner is involved here.
    Reachability::SetForTests(std::nullopt);
    Reachability::ResetQueryCount();
    EXPECT_EQ(Reachability::QueryCount(), 0);
}

}  // namespace
}  // namespace Engine
