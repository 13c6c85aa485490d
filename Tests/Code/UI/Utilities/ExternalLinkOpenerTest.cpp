/*
 * Checks which addresses are handed to the browser. IsWebAddress gives the verdict, Open has to
 * return the same, and the browser's record must hold the address unchanged or stay empty.
 */
#include "Code/UI/Utilities/ExternalLinkOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Native/Browser.h"

namespace VEDErire {
namespace {

TEST(ExternalLinkOpenerTest, OnlyWebAddressesReachTheBrowser) {
    struct Case {
        std::string url;
        bool opens;
    };
    // The scheme matches in either case and a host must follow the two slashes. A raw space or
    // line break refuses the address, while the encoded %20 passes.
    const std::vector<Case> cases = {
        {"https://shop.example/offer?id=7&x=%20", true},
        {"http://shop.example/", true},
        {"HTTPS://SHOP.EXAMPLE/", true},
        {"javascript:alert(document.cookie)", false},
        {"JavaScript://shop.example/%0Aalert(1)", false},
        {"file:///etc/passwd", false},
        {"data:text/html,<script>x</script>", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"app://wallet", false},
        {"//shop.example/no-scheme", false},
        {"shop.example", false},
        {"https://", false},
        {"https:///path-without-host", false},
        {" https://shop.example/", false},
        {"https://shop.example/\n--flag", false},
        {"https://shop.example/a b", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The record outlasts a row, so it is emptied before each one, and once more after the
        // loop.
        Engine::Browser::Clear();
        EXPECT_EQ(ExternalLinkOpener::IsWebAddress(c.url), c.opens);
        EXPECT_EQ(ExternalLinkOpener::Open(c.url), c.opens);
        EXPECT_EQ(Engine::Browser::opened(),
                  c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    }
    Engine::Browser::Clear();
}

}  // namespace
}  // namespace VEDErire
