/*
 * Checks two levels of strictness for typed mail addresses: MailAddress::Parse takes a bare
 * address or one in angle brackets after an optional display name, while
 * RouletteForm::IsSendableMail takes the bare form alone. Each test walks a table of texts, so a
 * further rule is one more row.
 */
#include "Code/UI/Utilities/MailAddress.h"

#include <gtest/gtest.h>

#include "Code/Offers/LoyaltyRoulette.h"

using namespace VEDErire;

namespace {

TEST(MailAddressTest, ReadsBareAndDisplayNameForms) {
    struct Case {
        const char* text;
        const char* address;  // nullptr: refused
        bool brackets;
    };
    const Case cases[] = {
        {"ana@example.com", "ana@example.com", false},
        {"  ana.maria+games@mail.example.org ", "ana.maria+games@mail.example.org", false},
        {"\"ana maria\"@example.com", "\"ana maria\"@example.com", false},
        {"Ana Maria <ana@example.com>", "ana@example.com", true},
        {"\"Maria, Ana\" <ana@example.com>", "ana@example.com", true},
        {"<ana@example.com>", "ana@example.com", true},
        {"ana", nullptr, false},
        {"ana@", nullptr, false},
        {"@example.com", nullptr, false},
        {"ana..maria@example.com", nullptr, false},
        {".ana@example.com", nullptr, false},
        {"ana@example..com", nullptr, false},
        {"ana@-example.com", nullptr, false},
        {"ana maria@example.com", nullptr, false},
        {"ana@example.com.", nullptr, false},
        {"Ana <ana@example.com", nullptr, false},
        {"Ana <ana@>", nullptr, false},
        {"", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = MailAddress::Parse(c.text);
        // A refused text ends its case here, so the nullptr is not compared and the brackets value
        // of such a row has no effect.
        if (!c.address) {
            EXPECT_FALSE(parsed.has_value());
            continue;
        }
        // ASSERT rather than EXPECT, because reading an empty optional through -> below is
        // undefined. A failure ends the whole test, so the later rows do not run.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->address, c.address);
        EXPECT_EQ(parsed->angleBrackets, c.brackets);
    }
}

// The roulette form sends only a bare address, never one followed by a full stop.
TEST(MailAddressTest, RouletteFormSendsOnlyABareAddress) {
    struct Case {
        const char* text;
        bool sendable;
    };
    // Outer spaces are allowed, but the bracketed forms that Parse accepts are refused here.
    const Case cases[] = {
        {"ana@example.com", true},
        {"  ana@example.com  ", true},
        {"ana@example.com.", false},
        {"ana@example.com .", false},
        {"Ana <ana@example.com>", false},
        {"<ana@example.com>", false},
        {"ana@", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(RouletteForm::IsSendableMail(c.text), c.sendable) << c.text;
}

}  // namespace
